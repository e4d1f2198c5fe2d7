// The character set a page declares: the History Log's MacRoman flag and
// the tag on the text, which changes no byte written.
#include "PageSite.h"
#include "TestFiles.h"
#include "core/GlobalThings.h"
#include "page/PageCall.h"
#include "page/TextEncodingDetection.h"

namespace {

using OptimizeModule::PageCall;
using Platform::TextEncoding;

TEST(TextEncodingDetection, TheDeclaredCharsetSetsTheFlagAndTheTag) {
  struct Case {
    const char* name;
    std::string page;
    bool encodedPHP;
    bool macCode;
    std::optional<TextEncoding> tag;
  };
  const Case cases[] = {
      {"iso-8859-1", R"(<meta content="text/html; charset=iso-8859-1">)", false, true, TextEncoding::MacRoman()},
      {"windows-1252", R"(charset=windows-1252")", false, true, TextEncoding::MacRoman()},
      {"UTF-8", R"(charset=UTF-8")", false, false, TextEncoding::UTF8()},
      {"Shift_JIS", R"(charset=Shift_JIS")", false, false, TextEncoding::FromInternetName("Shift_JIS")},
      {"empty name", R"(charset="")", false, false, TextEncoding::UTF8()},
      {"upper case", R"(CHARSET=ISO-8859-1")", false, true, TextEncoding::MacRoman()},
      {"a class name in the next attribute", R"(charset=x" lang="us-ascii")", false, true, TextEncoding::MacRoman()},
      {"a class name beyond the window", R"(charset=utf-8" title="abcd us-ascii")", false, false, TextEncoding::UTF8()},
      {"only the first charset counts", R"(charset=utf-8" charset=iso-8859-1")", false, false, TextEncoding::UTF8()},
      {"no quote after it", "charset=utf-8>", false, false, TextEncoding::UTF8()},
      {"unknown name", R"(charset=no-such-set")", false, false, TextEncoding::UTF8()},
      {"no charset", "<p>plain</p>", false, false, TextEncoding::UTF8()},
      {"encoded PHP", R"(charset=iso-8859-1")", true, true, std::nullopt},
  };
  for (const Case& c : cases) {
    GlobalThings::useMacCode = !c.macCode;
    PageCall call{.pageText = c.page, .encodedPHP = c.encodedPHP};
    OptimizeModule::DetectTextEncoding(call);
    EXPECT_EQ(GlobalThings::useMacCode, c.macCode) << c.name;
    EXPECT_EQ(call.textEncoding, c.tag) << c.name;
    EXPECT_EQ(call.pageText, c.page) << c.name;
  }
}

using TextEncodingOfAnImage = PageTesting::PageSite;

TEST_F(TextEncodingOfAnImage, LeavesTheFlagAsThePreviousFileLeftIt) {
  AddFile("a.html", R"(charset=iso-8859-1")");
  AddFile("b.png", "png bytes");
  Optimize("a.html");
  ASSERT_TRUE(GlobalThings::useMacCode);
  Optimize("b.png");
  EXPECT_TRUE(GlobalThings::useMacCode);
}

}  // namespace
