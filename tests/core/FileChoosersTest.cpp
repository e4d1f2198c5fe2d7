// The program's file types as a file chooser offers them, and the filter
// of the excluded-files chooser, which leaves out dot-files.
#include "core/MyOpenDialogMBS.h"
#include "core/ProjectFileTypes.h"

#include "TemporaryTree.h"
#include "platform/files/FileTypes.h"
#include "platform/ui/FileDialogs.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QListView>
#include <QTimer>

#include <functional>

namespace {

// The names the real open dialog that `show` opens lists once it has read
// at least `expected` of them; the dialog is then cancelled.
QStringList ListedByRealDialog(const std::function<void()>& show, int expected) {
  QStringList listed;
  QDeadlineTimer deadline(10000);
  std::function<void()> look = [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* list = dialog != nullptr ? dialog->findChild<QListView*>("listView") : nullptr;
    if (list == nullptr || (list->model()->rowCount(list->rootIndex()) < expected && !deadline.hasExpired())) {
      QTimer::singleShot(10, look);
      return;
    }
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
      listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
    }
    QMetaObject::invokeMethod(dialog, "reject");
  };
  QTimer::singleShot(0, look);
  show();
  listed.sort();
  return listed;
}

}  // namespace

TEST(ProjectFileTypes, RegisteredAsWrittenWithJpeWithoutItsDot) {
  ProjectFileTypes::RegisterAll();
  const Platform::FileType* jpeg = Platform::FindFileType("image/jpeg");
  ASSERT_NE(jpeg, nullptr);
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
  for (const char* name : {"a.php", "b.JPE", "c.png", "d.txt", "e.log"}) tree.MakeFile(name);
  const QStringList listed = ListedByRealDialog(
      [&] {
        Platform::ShowFileDialog({.kind = Platform::FileDialogKind::OpenFile,
                                  .initialFolder = tree.PathOf(""),
                                  .mimeTypes = {"text/html", "image/jpeg", "image/png"}});
      },
      3);
  EXPECT_EQ(listed, (QStringList{"a.php", "b.JPE", "c.png"}));
}

TEST(MyOpenDialogMBS, LeavesOutDotFilesButNeverFolders) {
  TestSupport::TemporaryTree tree;
  tree.MakeFile(".htaccess");
  tree.MakeFile("index.html");
  tree.MakeFile(".git/.keep");
  tree.MakeFolder("images");

  Platform::ScopedFileDialogResponder responder;
  MyOpenDialogMBS dialog;
  dialog.ShowHiddenFiles = true;
  dialog.ShowDialog();
  ASSERT_EQ(responder.Requests().size(), 1u);
  const auto& leaveOut = responder.Requests()[0].leaveOut;
  ASSERT_TRUE(leaveOut);
  EXPECT_TRUE(leaveOut(tree.PathOf(".htaccess")));
  EXPECT_TRUE(leaveOut(tree.PathOf(".git/.keep"))) << "a dot-file inside a dot-folder";
  EXPECT_FALSE(leaveOut(tree.PathOf(".git")));
  EXPECT_FALSE(leaveOut(tree.PathOf("index.html")));
  EXPECT_FALSE(leaveOut(tree.PathOf("images")));
}
