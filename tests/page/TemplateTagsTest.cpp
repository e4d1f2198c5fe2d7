// A template page is read as its engine reads it: a "{" that white space
// follows is text, any other opens a tag up to its matching "}", strings
// and nested tags read whole; comments and "{literal}" text hold no tag.
#include "core/GlobalThings.h"
#include "page/PhpFileBlocks.h"
#include "page/TemplateTags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using OptimizeModule::HiddenBlock;

// The stretches as the text they cover, a tag in brackets and a text
// brace alone.
std::string Found(std::string_view text, std::vector<SqueezerPasses::Stretch> skipped = {}) {
  std::string found;
  for (const OptimizeModule::TemplateStretch& stretch : OptimizeModule::FindTemplateStretches(text, skipped))
    found.append(stretch.isTag ? "[" : "")
        .append(text.substr(stretch.begin, stretch.end - stretch.begin))
        .append(stretch.isTag ? "]" : "");
  return found;
}

TEST(TemplateTags, AreFoundAsTheEngineReadsThem) {
  struct Case {
    const char* name;
    std::string text, found;
  };
  const Case cases[] = {
      {"a tag, and braces that white space follows", "{$a} { b }{\rc}{\td}", "[{$a}]{{{"},
      {"strings hold braces", "{$a|default:'}'} {if $b == \"{\"}x{/if}", "[{$a|default:'}'}][{if $b == \"{\"}][{/if}]"},
      {"a double-quoted string holds a tag", "{$a|cat:\"x{$b|c:\"}\"}y\"}", "[{$a|cat:\"x{$b|c:\"}\"}y\"}]"},
      {"nested braces", "{$a[{$i}]}", "[{$a[{$i}]}]"},
      {"a comment waits whole", "{* {$a} *}{$b}{*}{$c}", "[{* {$a} *}][{$b}][{*}][{$c}]"},
      {"an unclosed comment runs to the end", "{$a}{* {$b}", "[{$a}]"},
      {"literal text holds none but its end", "{literal}a{b:1}{ c }{/literal}{$d}", "[{literal}]{[{/literal}][{$d}]"},
      {"a tag that never closes opens none", "{$a {b} c", "[{b}]"},
      {"an unclosed string opens none", "{'a} {$b}", "[{$b}]"},
      {"a brace at the end", "x{", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Found(c.text), c.found) << c.name;
  // A PHP block is the server's: a tag neither starts in one nor runs into one.
  EXPECT_EQ(Found("{$a}<?php f() { } ?>{$b<?php ?>}", {{4, 20}, {23, 31}}), "[{$a}]");
}

TEST(TemplateTags, WaitBehindStandInsAndComeBackAsTheEngineReadsThem) {
  GlobalThings::PageName = "page.tpl";
  std::vector<HiddenBlock> blocks;
  const std::string hidden = OptimizeModule::HidePageBlocks("<p>{$a }</p>{ x }{\rb", blocks);
  EXPECT_EQ(hidden, "<p><?0?></p><?1?> x }<?2?>\rb");
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].code, "{$a}");
  struct Case {
    const char* name;
    std::string worked, restored;
  };
  const Case cases[] = {
      {"white space kept", hidden, "<p>{$a}</p>{ x }{\rb"},
      {"white space taken from a text brace comes back", "<p><?0?></p><?1?>x }<?2?>b", "<p>{$a}</p>{ x }{\rb"},
      {"at the end too", "<?0?><?1?><?2?>", "{$a}{ {\r"},
      {"the page's own \"<?xml\"", "<?xml ?><?0?><?1?> <?2?>\r", "<?xml ?>{$a}{ {\r"},
  };
  for (const Case& c : cases) EXPECT_EQ(OptimizeModule::RestorePhpBlocks(c.worked, blocks), c.restored) << c.name;
  // PHP code in a template page is the server's: no tag is read into it.
  blocks.clear();
  EXPECT_EQ(OptimizeModule::HidePageBlocks("<?php if ($b) { ?>{$c}", blocks), "<?php if ($b) { ?><?0?>");
  // A PHP file that is a template too: its blocks and its tags, in page order.
  GlobalThings::PageName = "node.tpl.php";
  blocks.clear();
  EXPECT_EQ(OptimizeModule::HidePageBlocks("{$a}<?php if ($b) { ?>{$c}", blocks), "<?0?><?1?><?2?>");
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_TRUE(blocks[1].isPhpCode);
  EXPECT_FALSE(blocks[2].isPhpCode);
}

}  // namespace
