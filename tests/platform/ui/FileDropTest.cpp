// Files and folders dropped from the file manager reach a control's
// DropObject, or a window's Event_DropObject, as file items in the drag's
// order, when one of the file types the target accepts covers them.
#include "FileManagerDrag.h"
#include "platform/files/FileTypes.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <memory>

using namespace Platform;

namespace {

// The layout is a single multi-line label. The tests drop files on it, or beside it onto the
// window.
const ControlSpec kDropLayout[] = {
    {.kind = ControlKind::StaticText,
     .name = "Hints",
     .caption = "Select a file, a folder or the entire web folder. Or drag your stuff to this DROP SPOT.",
     .bounds = {450, 349, 170, 110},
     .multiLine = true},
};

class DropWindow : public Window {
 public:
  // The Window base is built from kDropLayout before this member is set up, so Find can already
  // locate "Hints".
  DropWindow() : Window({.width = 640, .height = 480}, kDropLayout), Hints(Find<StaticText>("Hints")) {}
  StaticText& Hints;
  // This holds one entry for each call of the window's own drop handler. Each entry is that drop's
  // items in order.
  std::vector<DroppedItems> windowDrops;

 protected:
  void Event_DropObject(const DroppedItems& items, int) override { windowDrops.push_back(items); }
};

using TestSupport::FileManagerDrag;

class FileDrop : public ::testing::Test {
 protected:
  // "any" has no extensions. "image/png" lists ".png", yet a.PNG is accepted below, so the
  // extension match ignores case.
  void SetUp() override {
    RegisterFileType({.name = "any"});
    RegisterFileType({.name = "image/png", .extensions = {".png"}, .macType = "PNGf"});
    ASSERT_TRUE(folder.isValid());
    root = folder.path().toStdString();
    // Opening each file for writing creates it empty, and the temporary QFile closes it. The comma
    // in the name checks that such paths come through whole.
    for (const char* name : {"b, with comma.html", "a.PNG"})
      QFile(QFile::decodeName((root + "/" + name).c_str())).open(QIODevice::WriteOnly);
    QDir(folder.path()).mkdir("images");
    window.Show();
  }

  // The folder item's path keeps its trailing slash, so it compares equal to the dragged
  // "images/".
  std::vector<std::string> PathsOf(const DroppedItems& items) {
    std::vector<std::string> paths;
    for (const FolderItemPtr& item : items) paths.push_back(item->AbsolutePath());
    return paths;
  }

  QTemporaryDir folder;
  std::string root;
  DropWindow window;
  std::vector<DroppedItems> labelDrops;
};

}  // namespace

// "any" covers both files and the folder. The label's handler takes the whole drop, so the window
// records nothing.
TEST_F(FileDrop, TwoFilesAndAFolderReachTheLabelInTheDragsOrder) {
  window.Hints.AcceptFileDrop("any");
  window.Hints.DropObject = [this](const DroppedItems& items, int) { labelDrops.push_back(items); };
  const std::vector<std::string> dragged = {root + "/b, with comma.html", root + "/a.PNG", root + "/images/"};
  EXPECT_TRUE(FileManagerDrag(dragged).DropOn(window.Hints.QtWidget()));
  ASSERT_EQ(labelDrops.size(), 1u);
  EXPECT_EQ(PathsOf(labelDrops[0]), dragged);
  EXPECT_TRUE(window.windowDrops.empty());
}

TEST_F(FileDrop, OnlyTheItemsOfAnAcceptedTypeAreHandedOver) {
  window.Hints.AcceptFileDrop("image/png");
  window.Hints.DropObject = [this](const DroppedItems& items, int) { labelDrops.push_back(items); };
  // Neither the .html file nor the folder matches "image/png", so DropOn reports false and no
  // handler runs. The same happens for a .png file that does not exist.
  EXPECT_FALSE(FileManagerDrag({root + "/b, with comma.html", root + "/images/"}).DropOn(window.Hints.QtWidget()));
  EXPECT_FALSE(FileManagerDrag({root + "/missing.png"}).DropOn(window.Hints.QtWidget()));
  // The drop is taken because one item matches, and only that item is handed on.
  EXPECT_TRUE(FileManagerDrag({root + "/b, with comma.html", root + "/a.PNG"}).DropOn(window.Hints.QtWidget()));
  ASSERT_EQ(labelDrops.size(), 1u);
  EXPECT_EQ(PathsOf(labelDrops[0]), (std::vector<std::string>{root + "/a.PNG"}));
}

TEST_F(FileDrop, ATypeNobodyRegisteredAcceptsNothing) {
  // A type name that was never registered with RegisterFileType covers no file.
  window.Hints.AcceptFileDrop("text/unregistered");
  EXPECT_FALSE(FileManagerDrag({root + "/a.PNG"}).DropOn(window.Hints.QtWidget()));
}

// In this test the label has no accepted types, so a drop on it goes to the window. Both drops
// show up in windowDrops.
TEST_F(FileDrop, AWindowTakesWhatIsDroppedBesideItsControls) {
  window.AcceptFileDrop("any");
  EXPECT_TRUE(FileManagerDrag({root + "/a.PNG", root + "/images/"}).DropOn(window.QtContent()));
  EXPECT_TRUE(FileManagerDrag({root + "/a.PNG"}).DropOn(window.Hints.QtWidget())) << "the label passes it on";
  ASSERT_EQ(window.windowDrops.size(), 2u);
  EXPECT_EQ(PathsOf(window.windowDrops[0]), (std::vector<std::string>{root + "/a.PNG", root + "/images/"}));
}
