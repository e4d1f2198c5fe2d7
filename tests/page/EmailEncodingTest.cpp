// E-mail encoding: what it makes of a page's text, and its gate as a
// pipeline step.
#include "PageSite.h"
#include "core/GlobalThings.h"
#include "page/BlockSeparation.h"
#include "page/EmailEncoding.h"
#include "page/PagePasses.h"

#include <gtest/gtest.h>

namespace OptimizeModule {
namespace {

// Builds "&#64;,&#65;,…,&#122;": 59 references, one for each code from 64 to 122, in the form
// EncodeEmailAddresses takes as its list.
std::string EntityList() {
  std::string list;
  for (int code = 64; code <= 122; ++code) list += (list.empty() ? "&#" : ",&#") + std::to_string(code) + ";";
  return list;
}

// An address as the browser reads it back: every character of codes 64 to
// 122 as its decimal reference.
std::string Encoded(const std::string& address) {
  std::string encoded;
  for (unsigned char c : address)
    encoded += c >= 64 && c <= 122 ? "&#" + std::to_string(c) + ";" : std::string(1, static_cast<char>(c));
  return encoded;
}

TEST(EmailEncoding, AddressesBecomeCharacterReferences) {
  const std::string long47 = std::string(41, 'a') + "@ab.de";
  const std::string long48 = std::string(42, 'a') + "@ab.de";
  const std::string long50 = std::string(44, 'a') + "@ab.de";
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  // A last part longer than four letters is cut at four: "abcde" leaves its "e" plain. Every
  // occurrence is encoded, whatever its letter case. Invalid UTF-8 around an address is left
  // untouched.
  const Case cases[] = {
      {"16 characters: only @ and letters", "<p>jo.smith@ab12.de</p>",
       "<p>&#106;&#111;.&#115;&#109;&#105;&#116;&#104;&#64;&#97;&#98;12.&#100;&#101;</p>"},
      {"mailto", R"(<a href="mailto:jo@ab.de">)", R"(<a href="mailto:)" + Encoded("jo@ab.de") + R"(">)"},
      {"47 characters", long47, Encoded(long47)},
      {"48 characters", long48, long48},
      {"the same address twice", "jo@ab.de, jo@ab.de", Encoded("jo@ab.de") + ", " + Encoded("jo@ab.de")},
      {"two letter cases", "Jo@Ab.DE jo@ab.de", Encoded("Jo@Ab.DE") + " " + Encoded("jo@ab.de")},
      {"an earlier address ending a later one", "bob@ab.de, jim.bob@ab.de",
       Encoded("bob@ab.de") + ", jim." + Encoded("bob@ab.de")},
      {"a later address ending an earlier, long one", long50 + " a@ab.de",
       std::string(43, 'a') + Encoded("a@ab.de") + " " + Encoded("a@ab.de")},
      {"a five-letter last part", "jo@ab.abcde", Encoded("jo@ab.abcd") + "e"},
      {"@ without a domain", "jo@ab and x@y.z and @", "jo@ab and x@y.z and @"},
      {"an address right after one too long", long48 + "@cd.ef", long48 + "@cd.ef"},
      {"addresses at the text's ends", "a@b.cd x a@b.ce", Encoded("a@b.cd") + " x " + Encoded("a@b.ce")},
      {"invalid UTF-8 around", "\xff\xfejo@ab.de\xc3", "\xff\xfe" + Encoded("jo@ab.de") + "\xc3"},
      {"underscore and percent", "my_name%x@ab-c.info", Encoded("my_name%x@ab-c.info")},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeEmailAddresses(c.text, EntityList()), c.expected) << c.name;
}

class EmailEncodingStep : public PageTesting::PageSite {
 protected:
  // Clears the status text so each check sees only what this step wrote, sets whether the page
  // counts as separated, and returns a call with a source size of 10.
  PageCall Call(bool separated) {
    isSeparated = separated;
    Main().CurrentProcessString.SetText("");
    return PageCall{.sourceSize = 10};
  }
};

// The step encodes only when three things hold together: the page is separated, EncodeEmail is
// checked, and EncodeEmail is enabled. Each case that misses one returns the text unchanged and
// writes no status.
TEST_F(EmailEncodingStep, RunsOnSeparatedPagesWithTheBoxCheckedAndEnabled) {
  const std::string text = "<p>jo@ab.de</p>";
  PageCall call = Call(true);
  EXPECT_EQ(RunEmailEncoding(text, call), text);
  EXPECT_EQ(Status(), "");

  Prefs().EncodeEmail.SetValue(true);
  EXPECT_EQ(RunEmailEncoding(text, call), "<p>" + Encoded("jo@ab.de") + "</p>");
  EXPECT_EQ(Status(), "Encoding email addresses");

  call = Call(false);
  EXPECT_EQ(RunEmailEncoding(text, call), text);
  EXPECT_EQ(Status(), "");

  call = Call(true);
  // EncodeEmail stays checked from the earlier step, so this case isolates the enabled flag.
  Prefs().EncodeEmail.SetEnabled(false);
  EXPECT_EQ(RunEmailEncoding(text, call), text);
  EXPECT_EQ(Status(), "");
}

TEST_F(EmailEncodingStep, AddressesInScriptsAndPhpCodeStayPlain) {
  Prefs().EncodeEmail.SetValue(true);
  const std::string page =
      "<html>\r<body>\r<p>jo@ab.de</p>\r<script>\rvar a = 'jo@ab.de';\r</script>\r</body>\r</html>";
  const std::string result = OptimizePageText(page, "page.html");
  // A page marked corrupt would make the searches below meaningless, so the test stops there.
  ASSERT_FALSE(GlobalThings::isCorrupt);
  EXPECT_NE(result.find("<p>" + Encoded("jo@ab.de") + "</p>"), std::string::npos) << result;
  EXPECT_NE(result.find("'jo@ab.de'"), std::string::npos) << result;

  // A PHP file's markup is a page; its code is not.
  const std::string php = OptimizePageText("<?php $a = 'jo@ab.de'; ?><p>jo@ab.de</p>", "page.php");
  EXPECT_NE(php.find("<?php $a = 'jo@ab.de'; ?>"), std::string::npos) << php;
  EXPECT_NE(php.find("<p>" + Encoded("jo@ab.de") + "</p>"), std::string::npos) << php;
}

}  // namespace
}  // namespace OptimizeModule
