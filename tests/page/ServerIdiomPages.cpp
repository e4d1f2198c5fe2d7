#include "ServerIdiomPages.h"

#include "IdiomCode.h"
#include "MarkIdioms.h"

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

// Texts whose bytes the passes would change outside a string. Slashes
// stay out of those that server code writes into a script of the page:
// the comment remover reads that script as JavaScript, in which the
// server's string is no string.
std::string SpacedText(IdiomContext& c, bool slashes = true) {
  Texts texts = {Concat({c.Word(), "  ", c.Word()}), Concat({c.Word(), "  =  ", c.Word(), " { ", c.Word(), " }"}),
                 Concat({"  ", c.Word(), "   <", c.Word(), ">  "})};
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

// JScript in ASP, and Java in JSP: strings with backslash escapes.
std::string CStatement(IdiomContext& c, Language language) {
  const std::string name = c.Name();
  const std::string declared = language == Language::Java ? "String " + name : "var " + name;
  switch (c.random.Below(7)) {
    case 0:
      return Concat({declared, " = \"", WrittenMarkup(c), "\" + \"", SpacedText(c), "\";"});
    case 1:
      return Concat({declared, " = \"say \\\"", c.Word(), "\\\"  now\";"});
    case 2:
      return Concat({declared, " = \"C:\\\\", c.Word(), "\\\\\";"});
    case 3:
      return Concat({"// ", c.Words(1, 3), " \"", c.Word()});
    case 4:
      return language == Language::Java ? Concat({"char ", name, " = '\"';"})
                                        : Concat({declared, " = '", SpacedText(c), "';"});
    case 5:
      return Concat({language == Language::Java ? "out.println(\"" : "Response.Write(\"", WrittenMarkup(c), "\");"});
    default:
      return Concat({"/* ", c.Words(1, 3), " */ ", declared, " = \"", SpacedText(c), "\";"});
  }
}

std::string Statements(IdiomContext& c, Language language) {
  std::string code;
  for (std::size_t count = c.random.Between(1, 4); count > 0; --count) {
    code += c.Eol() + c.Indent();
    code += language == Language::VBScript ? VBScriptStatement(c) : CStatement(c, language);
  }
  return code + c.Eol();
}

std::string Expression(IdiomContext& c, Language language, bool inScript = false) {
  const std::string joined = language == Language::VBScript ? " & " : " + ";
  return Concat({"<%= \"", SpacedText(c, !inScript), "\"", joined, "\"", WrittenMarkup(c), "\" %>"});
}

std::string Block(IdiomContext& c, Language language) {
  switch (c.random.Below(language == Language::Java ? 5 : 4)) {
    case 0:
      return Expression(c, language);
    case 1:
      // Server code that writes into a script of the page.
      return Concat(
          {"<script>", c.Eol(), "var ", c.Name(), " = \"", Expression(c, language, true), "\";", c.Eol(), "</script>"});
    case 2:
      return Concat({"<p>", c.Words(1, 3), "  ", Expression(c, language), "</p>"});
    case 3:
      return "<%" + Statements(c, language) + "%>";
    default:
      return Concat({c.random.Chance(50) ? "<%!" : "<%", Statements(c, language), "%>", c.Eol(), "<%-- ", c.Words(1, 3),
                     " \"", c.Word(), " --%>"});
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
    page += c.random.Chance(25)
                ? Concat({"<p>", c.Words(1, 4), "  ", c.Word(), " ", StrayMark(c, MarkPlace::Shown), "</p>"})
                : Block(c, language);
  }
  if (whole) page += Concat({eol, "</body>", eol, "</html>"});
  if (language == Language::Java && c.random.Chance(40)) page += Concat({eol, "<%-- ", c.Words(1, 3), " --%>"});
  return page + eol;
}

}  // namespace

IdiomFile MakeServerIdiomFile(std::uint32_t seed, std::uint32_t index) {
  IdiomContext context(seed, index);
  const std::string stem = "server-idiom-" + std::to_string(index);
  if (index % 2 == 1) return {stem + ".jsp", Page(context, Language::Java)};
  return {stem + ".asp", Page(context, context.random.Chance(20) ? Language::JScript : Language::VBScript)};
}

}  // namespace PageTesting
