// A comment runs where its language says, and nothing inside it opens
// anything: a "//" in a block comment, a "/*" in a line comment, a "//" in
// a style sheet, an apostrophe outside VBScript. Comments a publishing
// platform reads as data (its header fields) stay as written. Each case
// is a file of a real site's kind driven through the whole page road.
#include "PageSite.h"
#include "TestFiles.h"

#include <vector>

namespace {

using PageTesting::PageSite;
using TestSupport::ReadFile;

// One source file run through the optimizer. Every `kept` string must be found somewhere in the
// output, and no `gone` string may be found anywhere in it.
struct CommentCase {
  const char* what;
  const char* file;
  std::string source;
  std::vector<std::string> kept;  // as written in the source, in the output
  std::vector<std::string> gone;  // in the source, not in the output
};

const CommentCase kCases[] = {
    {"a toggle comment switched on leaves the code after it",
     "toggle.js",
     "/**/ var a = 1; //*/\nfunction cmp(x, y) { return x === y ? /*EQ*/ 0 : x < y ? /*LT*/ -1 : /*GT*/ 1; }\n"
     "cmp(1, 2);\n",
     {"var a=1;function cmp", "/*LT*/ -1 : /*GT*/ 1;}"},
     {}},
    {"a toggle comment switched off stays off",
     "toggle-off.js",
     "/**_UNUSED/ var a = 1; //*/\nvar b = 2;\n",
     {"var b=2"},
     {"var a"}},
    {"slashes inside a block comment",
     "cursor.js",
     "cm.setCursor({line: 0, ch: 16 /* after // inside string */});\nf();\n",
     {"ch: 16});"},
     {"after"}},
    {"a block comment opening inside a line comment",
     "opening.js",
     "var x = 1;// a /* b\nvar y = 2; /* c */ var z = 3;\n",
     {"// a /* b", "var y=2", "var z=3"},
     {"/* c */"}},
    {"a run of slashes in a comment that stays", "run.js", "var s = 1;//////// note\nf(s);\n", {"//////// note"}, {}},
    {"a style sheet's heading of slashes",
     "email.css",
     "/*////// RESET STYLES //////*/\nbody { margin: 0; }\np { color: red; }\n",
     {"/*////// RESET STYLES //////*/", "margin:0", "color:red"},
     {}},
    {"an apostrophe after a TAB in a client script of an ASP page",
     "image.asp",
     "<html><body><script>\nvar u = 'a';\nvar src =\t'<%=Host%>' + u;\nf(src);\n</script></body></html>\n",
     {"'<%=Host%>'", "f(src)"},
     {}},
    {"an apostrophe comment of VBScript code",
     "code.asp",
     "<html><body><%\nDim a\n\t' a note\na = 1\n%></body></html>\n",
     {"a = 1"},
     {"a note"}},
    {"an apostrophe opening a JScript line of an ASP page",
     "jscript.asp",
     "<%@ Language=\"JScript\" %>\n<html><body><%\nvar a = 1; // a note\nvar b =\n\t'x' + a;\n%></body></html>\n",
     {"'x' + a;"},
     {"a note"}},
    {"a path ending in a backslash in a cfscript string",
     "paths.cfm",
     "<html><body><cfscript>\nroot = \"C:\\\" & \" // srv\" & x; // note\n</cfscript></body></html>\n",
     {"\"C:\\\"", "\" // srv\""},
     {"note"}},
    {"a CDATA wrapper's end in a PHP file",
     "cdata.php",
     "<?php echo 1; ?>\n<script type=\"text/javascript\">//<![CDATA[\nvar a = 1;\n//]]></script>\n<p>x</p>\n",
     {"</script>", "<p>x</p>"},
     {"]]>"}},
    {"a CDATA wrapper's end in a JSP file",
     "cdata.jsp",
     "<% int a = 1; %>\n<script type=\"text/javascript\">//<![CDATA[\nvar a = 1;\n//]]></script>\n<p>x</p>\n",
     {"</script>", "<p>x</p>"},
     {"]]>"}},
    {"a plugin's header",
     "plugin.php",
     "<?php\n/**\n * Plugin Name: Hello   Dolly\n * Version:     1.0\n */\n\n/* helper */\nfunction hello() {\n"
     "\treturn 1;\n}\n",
     {"/**\n * Plugin Name: Hello   Dolly\n * Version:     1.0\n */"},
     {"helper"}},
    {"a page template's header in a line comment",
     "full.php",
     "<?php\n// Template Name:  Full   Width\nget_header();\n",
     {"// Template Name:  Full   Width"},
     {}},
    {"a theme's header",
     "style.css",
     "/*\nTheme Name:   Twenty\nAuthor:  Someone\n*/\n/* other */\nbody { margin: 0; }\n",
     {"/*\nTheme Name:   Twenty\nAuthor:  Someone\n*/"},
     {}},
};

class CommentLanguages : public PageSite {
 protected:
  // Every case is added and optimized in turn within one fixture, so whatever preferences a test
  // sets beforehand apply to all of them.
  void ExpectEveryCase() {
    for (const CommentCase& c : kCases) {
      AddFile(c.file, c.source);
      Optimize(c.file);
      const std::string output = ReadFile(DuplicatePath(c.file));
      for (const std::string& kept : c.kept)
        EXPECT_NE(output.find(kept), std::string::npos) << c.what << ": lost " << kept << " in\n" << output;
      for (const std::string& gone : c.gone)
        EXPECT_EQ(output.find(gone), std::string::npos) << c.what << ": kept " << gone << " in\n" << output;
    }
  }
};

// Runs every case with the fixture's preferences left untouched.
TEST_F(CommentLanguages, AtTheFactorySettings) { ExpectEveryCase(); }

// With RemoveCSScomments on, the theme header and the slash heading must still be kept, since both
// appear in `kept`.
TEST_F(CommentLanguages, WithEveryOptionalPassOn) {
  Prefs().RemoveMacromediaComments.SetValue(true);
  Prefs().RemoveCSScomments.SetValue(true);
  Prefs().ReplaceAmp.SetValue(true);
  Prefs().EncodeEmail.SetValue(true);
  ExpectEveryCase();
}

}  // namespace
