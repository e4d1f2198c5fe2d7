// A file's path below the web folder comes from whole path components,
// ignoring case; its copy in the duplicate web folder is found ignoring
// case too, so an upper-cased duplicate is found.
#include "RunFixture.h"
#include "run/WebFolderPath.h"

#include <filesystem>

namespace {

using WebFolderPath = RunFixture;

TEST_F(WebFolderPath, IsTheRestOfThePathBelowTheWebFolderItself) {
  const std::string site = tree.PathOf("website/site");
  const struct {
    std::string path, below;
  } cases[] = {
      {site + "/img/logo.png", "img/logo.png"},
      {tree.PathOf("WEBSITE/Site") + "/Index.html", "Index.html"},
      {site + "//news///a.html", "news/a.html"},
      {site, ""},
      {tree.PathOf("website/siteold/a.html"), ""},
      {tree.PathOf("website/a.html"), ""},
      {"relative/site/a.html", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(OptimizeModule::PathBelowWebFolder(c.path), c.below) << c.path;

  // The web folder's own name in a path that holds it first inside a
  // longer folder name ("website").
  const auto place = OptimizeModule::LocateInWebFolder(site + "/a.html");
  ASSERT_TRUE(place.has_value());
  EXPECT_EQ(place->namePosition, static_cast<std::int32_t>(tree.PathOf("website/").size()) + 1);
  EXPECT_FALSE(OptimizeModule::LocateInWebFolder(tree.PathOf("website/siteold/a.html")).has_value());
}

TEST_F(WebFolderPath, FindsTheCopyInAnUpperCasedDuplicate) {
  tree.MakeFile("Optimizer Output/SITE/News/a.html");
  std::filesystem::remove(tree.PathOf("Optimizer Output/site"));
  const Platform::FolderItemPtr copy = OptimizeModule::DuplicateItemAt("news/a.html");
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->Exists());
  EXPECT_EQ(copy->NativePath(), tree.PathOf("Optimizer Output/SITE/News/a.html"));

  const Platform::FolderItemPtr missing = OptimizeModule::DuplicateItemAt("news/b.html");
  ASSERT_NE(missing, nullptr);
  EXPECT_FALSE(missing->Exists());
  EXPECT_EQ(OptimizeModule::DuplicateItemAt("gone/b.html"), nullptr);
}

TEST_F(WebFolderPath, LabelsAFileInsideAndOutside) {
  tree.MakeFile(Web("news/a.html"));
  tree.MakeFile("website/siteold/a.html");
  EXPECT_EQ(OptimizeModule::LogLabel(*tree.Item(Web("news/a.html"))), "site/news/a.html");
  EXPECT_EQ(OptimizeModule::LogLabel(*tree.Item("website/siteold/a.html")), "a.html*");
}

}  // namespace
