// The message and file dialogs go through the responders, which tests
// script; without a responder the real dialogs appear.
#include "TemporaryTree.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/ui/Alert.h"
#include "platform/ui/FileDialogs.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace Platform;

namespace {

const Alert kThreeButtons = {.icon = DialogIcon::Caution,
                             .message = "Do you want to save your settings in Preferences?",
                             .explanation = "Your changes are lost otherwise.",
                             .actionButton = "Save",
                             .cancelButton = "Cancel",
                             .alternateButton = "Don't Save"};

}  // namespace

// Each pass presses one caption and checks that ShowAlert returns the role of that button. For
// example, "Don't Save" maps back to AlertButton::Alternate.
TEST(Alert, ThreeButtonAlertReportsTheButtonTheResponderPressed) {
  const std::pair<const char*, AlertButton> answers[] = {
      {"Save", AlertButton::Action}, {"Cancel", AlertButton::Cancel}, {"Don't Save", AlertButton::Alternate}};
  for (const auto& [caption, expected] : answers) {
    // A fresh responder is made on each pass, so Requests() holds only this pass's alert and its
    // size is exactly 1.
    ScopedDialogResponder responder;
    // The scripted answer is found by the alert's message, and the caption names the button to
    // press.
    responder.Answer(kThreeButtons.message, caption);
    EXPECT_EQ(ShowAlert(kThreeButtons), expected) << caption;
    // ASSERT rather than EXPECT stops the pass before Requests()[0] is read from an empty list.
    ASSERT_EQ(responder.Requests().size(), 1u);
    const DialogRequest& request = responder.Requests()[0];
    EXPECT_EQ(request.icon, DialogIcon::Caution);
    EXPECT_EQ(request.explanation, kThreeButtons.explanation);
    // The buttons are listed as alternate, cancel, action. So defaultButton 2 points at "Save" and
    // cancelButton 1 points at "Cancel".
    EXPECT_EQ(request.buttons, (std::vector<std::string>{"Don't Save", "Cancel", "Save"}));
    EXPECT_EQ(request.defaultButton, 2);
    EXPECT_EQ(request.cancelButton, 1);
  }
}

// The responder still catches the alert when no answer is scripted, and the alert falls back to
// its cancel role.
TEST(Alert, UnansweredAlertTakesItsCancelButtonElseItsActionButton) {
  ScopedDialogResponder responder;
  EXPECT_EQ(ShowAlert(kThreeButtons), AlertButton::Cancel);
  // This alert has no cancel button, so the fallback is the action role. Its request, the second
  // one recorded by this same responder, shows a lone "OK" and a cancelButton of -1.
  EXPECT_EQ(ShowAlert({.icon = DialogIcon::Stop, .message = "Error:  Not enough memory."}), AlertButton::Action);
  EXPECT_EQ(responder.Requests()[1].buttons, (std::vector<std::string>{"OK"}));
  EXPECT_EQ(responder.Requests()[1].cancelButton, -1);
}

TEST(MsgBox, CarriesItsTextAloneWithAnOKButton) {
  ScopedDialogResponder responder;
  // The "\r" line break is kept as it is in the message. The check below compares the whole text
  // byte for byte.
  MsgBox("An unexpected error occurred.\r(Please note that it could be necessary to click OK several times)");
  ASSERT_EQ(responder.Requests().size(), 1u);
  const DialogRequest& request = responder.Requests()[0];
  EXPECT_EQ(request.icon, DialogIcon::None);
  EXPECT_EQ(request.message,
            "An unexpected error occurred.\r(Please note that it could be necessary to click OK several times)");
  EXPECT_EQ(request.explanation, "");
  EXPECT_EQ(request.buttons, (std::vector<std::string>{"OK"}));
}

// Scripted answers are used up in the order the dialogs open.
TEST(FileDialogs, ScriptedAnswersInOrderThenCancel) {
  ScopedFileDialogResponder responder;
  // This is one answer, a list of two paths. It goes to the first dialog whole.
  responder.Answer({"/site/a.html", "/site/b.html"});
  const FileDialogRequest open = {.kind = FileDialogKind::OpenFile,
                                  .prompt = "Select a file to optimize:",
                                  .initialFolder = "/site/",
                                  .mimeTypes = {"text/html", "image/jpeg", "image/png"},
                                  .multipleSelection = true};
  EXPECT_EQ(ShowFileDialog(open), (std::vector<std::string>{"/site/a.html", "/site/b.html"}));
  // No answer is left for the second dialog, so it returns an empty list, as a cancel would.
  EXPECT_TRUE(ShowFileDialog({.kind = FileDialogKind::ChooseFolder}).empty());
  ASSERT_EQ(responder.Requests().size(), 2u);
  EXPECT_EQ(responder.Requests()[0].prompt, "Select a file to optimize:");
  EXPECT_EQ(responder.Requests()[1].kind, FileDialogKind::ChooseFolder);
}

namespace {

// Answers the real file dialog that is about to open, once it is up.
void AnswerRealDialog(const std::function<void(QFileDialog&)>& answer) {
  // This polls every 10 ms from the event loop. It must be armed before ShowFileDialog is called,
  // because the dialog has to be answered while it is up.
  QTimer::singleShot(10, [answer] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // If the dialog is not up yet, or the active modal widget is not a QFileDialog, the timer is
    // armed again. There is no limit on how many times it retries.
    if (dialog == nullptr) {
      AnswerRealDialog(answer);
    } else {
      answer(*dialog);
    }
  });
}

}  // namespace

// The real dialog, driven as a user would: it opens in the initial folder
// and hands back the chosen folder as a folder path.
TEST(FileDialogs, RealFolderDialogReturnsTheChosenFolderWithItsSlash) {
  // QTemporaryDir deletes the folder and its "site" subfolder when the test ends.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString site = folder.path() + "/site";
  ASSERT_TRUE(QDir().mkpath(site));
  QString shownFolder;
  QString shownTitle;
  AnswerRealDialog([&](QFileDialog& dialog) {
    shownFolder = dialog.directory().absolutePath();
    shownTitle = dialog.windowTitle();
    // QFileDialog::accept is protected, so it is called through the meta-object system as a slot.
    dialog.selectFile(site);
    QMetaObject::invokeMethod(&dialog, "accept");
  });
  const std::vector<std::string> chosen = ShowFileDialog({.kind = FileDialogKind::ChooseFolder,
                                                          .title = "Choose Web Folder",
                                                          .initialFolder = folder.path().toStdString()});
  EXPECT_EQ(shownFolder, folder.path());
  EXPECT_EQ(shownTitle, "Choose Web Folder");
  // The folder comes back with a trailing slash. For example, "/tmp/abc" gives "/tmp/abc/site/".
  EXPECT_EQ(chosen, (std::vector<std::string>{site.toStdString() + "/"}));
}

// A folder to start in that is not there (no Documents folder), or none,
// opens the real dialog in the home folder, never in the working folder.
TEST(FileDialogs, RealDialogStartsInTheHomeFolderWhenItsFolderIsMissing) {
  TestSupport::TemporaryTree tree;
  tree.MakeFolder("home");
  // HOME points at the tree's "home" folder for the rest of the test. That folder is where the
  // dialog is expected to fall back to.
  const TestSupport::ScopedEnvironment home{"HOME", tree.PathOf("home")};
  // There are two cases: a Documents path under home that was never created, and an empty string.
  for (const std::string& initialFolder : {tree.PathOf("home/Documents/"), std::string()}) {
    QString shownFolder;
    AnswerRealDialog([&](QFileDialog& dialog) {
      shownFolder = dialog.directory().absolutePath();
      // Rejecting the dialog makes ShowFileDialog return an empty list, which is checked below.
      dialog.reject();
    });
    EXPECT_TRUE(ShowFileDialog({.kind = FileDialogKind::ChooseFolder, .initialFolder = initialFolder}).empty());
    // Streaming initialFolder into the check labels a failure with the case that caused it.
    EXPECT_EQ(shownFolder.toStdString(), tree.PathOf("home")) << initialFolder;
  }
}
