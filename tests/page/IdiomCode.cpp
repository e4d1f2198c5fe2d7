#include "IdiomCode.h"

#include "MarkIdioms.h"
#include "PhpIdioms.h"

#include <cctype>
#include <utility>
#include <vector>

namespace PageTesting {

using Texts = std::vector<std::string>;

IdiomContext::IdiomContext(std::uint32_t seed, std::uint32_t index) : random(seed, index) {
  const std::size_t lineEnd = random.Below(10);
  eol_ = lineEnd < 6 ? "\n" : lineEnd < 9 ? "\r\n" : "\r";
}

std::string IdiomContext::Word() {
  static const Texts kWords = {"alpha", "beta",    "gamma", "quill", "mere",
                               "tide",  "harbour", "north", "river", "lantern"};
  return random.Pick(kWords);
}

std::string IdiomContext::Words(std::size_t least, std::size_t most) {
  std::string words = Word();
  for (std::size_t count = random.Between(least, most); count > 1; --count) words += " " + Word();
  return words;
}

std::string IdiomContext::Name() { return "v" + std::to_string(++names_); }

std::string IdiomContext::Indent() { return random.Pick(Texts{"", "  ", "    ", "\t", "\t\t"}); }

std::string TagName(IdiomContext& c, std::string name) {
  switch (c.random.Below(8)) {
    case 0:
      for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
      return name;
    case 1:
      name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
      return name;
    default:
      return name;
  }
}

std::string ControlCharacter(IdiomContext& c, bool formFeed) {
  static const Texts kControls = {"\x05", "\x06", "\x07", "\x0B", "\x0C"};
  return kControls[c.random.Below(kControls.size() - (formFeed ? 0 : 1))];
}

std::string Concat(std::initializer_list<std::string> texts) {
  std::string joined;
  for (const std::string& text : texts) joined += text;
  return joined;
}

namespace {

using Idiom = std::string (*)(IdiomContext&);

// Blanks, braces and commas inside a string are its value.
std::string SpacedString(IdiomContext& c) {
  return Concat(
      {"var ", c.Name(), " = \"", c.Word(), "  ", c.Word(), " {", c.Word(), "} {", c.Word(), "}, ", c.Word(), "\";"});
}

std::string CommentMarkersInString(IdiomContext& c) {
  return Concat({"var ", c.Name(), " = '", c.Word(), " // ", c.Word(), " /* ", c.Word(), " # ", c.Word(), "', ",
                 c.Name(), " = \"*/ ", c.Word(), "\";"});
}

std::string AddressString(IdiomContext& c) {
  const Texts addresses = {Concat({"http://example.com/", c.Word(), "?a=1&b=2"}),
                           Concat({"//cdn.example.com/", c.Word(), ".js"}), "jo.smith@example.com",
                           "mailto:jo.smith@example.com", "http://example.com"};
  return Concat({"var ", c.Name(), " = \"", c.random.Pick(addresses), "\";"});
}

// A template literal's blank lines, TABs and comment markers are its value.
std::string TemplateLiteral(IdiomContext& c) {
  switch (c.random.Below(3)) {
    case 0:
      return Concat({"var ", c.Name(), " = `{", c.Word(), "} {", c.Word(), "}, ", c.Word(), "`;"});
    case 1:
      return Concat({"var ", c.Name(), " = `", c.Word(), "  ${1 + 2}\t", c.Word(), " // ", c.Word(), "`;"});
    default:
      return Concat({"var ", c.Name(), " = `", c.Word(), c.Eol(), c.Eol(), "  ", c.Word(), " /* ", c.Word(), " */`;"});
  }
}

// A chat script's colour codes and bell, written as the bytes themselves.
std::string ColourCodes(IdiomContext& c) {
  return Concat(
      {"var ", c.Name(), " = \"", ControlCharacter(c), "04", c.Word(), ControlCharacter(c), " ", c.Word(), "\";"});
}

std::string TabsInString(IdiomContext& c) {
  return Concat({"var ", c.Name(), " = \"", c.Word(), "\t", c.Word(), "\\t", c.Word(), "\";"});
}

std::string EscapedQuotes(IdiomContext& c) {
  return Concat(
      {"var ", c.Name(), " = \"say \\\"", c.Word(), "\\\"  now\", ", c.Name(), " = 'it\\'s ", c.Word(), "';"});
}

// Patterns that hold comment markers, quotes, braces and blanks.
std::string RegularExpression(IdiomContext& c) {
  const std::string pattern =
      c.random.Pick(Texts{"/\\/\\/+/g", "/[/*]+/", "/^\\s*\\/\\*.*\\*\\/\\s*$/", "/a  b/", "/\"[^\"]*\"/g",
                          "/\\{(\\w+)\\}/g", "/[{},]/", "/\\s+/g", "/<\\/?b>/i"});
  switch (c.random.Below(3)) {
    case 0:
      return Concat({"var ", c.Name(), " = ", pattern, ";"});
    case 1:
      return Concat({"if (", pattern, ".test(\"", c.Word(), "\")) { ", c.Name(), " = 1; }"});
    default:
      return Concat({"var ", c.Name(), " = \"", c.Words(1, 3), "\".replace(", pattern, ", \"  \");"});
  }
}

std::string FunctionDeclaration(IdiomContext& c) {
  const std::string inner = Concat({c.Indent(), c.random.Chance(50) ? "  " : "\t"});
  return Concat({"function ", c.Name(), "(a, b) {", c.Eol(), inner, "var c = a + b; // ", c.Word(), c.Eol(), inner,
                 "return c * 2;", c.Eol(), "}"});
}

std::string LineComment(IdiomContext& c) { return Concat({"// ", c.Words(1, 4), " http://example.com/", c.Word()}); }

std::string BlockComment(IdiomContext& c) {
  if (c.random.Chance(50)) return "/* " + c.Words(1, 4) + " */";
  return "/*" + c.Eol() + " * " + c.Words(1, 4) + c.Eol() + " */";
}

// A compiler's comment toggles: "/**/" switches the code on, so "//*/"
// ends a line comment; "/**_UNUSED/" switches it off up to that "*/".
std::string CommentToggle(IdiomContext& c) {
  return Concat({c.random.Chance(50) ? "/**/" : "/**_UNUSED/", " var ", c.Name(), " = 1; //*/"});
}

// Marks of the other comment form inside a comment open nothing there.
std::string CommentInComment(IdiomContext& c) {
  const Texts comments = {Concat({"var ", c.Name(), " = Math.max(1, 16 /* after // ", c.Word(), " */);"}),
                          Concat({"var ", c.Name(), " = 1;// ", c.Word(), " /* ", c.Word()}),
                          Concat({"var ", c.Name(), " = 2;//////// ", c.Words(1, 3)}),
                          Concat({"/*//////// ", c.Words(1, 3), " ////////*/"})};
  return c.random.Pick(comments);
}

// A sign after an operator must keep its blank: "- -1" is not "--1".
std::string UnarySigns(IdiomContext& c) {
  const std::string first = c.Name(), second = c.Name(), third = c.Name();
  return "var " + first + " = 4 - -1, " + second + " = 2 + +\"3\", " + third + " = " + first + " - -" + second + ";";
}

std::string ObjectLiteral(IdiomContext& c) {
  return Concat({"var ", c.Name(), " = { \"", c.Word(), " ", c.Word(), "\": [1, 2], ", c.Word(), ": \"d, ", c.Word(),
                 "\", f: function () { return \"", c.Word(), "\"; } };"});
}

std::string MarkupInString(IdiomContext& c) {
  return Concat({"document.getElementById(\"", c.Word(), "\").innerHTML = \"<b>", c.Word(), "</b>  ", c.Word(), "\";"});
}

// A text area's tags in a string or a comment are the code's text.
std::string TextAreaTagsInCode(IdiomContext& c) {
  if (c.random.Chance(50)) return Concat({"// fills the <textarea name=\"", c.Word(), "\"> below"});
  const std::string name = c.Name();
  return Concat({"var ", name, " = escape( \"<TEXTAREA\" );", c.Eol(), name, " += '</TEXTAREA>';"});
}

// The words old page editors wrote into tags, as a script's variables and
// in its strings.
std::string MarksInCode(IdiomContext& c) {
  if (c.random.Chance(30)) return "var gridx=0, gridy=1;";
  return Concat({"var ", c.Name(), " = \"", StrayMark(c, MarkPlace::Raw), "\";"});
}

std::string TrailingComment(IdiomContext& c) { return Concat({"var ", c.Name(), " = 1; // ", c.Words(1, 3)}); }

std::string Loop(IdiomContext& c) {
  const std::string total = c.Name();
  return Concat({"var ", total, " = 0;", c.Eol(), "for (var i = 0; i < 3; i++) {", c.Eol(), c.Indent(), "  ", total,
                 " += i;", c.Eol(), "}"});
}

std::string Division(IdiomContext& c) {
  const std::string first = c.Name(), second = c.Name();
  return "var " + first + " = 10 / 2 / 5, " + second + " = (" + first + ") / 2;";
}

std::string Conditional(IdiomContext& c) {
  return Concat({"var ", c.Name(), " = 1 > 0 ? \"", c.Word(), "\" + \" \" + '", c.Word(), "' : \"\";"});
}

}  // namespace

std::string ScriptStatements(IdiomContext& c, std::size_t count, const std::string& indent) {
  static const std::vector<Idiom> kStatements = {SpacedString,
                                                 CommentMarkersInString,
                                                 AddressString,
                                                 TemplateLiteral,
                                                 TabsInString,
                                                 EscapedQuotes,
                                                 RegularExpression,
                                                 FunctionDeclaration,
                                                 LineComment,
                                                 BlockComment,
                                                 UnarySigns,
                                                 ObjectLiteral,
                                                 MarkupInString,
                                                 TrailingComment,
                                                 Loop,
                                                 Division,
                                                 Conditional,
                                                 ColourCodes,
                                                 CommentToggle,
                                                 CommentInComment,
                                                 TextAreaTagsInCode,
                                                 MarksInCode};
  std::string code;
  for (std::size_t statement = 0; statement < count; ++statement) {
    if (statement > 0) code += c.Eol() + indent;
    const Idiom idiom = c.php && c.random.Chance(20) ? PhpInScript : c.random.Pick(kStatements);
    code += idiom(c);
  }
  return code;
}

std::string DocumentWrite(IdiomContext& c) {
  const Texts writes = {
      Concat({"document.write(\"<style>.", c.Word(), " { color: red; margin: 0  auto; }</style>\");"}),
      Concat({"document.write('<script src=\"/js/", c.Word(), ".js\"><\\/script>');"}),
      Concat({"document.write(\"<script type=\\\"text/javascript\\\">var ", c.Word(), " = 1;<\\/script>\");"}),
      Concat({"document.write(\"<scr\" + \"ipt src='/js/", c.Word(), ".js'></scr\" + \"ipt>\");"}),
      Concat({"document.write(\"<p>", c.Word(), "  <b>", c.Word(), "</b></p>\");"})};
  return c.random.Pick(writes);
}

namespace {

std::string Selector(IdiomContext& c) {
  const Texts selectors = {"body",
                           Concat({".", c.Word(), " + .", c.Word()}),
                           "ul > li",
                           Concat({"#", c.Word(), " .", c.Word()}),
                           "a:hover",
                           "h1, h2",
                           Concat({".", c.Word(), " > p + p"}),
                           "input[type=\"text\"]",
                           Concat({".", c.Word(), "::after"}),
                           "nav a ~ a"};
  return c.random.Pick(selectors);
}

// Strings are quoted with "'", which a style attribute quoted with '"'
// holds too. A string's TAB is its value; a browser decodes entities in
// an attribute, not in a style element.
std::string Declaration(IdiomContext& c, bool inAttribute) {
  if (c.php && c.random.Chance(10)) return PhpInStyle(c);
  // A template writes braces that hug a word with tags of its own.
  const std::string open = c.smarty ? "{ldelim}" : "{", close = c.smarty ? "{rdelim}" : "}";
  const Texts declarations = {
      "margin: 0 auto",
      "padding: 2px 4px 0",
      "width: calc(100% + 90px)",
      "height: calc(100vh + -10px)",
      "width: min(100% + 2px, 50vw)",
      "font-size: clamp(1rem, 2vw + 1rem, 3rem)",
      "width: calc(100% - 2 * 10px)",
      "margin-left: max(10px, 5% - 4px)",
      "top: calc((100% - 20px) / 2)",
      "color: #FF0000",
      "color: #336699",
      Concat({"background: url(/img/", c.Word(), ".png) no-repeat"}),
      "font-family: 'Quill Sans', Arial, sans-serif",
      Concat({"content: '", c.Word(), "  ", c.Word(), " /* ", c.Word(), " */ ", open, c.Word(), close, "'"}),
      Concat({"content: '", ControlCharacter(c, false), c.Word(), "'"}),
      "border: 1px solid #ccc",
      Concat({"content: '", c.Word(), "\t", c.Word(), "'"}),
      "font-family: 'My\tFont', serif",
      "content: 'avoid <script> tags'",
      Concat({"content: '", StrayMark(c, inAttribute ? MarkPlace::Decoded : MarkPlace::Raw), "'"})};
  return c.random.Pick(declarations);
}

// "//" is no comment in a style sheet: e-mail templates head their
// sections with runs of slashes inside a block comment.
std::string CssComment(IdiomContext& c) {
  if (c.random.Chance(20)) return "/*////// " + c.Words(1, 3) + " //////*/";
  return "/* " + c.Words(1, 4) + " */";
}

std::string Rule(IdiomContext& c, const std::string& indent) {
  const bool oneLine = c.random.Chance(50);
  const std::string between = oneLine ? " " : c.Eol() + indent + "  ";
  std::string rule = Selector(c) + " {";
  for (std::size_t count = c.random.Between(1, 4); count > 0; --count) {
    rule += between + Declaration(c, false);
    if (count > 1 || c.random.Chance(70)) rule += ";";
    if (c.random.Chance(15)) rule += " " + CssComment(c);
  }
  return rule + (oneLine ? " " : c.Eol() + indent) + "}";
}

}  // namespace

std::string StyleRules(IdiomContext& c, std::size_t count) {
  std::string rules;
  for (std::size_t rule = 0; rule < count; ++rule) {
    if (rule > 0) rules += c.Eol();
    if (c.random.Chance(25)) rules += CssComment(c) + c.Eol();
    if (c.random.Chance(15))
      rules += "@media screen and (max-width: 600px) {" + c.Eol() + "  " + Rule(c, "  ") + c.Eol() + "}";
    else
      rules += Rule(c, "");
  }
  return rules;
}

std::string StyleDeclarations(IdiomContext& c) {
  std::string declarations = Declaration(c, true);
  for (std::size_t count = c.random.Below(3); count > 0; --count) {
    declarations += c.random.Chance(50) ? "; " : ";";
    if (c.random.Chance(20)) declarations += CssComment(c) + " ";
    declarations += Declaration(c, true);
  }
  if (c.random.Chance(40)) declarations += ";";
  return declarations;
}

namespace {

// A JSON value to write: a scalar's text, or an array's items, or an
// object's members (their names in `keys`, their values in `items`).
struct Json {
  std::string scalar;
  std::vector<std::string> keys;
  std::vector<Json> items;
  bool isArray = false;

  void Add(std::string key, Json value) {
    keys.push_back(std::move(key));
    items.push_back(std::move(value));
  }
};

Json Scalar(std::string text) {
  Json value;
  value.scalar = std::move(text);
  return value;
}
Json Quoted(const std::string& text) { return Scalar("\"" + text + "\""); }
Json Array() {
  Json value;
  value.isArray = true;
  return value;
}

// Strings that hold what a code squeezer would take for code.
Json JsonString(IdiomContext& c) {
  if (c.php && c.random.Chance(15)) return Quoted("<?= $word ?>");
  const Texts strings = {c.Word(),
                         Concat({c.Word(), "  ", c.Word()}),
                         Concat({c.Word(), " // ", c.Word(), " /* ", c.Word(), " */"}),
                         Concat({"{", c.Word(), "} {", c.Word(), "}, ", c.Word()}),
                         Concat({"http://example.com/", c.Word(), "?a=1&b=2"}),
                         Concat({"<b>", c.Word(), "</b>"}),
                         "jo.smith@example.com"};
  return Quoted(c.random.Pick(strings));
}

// A member's name: one of the words, told apart by `count`.
std::string Key(IdiomContext& c, std::size_t count) { return c.Word() + std::to_string(count); }

Json JsonValue(IdiomContext& c, int depth) {
  switch (c.random.Below(depth < 2 ? 6 : 4)) {
    case 0:
    case 1:
      return JsonString(c);
    case 2:
      return Scalar(c.random.Pick(Texts{"12", "-3.5", "1e3", "0"}));
    case 3:
      return Scalar(c.random.Pick(Texts{"true", "false", "null"}));
    case 4: {
      Json array = Array();
      for (std::size_t count = c.random.Between(0, 3); count > 0; --count)
        array.items.push_back(JsonValue(c, depth + 1));
      return array;
    }
    default: {
      Json object;
      for (std::size_t count = c.random.Between(1, 3); count > 0; --count) {
        std::string key = Key(c, count);
        object.Add(std::move(key), JsonValue(c, depth + 1));
      }
      return object;
    }
  }
}

Json BodyOfType(IdiomContext& c, const std::string& type) {
  Json body;
  if (type == "importmap") {
    Json imports;
    for (std::size_t count = c.random.Between(1, 3); count > 0; --count) {
      std::string key = Key(c, count);
      imports.Add(std::move(key), Quoted("/js/" + c.Word() + ".js"));
    }
    imports.Add("lib/", Quoted("https://cdn.example.com/lib/"));
    body.Add("imports", std::move(imports));
  } else if (type == "speculationrules") {
    Json urls = Array();
    for (std::size_t count = c.random.Between(1, 3); count > 0; --count)
      urls.items.push_back(Quoted("/" + c.Word() + ".html"));
    Json rule;
    rule.Add("source", Quoted("list"));
    rule.Add("urls", std::move(urls));
    Json rules = Array();
    rules.items.push_back(std::move(rule));
    body.Add(c.random.Chance(50) ? "prerender" : "prefetch", std::move(rules));
  } else {
    for (std::size_t count = c.random.Between(1, 5); count > 0; --count) {
      std::string key = Key(c, count);
      body.Add(std::move(key), JsonValue(c, 0));
    }
  }
  return body;
}

// Indented when `unit` is set: one member or item a line, `unit` per level.
struct JsonLayout {
  std::string unit, eol;
  bool blankLines = false;
};

std::string WriteJson(const Json& value, const JsonLayout& layout, int level) {
  if (!value.scalar.empty()) return value.scalar;
  if (value.items.empty()) return value.isArray ? "[]" : "{}";
  const bool indented = !layout.unit.empty();
  std::string outer = indented ? layout.eol : "";
  for (int step = 0; step < level && indented; ++step) outer += layout.unit;
  const std::string inner = indented ? outer + layout.unit : "";
  const std::string separator = "," + (indented ? (layout.blankLines ? layout.eol : "") + inner : " ");
  std::string text = (value.isArray ? "[" : "{") + inner;
  for (std::size_t index = 0; index < value.items.size(); ++index) {
    if (index > 0) text += separator;
    if (!value.isArray) text += "\"" + value.keys[index] + "\": ";
    text += WriteJson(value.items[index], layout, level + 1);
  }
  return text + outer + (value.isArray ? "]" : "}");
}

}  // namespace

std::string JsonBody(IdiomContext& c, const std::string& type) {
  JsonLayout layout;
  layout.eol = c.Eol();
  if (c.random.Chance(70)) {
    layout.unit = c.random.Pick(Texts{"  ", "    ", "\t"});
    layout.blankLines = c.random.Chance(20);
  }
  const Json body = BodyOfType(c, type);
  return (c.random.Chance(80) ? c.Eol() : "") + WriteJson(body, layout, 0) + c.Eol();
}

std::string TemplateBody(IdiomContext& c) {
  std::string body = c.random.Chance(80) ? c.Eol() : "";
  for (std::size_t count = c.random.Between(1, 8); count > 0; --count) {
    const Texts lines = {Concat({"<div class=\"", c.Word(), "\">"}),
                         Concat({"<h2>{{ ", c.Word(), " }}</h2>"}),
                         Concat({"<p><%= ", c.Word(), " %>  ", c.Word(), "</p>"}),
                         Concat({"<% if (", c.Word(), ") { %>"}),
                         "<% } %>",
                         Concat({"{{#each ", c.Word(), "}}<li>{{ this }}</li>{{/each}}"}),
                         "// " + c.Words(1, 3),
                         "/* " + c.Words(1, 3) + " */",
                         Concat({"<a href=\"//cdn.example.com/", c.Word(), ".png\">", c.Word(), "</a>"}),
                         Concat({c.Word(), "  ", c.Word(), "\t", c.Word()}),
                         "</div>",
                         ""};
    const std::string& line = c.random.Pick(lines);
    if (!line.empty()) body += c.Indent() + line;
    body += c.Eol();
  }
  if (c.random.Chance(30)) body += c.Words(1, 3);
  return body;
}

}  // namespace PageTesting
