// The user's name as the program shows it: trimmed, never empty, an
// initial for a one-character name.
#include "core/UserName.h"

#include "platform/system/UserName.h"

#include <gtest/gtest.h>

TEST(UserName, FromSystem) {
  const struct {
    const char* fromSystem;
    const char* shown;
  } cases[] = {
      {"ann", "ann"},
      {"a", "a."},
      {"  Ann Smith\t", "Ann Smith"},
      {" b ", "b."},
      {"\xC3\xA9", "\xC3\xA9."},  // one character of two bytes
      {"\xC3\xA9t", "\xC3\xA9t"},
      {"", "unknown"},
      {"   ", "unknown"},
  };
  for (const auto& [fromSystem, shown] : cases) EXPECT_EQ(AppUserName::FromSystem(fromSystem), shown) << fromSystem;
}

TEST(UserName, ComesFromTheSystemsShortOrFullName) {
  EXPECT_EQ(AppUserName::GetUserName(true), AppUserName::FromSystem(Platform::UserShortName()));
  EXPECT_EQ(AppUserName::GetUserName(false), AppUserName::FromSystem(Platform::UserFullName()));
}
