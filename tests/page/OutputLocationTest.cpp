// Where each file's output goes and how its row names it, for each input
// kind; the upper-cased duplicate; a missing output folder.
#include "PageSite.h"
#include "TestFiles.h"
#include "core/GlobalThings.h"
#include "page/FrameSteps.h"
#include "platform/runtime/Timer.h"

namespace {

using PageTesting::LogRow;
using PageTesting::PageSite;
using TestSupport::ReadFile;

using OutputLocation = PageSite;

enum class Input { File, Folder, WebFolder };

void Choose(MainWindow& main, Input input) {
  (input == Input::File     ? main.SelectAFile
   : input == Input::Folder ? main.SelectAFolder
                            : main.SelectWebFolder)
      .SetValue(true);
}

TEST_F(OutputLocation, EachInputKindPutsInsideAndOutsideFilesInTheirPlaces) {
  struct Case {
    const char* name;
    Input input;
    bool inside;
    std::string output;  // below the Optimizer Output folder
    std::string label;
  };
  const Case cases[] = {
      {"file, inside", Input::File, true, "site/sub/a.html", "site/sub/a.html"},
      {"folder, inside", Input::Folder, true, "site/sub/a.html", "site/sub/a.html"},
      {"web folder, inside", Input::WebFolder, true, "site/sub/a.html", "site/sub/a.html"},
      {"file, outside", Input::File, false, "b.html", "b.html*"},
      {"folder, outside", Input::Folder, false, "b.html", "b.html*"},
      {"web folder, outside", Input::WebFolder, false, "b.html", "b.html*"},
  };
  AddFile("sub/a.html", "inside");
  AddOutsideFile("b.html", "outside");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Main().LogList.DeleteAllRows();
    Choose(Main(), c.input);
    if (c.inside) {
      Optimize("sub/a.html");
    } else {
      OptimizeAt(OutsidePath("b.html"), "");
    }
    EXPECT_EQ(ReadFile(OutputFolderPath(c.output)), c.inside ? "inside" : "outside");
    EXPECT_EQ(Rows(), (std::vector<LogRow>{{c.label, "     0", " 0"}}));
    tree.Item("out/" + c.output)->Delete();
  }
}

TEST_F(OutputLocation, AFolderWhoseNameHoldsTheWebFoldersNameIsOutside) {
  tree.MakeFile("site-old/c.html", "old site");
  OptimizeAt(tree.PathOf("site-old/c.html"), "");
  EXPECT_EQ(ReadFile(OutputFolderPath("c.html")), "old site");
  EXPECT_EQ(Rows()[0].file, "c.html*");
}

TEST_F(OutputLocation, AnUpperCasedDuplicateIsReached) {
  ASSERT_TRUE(tree.Item("out/site")->SetName("SITE"));
  AddFile("a.html", "page");
  Optimize("a.html");
  EXPECT_EQ(ReadFile(OutputFolderPath("SITE/a.html")), "page");
  EXPECT_EQ(tree.Names("out"), "SITE");
}

TEST_F(OutputLocation, AMissingFolderIsMadeAndTheFileHandledOnceMoreFromItsOwnText) {
  AddFile("new/deeper/a.html", "//\tx\r\n", false);
  Optimize("new/deeper/a.html");
  EXPECT_EQ(ReadFile(DuplicatePath("new/deeper/a.html")), "// x\r\n");
  EXPECT_EQ(Rows(), (std::vector<LogRow>{{"site/new/deeper/a.html", "     0", " 0"}}));
  EXPECT_EQ(Main().Timer11.Mode(), Platform::TimerMode::Single);
}

// Once the page is cut, its text as read is let go while the output's
// folders stand; a missing folder keeps it for the file's second turn. A
// small text is kept, whatever its folders.
TEST_F(OutputLocation, TheTextAsReadIsKeptOnlyForASecondTurn) {
  AddFile("a.html", "page");
  AddFile("new/b.html", "page", false);
  const std::string large(1024 * 1024, 'p');
  struct Case {
    const char* relative;
    std::string text;
    bool letGo;
  };
  for (const Case& c : {Case{"a.html", large, true}, Case{"new/b.html", large, false}, Case{"a.html", "page", false}}) {
    SCOPED_TRACE(std::string(c.relative) + ", " + std::to_string(c.text.size()) + " bytes");
    OptimizeModule::PageCall call{
        .sourceFile = Platform::FolderItem::FromPath(WebPath(c.relative)), .fileText = c.text, .subPath = c.relative};
    call.sourcePath = WebPath(c.relative);
    OptimizeModule::LetGoOfTextAsRead(call);
    EXPECT_EQ(call.fileTextLetGo, c.letGo);
    EXPECT_EQ(call.fileText.size(), c.letGo ? 0 : c.text.size());
  }
}

TEST_F(OutputLocation, AFolderThatStaysMissingGivesOneNotSavedRow) {
  AddFile("new/a.html", "page", false);
  Main().StopButtonPressed = true;
  Optimize("new/a.html");
  EXPECT_FALSE(tree.Item("out/site/new")->Exists());
  EXPECT_EQ(Rows(), (std::vector<LogRow>{{"site/new/a.html", "(not saved)", " 0"}}));
  EXPECT_FALSE(Main().SaveOptFileError);
}

}  // namespace
