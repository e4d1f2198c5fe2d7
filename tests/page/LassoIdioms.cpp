#include "LassoIdioms.h"

#include <vector>

namespace PageTesting {
namespace {

using Texts = std::vector<std::string>;

// What a string says, with the bytes the passes would change outside one:
// blank runs, TABs, brackets, a semicolon before a line end, markup.
std::string StringText(IdiomContext& c) {
  return c.random.Pick(Texts{
      Concat({c.Word(), "  ", c.Word()}), Concat({c.Word(), "\t\t", c.Word(), "  \t ", c.Word()}),
      Concat({c.Word(), " ] ", c.Word(), " [", c.Word(), "]  ", c.Word()}),
      Concat({c.Word(), "  =  ", c.Word(), " { ", c.Word(), " }"}),
      Concat({"<p>  ", c.Word(), "  <b>", c.Word(), "</b></p>"}), "<style>  .a { color : red }  ", "</style>",
      Concat({"<pre>  ", c.Word(), "  </pre>"}), Concat({c.Word(), " //\t", c.Word(), " /*  ", c.Word(), " */"})});
}

// A string in either quote, an escaped quote of its own kind now and then.
std::string LassoString(IdiomContext& c) {
  const std::string quote = c.random.Chance(50) ? "'" : "\"";
  const std::string escaped = c.random.Chance(25) ? Concat({" \\", quote, c.Word(), "\\", quote, "  "}) : "";
  return Concat({quote, StringText(c), escaped, quote});
}

// A string across lines: empty lines, indentation, a semicolon and a blank
// before a line end, or lines of Lasso code that the page runs later.
std::string StringAcrossLines(IdiomContext& c) {
  const std::string& eol = c.Eol();
  if (c.random.Chance(40))
    return Concat({"\"", eol, "[var('", c.Word(), "' = '", c.Word(), "')]", eol, "[var('", c.Word(), "' = ", c.Word(),
                   ")] ", eol, "\""});
  std::string text = "'" + c.Word();
  for (std::size_t count = c.random.Between(1, 4); count > 0; --count)
    text += Concat(
        {c.random.Pick(Texts{eol, eol + eol, eol + "  " + eol + "\t", "; " + eol + "  ", eol + eol + eol}), c.Word()});
  return text + "'";
}

std::string Statement(IdiomContext& c) {
  const std::string name = c.Name();
  switch (c.random.Below(7)) {
    case 0:
      return Concat({"var('", name, "' = ", LassoString(c), ");"});
    case 1:
      return Concat({"var('", name, "' = ", StringAcrossLines(c), ");"});
    case 2:
      return Concat({"local(", name, " = 'a')", c.Eol(), c.Indent(), "#", name, "->append(", LassoString(c), ")"});
    case 3:
      return Concat({"// ", c.Words(1, 3), " it's \"", c.Word()});
    case 4:
      return Concat({"/* ", c.Words(1, 3), " ' */ var('", name, "' = ", LassoString(c), ");"});
    case 5:
      return Concat(
          {"If($", name, " == ", LassoString(c), "); ", c.Eol(), c.Indent(), "var('x' = 1); ", c.Eol(), "/If;"});
    default:
      return Concat({"local(", name, " = ", StringAcrossLines(c), ")"});
  }
}

std::string Script(IdiomContext& c) {
  std::string code = c.random.Pick(Texts{"<?LassoScript", "<?lasso", "<?lassoscript //>"});
  for (std::size_t count = c.random.Between(1, 4); count > 0; --count) {
    code += c.Eol() + c.Indent();
    code += Statement(c);
  }
  return code + c.Eol() + "?>";
}

// Square-bracket code among the markup.
std::string BracketCode(IdiomContext& c) {
  switch (c.random.Below(6)) {
    case 0:
      return Concat({"[var: '", c.Name(), "' = ", LassoString(c), "]"});
    case 1:
      return Concat({"[inline: -sql='SELECT * FROM ", c.Word(), " WHERE name = \\'", c.Word(), "  ", c.Word(), "\\'']",
                     c.Eol(), "<p>[field: 'name']</p>", c.Eol(), "[/inline]"});
    case 2:
      return Concat({"<p>[Encode_HTML: ", LassoString(c), "]   <b>", c.Word(), "</b></p>"});
    case 3:
      return Concat({"[", c.Eol(), "// ", c.Word(), " it's", c.Eol(), "var('", c.Name(), "' = ", StringAcrossLines(c),
                     ");", c.Eol(), "]"});
    case 4:
      return Concat({"<p>", c.Words(1, 3), "  <?= ", LassoString(c), " + $", c.Word(), " ?></p>"});
    default:
      return Concat(
          {"[If: $", c.Word(), " == ", LassoString(c), "]", c.Eol(), "<p>", c.Words(1, 3), "</p>", c.Eol(), "[/If]"});
  }
}

}  // namespace

std::string LassoPage(IdiomContext& c) {
  const std::string& eol = c.Eol();
  std::string page = c.random.Chance(50) ? Script(c) + eol : "";
  const bool whole = c.random.Chance(75);
  if (whole)
    page += Concat({"<html>", eol, "<head>", eol, "<title>", c.Words(1, 3), "</title>", eol, "</head>", eol, "<body>"});
  for (std::size_t count = c.random.Between(2, 7); count > 0; --count) {
    page += eol + c.Indent();
    page += c.random.Chance(25) ? Concat({"<p>", c.Words(1, 4), "  ", c.Word(), "</p>"})
                                : (c.random.Chance(30) ? Script(c) : BracketCode(c));
  }
  if (whole) page += Concat({eol, "</body>", eol, "</html>"});
  return page + eol;
}

}  // namespace PageTesting
