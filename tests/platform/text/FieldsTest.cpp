/*
 * Checks the field functions on delimited text. CountFields and NthField are run against their B
 * forms over one case table, and the two forms must agree on every row. Split, SplitB and Join are
 * then checked against the counting and picking functions. Only an "x" delimiter beside a capital
 * "X" tells the forms apart: the plain forms also match the other letter case, while the B forms
 * match bytes exactly.
 */
#include "platform/text/Fields.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

const std::string VT = "\x0B";

// An empty text has no fields, but any other text has one more field than delimiter occurrences.
// Occurrences are taken left to right without overlap, so "aXXXb" split on "XX" has 2 fields, and
// an empty delimiter never occurs, which leaves 1.
TEST(CountFields, CountsEmptyFieldsButAnEmptyTextHasNone) {
  struct Case {
    const char* name;
    std::string text, delimiter;
    std::int64_t count;
  };
  const Case cases[] = {
      {"empty text", "", ",", 0},
      {"no delimiter", "abc", ",", 1},
      {"trailing delimiter", "a,b,", ",", 3},
      {"only delimiters", ",,", ",", 3},
      {"marks at both ends and between", VT + "a" + VT + "b" + VT, VT, 4},
      {"long delimiter without overlap", "aXXXb", "XX", 2},
      {"empty delimiter never occurs", "abc", "", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountFields(c.text, c.delimiter), c.count) << c.name;
    EXPECT_EQ(CountFieldsB(c.text, c.delimiter), c.count) << c.name;
  }
  // In "aXbxc" split on "x", ignoring case both X and x split, giving 3 fields; byte-exact only
  // the small x does, giving 2.
  EXPECT_EQ(CountFields("aXbxc", "x"), 3);
  EXPECT_EQ(CountFieldsB("aXbxc", "x"), 2);
}

TEST(NthField, GivesTheFieldOrTheEmptyText) {
  struct Case {
    std::string text, delimiter;
    std::int64_t n;
    std::string field;
  };
  // Field numbers start at 1. Field 0, negative numbers and numbers past the last field give the
  // empty text, and so does an empty field such as field 2 of "a::c". For "aXXXb" field 2 is "Xb",
  // because the first "XX" takes bytes 2 and 3.
  const Case cases[] = {
      {"a:b:c", ":", 1, "a"}, {"a:b:c", ":", 2, "b"},   {"a:b:c", ":", 3, "c"},        {"a:b:c", ":", 4, ""},
      {"a:b:c", ":", 0, ""},  {"a:b:c", ":", -1, ""},   {"a::c", ":", 2, ""},          {"a:b:", ":", 3, ""},
      {"", ":", 1, ""},       {"aXXXb", "XX", 2, "Xb"}, {"menu.min.js", ".", 3, "js"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NthField(c.text, c.delimiter, c.n), c.field) << c.text << " " << c.n;
    EXPECT_EQ(NthFieldB(c.text, c.delimiter, c.n), c.field) << c.text << " " << c.n;
  }
  EXPECT_EQ(NthField("aXbxc", "x", 3), "c");
  EXPECT_EQ(NthFieldB("aXbxc", "x", 2), "c");
}

TEST(Split, AgreesWithTheFieldFunctionsAndJoinUndoesIt) {
  // Join with the same delimiter must give each text back, leading, doubled and trailing
  // delimiters included, so SplitB keeps every empty field.
  for (const std::string text : {"", "a", "a,b", ",a,,b,", ",,"}) {
    const std::vector<std::string> fields = SplitB(text, ",");
    ASSERT_EQ(static_cast<std::int64_t>(fields.size()), CountFieldsB(text, ",")) << text;
    for (std::size_t i = 0; i < fields.size(); ++i)
      EXPECT_EQ(fields[i], NthFieldB(text, ",", static_cast<std::int64_t>(i) + 1)) << text;
    EXPECT_EQ(Join(fields, ","), text);
  }
  // Split ignores letter case, so both "AND" and "and" split the text.
  EXPECT_EQ(Split("aANDbandc", "and"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Join({}, ","), "");
}

}  // namespace
}  // namespace Platform
