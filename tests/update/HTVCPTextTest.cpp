// The texts of a version record and of a version code, as tables.
#include "update/HTVCPText.h"

#include <gtest/gtest.h>

using HTVCPText::convertVersion;
using HTVCPText::decodeString;
using HTVCPText::VersionCode;

TEST(DecodeString, FullDecodingReplacesEachReferenceOnce) {
  struct Row {
    const char* in;
    const char* out;
  };
  const Row rows[] = {
      {"&#65;", "A"},
      {"&#065;", "A"},
      {"&#128;", "?"},
      {"&#0;", "?"},
      {"&#-5;", "?"},
      {"&#;", "?"},
      {"&#6A;", "?"},  // the whole name after "#" must be digits
      {"&#99999999999999999999;", "?"},
      {"&nbsp;", "?"},
      {"&;", "?"},
      {"&AMP;", "&"},
      {"a&br;b", "a\rb"},
      {"&gt;&lt;&semi;&quot;", "><;\""},
      {"1+2", "1 2"},
      {"1&plus;2", "1+2"},
      {"&amp;lt;", "&lt;"},   // a replacement is never decoded again
      {"a & b; c", "a ? c"},  // a stray "&" takes the text up to the next ";"
      {"no end &amp", "no end &amp"},
      {"\"quoted\"", "quoted"},
      {"&amp;&amp;", "&&"},
  };
  for (const Row& row : rows) EXPECT_EQ(decodeString(row.in, true), row.out) << row.in;
}

TEST(DecodeString, PlainDecodingTurnsPlusesAndDropsQuotesOnly) {
  EXPECT_EQ(decodeString("\"Quillmere+OSX\"", false), "Quillmere OSX");
  EXPECT_EQ(decodeString("Velmorra&amp;Co", false), "Velmorra&amp;Co");
  EXPECT_EQ(decodeString("", false), "");
}

TEST(ConvertVersion, GivesTheDisplayForm) {
  struct Row {
    const char* code;
    const char* form;
  };
  const Row rows[] = {
      {"01008.026012", "10.8.2d12"},
      {"01100.008002", "11.0.0b2"},
      {"01008.019000", "10.8.1"},
      {"01008.009000", "10.8"},
      {"01008.017123", "10.8.1a23"},  // a build of 100 or more shows its last two digits
      {"10000.009000", "100.0"},
      {"01008.01", "10.8.1"},  // a short code reads its missing parts as 0
      {"0", "0.0"},
      {"", "0.0"},
      {"abcde.fgh", "0.0"},
  };
  for (const Row& row : rows) EXPECT_EQ(convertVersion(row.code), row.form) << row.code;
}

TEST(VersionCode, IsBuiltByCharacterPosition) {
  EXPECT_EQ(VersionCode("10.8"), "01008.009000");
  EXPECT_EQ(VersionCode("10.8.1"), "01008.019000");
  EXPECT_EQ(VersionCode(""), "00.009000");  // never reads past the end
}
