// The folder option record as text: replacing a web folder's record, the
// escapes of the excluded names, and reading fields of damaged records.
#include "settings/FolderOptionRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A record is the folder name, a tab and the rest of its fields, ended by a vertical tab (0x0B).
std::string Record(const std::string& name, const std::string& tail = "x") { return name + "\t" + tail + "\x0B"; }

TEST(FolderOptionRecord, ReplaceCutsTheFirstRecordOfTheNameAndAppendsTheNewOne) {
  struct Case {
    const char* name;
    std::string records;
    std::string folder;
    std::string expected;
  };
  const std::string fresh = Record("site", "new");
  // `Replace` removes only the first record whose first field equals the folder name as a whole
  // word, ignoring letter case. It then appends the new record at the end. A last record without
  // its 0x0B terminator gets one before the new record is added.
  const Case cases[] = {
      {"into nothing", "", "site", fresh},
      {"saved twice", Record("site", "old"), "site", fresh},
      {"mysite stays", Record("mysite") + Record("site", "old") + Record("b"), "site",
       Record("mysite") + Record("b") + fresh},
      {"letter case ignored", Record("Site", "old") + Record("b"), "site", Record("b") + fresh},
      {"only the first of two", Record("site", "1") + Record("site", "2"), "site", Record("site", "2") + fresh},
      {"a damaged last record is ended", Record("a") + "b\tx", "site", Record("a") + "b\tx\x0B" + fresh},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FolderOptionRecord::Replace(c.records, c.folder, fresh), c.expected) << c.name;
  }
}

TEST(FolderOptionRecord, BracketsOfExcludedNamesAreEscapedByteForByte) {
  // "[" is written as "!@{" and "]" as "!@}". Unescaping also works on an unpaired opener and
  // across the form feed between names.
  EXPECT_EQ(FolderOptionRecord::EscapeExcludedNames("a[b]c"), "a!@{b!@}c");
  EXPECT_EQ(FolderOptionRecord::UnescapeExcludedNames("a!@{b!@}c\x0C!@{"), "a[b]c\x0C[");
  EXPECT_EQ(FolderOptionRecord::UnescapeExcludedNames("A!@{"), "A[");
}

TEST(FolderOptionRecord, FieldsAndRecordsOfShortOrEmptyTexts) {
  EXPECT_TRUE(FolderOptionRecord::SplitRecords("").empty());
  // The text after the final 0x0B counts as a third, empty piece.
  EXPECT_EQ(FolderOptionRecord::SplitRecords(Record("a") + Record("b")).size(), 3u);
  // Fields are numbered from 1, and a field past the end of the record reads as "".
  EXPECT_EQ(FolderOptionRecord::Field("site\ttrue", 2), "true");
  EXPECT_EQ(FolderOptionRecord::Field("site\ttrue", 26), "");
  EXPECT_EQ(FolderOptionRecord::Field("", 1), "");
}

TEST(FolderOptionRecord, NamesWithControlCharactersDoNotFit) {
  // Tab, 0x0B and form feed separate fields, records and excluded names. These, as well as CR and
  // LF, are refused in a name.
  for (const char* name : {"a\tb", "a\x0B", "\x0C", "a\rb", "a\nb"}) {
    EXPECT_FALSE(FolderOptionRecord::FitsInRecord(name)) << name;
  }
  EXPECT_TRUE(FolderOptionRecord::FitsInRecord("backup [1] ü"));
}

TEST(FolderOptionRecord, FieldsComeFromTheCatalogueInFieldOrder) {
  const auto& settings = FolderOptionRecord::FieldSettings();
  // The 25 settings take fields 2 through 26 in order, after the folder name in field 1. So index
  // 15 is field 17.
  ASSERT_EQ(settings.size(), 25u);
  for (std::size_t i = 0; i < settings.size(); ++i) EXPECT_EQ(settings[i]->recordField, static_cast<int>(i) + 2);
  EXPECT_EQ(settings[15]->control, "ExcludedItems");
}

}  // namespace
