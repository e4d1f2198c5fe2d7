// SmartyTemplateCheck.js and TagCommentsCheck.js, which the idiom check
// trusts to tell a template its engine reads otherwise: a "{" that lost
// the white space behind it, a tag whose text changed or that went, and a
// comment inside a start tag that went or changed; while the blanks
// before a tag's "}", template comments, and comments outside tags may go.
#include "NodeChecks.h"

#include <gtest/gtest.h>

namespace {

using PageTesting::PagePair;

TEST(SmartyTemplateCheck, HoldsTagsByteForByteAndTheWhiteSpaceBehindEachTextBrace) {
  if (!PageTesting::HasNodeTools())
    GTEST_SKIP() << "Node.js or its packages are missing: scripts/install-deps installs them";
  const PagePair pairs[] = {
      {"blank-before-a-tags-end", "<p>{$a }</p>", "<p>{$a}</p>", true},
      {"comment-goes", "<p>a {* b\n c *} d</p>", "<p>a  d</p>", true},
      {"blank-became-a-line-end", "<script>\nif (x) { y(); }\n</script>", "<script>if (x) {\ny();}</script>", true},
      {"literal-braces", "{literal}var o = {a:1};{/literal}", "{literal}var o = {a:1};{/literal}", true},
      {"script-block-lost-its-blank", "<script>\nif (x) { y(); }\n</script>", "<script>if (x){y();}</script>", false},
      {"text-brace-became-a-tag", "<p>Write { $name } here.</p>", "<p>Write {$name} here.</p>", false},
      {"literal-brace-lost-its-blank", "{literal}if (x) { y(); }{/literal}", "{literal}if (x) {y();}{/literal}", false},
      {"address-encoded-in-a-tag", "{if $e != 'a@example.com'}x{/if}", "{if $e != 'a&#64;example.com'}x{/if}", false},
      {"blank-run-in-a-tags-string", "{$n|default:'a  b'}", "{$n|default:'a b'}", false},
      {"tag-lost", "<p>{$a}\n{$b}</p>", "<p>{$a}</p>", false},
  };
  PageTesting::ExpectPairAnswers("page/SmartyTemplateCheck.js", pairs, ".tpl");
}

TEST(TagCommentsCheck, HoldsEachCommentInsideAStartTagByteForByte) {
  if (!PageTesting::HasNodeTools())
    GTEST_SKIP() << "Node.js or its packages are missing: scripts/install-deps installs them";
  const std::string input = R"(<input type="radio" name="x" <!-- IF S_ON -->disabled="disabled"<!-- ENDIF --> />)";
  const std::string row = R"(<tr class="<!-- IF S_EVEN -->bg1<!-- ELSE -->bg2<!-- ENDIF -->"><td>a</td></tr>)";
  const PagePair pairs[] = {
      {"kept", "<p>a</p>\n" + input, "<p>a</p>" + input, true},
      {"comment-outside-a-tag-goes", "<p>a</p> <!-- note -->\n" + input, "<p>a</p>" + input, true},
      {"first-removed", input, R"(<input type="radio" name="x" disabled="disabled"<!-- ENDIF --> />)", false},
      {"blanks-squeezed", input, R"(<input type="radio" name="x" <!--IF S_ON-->disabled="disabled"<!--ENDIF--> />)",
       false},
      {"in-a-value-kept", "<table>" + row + "</table>", "<table>" + row + "</table>", true},
      {"in-a-value-removed", "<table>" + row + "</table>", R"(<table><tr class="bg1bg2"><td>a</td></tr></table>)",
       false},
  };
  PageTesting::ExpectPairAnswers("page/TagCommentsCheck.js", pairs, ".html");
}

}  // namespace
