// The Quit command and settings changed in the shown Preferences window:
// asked about only when a captured control differs from the snapshot.
#include "AppFixture.h"

#include "platform/runtime/ScopedDialogResponder.h"

#include <QTest>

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

}  // namespace
