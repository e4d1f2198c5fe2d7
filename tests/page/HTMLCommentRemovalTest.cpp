// HTML comment removal: comments judged in their context.
#include "page/HTMLCommentRemoval.h"

#include "page/ColdFusionComments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
      {"template page, around its engine's tags", " <!-- a=\"<^7@Q3PQREFG2\" --><!-- b -->",
       " <!-- a=\"<^7@Q3PQREFG2\" -->", templatePage},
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

// A ColdFusion page as the page road hands it to the pass: its comments
// behind their stand-ins, given back afterwards.
std::string StripColdFusionPage(const std::string& page, HTMLCommentRules rules) {
  std::vector<std::string> comments;
  std::string hidden = OptimizeModule::HideColdFusionComments(page, comments);
  rules.coldFusionComments = &comments;
  return OptimizeModule::RestoreColdFusionComments(OptimizeModule::StripHTMLComments(std::move(hidden), rules),
                                                   comments);
}

// The server counts "<!---" and "--->": what lies between goes as one
// comment, or stays byte for byte when the table keeps it, and nothing in
// it ends a comment.
TEST(HTMLCommentRemoval, AColdFusionCommentGoesOrStaysWhole) {
  const HTMLCommentRules includesGo{.removeIncludes = true};
  const std::string oldCart =
      "<!---  <section class=\"old-cart\">\r  <!-- / Cart header-->\r  <h2>Old cart</h2>\r"
      "  <!--- <button>Remove all</button> --->\r</section> --->";
  const std::string threeDeep =
      "<!--- one <!-- a --> <!--- two <p>x</p> <!--- three <script>f()</script> ---> two --> ---> one --->";
  const std::string shown = "<section class=\"cart\"> <!-- b --> </section>";
  const Case cases[] = {
      {"an old section with comments in it", oldCart + "\r" + shown, "\r<section class=\"cart\">  </section>"},
      {"three deep", "<p>a</p> " + threeDeep + " " + shown, "<p>a</p>  <section class=\"cart\">  </section>"},
      {"a variable counts as #", " <!--- <cfoutput>#name#</cfoutput> <!-- a --> ---> <!-- b -->",
       " <!--- <cfoutput>#name#</cfoutput> <!-- a --> ---> "},
      {"a variable, includes may go", " <!--- <cfoutput>#name#</cfoutput> <!-- a --> --->", " ", includesGo},
      {"a style rule inside", " <!--- <!--- <style>p { color: red }</style> ---> --->",
       " <!--- <!--- <style>p { color: red }</style> ---> --->"},
      {"glued to a word", "word<!--- <!--- a ---> <!-- b --> --->", "word<!--- <!--- a ---> <!-- b --> --->"},
      {"no end: it runs over the rest", " <!--- a <!--- b ---> <p>x</p> <!-- c -->",
       " <!--- a <!--- b ---> <p>x</p> <!-- c -->"},
      {"an HTML comment running into one stays", " <!-- a <!--- b ---> c --> <!-- d -->",
       " <!-- a <!--- b ---> c --> "},
      {"an HTML comment beside one", "<p><!-- a --><!--- b ---><!-- c --></p>", "<p></p>"},
      {"a comment of four dashes opens one", " <!----> <p>x</p> --->", " "},
  };
  for (const Case& c : cases) EXPECT_EQ(StripColdFusionPage(c.input, c.rules), c.expected) << c.name;
}

}  // namespace
