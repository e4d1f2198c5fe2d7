// The text of a script whose type is not JavaScript is data (a template,
// JSON) and comes out of the page optimizer byte for byte; the scripts
// beside it are squeezed as before.
#include "PageSite.h"
#include "TestFiles.h"
#include "page/DataScripts.h"

#include <string>

namespace {

using namespace OptimizeModule;
using PageTesting::PageSite;
using TestSupport::ReadFile;

// Each row pairs a type attribute value with whether IsJavaScriptType must call it JavaScript. An
// empty or blank value, "module", and the listed JavaScript and ECMAScript MIME types count as
// JavaScript, in any letter case, with blanks around them or with a parameter after a semicolon.
// Near misses such as "text/javascript1.2" or "modules" are data.
TEST(DataScripts, TellJavaScriptTypesFromOthers) {
  const struct {
    const char* type;
    bool javaScript;
  } cases[] = {
      {"", true},
      {"  ", true},
      {"module", true},
      {"text/javascript", true},
      {"Text/JavaScript", true},
      {" application/javascript ", true},
      {"application/x-javascript", true},
      {"text/ecmascript", true},
      {"text/x-ecmascript", true},
      {"text/javascript; charset=utf-8", true},
      {"text/javascript1.2", false},
      {"text/jscript", false},
      {"text/template", false},
      {"text/x-handlebars-template", false},
      {"application/json", false},
      {"application/ld+json", false},
      {"importmap", false},
      {"speculationrules", false},
      {"modules", false},
  };
  // The type is quoted in the failure message, so a failing "" row can be told from a failing "  "
  // row.
  for (const auto& c : cases) EXPECT_EQ(IsJavaScriptType(c.type), c.javaScript) << '"' << c.type << '"';
}

// DataScriptTextStart reads the attributes that follow "<script". It returns the offset of the
// first byte after the tag's closing ">" when the script holds data. It returns npos when the
// script is code, when a src makes it code, or when the tag never ends.
TEST(DataScripts, ReadTheTypeAsABrowserReadsTheTag) {
  constexpr std::size_t npos = std::string_view::npos;
  const struct {
    const char* what;
    std::string tag;  // from just behind "<script"
    // Worked example: in " type=\"text/template\">a" the ">" sits at index 21, so the text starts
    // at 22. The unquoted form is two quotes shorter and gives 20. A leading \x06 byte shifts
    // everything by one and gives 23.
    std::size_t textStart;
  } cases[] = {
      {"no type", ">a", npos},
      {"a JavaScript type", " type=\"text/javascript\">a", npos},
      {"a template", " type=\"text/template\">a", 22},
      {"single quotes", " type='text/template'>a", 22},
      {"unquoted", " type=text/template>a", 20},
      {"blanks around the equals sign", " type = \"importmap\" >a", 21},
      {"a name in capitals", " TYPE=\"text/html\">a", 18},
      {"the first of two types counts", " type=\"text/html\" type=\"module\">a", 32},
      {"a JavaScript type first", " type=\"module\" type=\"text/html\">a", npos},
      {"a source makes it code", " src=\"t.js\" type=\"text/template\">a", npos},
      {"a \">\" inside the value", " type=\"a>b\" id=x>a", 17},
      {"no end", " type=\"text/template", npos},
      {"a type attribute without a value", " type>a", npos},
      {"an attribute whose name ends in type", " data-type=\"x\">a", npos},
      {"the store's first-block mark", "\x06 type=\"text/template\">a", 23},
  };
  // Only the first type attribute decides, so "text/html" followed by "module" is data. The
  // reverse order is code. A ">" inside a quoted value does not end the tag. A type with no value,
  // or a name such as data-type, leaves the script as code.
  for (const auto& c : cases) EXPECT_EQ(DataScriptTextStart(c.tag), c.textStart) << c.what;
}

using DataScriptText = PageSite;

// The page opens with one ordinary script that holds a comment, followed by eight data scripts,
// each set between paragraphs. Every data script must come out unchanged while the ordinary one is
// squeezed.
TEST_F(DataScriptText, ComesOutAsWrittenWhileTheScriptsBesideItAreSqueezed) {
  const std::string templates[] = {
      "<script type=\"text/x-template\"><div> a // b </div></script>",
      "<script type=\"text/x-template\">\n<div> a // b\n</div>\n</script>",
      "<script type=\"text/x-template\"><p>a /* b */ c</p></script>",
      "<script type=\"text/template\" id=\"item\">\n  <li class=\"<%= done ? 'done' : '' %>\">\n"
      "\t<b>  <%- title %></b>\n\n  </li></script>",
      "<script type=\"text/x-handlebars-template\">{{#each items}}\n  <p>{{ name }}</p>\n{{/each}}</script>",
      "<script TYPE=\"TEXT/NG-TEMPLATE\">\t<i>x</i> <!-- y -->  </script>",
      "<script type=\"application/ld+json\">{ \"@type\" : \"Thing\",\n  \"name\" : \"a  b\" }</script>",
      "<script type=\"importmap\">\n{ \"imports\": { \"a\": \"./a.js\" } }\n</script>",
  };
  // The ordinary script's comment is the one change that the two checks at the end look for.
  std::string page = "<html><body>\n<script>\n// a comment\nvar x = 1;\n</script>\n";
  for (const std::string& element : templates) page += element + "\n<p>text</p>\n";
  // The same page runs twice. The second run switches optional passes on and never switches them
  // off, since the loop ends there.
  for (const bool optionalPasses : {false, true}) {
    SCOPED_TRACE(optionalPasses ? "every optional pass on" : "factory settings");
    if (optionalPasses) {
      Prefs().RemoveMacromediaComments.SetValue(true);
      Prefs().RemoveCSScomments.SetValue(true);
      Prefs().QualifyURLS.SetValue(true);
      Prefs().ReplaceAmp.SetValue(true);
      Prefs().EncodeEmail.SetValue(true);
    }
    // The page is added again before each run, so the second run starts from the same source text
    // and not from the first run's output.
    AddFile("templates.html", page);
    Optimize("templates.html");
    const std::string output = ReadFile(DuplicatePath("templates.html"));
    // The search is for each whole element, tags included. Any blank, tab or line end changed
    // inside a template makes the element unfindable and fails the row.
    for (const std::string& element : templates) EXPECT_NE(output.find(element), std::string::npos) << element;
    EXPECT_EQ(output.find("a comment"), std::string::npos) << output;
    // A strictly smaller output proves the page really went through the optimizer and was not just
    // copied.
    EXPECT_LT(output.size(), page.size());
  }
}

}  // namespace
