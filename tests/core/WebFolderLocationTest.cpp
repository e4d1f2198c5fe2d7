#include <gtest/gtest.h>

#include "core/WebFolderLocation.h"

namespace {

TEST(PathLiesInFolder, ComparesWholeComponentsIgnoringCase) {
  const struct {
    const char* path;
    bool inside;
  } cases[] = {
      {"/home/ann/www/index.html", true},
      {"/home/ann/www/", true},
      {"/home/ann/www", true},
      {"/Home/ANN/WWW/img/a.png", true},
      {"/home/ann/www-old/index.html", false},
      {"/home/ann/old/www/index.html", false},
      {"/home/ann/wwwroot", false},
      {"/home/ann", false},
      {"relative/www/a.png", false},
      {"", false},
  };
  for (const auto& [path, inside] : cases)
    EXPECT_EQ(GlobalThings::PathLiesInFolder(path, "/home/ann/www/"), inside) << path;
  EXPECT_FALSE(GlobalThings::PathLiesInFolder("/home/ann/www/a.png", ""));
}

}  // namespace
