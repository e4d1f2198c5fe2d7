// The whole program in process, as a user meets it on a restart: a
// preferences file names a copy of the corpus as the web folder and an
// empty Optimizer Output folder. The application's start-up opens the main
// window, whose duplicate web folder check makes the duplicate and the
// backup before the user works; the default button runs the entire web
// folder; the quit rewrites the preferences; a second start makes nothing
// new.
#include "../run/WholeRunFixture.h"
#include "CorpusFiles.h"
#include "TestFiles.h"
#include "app/App.h"
#include "duplicate/DupWebFolderThread.h"

#include <QTest>

#include <string>

namespace fs = std::filesystem;
using WholeRunFixture::IsVisiblePath;
using WholeRunFixture::ReadBytes;
using WholeRunFixture::Snapshot;

namespace {

class WholeProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    QUILLMERE_SKIP_WITHOUT_CORPUS();
    fs::create_directories(Home() / "sites");
    fs::copy(TestSupport::CorpusFolder(), WebFolder(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::create_directories(Home() / "Optimizer Output");
    fs::create_directories(Home() / "config");
    tree.MakeFolder("runtime");
    tree.MakeFile("home/config/Quillmere Preferences",
                  TestSupport::CRLines("This file has been created by Quillmere from Velmorra Software.\n \n"
                                       "[General Preferences]\n"
                                       "Current Web Folder Path=" +
                                       WebFolder().string() + "/\nOptimizer Output Path=" + Output().string() +
                                       "/\nCurrent Web Folder Name=web-folder\nOptimizeWebFolder=Web Folder: \n"
                                       "Entire &Web Folder=true\n\n"));
  }

  void TearDown() override { Stop(); }

  // The start-up steps of the program (main.cpp) and the application's Open,
  // after which the main window opens.
  void Start() {
    GlobalThings::isQuitting = false;
    app = std::make_unique<App>();
    app->AddMenuHandlers();
    PrefsWindow::ConnectLink();
    DupWebFolderThread::InstallStarter();
    main = &MainWindow::built();
    app->Event_Open();
    main->Open();
  }

  // The Quit command as the main window's close handler takes it.
  void Quit() {
    app->_FileQuit_Action();
    ASSERT_TRUE(main->Close());
    Stop();
  }

  void Stop() {
    if (MainWindow::exists()) delete &MainWindow::built();
    if (PrefsWindow::exists()) delete &PrefsWindow::built();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.reset();
    main = nullptr;
  }

  fs::path Home() const { return tree.PathOf("home"); }
  fs::path WebFolder() const { return Home() / "sites" / "web-folder"; }
  fs::path Output() const { return Home() / "Optimizer Output"; }
  std::string PrefsFile() const { return ReadBytes(Home() / "config" / "Quillmere Preferences"); }

  TestSupport::TemporaryTree tree;
  TestSupport::ScopedEnvironment home{"HOME", tree.PathOf("home")};
  TestSupport::ScopedEnvironment config{"XDG_CONFIG_HOME", tree.PathOf("home/config")};
  TestSupport::ScopedEnvironment data{"XDG_DATA_HOME", tree.PathOf("home/data")};
  TestSupport::ScopedEnvironment runtime{"XDG_RUNTIME_DIR", tree.PathOf("runtime")};
  Platform::ScopedDialogResponder dialogs;
  Platform::ScopedFileDialogResponder fileDialogs;
  std::unique_ptr<App> app;
  MainWindow* main = nullptr;
};

TEST_F(WholeProgram, StartsOverTheDuplicateRunsTheWebFolderAndRestartsWithoutMakingItAgain) {
  const auto webFolderBefore = Snapshot(WebFolder());

  Start();
  EXPECT_TRUE(main->hasOpened);
  EXPECT_TRUE(GlobalThings::dupReady);
  EXPECT_TRUE(main->Visible());
  EXPECT_FALSE(main->Worker.Busy());
  EXPECT_EQ(main->OptimizeWebFolder.Text(), "Web Folder: web-folder");
  EXPECT_EQ(main->OutputPathString.Text(), Output().string() + "/");
  EXPECT_FALSE(main->StopProcessButton.Enabled());
  EXPECT_TRUE(main->SelectWebFolder.Value());
  EXPECT_TRUE(fs::is_directory(Output() / "web-folder"));
  EXPECT_TRUE(fs::is_directory(Home() / "config" / "Quillmere Backup" / "web-folder"));

  // Return, wherever the window's focus is once it is up, presses the
  // default button, which starts the entire web folder.
  EXPECT_EQ(main->SelectButton.Caption(), "&Start");
  QWidget* focused = main->QtWindow()->focusWidget();
  QTest::keyClick(focused != nullptr ? focused : main->QtWindow(), Qt::Key_Return);
  main->Worker.WaitUntilFree();
  while (main->Timer8.Mode() != Platform::TimerMode::Off) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(Snapshot(WebFolder()), webFolderBefore);
  EXPECT_GT(main->LogList.ListCount(), 5);
  for (const auto& entry : fs::recursive_directory_iterator(WebFolder())) {
    const std::string relative = fs::relative(entry.path(), WebFolder()).string();
    if (entry.is_regular_file() && !entry.is_symlink() && IsVisiblePath(relative)) {
      EXPECT_TRUE(fs::exists(Output() / "web-folder" / relative)) << relative;
    }
  }

  Quit();
  const std::string written = PrefsFile();
  EXPECT_NE(written.find("Current Web Folder Path=" + WebFolder().string() + "/\r"), std::string::npos);
  EXPECT_NE(written.find("WindowWidth=635\r"), std::string::npos);
  EXPECT_NE(written.find("Entire &Web Folder=true\r"), std::string::npos);

  const auto outputBefore = Snapshot(Output());
  const std::size_t asked = dialogs.Requests().size();
  Start();
  EXPECT_TRUE(main->hasOpened);
  EXPECT_EQ(Snapshot(Output()), outputBefore);
  EXPECT_EQ(Snapshot(WebFolder()), webFolderBefore);
  EXPECT_EQ(dialogs.Requests().size(), asked);
}

}  // namespace
