// The user's Sites folder is answered only when it is there, so that the
// web folder dialog can fall back on Documents.
#include "platform/system/SitesFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TemporaryTree.h"

namespace Platform {
namespace {

using TestSupport::ScopedEnvironment;
using TestSupport::TemporaryTree;

// HOME is pointed into the tree, so public_html under it is the only candidate for the user's
// Sites folder.
TEST(InternetSitesFolderMBS, AnswersTheUsersPublicHtmlFolderWhenItExists) {
  TemporaryTree tree;
  tree.MakeFolder("home");
  ScopedEnvironment home("HOME", tree.PathOf("home"));
  EXPECT_EQ(InternetSitesFolderMBS(kUserDomain), nullptr) << "no Sites folder yet";

  tree.MakeFile("home/public_html", "a file, not a folder");
  // A plain file named public_html is not taken as the Sites folder.
  EXPECT_EQ(InternetSitesFolderMBS(kUserDomain), nullptr);
  std::filesystem::remove(tree.PathOf("home/public_html"));

  tree.MakeFolder("elsewhere/site");
  tree.MakeLink("home/public_html", tree.PathOf("elsewhere/site"));
  FolderItemPtr linked = InternetSitesFolderMBS(kUserDomain);
  ASSERT_NE(linked, nullptr) << "a link to a folder serves as the Sites folder";
  // The answer keeps the link's own path, not the path of the folder it points to.
  EXPECT_EQ(linked->NativePath(), tree.PathOf("home/public_html"));
  std::filesystem::remove(tree.PathOf("home/public_html"));

  tree.MakeFolder("home/public_html");
  FolderItemPtr sites = InternetSitesFolderMBS(kUserDomain);
  ASSERT_NE(sites, nullptr);
  // AbsolutePath of a folder ends in a slash, unlike NativePath.
  EXPECT_EQ(sites->AbsolutePath(), tree.PathOf("home/public_html") + "/");
}

TEST(InternetSitesFolderMBS, OtherDomainsHaveNoSitesFolder) {
  TemporaryTree tree;
  tree.MakeFolder("home/public_html");
  ScopedEnvironment home("HOME", tree.PathOf("home"));
  // Even with public_html present, each of these domain values, 0 included, must answer null; only
  // kUserDomain has a Sites folder.
  for (int domain : {-32766, -32765, -32764, -32762, 0}) EXPECT_EQ(InternetSitesFolderMBS(domain), nullptr) << domain;
}

}  // namespace
}  // namespace Platform
