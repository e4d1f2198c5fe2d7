// Names match ignoring letter case the way the original file system
// matched them, for ASCII and the Latin letters of UTF-8.
#include <gtest/gtest.h>

#include "platform/files/NameFolding.h"

namespace Platform {
namespace {

// One case: two names, whether NamesMatchIgnoringCase must call them equal, and what labels a
// failure.
struct NamePair {
  const char* what;
  const char* a;
  const char* b;
  bool match;
};

TEST(NameFolding, MatchesNamesIgnoringLatinLetterCase) {
  // Only letters fold. The multiplication and division signs stay apart. A lone lead byte such as
  // \xC3 with nothing after it is compared as a raw byte, so it matches itself but neither \xE3
  // nor a whole two-byte letter. '@' and '`', like '[' and '{', differ only in the bit that
  // separates ASCII capitals from small letters, yet they must not match.
  const NamePair cases[] = {
      {"ASCII letters", "Index.HTML", "index.html", true},
      {"digits and signs stay", "a-1_b.c", "A-1_B.C", true},
      {"different names", "index.htm", "index.html", false},
      {"Latin-1 accented capitals", "\xC3\x89T\xC3\x89.txt", "\xC3\xA9t\xC3\xA9.txt", true},  // ÉTÉ / été
      {"multiplication sign is no letter", "\xC3\x97", "\xC3\xB7", false},                    // × / ÷
      {"Latin Extended-A pair",
       "\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "\xC5\x82\xC3\xB3"
       "d\xC5\xBA",
       true},                                                      // Łódź
      {"capital Y with diaeresis", "\xC5\xB8", "\xC3\xBF", true},  // Ÿ / ÿ
      {"invalid UTF-8 byte stands for itself", "a\xC3", "A\xC3", true},
      {"invalid UTF-8 differs from a letter", "\xC3", "\xE3", false},
      {"signs a case bit apart differ", "a@[", "a`{", false},
      {"ASCII prefix, then Latin capitals", "PAGE-\xC3\x89T\xC3\x89", "page-\xC3\xA9t\xC3\xA9", true},
      {"ASCII prefix, then different letters", "page-\xC3\x89", "page-\xC3\x88", false},
      {"letter against the same letter's first byte", "a\xC3\x89", "A\xC3", false},
      {"differ in the last ASCII letter", "index.htmL", "index.htmx", false},
  };
  for (const auto& c : cases) EXPECT_EQ(NamesMatchIgnoringCase(c.a, c.b), c.match) << c.what;
}

// FoldedName gives a key for sorting. "apple" comes before "Banana" even though 'B' precedes 'a'
// in byte order, and a name that starts with a non-ASCII letter comes after ASCII ones.
TEST(NameFolding, FoldedNamesSortByLetterNotByCase) {
  EXPECT_LT(FoldedName("apple"), FoldedName("Banana"));
  EXPECT_LT(FoldedName("Zebra"), FoldedName("\xC3\xA9t\xC3\xA9"));  // non-ASCII after ASCII
}

}  // namespace
}  // namespace Platform
