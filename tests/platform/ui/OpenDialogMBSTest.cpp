// The plug-in pack's open dialog: its settings reach the layer's open
// dialog, its FilterItem event leaves items out of what can be chosen, and
// several files come back in the dialog's order.
#include "platform/ui/OpenDialogMBS.h"

#include "RealFileDialogListing.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Platform;

namespace {

// The filter the program's exclusion chooser uses: files whose names
// begin with "." are left out, folders never.
class DotFileFilteringDialog : public OpenDialogMBS {
 public:
  std::vector<std::string> filtered;

 protected:
  bool Event_FilterItem(const FolderItem& item, std::int32_t) override {
    filtered.push_back(item.Name());
    return !item.Directory() && item.Name().starts_with(".");
  }
};

class OpenDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    root = folder.path().toStdString() + "/";
    for (const char* name : {"index.html", ".htaccess", "style.css"})
      QFile(folder.filePath(name)).open(QIODevice::WriteOnly);
    QDir(folder.path()).mkdir(".hidden folder");
  }

  QTemporaryDir folder;
  std::string root;
};

}  // namespace

TEST_F(OpenDialog, ChosenFilesComeBackInOrderWithoutTheFilteredOnes) {
  ScopedFileDialogResponder responder;
  responder.Answer({root + "style.css", root + ".htaccess", root + ".hidden folder/", root + "index.html"});
  DotFileFilteringDialog dialog;
  dialog.ShowHiddenFiles = true;
  dialog.MultipleSelection = true;
  dialog.PromptText = "Choose one or more files to exclude from being handled.";
  dialog.ActionButtonLabel = "Choose";
  dialog.CancelButtonLabel = "Cancel";
  dialog.WindowTitle = "Choose File(s)";
  dialog.InitialDirectory = FolderItem::FromPath(root);
  dialog.Left = 150;
  dialog.Top = 80;
  dialog.ShowDialog();

  ASSERT_EQ(dialog.FileCount(), 3);
  EXPECT_EQ(dialog.Files(0)->Name(), "style.css");
  EXPECT_EQ(dialog.Files(1)->Name(), ".hidden folder");
  EXPECT_EQ(dialog.Files(2)->Name(), "index.html");
  EXPECT_EQ(dialog.Files(3), nullptr);
  EXPECT_EQ(dialog.Files(-1), nullptr);

  ASSERT_EQ(responder.Requests().size(), 1u);
  const FileDialogRequest& request = responder.Requests()[0];
  EXPECT_EQ(request.kind, FileDialogKind::OpenFile);
  EXPECT_TRUE(request.multipleSelection);
  EXPECT_TRUE(request.showHidden);
  EXPECT_EQ(request.prompt, "Choose one or more files to exclude from being handled.");
  EXPECT_EQ(request.title, "Choose File(s)");
  EXPECT_EQ(request.actionCaption, "Choose");
  EXPECT_EQ(request.cancelCaption, "Cancel");
  EXPECT_EQ(request.initialFolder, root);
  ASSERT_TRUE(request.position.has_value());
  EXPECT_EQ(request.position->left, 150);
  EXPECT_EQ(request.position->top, 80);
  // The responder may ask the filter as the real dialog does for every item it lists.
  EXPECT_TRUE(request.leaveOut(root + ".htaccess"));
  EXPECT_FALSE(request.leaveOut(root + ".hidden folder"));
}

TEST_F(OpenDialog, ACancelLeavesNoFilesAlsoAfterAnEarlierChoice) {
  ScopedFileDialogResponder responder;
  responder.Answer({root + "index.html"});
  DotFileFilteringDialog dialog;
  dialog.ShowDialog();
  EXPECT_EQ(dialog.FileCount(), 1);
  dialog.ShowDialog();
  EXPECT_EQ(dialog.FileCount(), 0);
  EXPECT_FALSE(responder.Requests()[1].position.has_value());
}

// The real dialog, as the user sees it: hidden folders are listed, files
// the filter leaves out are not.
TEST_F(OpenDialog, TheRealDialogDoesNotListFilteredItems) {
  DotFileFilteringDialog dialog;
  dialog.ShowHiddenFiles = true;
  dialog.InitialDirectory = FolderItem::FromPath(root);
  const QStringList listed = TestSupport::ListedByRealFileDialog([&] { dialog.ShowDialog(); }, 3);
  EXPECT_EQ(listed, (QStringList{".hidden folder", "index.html", "style.css"}));
  EXPECT_EQ(dialog.FileCount(), 0);
}
