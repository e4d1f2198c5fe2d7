// SamePageCheck.js, which the idiom check and the corpus check trust to
// tell a page that changed for a browser: JSON scripts are read as the
// values they hold, a text parted only by a comment as one text, a
// ColdFusion page as its server sends it, a template as its engine writes
// it, and what a browser reads otherwise still counts.
#include "NodeChecks.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

using Pair = PageTesting::PagePair;

void ExpectAnswers(std::span<const Pair> pairs, const std::string& extension) {
  PageTesting::ExpectPairAnswers("page/SamePageCheck.js", pairs, extension);
}

TEST(SamePageCheck, ReadsJsonScriptsAsTheirValuesAndTextAroundARemovedCommentAsOneText) {
  if (!PageTesting::HasNodeTools())
    GTEST_SKIP() << "Node.js or its packages are missing: scripts/install-deps installs them";
  const Pair pairs[] = {
      {"json-blanks", "<script type=\"application/ld+json\">\n{ \"a\" : [1, 2] }\n</script>",
       "<script type=\"application/ld+json\">{\"a\":[1,2]}</script>", true},
      {"importmap-blanks", "<script type=\"importmap\">{\n\t\"imports\": {}\n}</script>",
       "<script type=\"importmap\">{\"imports\":{}}</script>", true},
      {"other-json-type", "<script type=\"application/vnd.api+json\">[ 1 ]</script>",
       "<script type=\"application/vnd.api+json\">[1]</script>", true},
      {"json-string", "<script type=\"application/json\">{\"a\": \"x  y\"}</script>",
       "<script type=\"application/json\">{\"a\": \"x y\"}</script>", false},
      {"not-json", "<script type=\"speculationrules\">{ bad }</script>",
       "<script type=\"speculationrules\">{bad}</script>", false},
      {"template", "<script type=\"text/template\">{ \"a\" : 1 }</script>",
       "<script type=\"text/template\">{\"a\":1}</script>", false},
      {"comment-between-words", "<p>a <!-- note --> b</p>", "<p>a b</p>", true},
      {"comment-and-changed-word", "<p>a <!-- note --> b</p>", "<p>a c</p>", false},
      {"comment-and-lost-blank", "<p><b>a</b> <!-- note --> b</p>", "<p><b>a</b>b</p>", false},
  };
  ExpectAnswers(pairs, ".html");
}

// A ColdFusion page is read as its server sends it, without its own nested
// comments, each of which must go whole or stay byte for byte, and without
// the code of its cfscript elements, which it runs.
TEST(SamePageCheck, ReadsAColdFusionPageWithoutItsOwnCommentsAndHoldsThemWhole) {
  if (!PageTesting::HasNodeTools())
    GTEST_SKIP() << "Node.js or its packages are missing: scripts/install-deps installs them";
  const std::string nested = "<!--- a <!-- b --> <!--- <p>c</p> ---> <p>d</p> --->";
  const Pair pairs[] = {
      {"removed-whole", "<p>x</p> " + nested + " <p>y</p>", "<p>x</p><p>y</p>", true},
      {"kept-whole", "<p>x</p>" + nested + "<p>y</p><!--- z --->", "<p>x</p>" + nested + "<p>y</p>", true},
      {"ended-at-the-first-end", "<p>x</p> " + nested + " <p>y</p>", "<p>x</p> <p>d</p> ---> <p>y</p>", false},
      {"kept-but-changed", "<p>x</p>" + nested, "<p>x</p><!--- a <!-- b --> <!--- <p>c</p> ---> <p>d</p>  --->", false},
      {"not-closed", "<p>x</p> <!--- a <!--- b ---> <p>c</p>", "<p>x</p> <!--- a <!--- b ---> <p>c</p>", true},
      {"cfscript-code", "<p>x</p>\n<CFSCRIPT>\n  a = b; // <b>c</b>\n</CFSCRIPT>\n<p>y</p>",
       "<p>x</p><CFSCRIPT>a=b;</CFSCRIPT><p>y</p>", true},
  };
  ExpectAnswers(pairs, ".cfm");
}

// xmp, listing and plaintext are shown as written, as pre is; a title's
// "<!--" opens no comment, so it is text the browser shows.
TEST(SamePageCheck, ReadsTheOlderPreformattedElementsByteForByteAndATitleAsItsText) {
  if (!PageTesting::HasNodeTools())
    GTEST_SKIP() << "Node.js or its packages are missing: scripts/install-deps installs them";
  const Pair pairs[] = {
      {"xmp-blanks", "<xmp>a  b\n\tc</xmp>", "<xmp>a b c</xmp>", false},
      {"xmp-comment", "<xmp>a <!-- b --> c</xmp>", "<xmp>a  c</xmp>", false},
      {"listing-line-ends", "<listing>\na\n\nb</listing>", "<listing>\na\nb</listing>", false},
      {"plaintext-blanks", "<plaintext>a  b", "<plaintext>a b", false},
      {"xmp-as-written", "<p>x</p>\n<xmp>a  b</xmp>", "<p>x</p><xmp>a  b</xmp>", true},
      {"title-comment", "<title>Results - <!-- NAME --> page</title>", "<title>Results - page</title>", false},
      {"title-blanks", "<title>Results  -\n page</title>", "<title>Results - page</title>", true},
  };
  ExpectAnswers(pairs, ".html");
}

// A template is read as its engine writes it, each tag one word: the line
// end between two tags or a tag and a word shows as a blank.
TEST(SamePageCheck, ReadsATemplateWithEachTagAsAWord) {
  if (!PageTesting::HasNodeTools())
    GTEST_SKIP() << "Node.js or its packages are missing: scripts/install-deps installs them";
  const Pair pairs[] = {
      {"line-ends-beside-tags-joined", "<p><b>By:</b>\n{$author}\n{$date}</p>", "<p><b>By:</b>{$author}{$date}</p>",
       false},
      {"line-ends-beside-tags-as-blanks", "<p><b>By:</b>\n{$author}\n{$date}</p>",
       "<p><b>By:</b> {$author} {$date}</p>", true},
      {"text-brace-became-a-tag", "<p>Write { $name } here.</p>", "<p>Write {$name} here.</p>", false},
      {"tag-as-a-script-value", "<script>\nvar n = {$n|default:'a  b'};\n</script>", "<script>var n={$n};</script>",
       true},
      {"literal-and-delimiters-kept", "{literal}<style>a{color:red}</style>{/literal}<p>{ldelim}$x{rdelim}</p>",
       "{literal}<style>a{color:red}</style>{/literal}\n<p>{ldelim}$x{rdelim}</p>", true},
      {"literal-and-delimiters-lost", "{literal}<style>a{color:red}</style>{/literal}<p>{ldelim}$x{rdelim}</p>",
       "<style>a{color:red}</style><p>{$x}</p>", false},
      {"comment-between-words", "<p>a {* b\n c *} d</p>", "<p>a  d</p>", true},
  };
  ExpectAnswers(pairs, ".tpl");
}

}  // namespace
