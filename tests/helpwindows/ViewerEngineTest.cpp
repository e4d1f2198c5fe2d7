// The viewers with the real browser engine: a corpus page of the fixture
// site shows, and Close empties the viewer with the blank page that the
// build put beside the program; a blank page that replaces a load still running
// is no error to tell.
#include "CorpusFiles.h"

#include "core/GlobalThings.h"
#include "helpwindows/BrowserWindow.h"
#include "helpwindows/ImageWindow.h"
#include "platform/files/SpecialFolder.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/webview/BrowserEngine.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTest>

#include <filesystem>
#include <string>

using namespace Platform;

#ifdef QUILLMERE_SANITIZE
// As in the engine's own test: the engine's code frees some objects with
// another size than it made them with.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
#endif

namespace {

FolderItemPtr ItemAt(const std::string& path) {
  return FolderItem::FromPath(std::filesystem::path(path).lexically_normal());
}

FolderItemPtr CorpusPage() {
  return ItemAt(TestSupport::FixtureSite() + "/html/tables/assessment-finished/planets-data.html");
}

class ViewerEngineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { UseBrowserEngineForHTMLViewers(); }
  void SetUp() override { GlobalThings::brk.assign(1, '\r'); }
  void TearDown() override {
    if (BrowserWindow::exists()) delete &BrowserWindow::built();
    if (ImageWindow::exists()) delete &ImageWindow::built();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Records the pages the viewer finished and the errors it raised.
  void Watch(HTMLViewer& viewer) {
    viewer.DocumentComplete = [this](const std::string& url) { completed.push_back(url); };
    const auto error = viewer.Error;
    viewer.Error = [this, error](int number, const std::string& text) {
      errors.push_back(text);
      error(number, text);
    };
  }
  bool WaitUntilComplete(const std::string& url) {
    return QTest::qWaitFor([&] { return !errors.empty() || (!completed.empty() && completed.back() == url); }, 60000);
  }

  // The blank page the build copied beside the program.
  SpecialFolder::ScopedApplicationFolder besideTheProgram{
      std::filesystem::path(QUILLMERE_PROGRAM).parent_path().string()};
  ScopedDialogResponder dialogs;
  std::vector<std::string> completed;
  std::vector<std::string> errors;
};

}  // namespace

TEST_F(ViewerEngineTest, ShowsACorpusPageAndClosesToTheBlankPage) {
  const FolderItemPtr page = CorpusPage();
  const FolderItemPtr blankPage = ItemAt(std::filesystem::path(QUILLMERE_PROGRAM).parent_path() / "qm_temp.html");
  ASSERT_NE(page, nullptr);
  ASSERT_NE(blankPage, nullptr);
  ASSERT_TRUE(blankPage->Exists()) << "the build puts the blank page beside the program";

  BrowserWindow& window = BrowserWindow::instance();
  Watch(window.PageViewer);
  window.Show();
  window.PageViewer.LoadPage(page);
  ASSERT_TRUE(WaitUntilComplete(FileURL(page->NativePath())));
  window.PushButton1.Push();
  EXPECT_FALSE(window.Visible());
  EXPECT_TRUE(WaitUntilComplete(FileURL(blankPage->NativePath())));
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(ViewerEngineTest, TheBlankPageReplacingALoadStillRunningIsNoError) {
  BrowserWindow& window = BrowserWindow::instance();
  Watch(window.PageViewer);
  window.Show();
  const FolderItemPtr blankPage = ItemAt(std::filesystem::path(QUILLMERE_PROGRAM).parent_path() / "qm_temp.html");
  for (int round = 0; round < 3; ++round) {
    window.PageViewer.LoadPage(CorpusPage());
    window.PushButton1.Push();
    window.Show();
  }
  EXPECT_TRUE(WaitUntilComplete(FileURL(blankPage->NativePath())));
  QTest::qWait(500);
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_TRUE(dialogs.Requests().empty());
}
