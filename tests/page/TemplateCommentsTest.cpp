// Template comment removal on ".tpl" pages.
#include "page/TemplateComments.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TemplateComments, Table) {
  struct Case {
    const char* name;
    std::string input;
    std::string expected;
  };
  const Case cases[] = {
      {"a line holding only a comment", "a\r{* note *}\rb", "a\rb"},
      {"two comments on one line", "{* a *}x{* b *}", "x"},
      {"{*} is a whole comment", "a{*}b", "ab"},
      {"an opener without a closer", "{* a *} b {* c {* d", " b {* c {* d"},
      {"over several lines", "{* a\r b *}c", "c"},
      {"comments do not nest", "{* a {* b *} c *}", " c *}"},
      {"a removal joining a new comment", "{{* a *}*}x", "x"},
      {"three and four CRs", "a\r\r\rb\r\r\r\rc", "a\r\rb\r\rc"},
      {"the blanks beside braces stay", "{  x  }", "{  x  }"},
  };
  for (const Case& c : cases) EXPECT_EQ(OptimizeModule::RemoveTemplateComments(c.input), c.expected) << c.name;
}

}  // namespace
