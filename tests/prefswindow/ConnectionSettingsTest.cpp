// "Cable/ADSL/VDSL/T1/T3" governs "Check for update of Quillmere"; turning
// either off by hand on the Miscellaneous tab draws a warning, a change
// made by the program does not.
#include "PrefsWindowFixture.h"

#include "platform/runtime/ScopedDialogResponder.h"

#include <string>
#include <vector>

namespace {

// The dialog text shown when the connection box is unchecked by hand.
constexpr const char* kConnectionWarning = "You unchecked this checkbox. Are you sure?";
// The "\r" breaks the question into two lines.
const std::string kUpdateQuestion =
    "It is highly recommended to keep updated, to be informed when a newer version is available.\rAre you sure you "
    "want to turn off this feature?";

class ConnectionSettings : public PrefsWindowFixture {
 protected:
  // Warnings are drawn only while the window is shown on tab 3, so the tests that expect them
  // start from here.
  PrefsWindow& ShownOnMiscellaneousTab() {
    PrefsWindow& prefs = PrefsWindow::instance();
    prefs.Show();
    prefs.TabPanel1.SetValue(3);
    return prefs;
  }
  // Counts the recorded dialogs whose message equals the given text exactly.
  int Asked(const std::string& message) const {
    int count = 0;
    for (const Platform::DialogRequest& request : dialogs.Requests()) count += request.message == message;
    return count;
  }
  Platform::ScopedDialogResponder dialogs;
};

TEST_F(ConnectionSettings, UncheckingTheConnectionOnItsTabWarnsOnceAndDisablesTheUpdateCheck) {
  PrefsWindow& prefs = ShownOnMiscellaneousTab();
  // The program unchecks and disables the update check by itself, which draws one warning about
  // the connection and no update question.
  prefs.directConnect.SetValue(false);
  EXPECT_FALSE(prefs.CheckUpdate.Value());
  EXPECT_FALSE(prefs.CheckUpdate.Enabled());
  ASSERT_EQ(dialogs.Requests().size(), 1u) << "no question about the update check";
  EXPECT_EQ(dialogs.Requests()[0].message, kConnectionWarning);
  EXPECT_EQ(dialogs.Requests()[0].explanation, "This is only correct if you got a dialup connection.");
  EXPECT_EQ(dialogs.Requests()[0].buttons, std::vector<std::string>{"Let me think..."});
  EXPECT_EQ(dialogs.Requests()[0].icon, Platform::DialogIcon::Caution);
}

TEST_F(ConnectionSettings, OnAnotherTabOrHiddenTheProgramsChangeWarnsNot) {
  PrefsWindow& prefs = PrefsWindow::instance();
  // The first uncheck happens while the window is hidden, and the next two on tab 1, so none of
  // them warns.
  prefs.directConnect.SetValue(false);
  prefs.Show();
  prefs.TabPanel1.SetValue(1);
  prefs.directConnect.SetValue(true);
  prefs.directConnect.SetValue(false);
  EXPECT_TRUE(dialogs.Requests().empty());
}

TEST_F(ConnectionSettings, CheckingTheConnectionAgainBringsTheUpdateCheckBackOnlyAsStored) {
  struct Case {
    const char* stored;
    bool checkUpdate;
  };
  // The stored key is read case-insensitively; an empty value counts as off.
  for (const Case& c : {Case{"true", true}, Case{"TRUE", true}, Case{"false", false}, Case{"", false}}) {
    SCOPED_TRACE(c.stored);
    Store(std::string(" \n[Starting Up]\nCheck for update of Quillmere=") + c.stored + "\n");
    PrefsWindow& prefs = PrefsWindow::instance();
    prefs.directConnect.SetValue(false);
    // Re-checking the connection always re-enables the update check, but sets its value from the
    // stored key.
    prefs.directConnect.SetValue(true);
    EXPECT_TRUE(prefs.CheckUpdate.Enabled());
    EXPECT_EQ(prefs.CheckUpdate.Value(), c.checkUpdate);
    // Rebuilding between cases makes each pass read its own stored text.
    TearDown();
    SetUp();
  }
}

TEST_F(ConnectionSettings, UncheckingTheUpdateCheckUnderThePointerAsksAndNoKeepsItOn) {
  for (const char* answer : {"No", "Yes"}) {
    SCOPED_TRACE(answer);
    // A fresh responder per pass, scripted with this pass's answer, records only this pass's
    // dialogs.
    Platform::ScopedDialogResponder answers;
    answers.Answer(kUpdateQuestion, answer);
    PrefsWindow& prefs = ShownOnMiscellaneousTab();
    // The question is asked only while the pointer is over the box.
    PointerEnters(prefs.CheckUpdate);
    prefs.CheckUpdate.SetValue(false);
    ASSERT_EQ(answers.Requests().size(), 1u) << "the re-check asks nothing";
    EXPECT_EQ(answers.Requests()[0].buttons, (std::vector<std::string>{"Yes", "No"}));
    // Answering "No" keeps the box checked. The program's re-check asks nothing, so only one
    // request is recorded.
    EXPECT_EQ(prefs.CheckUpdate.Value(), std::string(answer) == "No");
    TearDown();
    SetUp();
  }
}

TEST_F(ConnectionSettings, TheKeyboardCancelAndTheConnectionUncheckTheUpdateCheckWithoutAQuestion) {
  PrefsWindow& prefs = ShownOnMiscellaneousTab();
  // None of these unchecks asks the question: the pointer has not entered, or it has entered and
  // left again, or Cancel is restoring the value.
  prefs.CheckUpdate.SetValue(false);  // the pointer is elsewhere
  prefs.CheckUpdate.SetValue(true);
  PointerEnters(prefs.CheckUpdate);
  PointerLeaves(prefs.CheckUpdate);
  prefs.CheckUpdate.SetValue(false);
  prefs.CheckUpdate.SetValue(true);
  PointerEnters(prefs.CheckUpdate);
  prefs.CancelButtonPressed = true;  // Cancel restoring
  prefs.CheckUpdate.SetValue(false);
  EXPECT_EQ(Asked(kUpdateQuestion), 0);
  EXPECT_FALSE(prefs.CheckUpdate.Value());
}

TEST_F(ConnectionSettings, CancelRestoringTheConnectionOffOnItsTabShowsTheWarning) {
  PrefsWindow& prefs = ShownOnMiscellaneousTab();
  prefs.directConnect.SetValue(false);
  // The second warning comes from the Cancel restore, because the restored "off" is applied on the
  // visible Miscellaneous tab.
  prefs.directConnect.SetValue(true);
  prefs.CancelButtonPressed = true;
  prefs.directConnect.SetValue(false);
  // One warning comes from the uncheck by hand and one from the Cancel restore.
  EXPECT_EQ(Asked(kConnectionWarning), 2);
  EXPECT_FALSE(prefs.CheckUpdate.Enabled());
}

}  // namespace
