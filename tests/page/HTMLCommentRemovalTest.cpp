// HTML comment removal: comments judged in their context.
#include "page/HTMLCommentRemoval.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using OptimizeModule::HTMLCommentRules;

struct Case {
  const char* name;
  std::string input;
  std::string expected;
  HTMLCommentRules rules{};
};

TEST(HTMLCommentRemoval, CommentsInContext) {
  const HTMLCommentRules includesGo{.removeIncludes = true};
  const HTMLCommentRules templatePage{.templatePage = true};
  const Case cases[] = {
      {"blanks either side", "a <!-- note --> b", "a  b"},
      {"glued to a letter", "word<!-- note -->", "word<!-- note -->"},
      {"after a tag", "<p><!-- note --></p>", "<p></p>"},
      {"at the first byte", "<!-- note -->a", "a"},
      {"conditional comment", "<!--[if IE]><p>x</p><![endif]-->", "<!--[if IE]><p>x</p><![endif]-->"},
      {"conditional construct with <!-->", "<!--[if !IE]><!--><p>x</p><!--<![endif]-->",
       "<!--[if !IE]><!--><p>x</p><!--<![endif]-->"},
      {"include, switch off", " <!--#include file=\"a.html\" -->", " <!--#include file=\"a.html\" -->"},
      {"include, switch on", " <!--#include file=\"a.html\" -->", " ", includesGo},
      {"colour value counts as #", " <!-- #fff -->", " <!-- #fff -->"},
      {"template page", " <!--[if IE]>x<![endif]--><!-- <^7@q3scrip1 --><!-->", " <!-->", templatePage},
      {"Copyright", " <!-- COPYRIGHT 2004 -->", " <!-- COPYRIGHT 2004 -->"},
      {"small-letter instance is judged on", " <!-- instance -->", " "},
      {"style rule", " <!-- p { color: red } -->", " <!-- p { color: red } -->"},
      {"script line", " <!-- x = 1;\r -->", " <!-- x = 1;\r -->"},
      {"no end", " <!-- a --> <!-- b", "  <!-- b"},
      {"around PHP code", " <!-- <?php include 'a.php'; ?> -->", " <!-- <?php include 'a.php'; ?> -->"},
      {"around ASP code", " <!-- <% Response.Write(1) %> -->", " <!-- <% Response.Write(1) %> -->"},
      {"four CRs", "a\r\r\r\rb", "a\r\rb"},
      {"ColdFusion comment", "<p><!--- note ---></p>", "<p></p>"},
      {"a comment inside a kept one", " <!--[ <!-- x -->", " <!--[ <!-- x -->"},
      {"a removal joining a new comment", "<<!-- x -->!-- y -->z", "z"},
  };
  for (const Case& c : cases) EXPECT_EQ(OptimizeModule::StripHTMLComments(c.input, c.rules), c.expected) << c.name;
}

// A browser ends a comment at its first "-->": a comment written inside one
// that stays is part of it, and removing it would leave the outer one open
// over what follows.
TEST(HTMLCommentRemoval, CommentsInsideAKeptOneStayWithIt) {
  const Case cases[] = {
      {"downlevel conditional with an inner comment before a script",
       "<!--[if !IE]><!-- other browsers --><script src=\"a.js\"></script><!--<![endif]-->",
       "<!--[if !IE]><!-- other browsers --><script src=\"a.js\"></script><!--<![endif]-->"},
      {"two inner comments", " <!--[if IE]> <!-- a <!-- b --><p>x</p>", " <!--[if IE]> <!-- a <!-- b --><p>x</p>"},
      {"a later comment like the inner one goes", "<!--[if IE]><!-- a --><p> <!-- a --></p>",
       "<!--[if IE]><!-- a --><p> </p>"},
      {"an inner comment of a removed one goes with it", "<p> <!-- a <!-- b --><b>x</b>", "<p> <b>x</b>"},
  };
  for (const Case& c : cases) EXPECT_EQ(OptimizeModule::StripHTMLComments(c.input, c.rules), c.expected) << c.name;
}

}  // namespace
