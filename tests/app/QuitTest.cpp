// The Quit command and settings changed in the shown Preferences window:
// asked about only when a captured control differs from the snapshot. Only
// the program's own quit paths end it: closing its last window on screen
// does not.
#include "AppFixture.h"

#include "core/DialogIcons.h"
#include "core/MessageModule.h"
#include "platform/runtime/ScopedDialogResponder.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <string>

namespace {

constexpr const char* kSaveQuestion = "Do you want to save your settings in Preferences?";

class QuitTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    prefs = &PrefsWindow::built();
    prefs->Open();
    // As the Preferences button shows it.
    prefs->ActivatePrefs();
    prefs->Show();
  }

  int Questions() const { return static_cast<int>(dialogs.Requests().size()); }

  Platform::ScopedDialogResponder dialogs;
  PrefsWindow* prefs = nullptr;
};

TEST_F(QuitTest, NothingIsAskedForAHiddenOrUnchangedWindowOrChangedLists) {
  prefs->ExcludedItems.AddRow("old");
  prefs->FileExtensions.RemoveRow(20);
  EXPECT_FALSE(app->_FileQuit_Action());
  EXPECT_EQ(Questions(), 0);
  EXPECT_FALSE(prefs->Visible());
  EXPECT_TRUE(GlobalThings::isQuitting);

  prefs->RemoveReturns.SetValue(false);
  EXPECT_FALSE(app->_FileQuit_Action());
  EXPECT_EQ(Questions(), 0) << "hidden";
}

TEST_F(QuitTest, TheSliderAloneAsksAndDontSaveGivesTheChangeUp) {
  // Two pages up, as the user moves it; the quality field follows.
  for (int page = 0; page < 2; ++page) QTest::keyClick(prefs->JPEGquality.QtWidget(), Qt::Key_PageUp);
  ASSERT_EQ(prefs->JPEGquality.Value(), 90);
  ASSERT_EQ(prefs->QualityValue.Text(), "90");
  dialogs.Answer(kSaveQuestion, "Don't Save");
  app->_FileQuit_Action();
  ASSERT_EQ(Questions(), 1);
  EXPECT_EQ(dialogs.Requests()[0].message, kSaveQuestion);
  EXPECT_EQ(prefs->JPEGquality.Value(), 70);
  EXPECT_EQ(store.readItem("JPEG Image Quality Index", "JPEGquality"), "");
}

TEST_F(QuitTest, SaveKeepsTheChangeInTheStore) {
  prefs->RemoveReturns.SetValue(false);
  prefs->FontSize12.SetValue(true);
  dialogs.Answer(kSaveQuestion, "Save");
  app->_FileQuit_Action();
  EXPECT_EQ(Questions(), 1);
  EXPECT_FALSE(prefs->RemoveReturns.Value());
  EXPECT_EQ(store.readItem("Font Size of Main Window Logs", "12 Point"), "true");
  EXPECT_FALSE(prefs->Visible());
}

// Presses Return in each message box as it shows, as the user closes it.
class MessageCloser {
 public:
  MessageCloser() {
    QObject::connect(&watcher_, &QTimer::timeout, [this] {
      QWidget* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      QTest::keyClick(box, Qt::Key_Return);
      ++closed_;
    });
    watcher_.start(0);
  }
  int Closed() const { return closed_; }

 private:
  QTimer watcher_;
  int closed_ = 0;
};

using ProgramStillRunning = AppFixture;

// The main window hidden at the user's request, with its note, and a
// message after it, both real boxes. Were the program to end when its last
// window on screen closes, the event loop would return before the test
// ends it.
TEST_F(ProgramStillRunning, AfterAMessageClosedWhileTheMainWindowIsHidden) {
  constexpr int kEndedByTheTest = 7;
  MessageCloser closer;
  QObject context;
  QTimer::singleShot(0, &context, [&] {
    MainWindow::built().ShowAndMarkShown();
    app->_FileCloseMainWindow_Action();
    EXPECT_FALSE(MainWindow::built().Visible());
    MessageModule::Message("Checked.", "", "", DialogIcons::kNoteIcon);
    // Later than anything the closed boxes left to the event loop.
    QTimer::singleShot(100, &context, [] { QCoreApplication::exit(kEndedByTheTest); });
  });
  EXPECT_EQ(app->Run({}), kEndedByTheTest);
  EXPECT_EQ(closer.Closed(), 2);
}

}  // namespace
