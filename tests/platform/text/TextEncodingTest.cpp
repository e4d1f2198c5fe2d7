/*
 * Checks TextEncoding lookup by charset name and ConvertEncoding between encodings.
 * FromInternetName matches known names without regard to letter case and returns an empty result
 * for names that are unknown, empty, decorated or padded. ConvertEncoding maps bytes from one
 * encoding into another and passes text through unchanged when both encodings are the same. It
 * puts a replacement in place of whatever the target cannot hold or the source cannot read.
 */
#include "platform/text/TextEncoding.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

const std::string kUtf8EAcute = "\xC3\xA9";
const std::string kUtf8Euro = "\xE2\x82\xAC";

TEST(TextEncoding, LooksUpInternetNamesIgnoringCase) {
  EXPECT_EQ(TextEncoding::FromInternetName("utf-8"), TextEncoding::UTF8());
  EXPECT_EQ(TextEncoding::FromInternetName("MACINTOSH"), TextEncoding::MacRoman());
  EXPECT_EQ(TextEncoding::FromInternetName("Windows-1252"), TextEncoding::WindowsLatin1());
  EXPECT_EQ(TextEncoding::FromInternetName("iso-8859-1"), TextEncoding::ISOLatin1());
  // Names beyond the four with their own accessors resolve too, and InternetName gives the name
  // back in its usual spelling.
  const auto shiftJis = TextEncoding::FromInternetName("Shift_JIS");
  ASSERT_TRUE(shiftJis);
  EXPECT_EQ(shiftJis->InternetName(), "Shift_JIS");
}

TEST(TextEncoding, KnowsNothingOfUnknownOrMalformedNames) {
  // Suffixes, paths and a trailing space are neither trimmed nor interpreted; each name finds
  // nothing.
  for (const std::string name : {"", "no-such-charset", "UTF-8//TRANSLIT", "../../etc/passwd", "utf-8 "})
    EXPECT_FALSE(TextEncoding::FromInternetName(name)) << name;
}

// MacRoman, ISO Latin-1 and Windows Latin 1 each map the one byte shown to its character; an empty
// text converts to an empty text.
TEST(ConvertEncoding, ConvertsBetweenTheNamedEncodings) {
  EXPECT_EQ(ConvertEncoding("caf" + kUtf8EAcute, TextEncoding::UTF8(), TextEncoding::MacRoman()), "caf\x8E");
  EXPECT_EQ(ConvertEncoding("caf\x8E", TextEncoding::MacRoman(), TextEncoding::UTF8()), "caf" + kUtf8EAcute);
  EXPECT_EQ(ConvertEncoding("\xE9", TextEncoding::ISOLatin1(), TextEncoding::UTF8()), kUtf8EAcute);
  EXPECT_EQ(ConvertEncoding("\x80", TextEncoding::WindowsLatin1(), TextEncoding::UTF8()), kUtf8Euro);
  EXPECT_EQ(ConvertEncoding("abc", TextEncoding::UTF8(), TextEncoding::UTF8()), "abc");
  EXPECT_EQ(ConvertEncoding("", TextEncoding::UTF8(), TextEncoding::MacRoman()), "");
}

TEST(ConvertEncoding, ReplacesWhatCannotBeConverted) {
  // The euro sign has no place in Latin-1: one "?" for the whole character.
  EXPECT_EQ(ConvertEncoding("a" + kUtf8Euro + "b", TextEncoding::UTF8(), TextEncoding::ISOLatin1()), "a?b");
  // Bytes that are no UTF-8, a cut-off sequence at the end.
  EXPECT_EQ(ConvertEncoding("a\xFF"
                            "b\xC3",
                            TextEncoding::UTF8(), TextEncoding::MacRoman()),
            "a?b?");
  // Windows Latin 1 leaves 0x81 unassigned.
  EXPECT_EQ(ConvertEncoding("a\x81", TextEncoding::WindowsLatin1(), TextEncoding::UTF8()), "a\xEF\xBF\xBD");
}

}  // namespace
}  // namespace Platform
