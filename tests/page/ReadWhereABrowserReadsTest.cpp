// A pass changes a page only where a browser, or the server before it,
// reads what the pass changes: the page's own "8?php" stays, the dash
// names become numbers only where references are decoded, a script tag in
// an attribute value or a style sheet's string gets no line break, a TAB
// in a style sheet's string stays, addresses and ampersands stay in code
// and in raw text, and what a ColdFusion or JSP server reads as written
// (strings across lines, a query's SQL, a plain-text mail) keeps its bytes, as does what a template engine reads
// (its tags, a "{" and the white space after it), a comment opener inside a start tag, and the text of an element
// whose white space is declared data (xml:space). Each page goes through the whole page road
// at the factory settings and with every optional pass on but URL qualification, and must come out the same page
// (SamePageCheck.js), a PHP file still parsing ("php -l").
#include "NodeChecks.h"
#include "PageSite.h"
#include "page/PagePasses.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using PageTesting::NodeAnswers;
using PageTesting::Text;

struct Case {
  const char* what;
  std::vector<const char*> names;
  std::string source;
  std::vector<std::string> kept;  // come out byte for byte
  // What the passes write in place of what, at both settings. The dash
  // names are no references to a browser, which shows "&emdash;" as it
  // stands; they are written as the dashes their authors meant, so the
  // page is compared with its source so mended.
  std::vector<std::pair<std::string, std::string>> written;
};

std::string Shown(std::string text) {
  std::replace(text.begin(), text.end(), '\r', '\n');
  return text;
}

const std::string kHead = "<!DOCTYPE html>\n<html>\n<head>\n<title>t</title>\n</head>\n<body>\n";
const std::string kTail = "</body>\n</html>\n";

const Case kCases[] = {
    {"the page's own PHP opener marks",
     {"marks.html"},
     kHead + "<p>Needs PHP 8?php 7 works too.</p>\n<p>TT<?list of items</p>\n" + kTail,
     {"<p>Needs PHP 8?php 7 works too.</p>", "TT<?list of items"},
     {}},
    {"the page's own PHP opener mark in a PHP page",
     {"marks.php"},
     "<?php $version = 8; ?>\n" + kHead + "<p>Needs PHP 8?php 7 works too.</p>\n" + kTail,
     {"<p>Needs PHP 8?php 7 works too.</p>"},
     {}},
    // A title keeps its text as written, as a text area does.
    {"dash names where references are decoded, and nowhere else",
     {"dashes.html", "dashes.php"},
     "<?php $title = 'Docs'; ?>\n<!DOCTYPE html>\n<html>\n<head>\n<title>A &emdash; B</title>\n"
     "<style>.a::after { content: \"c&emdash;\" }</style>\n</head>\n<body>\n"
     "<p title=\"x &endash; y\">a &emdash; b</p>\n<script>\nvar d = \"s&emdash;\";\n</script>\n"
     "<pre>p&emdash;</pre>\n<textarea name=\"t\">t&endash;</textarea>\n<xmp>x&emdash;</xmp>\n"
     "<?php echo \"e&emdash;\"; ?>\n" +
         kTail,
     {"<title>A &emdash; B</title>", "\"c&emdash;\"", "\"s&emdash;\"", "<pre>p&emdash;</pre>", ">t&endash;</textarea>",
      "<xmp>x&emdash;</xmp>", "\"e&emdash;\""},
     {{"x &endash; y", "x &#8211; y"}, {"a &emdash; b", "a &#8212; b"}}},
    {"script tags in a handler's string and a style sheet's string",
     {"tags.html", "tags.php"},
     "<?php $n = 1; ?>\n" + kHead +
         "<div onclick=\"alert('Put a <script> tag here')\">x</div>\n"
         "<style>.a::after { content: \"avoid <script> tags\" }</style>\n"
         "<p>text</p> <script>var a = 1;</script>\n" +
         kTail,
     {"onclick=\"alert('Put a <script> tag here')\"", "\"avoid <script> tags\""},
     {}},
    {"a script tag in a comment before a template script",
     {"comment.html", "comment.php"},
     "<?php $n = 1; ?>\n" + kHead +
         "<!-- <script> -->\n\n\t<script type=\"text/x-template\" id=\"t\">\n  <% if (a) { %>\n"
         "\t\t<b>x</b>  y\n</script>\n<p>a  b</p>\n<script>var c = 1;</script>\n" +
         kTail,
     {"\r  <% if (a) { %>\r\t\t<b>x</b>  y\r</script>"},
     {}},
    {"server code among a tag's attributes and in its values",
     {"attributes.html", "attributes.php"},
     "<?php $n = 1; ?>\n" + kHead +
         "<p <?php echo 'data-n=\"' . $n . '\"'; ?> data-editor=\"<NOOP>\">a</p>\n"
         "<p data-n=<?php echo $n ?> title=\"<NOOP>\">b</p>\n"
         "<p title=\"<?php echo \"a>b\"; ?>\" data-editor=\"<NOOP>\">c</p>\n"
         "<p data-<?= 'n' ?>=\"1\" onclick=\"alert('Put a <script> tag here')\">d</p>\n"
         "<p <?php echo 'data-on'; ?> onclick=\"alert('Put a <script> tag here')\">e</p>\n" +
         kTail,
     {"data-editor=\"<NOOP>\">a</p>", "title=\"<NOOP>\">b</p>", "data-editor=\"<NOOP>\">c</p>",
      "onclick=\"alert('Put a <script> tag here')\">d</p>", "onclick=\"alert('Put a <script> tag here')\">e</p>"},
     {}},
    {"TABs in a style element's strings",
     {"tabs.html"},
     kHead + "<style>.a::after{content:\"a\tb\"} .b{font-family:\"My\tFont\"}</style>\n<p>x</p>\n" + kTail,
     {"\"a\tb\"", "\"My\tFont\""},
     {}},
    {"addresses and ampersands in code and raw text",
     {"addresses.html", "addresses.php"},
     "<?php $m = 'ph@ab.de'; $u = 'http://x.com/p?b=1&amp;c=2'; ?>\n<!DOCTYPE html>\n<html>\n<head>\n"
     "<title>See <a href=\"http://x.com/t?b=1&amp;copy=2\"></title>\n</head>\n<body>\n"
     "<p><a href=\"http://x.com/a?b=1&amp;c=2\">jo@ab.de</a></p>\n"
     "<script>\nvar m = 'sc@ab.de', u = 'http://x.com/s?b=1&amp;c=2';\n</script>\n"
     "<xmp>xm@ab.de <a href=\"http://x.com/x?b=1&amp;c=2\"></xmp>\n"
     "<?php if ($n > 0) { echo '<a href=\"http://x.com/q?b=1&amp;c=2\">q@ab.de</a>'; } ?>\n" +
         kTail,
     {"'ph@ab.de'", "'http://x.com/p?b=1&amp;c=2'", "'sc@ab.de'", "'http://x.com/s?b=1&amp;c=2'",
      "<xmp>xm@ab.de <a href=\"http://x.com/x?b=1&amp;c=2\"></xmp>",
      "'<a href=\"http://x.com/q?b=1&amp;c=2\">q@ab.de</a>'", "http://x.com/t?b=1&amp;copy=2"},
     {}},
    {"what a ColdFusion server reads as written",
     {"server-text.cfm"},
     "<cfcontent type=\"text/html; charset=utf-8\">\n" + kHead +
         "<cfscript>\n  note = \"alpha\n\n\t beta  gamma\";\n  other = 'x\n\n  y';\n  "
         "writeOutput(\"<style>\");\n</cfscript>\n"
         "<cfset more = \"one\n\n   two\">\n"
         "<cfquery name=\"q\" datasource=\"d\">\n  SELECT id FROM notes -- the notes\n"
         "  WHERE note = 'two  spaces'\n\n\tAND id = <cfqueryparam value=\"#url.id#\">\n</cfquery>\n"
         "<cfmail to=\"a@b.c\" from=\"a@b.c\" subject=\"s\" type=\"text\">\nDear reader,\n\n    indented\n</cfmail>\n"
         "<cfmail to=\"a@b.c\" from=\"a@b.c\" subject=\"s\">\nNo  type\n\n</cfmail>\n"
         "<cfmail to=\"a@b.c\" from=\"a@b.c\" subject=\"s\" type=\"#t#\">\nBy  expression\n</cfmail>\n"
         "<cfmail to=\"a@b.c\" from=\"a@b.c\" subject=\"s\" type=\"html\">\n<p>Html   mail</p>\n"
         "<cfmailpart type=\"text/plain\">\nText  part\n\n</cfmailpart>\n</cfmail>\n"
         "<cftextarea name=\"n\">  first\n\n  second</cftextarea>\n<p>a   b</p>\n" +
         kTail,
     {"\"alpha\r\r\t beta  gamma\"", "'x\r\r  y'", "\"one\r\r   two\"",
      "\r  SELECT id FROM notes -- the notes\r  WHERE note = 'two  spaces'\r\r\tAND id = <cfqueryparam "
      "value=\"#url.id#\">\r</cfquery>",
      "\rDear reader,\r\r    indented\r</cfmail>", "\rNo  type\r\r</cfmail>", "\rBy  expression\r</cfmail>",
      "\rText  part\r\r</cfmailpart>", ">  first\r\r  second</cftextarea>", "<p>Html mail</p>"},
     {}},
    {"a ColdFusion page sent as CSV",
     {"export.cfm"},
     "<cfif url.csv><cfcontent type=\"text/csv\"></cfif>\nid,   name\n\n<cfoutput "
     "query=\"q\">#id#,\t#name#\n</cfoutput>\n",
     {"<cfif url.csv><cfcontent type=\"text/csv\"></cfif>\rid,   name\r\r<cfoutput "
      "query=\"q\">#id#,\t#name#\r</cfoutput>\r"},
     {}},
    {"what a JSP server reads as written",
     {"server-text.jsp"},
     kHead +
         "<%!\n  static final String NOTE = \"\"\"\n      a\n\n      b\t\tc   d\n      \"\"\";\n%>\n"
         "<%\n  String s = \"\"\"\n    first\n\n    second\n    \"\"\";\n  out.println(s + \"<style>\");\n%>\n"
         "<sql:query var=\"r\" dataSource=\"${db}\">\n  SELECT id FROM notes -- the notes\n"
         "  WHERE note = 'two  spaces' AND id = ?\n\n  <sql:param value=\"${param.id}\"/>\n</sql:query>\n"
         "<sql:update dataSource=\"${db}\">\n  UPDATE notes SET note = 'a   b'\n</sql:update>\n<p>a   b</p>\n"
         "<p>${fn:join(names, '  |  ')}   ${x == \"two  spaces\" ? '{ }' : \"\"}</p>\n" +
         kTail,
     {"\r      a\r\r      b\t\tc   d\r      \"\"\"", "\r    first\r\r    second\r    \"\"\"",
      "\r  SELECT id FROM notes -- the notes\r  WHERE note = 'two  spaces' AND id = ?\r\r  <sql:param "
      "value=\"${param.id}\"/>\r</sql:query>",
      "\r  UPDATE notes SET note = 'a   b'\r</sql:update>", "<p>a b</p>", "'  |  '", "\"two  spaces\" ? '{ }'"},
     {}},
    // A template engine reads a "{" that white space follows as text and
    // any other as a tag: the braces of a script or a style sheet keep a
    // blank or a line end after them, the tags their bytes (with no blank
    // before their "}"), and a line end between a word and a tag's output
    // shows as a blank.
    {"a template's tags and the braces its engine reads as text",
     {"page.tpl"},
     kHead +
         "<script>\nif (window.x) { x(); }\nfunction spawn() {\n  return 1;\n}\nvar n = \"{$count}\";\n</script>\n"
         "<style>\n.box { color: red; }\n</style>\n"
         "<p onclick=\"if (a) { b(); }\">Write { $name } in the box.</p>\n"
         "<b>By:</b>\n{$author}\n{$date}\n"
         "{if $email != 'nospam@example.com'}<a href=\"{$url|escape}\">mail  me</a>{/if}\n"
         "{* a comment *}\n<p>{$a }  b</p>\n" +
         kTail,
     {"{ x(", "\"{$count}\"", "{ color", "\"if (a) { b(); }\"", "Write { $name } in the box.", "{$author}", "{$date}",
      "{if $email != 'nospam@example.com'}", "\"{$url|escape}\"", "{/if}"},
     {{"{$a }", "{$a}"}, {"{* a comment *}", ""}}},
    // phpBB writes its template's directives as comments, in a tag too.
    {"a comment opener inside a start tag",
     {"radio.html"},
     kHead + "<input type=\"radio\" name=\"x\" <!-- IF S_SPECIAL -->disabled=\"disabled\"<!-- ENDIF --> />\n" +
         "<li class=\"item<!-- IF UNREAD --> bg2<!-- ENDIF -->\" <!-- IF UNREAD -->data-unread=\"true\"<!-- ENDIF "
         "-->>x</li>\n" +
         kTail,
     {"<!-- IF S_SPECIAL -->", "<!-- ENDIF --> />", " <!-- IF UNREAD -->data-unread"},
     {}},
    {"white space an element declares as data",
     {"preserve.html", "preserve.tpl"},
     kHead +
         "<svg><text xml:space=\"preserve\">a   b\n\n  c</text></svg>\n"
         "<div xml:space='preserve'>  x  <div> y\t</div>  z  </div>\n<div>  w  </div>\n" +
         kTail,
     {">a   b\r\r  c</text>", ">  x  <div> y\t</div>  z  </div>"},
     {}},
};

class ReadWhereABrowserReads : public PageTesting::PageSite {
 protected:
  void ExpectEveryPageTheSame() {
    std::vector<std::filesystem::path> pairs, phpOutputs;
    std::vector<std::string> htmlNames;
    for (const Case& c : kCases) {
      // The passes see CR line ends, as the page optimizer gives them.
      std::string source = c.source;
      std::replace(source.begin(), source.end(), '\n', '\r');
      for (const char* name : c.names) {
        const std::string output = OptimizeModule::OptimizePageText(source, name);
        for (const std::string& part : c.kept)
          EXPECT_NE(output.find(part), std::string::npos) << c.what << ", " << name << ": " << part << "\n"
                                                          << Shown(output);
        std::string mended = source;
        for (const auto& [from, to] : c.written) {
          EXPECT_NE(output.find(to), std::string::npos) << c.what << ", " << name << ": " << to << "\n"
                                                        << Shown(output);
          mended.replace(mended.find(from), from.size(), to);
        }
        tree.MakeFile(std::string("in/") + name, mended);
        tree.MakeFile(std::string("out/") + name, output);
        if (std::string_view(name).ends_with(".php")) {
          phpOutputs.emplace_back(tree.PathOf(std::string("out/") + name));
          continue;
        }
        pairs.emplace_back(tree.PathOf(std::string("in/") + name));
        pairs.emplace_back(tree.PathOf(std::string("out/") + name));
        htmlNames.emplace_back(name);
      }
    }
    ExpectStillParsing(phpOutputs);
    if (!PageTesting::HasNodeTools()) GTEST_SKIP() << "Node.js or its packages are missing: scripts/install-deps";
    const std::vector<QJsonValue> answers = NodeAnswers("page/SamePageCheck.js", pairs);
    ASSERT_EQ(answers.size(), htmlNames.size());
    for (std::size_t k = 0; k < answers.size(); ++k)
      EXPECT_TRUE(answers[k].toObject()["differences"].toArray().isEmpty()) << htmlNames[k] << ": " << Text(answers[k]);
  }

  static void ExpectStillParsing(const std::vector<std::filesystem::path>& files) {
    const QString php = QStandardPaths::findExecutable("php");
    if (php.isEmpty()) GTEST_SKIP() << "php-cli is missing: scripts/install-deps installs it";
    for (const std::filesystem::path& file : files) {
      QProcess process;
      process.start(php, {"-n", "-l", QString::fromStdString(file.string())});
      ASSERT_TRUE(process.waitForFinished(20000)) << file;
      EXPECT_EQ(process.exitCode(), 0) << file << ": " << process.readAllStandardOutput().toStdString();
    }
  }
};

TEST_F(ReadWhereABrowserReads, AtTheFactorySettings) { ExpectEveryPageTheSame(); }

TEST_F(ReadWhereABrowserReads, WithEveryOptionalPassButURLQualificationOn) {
  SwitchOnEveryOptionalPass();
  Prefs().QualifyURLS.SetValue(false);
  ExpectEveryPageTheSame();
}

}  // namespace
