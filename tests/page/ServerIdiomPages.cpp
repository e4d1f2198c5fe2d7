#include "ServerIdiomPages.h"

#include "IdiomCode.h"
#include "LassoIdioms.h"
#include "MarkIdioms.h"
#include "SqlIdioms.h"
#include "TagCommentIdioms.h"

#include <vector>

namespace PageTesting {
namespace {

using Texts = std::vector<std::string>;

enum class Language { VBScript, JScript, Java };

// Markup the server writes, with the blanks and end tags a page would
// read as its own if they stood outside the string; its values are quoted
// with apostrophes, which no string of these languages escapes.
std::string WrittenMarkup(IdiomContext& c) {
  return c.random.Pick(Texts{Concat({"<style>  .", c.Word(), " { color : red }  "}), "</style>",
                             Concat({"<script src='/js/", c.Word(), ".js'>"}), "</script>",
                             Concat({"<textarea name='", c.Word(), "'>  ", c.Word(), "  </textarea>"}),
                             Concat({"<p>  ", c.Word(), "  <b>", c.Word(), "</b></p>"}), "<pre>  a  </pre>",
                             Concat({"<a href='http://example.com'>", c.Word(), "</a>"}),
                             "<a href='/?a=1&amp;b=2'>x</a>", "jo.smith@example.com",
                             StrayMark(c, MarkPlace::ServerString)});
}

// Texts whose bytes the passes would change outside a string; none spans
// lines, as no string of VBScript, JScript or Java but a text block may.
// Slashes stay out of those that server code writes into a script of the
// page: the comment remover reads that script as JavaScript, in which the
// server's string is no string.
std::string SpacedText(IdiomContext& c, bool slashes = true) {
  Texts texts = {Concat({c.Word(), "  ", c.Word()}), Concat({c.Word(), "  =  ", c.Word(), " { ", c.Word(), " }"}),
                 Concat({"  ", c.Word(), "   <", c.Word(), ">  "}),
                 Concat({c.Word(), "\t\t", c.Word(), "  \t ", c.Word()})};
  if (slashes) texts.push_back(Concat({c.Word(), "\t", c.Word(), " //\t", c.Word()}));
  return c.random.Pick(texts);
}

std::string VBScriptStatement(IdiomContext& c) {
  const std::string name = c.Name();
  switch (c.random.Below(8)) {
    case 0:
      return Concat({"Response.Write \"", WrittenMarkup(c), "\" & ", name});
    case 1:
      return Concat({name, " = ", name, " & \"", WrittenMarkup(c), "\""});
    case 2:
      return Concat({name, " = \"say \"\"", c.Word(), "\"\"  now\""});
    case 3:
      return Concat({name, " = \"C:\\", c.Word(), "\\\" & \"", SpacedText(c), "\""});
    case 4:
      return Concat({"' ", c.Words(1, 3), " \"", c.Word()});
    case 5:
      return Concat({"If ", name, " = \"", SpacedText(c), "\" Then", c.Eol(), "  Response.Write(\"", WrittenMarkup(c),
                     "\")", c.Eol(), "End If"});
    case 6:
      return Concat({"Response.Write(\"", SpacedText(c), "\" & vbTab & \"", WrittenMarkup(c), "\")"});
    default:
      return Concat({"Dim ", name, " : ", name, " = \"", SpacedText(c), "\""});
  }
}

// A text block: its empty lines, TABs, blank runs, quotes, escapes and
// comment marks are its value. Its """ opens at a line end; it closes on a
// line of its own or right behind its last line, none of which ends in a
// quote or a backslash.
std::string TextBlock(IdiomContext& c) {
  const std::string& eol = c.Eol();
  const std::string inner = c.random.Pick(Texts{"    ", "\t", "        "});
  std::string block = R"(""")";
  for (std::size_t count = c.random.Between(2, 6); count > 0; --count) {
    const Texts lines = {Concat({c.Word(), "  ", c.Word()}),
                         "",
                         "  ",
                         Concat({"\t", c.Word(), "\t\t", c.Word()}),
                         Concat({"<p>  ", c.Word(), "  </p>"}),
                         Concat({"\"", c.Word(), "\" and \"\"", c.Word(), "\"\" said"}),
                         Concat({"// ", c.Word(), " /* ", c.Word(), " */ end"}),
                         Concat({c.Word(), "\\t", c.Word(), R"( \""" end)"}),
                         Concat({c.Word(), "   \\s"})};
    const std::string& line = c.random.Pick(lines);
    block += eol + (line.empty() ? "" : inner + line);
  }
  return block + (c.random.Chance(50) ? eol + inner : "") + R"(""")";
}

// JScript in ASP, and Java in JSP: strings with backslash escapes, and
// Java's text blocks. A JSP declaration ("<%!") holds declarations and
// comments alone.
std::string CStatement(IdiomContext& c, Language language, bool declaration) {
  const bool java = language == Language::Java;
  const std::string name = c.Name();
  const std::string declared = java ? "String " + name : "var " + name;
  switch (c.random.Below(java && !declaration ? 9 : 7)) {
    case 0:
      return Concat({declared, " = \"", WrittenMarkup(c), "\" + \"", SpacedText(c), "\";"});
    case 1:
      return Concat({declared, " = \"say \\\"", c.Word(), "\\\"  now\";"});
    case 2:
      return Concat({declared, " = \"C:\\\\", c.Word(), "\\\\\";"});
    case 3:
      return Concat({"// ", c.Words(1, 3), " \"", c.Word()});
    case 4:
      return java ? Concat({"char ", name, " = '\"';"}) : Concat({declared, " = '", SpacedText(c), "';"});
    case 5:
      return Concat({"/* ", c.Words(1, 3), " */ ", declared, " = \"", SpacedText(c), "\";"});
    case 6:
      return java ? Concat({declared, " = ", TextBlock(c), ";"})
                  : Concat({"Response.Write(\"", WrittenMarkup(c), "\");"});
    case 7:
      return Concat({"out.println(\"", WrittenMarkup(c), "\");"});
    default:
      return Concat({"out.print(", TextBlock(c), ");"});
  }
}

std::string Statements(IdiomContext& c, Language language, bool declaration) {
  std::string code;
  for (std::size_t count = c.random.Between(1, 4); count > 0; --count) {
    code += c.Eol() + c.Indent();
    code += language == Language::VBScript ? VBScriptStatement(c) : CStatement(c, language, declaration);
  }
  return code + c.Eol();
}

std::string Expression(IdiomContext& c, Language language, bool inScript = false) {
  const std::string joined = language == Language::VBScript ? " & " : " + ";
  return Concat({"<%= \"", SpacedText(c, !inScript), "\"", joined, "\"", WrittenMarkup(c), "\" %>"});
}

std::string SqlParameter(IdiomContext&) { return "?"; }

// A query or an update of JSTL's SQL tags, which the page's taglib
// directive declares: its SQL, then a param tag for each "?" in it.
std::string SqlElement(IdiomContext& c) {
  const std::string& eol = c.Eol();
  const bool query = c.random.Chance(50);
  const std::string name = query ? "sql:query" : "sql:update";
  const std::string indent = c.random.Pick(Texts{"\t", "  ", "    ", ""});
  const SqlStatement sql = MakeSqlStatement(c, query, {SqlParameter}, indent);
  std::string element = Concat({"<", name, " var=\"", c.Name(), "\" dataSource=\"${db}\">", eol, sql.text});
  for (std::size_t count = sql.parameters; count > 0; --count)
    element += Concat({eol, indent,
                       c.random.Chance(50) ? Concat({"<sql:param value=\"${param.", c.Word(), "}\"/>"})
                                           : Concat({"<sql:param>${", c.Word(), "}</sql:param>"})});
  return Concat({element, eol, "</", name, ">"});
}

// `sql`: the page declares JSTL's SQL tags.
std::string Block(IdiomContext& c, Language language, bool sql) {
  switch (c.random.Below(language == Language::Java ? (sql ? 7 : 5) : 4)) {
    case 0:
      return Expression(c, language);
    case 1:
      // Server code that writes into a script of the page.
      return Concat(
          {"<script>", c.Eol(), "var ", c.Name(), " = \"", Expression(c, language, true), "\";", c.Eol(), "</script>"});
    case 2:
      return Concat({"<p>", c.Words(1, 3), "  ", Expression(c, language), "</p>"});
    case 3:
      return "<%" + Statements(c, language, false) + "%>";
    case 4: {
      const bool declaration = c.random.Chance(50);
      return Concat({declaration ? "<%!" : "<%", Statements(c, language, declaration), "%>", c.Eol(), "<%-- ",
                     c.Words(1, 3), " \"", c.Word(), " --%>"});
    }
    default:
      return SqlElement(c);
  }
}

std::string Directive(IdiomContext& c, Language language) {
  switch (language) {
    case Language::VBScript:
      return c.random.Chance(60) ? "<%@ Language=\"VBScript\" %>" : "";
    case Language::JScript:
      return c.random.Pick(Texts{"<%@ Language=\"JScript\" %>", "<%@ LANGUAGE=JavaScript CODEPAGE=65001 %>"});
    default:
      return c.random.Chance(70) ? "<%@ page contentType=\"text/html; charset=UTF-8\" %>" : "";
  }
}

std::string Page(IdiomContext& c, Language language) {
  const std::string& eol = c.Eol();
  std::string page = Directive(c, language);
  const bool sql = language == Language::Java && c.random.Chance(40);
  if (sql)
    page += Concat({page.empty() ? "" : eol,
                    c.random.Pick(Texts{R"(<%@ taglib prefix="sql" uri="jakarta.tags.sql" %>)",
                                        R"(<%@ taglib uri="http://java.sun.com/jsp/jstl/sql" prefix="sql" %>)"})});
  // A page without "<html>" near its start is read as one text.
  const bool whole = c.random.Chance(75);
  if (whole) {
    page += Concat({eol, "<html>", eol, "<head>", eol, "<title>", c.Words(1, 3), "</title>", eol});
    if (c.random.Chance(40))
      page += Concat({"<style>", eol, StyleRules(c, c.random.Between(1, 3)), eol, "</style>", eol});
    page += "</head>" + eol + "<body>";
  }
  for (std::size_t count = c.random.Between(2, 7); count > 0; --count) {
    page += eol + c.Indent();
    if (c.commentsInTags && c.random.Chance(15)) page += CommentsInStartTags(c) + eol;
    page += c.random.Chance(25)
                ? Concat({"<p>", c.Words(1, 4), "  ", c.Word(), " ", StrayMark(c, MarkPlace::Shown), "</p>"})
                : Block(c, language, sql);
  }
  if (whole) page += Concat({eol, "</body>", eol, "</html>"});
  if (language == Language::Java && c.random.Chance(40)) page += Concat({eol, "<%-- ", c.Words(1, 3), " --%>"});
  return page + eol;
}

}  // namespace

IdiomFile MakeServerIdiomFile(std::uint32_t seed, std::uint32_t index, bool commentsInTags) {
  IdiomContext context(seed, index);
  context.commentsInTags = commentsInTags;
  const std::string stem = "server-idiom-" + std::to_string(index);
  if (index % 4 == 3) return {stem + (context.random.Chance(50) ? ".lasso" : ".las"), LassoPage(context)};
  if (index % 2 == 1) return {stem + ".jsp", Page(context, Language::Java)};
  return {stem + ".asp", Page(context, context.random.Chance(20) ? Language::JScript : Language::VBScript)};
}

}  // namespace PageTesting
