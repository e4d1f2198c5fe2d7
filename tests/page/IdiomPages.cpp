#include "IdiomPages.h"

#include "ColdFusionIdioms.h"
#include "IdiomCode.h"
#include "MarkIdioms.h"
#include "PhpIdioms.h"
#include "SmartyIdioms.h"
#include "TagCommentIdioms.h"

#include <vector>

namespace PageTesting {
namespace {

using Texts = std::vector<std::string>;

std::string ScriptEndTag(IdiomContext& c) {
  return c.random.Pick(Texts{"</script>", "</script>", "</script>", "</script >", "</SCRIPT>", "</Script>"});
}

// What stands between the start tag and the code, and between the code
// and the end tag: the wrappers that hid code from old browsers and XML
// readers, or a last comment that runs up to the end tag.
struct CodeWrapper {
  std::string before, after;
};

CodeWrapper WrapperOf(IdiomContext& c, bool module) {
  const std::string& eol = c.Eol();
  const std::string tail = c.random.Chance(50) ? "" : eol;
  switch (c.random.Below(module ? 3 : 4)) {
    case 0:
      return {eol + "/*<![CDATA[*/" + eol, eol + "/*]]>*/" + tail};
    case 1:
      return {eol + "//<![CDATA[" + eol, eol + "//]]>" + tail};
    case 2: {
      const Texts lasts = {"", eol + "// " + c.Words(1, 2), " // " + c.Words(1, 2),
                           eol + "/* " + c.Words(1, 2) + " */"};
      return {c.random.Pick(Texts{eol, ""}), c.random.Pick(lasts) + tail};
    }
    default:  // a module may not open an HTML comment
      return {(c.random.Chance(30) ? eol : "") + "<!--" + eol, eol + c.random.Pick(Texts{"//-->", "// -->"}) + tail};
  }
}

std::string JavaScriptElement(IdiomContext& c) {
  const bool module = c.random.Chance(12);
  const Texts types = {"",
                       " type=\"\"",
                       " type=\"text/javascript\"",
                       " type=\"application/javascript\"",
                       " type=\"text/x-javascript\"",
                       " type=\"text/ecmascript\"",
                       " type=\"text/javascript; charset=utf-8\"",
                       " language=\"JavaScript\"",
                       " language=\"javascript\" type=\"text/javascript\""};
  const std::string type = module ? " type=\"module\"" : c.random.Pick(types);
  const std::string indent = c.Indent();
  std::string code = indent + ScriptStatements(c, c.random.Between(1, 6), indent);
  if (c.random.Chance(30)) code += c.Eol() + indent + DocumentWrite(c);
  const CodeWrapper wrapper = WrapperOf(c, module);
  return Concat({"<", TagName(c, "script"), type, ">", wrapper.before, code, wrapper.after, ScriptEndTag(c)});
}

std::string TemplateElement(IdiomContext& c) {
  const Texts types = {"text/html",        "text/template",      "text/x-template", "text/x-handlebars-template",
                       "text/ng-template", "text/x-jquery-tmpl", "text/x-custom"};
  return Concat({"<", TagName(c, "script"), " type=\"", c.random.Pick(types), "\" id=\"", c.Word(), "-template\">",
                 TemplateBody(c), ScriptEndTag(c)});
}

std::string JsonElement(IdiomContext& c) {
  const std::string type =
      c.random.Pick(Texts{"application/json", "application/ld+json", "importmap", "speculationrules"});
  return Concat({"<script type=\"", type, "\">", JsonBody(c, type), ScriptEndTag(c)});
}

std::string StyleElement(IdiomContext& c) {
  const std::string& eol = c.Eol();
  const bool hidden = c.random.Chance(20);
  return Concat({"<", TagName(c, "style"), c.random.Pick(Texts{"", " type=\"text/css\"", " media=\"screen\""}), ">",
                 eol, hidden ? "<!--" + eol : "", StyleRules(c, c.random.Between(1, 5)), eol, hidden ? "-->" + eol : "",
                 "</", TagName(c, "style"), ">"});
}

// Comments that hold markup for old browsers only; the revealed kind in
// the body shows its paragraph to every other browser.
std::string ConditionalComment(IdiomContext& c, bool inHead) {
  const std::string& eol = c.Eol();
  Texts comments = {"<!--[if lt IE 9]>" + eol + "<script src=\"/js/html5shiv.js\"></script>" + eol + "<![endif]-->",
                    "<!--[if IE]><link rel=\"stylesheet\" href=\"/css/ie.css\"><![endif]-->"};
  if (!inHead) {
    comments.push_back(Concat({"<!--[if !IE]><!--><p>", c.Word(), "  ", c.Word(), "</p><!--<![endif]-->"}));
    comments.push_back("<!--[if lt IE 9]><p class=\"upgrade\">" + c.Words(2, 4) + "</p><![endif]-->");
  }
  return c.random.Pick(comments);
}

// What editors and server-side includes leave in pages.
std::string EditorComment(IdiomContext& c) {
  return c.random.Pick(Texts{"<!-- InstanceBeginEditable name=\"" + c.Word() + "\" -->", "<!-- InstanceEndEditable -->",
                             "<!-- #BeginLibraryItem \"/Library/" + c.Word() + ".lbi\" -->",
                             "<!--#include virtual=\"/" + c.Word() + ".html\" -->", "<!-- " + c.Words(1, 4) + " -->",
                             "<!-- " + StrayMark(c, MarkPlace::Raw) + " -->"});
}

std::string Link(IdiomContext& c) {
  Texts targets = {"http://example.com", "http://example.com/",      "/" + c.Word() + ".html",
                   "page.php?a=1&b=2",   "page.php?id=3&amp;page=2", "mailto:jo.smith@example.com",
                   "#" + c.Word()};
  if (c.php) targets.push_back("page.php?id=" + PhpInAttribute(c));
  if (c.smarty) targets.push_back("{$baseurl}index.php?id={$entry.id}&amp;page=2");
  return Concat({"<a href=\"", c.random.Pick(targets), "\">", c.Words(1, 2), "</a>"});
}

// Words and inline elements, with white space between them that shows or
// none; a comment between words always has blanks beside it.
std::string InlineText(IdiomContext& c) {
  std::string text = c.Words(1, 3);
  for (std::size_t count = c.random.Between(2, 8); count > 0; --count) {
    const Texts separators = {"", " ", " ", "  ", c.Eol() + c.Indent(), "\t"};
    const std::string word = c.Word();
    Texts inlines = {c.Words(1, 4),
                     "<b>" + word + "</b>",
                     "<i>" + word + "</i><em>" + c.Word() + "</em>",
                     "<strong>" + word + " </strong>",
                     "<span> " + word + "</span>",
                     "<span style=\"" + StyleDeclarations(c) + "\">" + word + "</span>",
                     Link(c),
                     "<code>" + word + "  +  1</code>",
                     "<img src=\"/img/" + word + ".png\" alt=\"" + c.Word() + "\">",
                     word + "&nbsp;&nbsp;" + c.Word(),
                     Concat({word, " <!-- ", c.Word(), " --> ", c.Word()}),
                     "jo.smith@example.com",
                     "<small>" + word + "</small>",
                     "start with // and in shell with #, blocks use /* and */.",
                     "3 items /* per box */ max. # end",
                     Concat({"Grid at ", StrayMark(c, MarkPlace::Shown), " and ", StrayMark(c, MarkPlace::Shown), "."}),
                     Concat({"<code>", StrayMark(c, MarkPlace::Shown), "</code>. The leading edge"}),
                     "<code>name = \"value\"</code>"};
    if (c.php) inlines.push_back(PhpInText(c));
    if (c.smarty) inlines.push_back(SmartyInText(c));
    text += Concat({c.random.Pick(separators), c.random.Pick(inlines)});
  }
  return text;
}

// Handlers and values that hold the words old page editors wrote into
// tags, and a script tag named in a handler's string.
std::string MarkedAttribute(IdiomContext& c) {
  Texts attributes = {" onclick=\"gridx=0; gridy=1; redraw()\"",
                      Concat({" data-editor=\"", StrayMark(c, MarkPlace::Decoded), "\""}),
                      " onclick=\"alert('Put a <script> tag here')\""};
  if (c.php) attributes.push_back(" onclick=\"gridx=<?php echo $gridx; ?>; go()\"");
  return c.random.Pick(attributes);
}

std::string Paragraph(IdiomContext& c) {
  const std::string style = c.random.Chance(20) ? " style=\"" + StyleDeclarations(c) + "\"" : "";
  const std::string written =
      c.php && c.random.Chance(25)
          ? Concat({c.random.Pick(Texts{" class=\"", " title=\"", " data-value=\""}), PhpInAttribute(c), "\""})
          : "";
  const std::string among = c.php && c.random.Chance(15) ? PhpAmongAttributes(c) : "";
  const std::string marked = c.random.Chance(15) ? MarkedAttribute(c) : "";
  const std::string templated = c.smarty && c.random.Chance(30) ? SmartyAttribute(c) : "";
  return Concat({"<", TagName(c, "p"), style, written, among, marked, templated, ">", InlineText(c), "</p>"});
}

std::string StyledDivision(IdiomContext& c) {
  return Concat({"<div style=\"", StyleDeclarations(c), "\">", c.Eol(), InlineText(c), c.Eol(), "</div>"});
}

std::string List(IdiomContext& c) {
  std::string list = "<ul>";
  for (std::size_t count = c.random.Between(1, 4); count > 0; --count)
    list += Concat({c.Eol(), c.Indent(), "<li>", InlineText(c), "</li>"});
  return list + c.Eol() + "</ul>";
}

// Code shown as text: in a pre its "<" is written as a character
// reference, in a textarea it may stand as it is. Now and then a line
// holds a control character, as a log of a chat does.
std::string ShownCode(IdiomContext& c, bool raw) {
  const std::string open = raw ? "<" : "&lt;";
  std::string code = c.random.Chance(50) ? c.Eol() : "";
  for (std::size_t count = c.random.Between(1, 7); count > 0; --count) {
    Texts lines = {"function " + c.Word() + "() {",
                   "\treturn a  + b; // " + c.Word(),
                   "  if (a " + open + " b) { a++; }",
                   "",
                   "/* " + c.Words(1, 3) + " */",
                   open + "script>var " + c.Word() + " = 1;" + open + "/script>",
                   Concat({"\t\t", c.Word(), "\t", c.Word()}),
                   "x  =  \"a  b\";  // " + c.Word(),
                   Concat({"* ", c.Word(), ControlCharacter(c), " ", c.Word()}),
                   "# " + c.Words(1, 3),
                   StrayMark(c, raw ? MarkPlace::Decoded : MarkPlace::Shown),
                   "}"};
    if (c.php) lines.push_back(PhpInShownCode(c));
    code += c.random.Pick(lines);
    if (count > 1 || c.random.Chance(50)) code += c.Eol();
  }
  return code;
}

std::string Preformatted(IdiomContext& c) {
  if (c.random.Chance(30)) return "<pre><code>" + ShownCode(c, false) + "</code></pre>";
  return Concat({"<", TagName(c, "pre"), ">", ShownCode(c, false), "</pre>"});
}

std::string TextArea(IdiomContext& c) {
  return Concat({"<", TagName(c, "textarea"), " name=\"", c.Word(), "\" rows=\"5\" cols=\"40\">", ShownCode(c, true),
                 "</textarea>"});
}

// xmp's text is raw, so a comment in it is shown; listing's is markup.
// Both show their blanks and line ends as written.
std::string OlderPreformatted(IdiomContext& c) {
  const std::string& eol = c.Eol();
  if (c.random.Chance(50))
    return Concat({"<", TagName(c, "xmp"), ">", eol, c.Word(), "  ", c.Word(), eol, eol, "\t<!-- ", c.Word(),
                   " -->  <b>", c.Word(), "</b> ", StrayMark(c, MarkPlace::Raw), "</xmp>"});
  return Concat({"<", TagName(c, "listing"), ">", eol, c.Word(), "  ", c.Word(), eol, eol, "\t", c.Word(), "   ",
                 StrayMark(c, MarkPlace::Shown), "</listing>"});
}

// A title is text: a comment, tags and blanks in it are shown as written.
std::string Title(IdiomContext& c) {
  std::string text;
  if (c.random.Chance(75)) {
    if (c.php && c.random.Chance(40))
      text = PhpInText(c) + " - ";
    else if (c.smarty && c.random.Chance(40))
      text = "{$head_title|default:'Quill  blog'} - ";
    text += c.Words(1, 3);
  } else {
    Texts titles = {"Results - <!-- NAME --> test  page",
                    "Line <br> break, <a href=\"x.html\">, </hr> and <div style=\"color: red\">",
                    Concat({c.Word(), "  ", StrayMark(c, MarkPlace::Decoded)})};
    if (c.php) titles.push_back("<?php echo \"Grid\"; ?> - <!-- NAME -->");
    text = c.random.Pick(titles);
  }
  return "<title>" + text + "</title>";
}

std::string HeadItem(IdiomContext& c) {
  switch (c.random.Below(7)) {
    case 0:
      return Literal(c, StyleElement(c));
    case 1:
      return Literal(c, JavaScriptElement(c));
    case 2:
      return Literal(c, JsonElement(c));
    case 3:
      return ConditionalComment(c, true);
    case 4:
      return "<link rel=\"stylesheet\" href=\"/css/" + c.Word() + ".css\">";
    case 5:
      return "<script src=\"/js/" + c.Word() + ".js\"></script>";
    default:
      return Concat({"<meta name=\"description\" content=\"", c.Word(), "  ", c.Word(), "\">"});
  }
}

std::string BodyItem(IdiomContext& c) {
  if (c.php && c.random.Chance(15)) return PhpBodyItem(c);
  if (c.coldFusion && c.random.Chance(30)) return ColdFusionBodyItem(c);
  if (c.smarty && c.random.Chance(35)) return SmartyBodyItem(c);
  if (c.commentsInTags && c.random.Chance(8)) return CommentsInStartTags(c);
  switch (c.random.Below(17)) {
    case 0:
    case 1:
    case 2:
      return Literal(c, JavaScriptElement(c));
    case 3:
    case 4:
      return Literal(c, TemplateElement(c));
    case 5:
      return Literal(c, JsonElement(c));
    case 6:
      return Literal(c, StyleElement(c));
    case 7:
    case 8:
      return Paragraph(c);
    case 9:
      return StyledDivision(c);
    case 10:
      return List(c);
    case 11:
      return ConditionalComment(c, false);
    case 12:
      return EditorComment(c);
    case 13:
      return Literal(c, Preformatted(c));
    case 14:
      return Literal(c, TextArea(c));
    case 15:
      return OlderPreformatted(c);
    default:
      return "<h2>" + InlineText(c) + "</h2>";
  }
}

// What a ColdFusion page switches off: a stretch of markup with HTML
// comments, scripts and style sheets in it, and comments of the server's
// own nested, now and then three deep. A variable the server writes
// ("#name#"), a style rule's "{" or a script's ";" at a line end make the
// comment pass keep one whole.
std::string ColdFusionComment(IdiomContext& c, std::size_t depth) {
  constexpr std::size_t kDeepest = 3;
  const auto separator = [&c] { return c.random.Pick(Texts{" ", c.Eol(), c.Eol() + c.Indent()}); };
  std::string inside = separator();
  for (std::size_t count = c.random.Between(1, 3); count > 0; --count) {
    switch (c.random.Below(depth < kDeepest ? 6 : 5)) {
      case 0:
        inside += "<!-- / " + c.Words(1, 2) + "-->";
        break;
      case 1:
        inside += "<cfoutput>#" + c.Word() + "#</cfoutput>";
        break;
      case 2:
        inside += c.random.Chance(50) ? JavaScriptElement(c) : StyleElement(c);
        break;
      case 3:
      case 4:
        inside += BodyItem(c);
        break;
      default:
        inside += ColdFusionComment(c, depth + 1);
    }
    inside += separator();
  }
  return "<!---" + inside + "--->";
}

// A switched-off stretch as a body item, between words, or glued to a word,
// where it stays.
std::string SwitchedOff(IdiomContext& c) {
  switch (c.random.Below(4)) {
    case 0:
      return Concat({c.Word(), ColdFusionComment(c, 1)});
    case 1:
      return Concat({"<p>", c.Words(1, 3), " ", ColdFusionComment(c, 1), " ", c.Words(1, 3), "</p>"});
    default:
      return ColdFusionComment(c, 1);
  }
}

std::string Page(IdiomContext& c) {
  const std::string& eol = c.Eol();
  const bool xhtml = c.random.Chance(30);
  std::string page = c.php ? PhpValues(c) + eol : "";
  page += xhtml ? "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                  "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">" +
                      eol + "<html xmlns=\"http://www.w3.org/1999/xhtml\">"
                : "<!DOCTYPE html>" + eol + "<html lang=\"en\">";
  page += eol + "<head>" + eol +
          (xhtml ? "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"
                 : "<meta charset=\"utf-8\">") +
          eol;
  page += Title(c);
  for (std::size_t count = c.random.Between(0, 3); count > 0; --count) page += eol + HeadItem(c);
  page += eol + "</head>" + eol + "<body>";
  for (std::size_t count = c.random.Between(3, 12); count > 0; --count)
    page += Concat({eol, c.random.Chance(20) ? eol : "", c.Indent(),
                    c.coldFusion && c.random.Chance(35) ? SwitchedOff(c) : BodyItem(c)});
  page += eol + "</body>" + eol + "</html>" + eol;
  return c.php && c.random.Chance(30) ? page + PhpLastBlock(c) : page;
}

// How a library tells a page to load it: script tags in its comments,
// after a TAB or right behind another tag.
std::string UsageComment(IdiomContext& c) {
  const std::string& eol = c.Eol();
  const auto tag = [&c] {
    return Concat({"<script src=\"/js/", c.Word(), ".js\" type=\"text/javascript\"></script>"});
  };
  switch (c.random.Below(3)) {
    case 0:
      return Concat({"// Usage:", eol, "// |\t", tag(), eol, "// |\t", tag(), tag(), eol});
    case 1:
      return Concat({"/*", eol, " * ", tag(), tag(), eol, " */", eol});
    default:
      return Concat({"var ", c.Name(), " = 1; // after <b>", tag(), eol});
  }
}

// A script file; now and then it holds a page's text in a string near its
// start, as scripts that build documents do, or the tags that load it in
// its comments.
std::string ScriptFile(IdiomContext& c) {
  const std::string& eol = c.Eol();
  std::string text = c.random.Chance(50) ? Concat({"/*! ", c.Word(), " v1.2 | (c) ", c.Word(), " */", eol}) : "";
  if (c.random.Chance(30)) text += UsageComment(c);
  if (c.random.Chance(30)) text += "'use strict';" + eol;
  if (c.random.Chance(35))
    text += Concat({"var ", c.Name(), " = \"<html><body><p>", c.Word(), "  ", c.Word(), "</p></body></html>\";", eol});
  for (std::size_t group = c.random.Between(1, 6); group > 0; --group) {
    text += eol + "// " + c.Words(1, 4) + eol;
    if (c.random.Chance(30)) text += "// " + c.Words(1, 4) + eol;
    if (c.random.Chance(30)) {
      const std::string indent = c.random.Pick(Texts{"  ", "\t"});
      text +=
          "(function () {" + eol + indent + ScriptStatements(c, c.random.Between(1, 5), indent) + eol + "})();" + eol;
    } else {
      text += ScriptStatements(c, c.random.Between(1, 5), "") + eol;
    }
    if (c.random.Chance(20)) text += DocumentWrite(c) + eol;
  }
  return text;
}

std::string StyleSheetFile(IdiomContext& c) {
  const std::string& eol = c.Eol();
  std::string sheet = c.random.Chance(20) ? "@charset \"utf-8\";" + eol : "";
  if (c.random.Chance(50)) sheet += "/* " + c.Words(1, 3) + " styles */" + eol;
  return sheet + StyleRules(c, c.random.Between(2, 12)) + eol;
}

// Now and then a template is a script or a style sheet, which the
// optimizer reads as code.
IdiomFile TemplateFile(IdiomContext& c, const std::string& stem) {
  c.smarty = true;
  switch (c.random.Below(8)) {
    case 0:
      return {stem + ".js.tpl", SmartyScriptFile(c)};
    case 1:
      return {stem + ".css.tpl", SmartyStyleSheetFile(c)};
    default:
      return {stem + ".tpl", Page(c)};
  }
}

}  // namespace

IdiomFile MakeIdiomFile(std::uint32_t seed, std::uint32_t index, bool templateIdioms) {
  IdiomContext context(seed, index);
  context.commentsInTags = templateIdioms;
  const std::string stem = "idiom-" + std::to_string(index);
  if (templateIdioms && index % 8 == 0) return TemplateFile(context, stem);
  switch (index % 8) {
    case 4:
      context.php = true;
      return {stem + ".php", Page(context)};
    case 5:
      context.coldFusion = true;
      return {stem + ".cfm", Page(context)};
    case 6:
      return {stem + ".js", ScriptFile(context)};
    case 7:
      return {stem + ".css", StyleSheetFile(context)};
    default:
      return {stem + ".html", Page(context)};
  }
}

}  // namespace PageTesting
