// The catalogue's own consistency: what the rest of the program relies on
// when it walks it (saving, defaults, the option record).
#include "settings/SettingsCatalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace SettingsCatalogue;

// Only settings stored in the folder record carry a record field. Keying the map by field catches
// a number used twice. The 25 distinct fields must run from 2 to 26, so no number in that range is
// skipped.
TEST(SettingsCatalogue, NamesEachOptionRecordFieldOnce) {
  std::map<int, std::string> fields;
  for (const Setting& setting : All()) {
    if (setting.storage != Storage::FolderRecord) continue;
    EXPECT_TRUE(fields.emplace(setting.recordField, setting.control).second)
        << "field " << setting.recordField << " twice";
  }
  ASSERT_EQ(fields.size(), 25u);
  EXPECT_EQ(fields.begin()->first, 2);
  EXPECT_EQ(fields.rbegin()->first, 26);
}

// A setting may name another setting's control as its enabling control. Every such name must be
// one of the catalogue's control names, and those names must themselves be unique. Find on an
// unknown name throws std::out_of_range.
TEST(SettingsCatalogue, NamesAreUniqueAndEveryEnablingControlIsASetting) {
  std::set<std::string_view> names;
  for (const Setting& setting : All()) EXPECT_TRUE(names.insert(setting.control).second) << setting.control;
  for (const Setting& setting : All()) {
    if (!setting.enabling.control.empty()) {
      EXPECT_TRUE(names.contains(setting.enabling.control)) << setting.control;
    }
  }
  EXPECT_THROW(Find("NoSuchSetting"), std::out_of_range);
}

// A setting kept in the preferences file needs a section or a group to locate it. It also needs a
// key, unless its key is not Fixed but taken from elsewhere.
TEST(SettingsCatalogue, EveryStoredPlaceCanBeFound) {
  for (const Setting& setting : All()) {
    SCOPED_TRACE(std::string(setting.control));
    if (setting.storage != Storage::Preferences) continue;
    EXPECT_TRUE(!setting.section.empty() || !setting.group.empty()) << "no section";
    EXPECT_TRUE(setting.keyFrom != KeyFrom::Fixed || !setting.key.empty()) << "no key";
  }
}

// The factory list holds 28 extensions: ".htm" first, ".stml" at index 7 and ".png" last.
TEST(SettingsCatalogue, FactoryExtensionsStartWithThePagesAndEndWithTheImages) {
  const std::vector<std::string>& extensions = FactoryExtensions();
  ASSERT_EQ(extensions.size(), 28u);
  EXPECT_EQ(extensions.front(), ".htm");
  EXPECT_EQ(extensions[7], ".stml");
  EXPECT_EQ(extensions.back(), ".png");
}
