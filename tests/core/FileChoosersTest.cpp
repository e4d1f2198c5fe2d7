// The program's file types as a file chooser offers them, and the filter
// of the excluded-files chooser, which leaves out dot-files.
#include "core/MyOpenDialogMBS.h"
#include "core/ProjectFileTypes.h"

#include "RealFileDialogListing.h"
#include "TemporaryTree.h"
#include "platform/files/FileTypes.h"
#include "platform/ui/FileDialogs.h"

#include <gtest/gtest.h>

// FindFileType looks types up by MIME string after RegisterAll; the ASSERT_NE stops the test
// before a null type is dereferenced.
TEST(ProjectFileTypes, RegisteredAsWrittenWithJpeWithoutItsDot) {
  ProjectFileTypes::RegisterAll();
  const Platform::FileType* jpeg = Platform::FindFileType("image/jpeg");
  ASSERT_NE(jpeg, nullptr);
  // The "jpe" entry has no leading dot and is pinned exactly as registered.
  EXPECT_EQ(jpeg->extensions, (std::vector<std::string>{".jpg", ".jpeg", "jpe", ".jfif", ".jif"}));
  EXPECT_EQ(jpeg->macType, "JPEG");
  const Platform::FileType* html = Platform::FindFileType("text/html");
  ASSERT_NE(html, nullptr);
  EXPECT_EQ(html->extensions.size(), 22u);
  EXPECT_EQ(html->macCreator, "????");
  const Platform::FileType* plain = Platform::FindFileType("text/plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->macCreator, "ttxt");
  for (const char* everything : {"any", "special/any"}) {
    const Platform::FileType* type = Platform::FindFileType(everything);
    ASSERT_NE(type, nullptr) << everything;
    EXPECT_TRUE(type->extensions.empty()) << everything;
  }
  EXPECT_EQ(Platform::FindFileType("special/any")->macType, "????");
  EXPECT_EQ(Platform::FindFileType("any")->macType, "");
}

TEST(ProjectFileTypes, TheRunsChooserListsWebFilesAndImages) {
  ProjectFileTypes::RegisterAll();
  TestSupport::TemporaryTree tree;
  // d.txt and e.log match none of the three types and must stay out of the listing.
  for (const char* name : {"a.php", "b.JPE", "c.png", "d.txt", "e.log"}) tree.MakeFile(name);
  const QStringList listed = TestSupport::ListedByRealFileDialog(
      [&] {
        Platform::ShowFileDialog({.kind = Platform::FileDialogKind::OpenFile,
                                  .initialFolder = tree.PathOf(""),
                                  .mimeTypes = {"text/html", "image/jpeg", "image/png"}});
      },
      3);
  // b.JPE is listed through the jpe extension despite its upper case.
  EXPECT_EQ(listed, (QStringList{"a.php", "b.JPE", "c.png"}));
}

TEST(MyOpenDialogMBS, LeavesOutDotFilesButNeverFolders) {
  TestSupport::TemporaryTree tree;
  tree.MakeFile(".htaccess");
  tree.MakeFile("index.html");
  tree.MakeFile(".git/.keep");
  tree.MakeFolder("images");

  // The responder records the chooser's request, so its leaveOut filter can be called on paths
  // directly.
  Platform::ScopedFileDialogResponder responder;
  MyOpenDialogMBS dialog;
  // Even with hidden files shown, the filter still leaves out dot-files.
  dialog.ShowHiddenFiles = true;
  dialog.ShowDialog();
  ASSERT_EQ(responder.Requests().size(), 1u);
  const auto& leaveOut = responder.Requests()[0].leaveOut;
  ASSERT_TRUE(leaveOut);
  EXPECT_TRUE(leaveOut(tree.PathOf(".htaccess")));
  EXPECT_TRUE(leaveOut(tree.PathOf(".git/.keep"))) << "a dot-file inside a dot-folder";
  // A dot-folder itself stays listed; only the dot-files inside it are left out.
  EXPECT_FALSE(leaveOut(tree.PathOf(".git")));
  EXPECT_FALSE(leaveOut(tree.PathOf("index.html")));
  EXPECT_FALSE(leaveOut(tree.PathOf("images")));
}
