/*
 * Builds random ColdFusion server code for the idiom generator's test pages. ColdFusionBodyItem is
 * the one entry point: it picks a cfscript block, cfset tags, a query, a mail or a form text area,
 * and each builder draws its words, names, line ends and choices from the shared IdiomContext.
 * Most builders lean on CfmlString for quoted values that can span lines. Every call consumes
 * draws from `c.random`, so the text produced depends on the order of calls. The elements of a
 * braced list passed to Concat are evaluated left to right, which keeps that order fixed.
 */
#include "ColdFusionIdioms.h"

#include "SqlIdioms.h"

#include <vector>

namespace PageTesting {
namespace {

using Texts = std::vector<std::string>;

// A string quoted with `quote`: across lines now and then, its empty
// lines, TABs and blank runs are its value.
std::string CfmlString(IdiomContext& c, char quote) {
  const std::string& eol = c.Eol();
  // CFML writes a quote inside a string of the same quote as two quotes, so this piece puts a
  // literal quote into the value without ending the string.
  const std::string doubled(2, quote);
  // All eight pieces are built, each drawing words, before one is picked, so unused candidates
  // still consume random draws.
  const auto piece = [&c, &doubled] {
    // This quote is chosen apart from the outer one, so a string nested inside "#...#" may use the
    // same quote as the string that holds it.
    const std::string formatQuote = c.random.Chance(50) ? "\"" : "'";
    const Texts pieces = {Concat({c.Word(), "  ", c.Word()}),
                          Concat({c.Word(), "\t", c.Word()}),
                          Concat({"say ", doubled, c.Word(), doubled, "  now"}),
                          Concat({"item ##", c.Word(), " of  #", c.Word(), "#"}),
                          Concat({"#DateFormat(Now(), ", formatQuote, "dd  mm", formatQuote, ")#  ", c.Word()}),
                          Concat({"<b>", c.Word(), "</b>  ", c.Word()}),
                          Concat({c.Word(), " // ", c.Word(), " /* ", c.Word(), " */"}),
                          Concat({c.Word(), "\t\t"})};
    return c.random.Pick(pieces);
  };
  std::string text = std::string(1, quote) + piece();
  // Adds `c.random.Below(4)` more pieces. Each is joined by a separator that may be blank lines, a
  // TAB at a line start, a blank line holding two blanks, or a run of three blanks, all of which
  // belong to the string's value.
  for (std::size_t count = c.random.Below(4); count > 0; --count)
    text +=
        Concat({c.random.Pick(Texts{eol + eol, eol + eol + "  ", eol + "\t", eol + "  " + eol + eol, "   "}), piece()});
  return text + quote;
}

// Picks double or single quotes with Chance(50).
std::string CfmlString(IdiomContext& c) { return CfmlString(c, c.random.Chance(50) ? '"' : '\''); }

// Markup the code writes into the page a piece at a time: a style or a
// script element opened by one statement and closed by another.
std::string WrittenPiece(IdiomContext& c) {
  // Each choice is a quoted CFML string literal holding only half of an element, either an opening
  // or a closing tag, so no element is whole in the server source.
  return c.random.Pick(Texts{Concat({"\"<style>  .", c.Word(), " { color: red }\""}), "'</style>'",
                             Concat({"\"<script src='/js/", c.Word(), ".js'>\""}), "\"</script>\""});
}

// Cases 0 and 1 both give a plain assignment, so it is twice as likely as any other form. `name`
// is drawn before the switch even when the statement is a comment. Cases 2 and 3 put an apostrophe
// or an unmatched quote inside a comment, and case 3 follows the block comment with real code on
// the same line. Case 5 spans three lines, with the body indented two blanks past `indent`.
std::string CfscriptStatement(IdiomContext& c, const std::string& indent) {
  const std::string& eol = c.Eol();
  const std::string name = c.Name();
  switch (c.random.Below(8)) {
    case 0:
    case 1:
      return Concat({name, " = ", CfmlString(c), ";"});
    case 2:
      return Concat({"// ", c.Words(1, 3), c.random.Pick(Texts{"", " it's", " \"quoted"})});
    case 3:
      return Concat({"/* ", c.Words(1, 2), " \"", c.Word(), " */ ", name, " = ", CfmlString(c), ";"});
    case 4:
      return Concat(
          {"writeOutput(", c.random.Chance(60) ? Concat({CfmlString(c), " & ", c.Word()}) : WrittenPiece(c), ");"});
    case 5:
      return Concat(
          {"if (Len(", c.Word(), ") GT 3) {", eol, indent, "  ", name, " = ", CfmlString(c), ";", eol, indent, "}"});
    case 6:
      return Concat({name, " = [", CfmlString(c), ", ", CfmlString(c), "];"});
    default:
      return Concat({name, " = {title = ", CfmlString(c), ", count = 2};"});
  }
}

std::string Cfscript(IdiomContext& c) {
  const std::string name = TagName(c, "cfscript");
  const std::string indent = c.Indent();
  std::string script = "<" + name + ">";
  // Every statement starts on its own line at the block's indent, and the closing tag follows on a
  // line with no indent.
  for (std::size_t count = c.random.Between(1, 5); count > 0; --count)
    script += c.Eol() + indent + CfscriptStatement(c, indent);
  return script + c.Eol() + "</" + name + ">";
}

std::string SetTags(IdiomContext& c) {
  std::string tags;
  for (std::size_t count = c.random.Between(1, 3); count > 0; --count) {
    // Line ends go only between tags, so the result neither starts nor ends with one.
    if (!tags.empty()) tags += c.Eol();
    tags += Concat({"<", TagName(c, "cfset"), " ", c.Name(), " = ", CfmlString(c), c.random.Pick(Texts{">", " />"})});
  }
  return tags;
}

std::string QueryParameter(IdiomContext& c) {
  // Both forms pass the value as a "#...#" expression inside an attribute, in either attribute
  // order.
  if (c.random.Chance(50)) return Concat({"<cfqueryparam value=\"#", c.Word(), "#\" cfsqltype=\"cf_sql_integer\">"});
  return Concat({"<cfqueryparam cfsqltype=\"cf_sql_varchar\" value=\"#form.", c.Word(), "#\" maxlength=\"40\" />"});
}

std::string QueryFilter(IdiomContext& c, const std::string& line, const std::string& indent) {
  // Returns `line` unchanged unless Chance(40). Otherwise it wraps the line in a cfif whose
  // condition compares with GT or calls IsDefined, and indents the line and the closing tag by
  // `indent`.
  if (!c.random.Chance(40)) return line;
  const std::string& eol = c.Eol();
  const std::string condition =
      c.random.Chance(50) ? Concat({"Len(", c.Word(), ") GT 0"}) : Concat({"IsDefined(\"url.", c.Word(), "\")"});
  return Concat({"<cfif ", condition, ">", eol, indent, line, eol, indent, "</cfif>"});
}

std::string Query(IdiomContext& c) {
  const std::string& eol = c.Eol();
  const std::string name = TagName(c, "cfquery");
  // The empty choice leaves the SQL unindented. The same indent goes to MakeSqlStatement and, half
  // the time, to the closing tag.
  const std::string indent = c.random.Pick(Texts{"\t", "\t\t", "  ", "    ", ""});
  const SqlStatement sql = MakeSqlStatement(c, c.random.Chance(60), {QueryParameter, QueryFilter}, indent);
  return Concat({"<", name, " name=\"", c.Name(), "\" datasource=\"", c.random.Pick(Texts{"#dsn#", "items"}), "\">",
                 eol, sql.text, eol, c.random.Chance(50) ? indent : "", "</", name, ">"});
}

// A line of text a plain-text mail or a text area shows as written.
std::string PlainLine(IdiomContext& c) {
  // The empty line, the "-- " with its trailing blank and the trailing blank run make lines whose
  // white space is part of the text.
  const Texts lines = {Concat({"Dear #", c.Word(), "#,"}),
                       "",
                       Concat({"    ", c.Words(1, 3), "  ", c.Word()}),
                       Concat({"\t", c.Word(), ":\t#", c.Word(), "#"}),
                       Concat({"Total:   #DollarFormat(", c.Word(), ")#"}),
                       Concat({"<cfoutput>#", c.Word(), "#</cfoutput>  ", c.Word()}),
                       Concat({"Item ##", c.Word(), "  -- ", c.Word()}),
                       "Write to jo.smith@example.com",
                       Concat({"http://example.com/", c.Word(), "?a=1&b=2"}),
                       "-- ",
                       Concat({c.Words(1, 3), "   "})};
  return c.random.Pick(lines);
}

// A line of an HTML mail, which a mail reader reads as markup.
std::string MarkupLine(IdiomContext& c) {
  const Texts lines = {Concat({"<p>Dear  #", c.Word(), "#,</p>"}), "",
                       Concat({"<p>\t<b>", c.Words(1, 2), "</b>   ", c.Word(), "</p>"}),
                       Concat({"<cfoutput>#", c.Word(), "#</cfoutput>"}),
                       Concat({"  <p><a href=\"http://example.com/", c.Word(), "\">", c.Word(), "</a></p>"})};
  return c.random.Pick(lines);
}

std::string Paragraphs(IdiomContext& c, bool html) {
  // Writes one line, then Between(2, 7) more, each preceded by a line end and none after the last.
  std::string text = html ? MarkupLine(c) : PlainLine(c);
  for (std::size_t count = c.random.Between(2, 7); count > 0; --count)
    text += c.Eol() + (html ? MarkupLine(c) : PlainLine(c));
  return text;
}

// `attribute` is pasted right after the tag name, leading blank included. `html` chooses markup
// lines over plain ones for the body.
struct MailType {
  std::string attribute;
  bool html;
};

// Untyped first: a part must name its type.
const std::vector<MailType> kMailTypes = {{"", false},
                                          {" type=\"text\"", false},
                                          {" type=\"plain\"", false},
                                          {" type=\"text/plain\"", false},
                                          {" type=\"Text/Plain; charset=utf-8\"", false},
                                          {" type=\"#mailType#\"", false},
                                          {" type=\"html\"", true},
                                          {" TYPE=\"HTML\"", true},
                                          {" type = 'html'", true},
                                          {" type=\"text/html\"", true},
                                          {" type=\"Text/HTML; charset=utf-8\"", true}};

std::string MailPart(IdiomContext& c) {
  const std::string& eol = c.Eol();
  const std::string name = TagName(c, "cfmailpart");
  // The part's type is drawn on its own, so its kind can differ from that of the enclosing mail.
  const MailType& type = kMailTypes[c.random.Between(1, kMailTypes.size() - 1)];
  return Concat({"<", name, type.attribute, ">", eol, Paragraphs(c, type.html), eol, "</", name, ">"});
}

std::string Mail(IdiomContext& c) {
  const std::string& eol = c.Eol();
  const std::string name = TagName(c, "cfmail");
  const MailType& type = c.random.Pick(kMailTypes);
  std::string body;
  // A quarter of mails hold one or two parts, each on a new line, followed by a closing line end.
  // The rest hold paragraphs of the mail's own kind, starting on a new line Chance(70).
  if (c.random.Chance(25)) {
    for (std::size_t count = c.random.Between(1, 2); count > 0; --count) body += eol + MailPart(c);
    body += eol;
  } else {
    body = Concat({c.random.Chance(70) ? eol : "", Paragraphs(c, type.html), eol});
  }
  // The mail's type attribute is written even when its body is made of parts that name their own
  // types.
  return Concat({"<", name, " to=\"#", c.Word(), "#\" from=\"#sender#\" subject=\"", c.Words(1, 2), "  #", c.Word(),
                 "#\"", type.attribute, ">", body, "</", name, ">"});
}

std::string TextArea(IdiomContext& c) {
  const std::string& eol = c.Eol();
  const std::string name = TagName(c, "cftextarea");
  // The text always uses plain lines. Half the time it starts right after the opening tag, and the
  // closing tag always follows the last line with no line end.
  return Concat({"<cfform name=\"", c.Name(), "\">", eol, "<", name, " name=\"", c.Word(), "\" rows=\"5\" cols=\"40\">",
                 c.random.Chance(50) ? eol : "", Paragraphs(c, false), "</", name, ">", eol, "</cfform>"});
}

}  // namespace

std::string ColdFusionBodyItem(IdiomContext& c) {
  // Draws from six cases. Cases 3 and 4 both give a mail, so mails come twice as often as the
  // other items, and the default covers the sixth case, a text area.
  switch (c.random.Below(6)) {
    case 0:
      return Cfscript(c);
    case 1:
      return SetTags(c);
    case 2:
      return Query(c);
    case 3:
    case 4:
      return Mail(c);
    default:
      return TextArea(c);
  }
}

}  // namespace PageTesting
