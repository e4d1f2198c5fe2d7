// ServerStringsCheck.js, which the idiom checks trust to tell a server
// page whose code or server-read text changed: strings are read as each
// server language writes them, so a comment that goes or blanks outside a
// string are no difference, and a ColdFusion page's queries, plain-text
// mails and text areas and a JSP page's JSTL SQL count byte for byte,
// where an HTML mail is left to the comparison of pages.
#include "NodeChecks.h"

#include <gtest/gtest.h>

namespace {

using PageTesting::PagePair;

TEST(ServerStringsCheck, ReadsAColdFusionPagesStringsAndTheTextItsServerReadsAsWritten) {
  if (!PageTesting::HasNodeTools())
    GTEST_SKIP() << "Node.js or its packages are missing: scripts/install-deps installs them";
  const std::string string = "x = \"say \"\"hi\"\"\n\n  #DateFormat(Now(), \"dd  mm\")#\";";
  const PagePair pairs[] = {
      {"cfscript-comments-go", "<cfscript>\n// it's \"quoted\n" + string + " /* 'a */\n</cfscript>",
       "<cfscript>\n" + string + "\n</cfscript>", true},
      {"cfscript-empty-line", "<cfscript>" + string + "</cfscript>",
       "<cfscript>x = \"say \"\"hi\"\"\n  #DateFormat(Now(), \"dd  mm\")#\";</cfscript>", false},
      {"cfscript-string-in-expression", "<cfscript>" + string + "</cfscript>",
       "<cfscript>x = \"say \"\"hi\"\"\n\n  #DateFormat(Now(), \"dd mm\")#\";</cfscript>", false},
      {"cfset-blanks-outside", "<cfset x = \"<b>a\n\nb</b>\">", "<cfset x=\"<b>a\n\nb</b>\">", true},
      {"cfset-empty-line", "<cfset x = 'a\n\nb'>", "<cfset x = 'a\nb'>", false},
      {"query", "<cfquery name=\"q\">\nSELECT a,  b -- x\n</cfquery>",
       "<cfquery name=\"q\">\nSELECT a, b -- x\n</cfquery>", false},
      {"query-switched-off", "<p>x</p> <!--- <cfquery>a  b</cfquery> --->", "<p>x</p>", true},
      {"text-area", "<cftextarea name=\"t\">a\tb</cftextarea>", "<cftextarea name=\"t\">a b</cftextarea>", false},
      {"untyped-mail", "<CFMAIL to=\"#a#\">\n  a\n</CFMAIL>", "<CFMAIL to=\"#a#\">\na\n</CFMAIL>", false},
      {"expression-typed-mail", "<cfmail type=\"#t#\">a  b</cfmail>", "<cfmail type=\"#t#\">a b</cfmail>", false},
      {"html-mail", "<cfmail type=\"Text/HTML; charset=utf-8\">\n<p>a  b</p>\n</cfmail>",
       "<cfmail type=\"Text/HTML; charset=utf-8\"><p>a b</p></cfmail>", true},
      {"plain-part-of-html-mail",
       "<cfmail type = 'html'><p>x</p> <cfmailpart type=\"plain\">a\n\nb</cfmailpart></cfmail>",
       "<cfmail type = 'html'><p>x</p><cfmailpart type=\"plain\">a\nb</cfmailpart></cfmail>", false},
  };
  PageTesting::ExpectPairAnswers("page/ServerStringsCheck.js", pairs, ".cfm");
}

// A text block holds quotes and "//"; the comment behind it may go.
TEST(ServerStringsCheck, ReadsJavaTextBlocksAndJstlSqlAsWritten) {
  if (!PageTesting::HasNodeTools())
    GTEST_SKIP() << "Node.js or its packages are missing: scripts/install-deps installs them";
  const std::string block = "<% String s = \"\"\"\n    \"a\" // \\\"\"\" b\n\n    \"\"\";";
  const std::string sql = "<%@ taglib prefix=\"sql\" uri=\"jakarta.tags.sql\" %>\n<sql:query var=\"r\">\n  SELECT a,";
  const PagePair pairs[] = {
      {"text-block-comment-goes", block + " // note\n%>", block + "\n%>", true},
      {"text-block-empty-line", block + " %>", "<% String s = \"\"\"\n    \"a\" // \\\"\"\" b\n    \"\"\"; %>", false},
      {"sql-markup-around", "<p>a  b</p>\n" + sql + "  b\n</sql:query>", "<p>a b</p>" + sql + "  b\n</sql:query>",
       true},
      {"sql-blank-run", sql + "  b\n  <sql:param value=\"${x}\"/>\n</sql:query>",
       sql + " b\n  <sql:param value=\"${x}\"/>\n</sql:query>", false},
  };
  PageTesting::ExpectPairAnswers("page/ServerStringsCheck.js", pairs, ".jsp");
}

// A Lasso page's code stands in "<?lasso" and "<?=" blocks and in square
// brackets; a bracket or a "?>" in a string ends nothing, and a quote in a
// comment opens nothing.
TEST(ServerStringsCheck, ReadsTheStringsOfALassoPagesBlocksAndSquareBrackets) {
  if (!PageTesting::HasNodeTools())
    GTEST_SKIP() << "Node.js or its packages are missing: scripts/install-deps installs them";
  const std::string script = "<?LassoScript\n// it's\nvar('t' = \"\n[a]\n\n[b] \n\");\n?>";
  const PagePair pairs[] = {
      {"script-comment-goes", script, "<?LassoScript\nvar('t' = \"\n[a]\n\n[b] \n\");?>", true},
      {"script-lines-joined", script, "<?LassoScript\n// it's\nvar('t' = \"\n[a][b]\n\");\n?>", false},
      {"brackets-blanks-outside", "<p>[var: 'x' = 'a ] [b]  c']   <b>y</b></p>",
       "<p>[var: 'x' = 'a ] [b]  c'] <b>y</b></p>", true},
      {"brackets-blanks-inside", "<p>[var: 'x' = 'a ] [b]  c']</p>", "<p>[var: 'x' = 'a ] [b] c']</p>", false},
      {"escaped-quote", "[inline: -sql='a = \\'x  y\\'']", "[inline: -sql='a = \\'x y\\'']", false},
      {"expression", "<p><?= 'a  b' + $c ?></p>", "<p><?= 'a b' + $c ?></p>", false},
  };
  PageTesting::ExpectPairAnswers("page/ServerStringsCheck.js", pairs, ".lasso");
}

}  // namespace
