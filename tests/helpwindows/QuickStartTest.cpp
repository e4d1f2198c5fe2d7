/*
 * Tests the Quick Start help window and its Save... button. The fixture answers the save dialog
 * through files, records message boxes in messages and saves into a temporary tree, and SaveTo
 * primes the dialog answer before pushing the button. A save writes a space and a CR, then the
 * help text with CR line ends, and marks the file with the creator "ttxt" while the window stays
 * open. Cancelling writes nothing; each place that takes no file, and a write cut short by a file
 * size limit, gives one message and leaves the tree as it was. The window is single and its
 * controls follow its size.
 */
#include "helpwindows/QuickStart.h"

#include "OneHelpWindow.h"
#include "TemporaryTree.h"
#include "TestFiles.h"
#include "helpwindows/HelpTexts.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/ui/FileDialogs.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <string>

namespace {

// The one message every failed save must show.
const std::string kCannotCreate = "Could not create the text file.";

class QuickStartTest : public OneHelpWindow<QuickStart> {
 protected:
  // Presses "Save..." and answers the save dialog with `path` (empty: cancel).
  void SaveTo(const std::string& path) {
    // An empty list of chosen paths is how the dialog reports a cancel.
    files.Answer(path.empty() ? std::vector<std::string>{} : std::vector<std::string>{path});
    QuickStart::instance().PushButton2.Push();
  }

  Platform::ScopedFileDialogResponder files;
  Platform::ScopedDialogResponder messages;
  TestSupport::TemporaryTree tree;
};

TEST_F(QuickStartTest, SavesABlankLineThenTheTextWithCrLineEnds) {
  const std::string path = tree.PathOf("Quick Start");
  SaveTo(path);

  const std::string bytes = TestSupport::ReadFile(path);
  // The first 24 bytes are the space, a CR, the 21-character title and its CR; the last 26 are the
  // 16-character closing line and ten CRs.
  EXPECT_EQ(bytes.substr(0, 24), std::string("\x20\x0D") + "QUICK START QUILLMERE\x0D");
  EXPECT_EQ(bytes.substr(bytes.size() - 26), "Enjoy Quillmere!" + std::string(10, '\x0D'));
  // No LF anywhere, so every line end is a CR alone.
  EXPECT_EQ(bytes.find('\x0A'), std::string::npos);
  EXPECT_EQ(bytes, std::string(" \r") + HelpTexts::kQuickStart);
  EXPECT_EQ(tree.Item("Quick Start")->MacCreator(), "ttxt");
  EXPECT_TRUE(messages.Requests().empty());

  // One save dialog, for a plain-text file with the suggested name.
  ASSERT_EQ(files.Requests().size(), 1u);
  const Platform::FileDialogRequest& request = files.Requests().front();
  EXPECT_EQ(request.kind, Platform::FileDialogKind::SaveFile);
  EXPECT_EQ(request.suggestedName, "Quick Start");
  EXPECT_EQ(request.mimeTypes, std::vector<std::string>{"text/plain"});
  EXPECT_TRUE(QuickStart::exists());
}

TEST_F(QuickStartTest, ReplacesAnExistingFileWhole) {
  // The old file is far longer than the text, so any leftover tail would show; only notes.txt
  // remains afterwards, so nothing else is left beside it.
  tree.MakeFile("notes.txt", std::string(5000, 'x'));
  SaveTo(tree.PathOf("notes.txt"));
  EXPECT_EQ(tree.Contents("notes.txt"), std::string(" \r") + HelpTexts::kQuickStart);
  EXPECT_EQ(tree.Item("notes.txt")->MacCreator(), "ttxt");
  EXPECT_EQ(tree.Names(""), "notes.txt");
}

TEST_F(QuickStartTest, CancelledDialogWritesAndSaysNothing) {
  SaveTo("");
  EXPECT_EQ(tree.Names(""), "");
  EXPECT_TRUE(messages.Requests().empty());
}

// Places that take no file: the message, nothing changed, no creator code,
// and the window stays open.
TEST_F(QuickStartTest, PlaceThatTakesNoFileIsReportedAndLeftAsItWas) {
  tree.MakeFile("taken/inside.txt", "kept");
  tree.MakeFile("plain.txt", "kept");
  struct Case {
    const char* name;
    std::string path;
  };
  // The cases are a folder at the path, the same with a trailing slash, a missing parent folder, a
  // parent that is a file, and a 300-character name.
  const Case cases[] = {
      {"a folder stands at the place", tree.PathOf("taken")},
      {"a folder stands at the place, named as one", tree.PathOf("taken") + "/"},
      {"the folder is missing", tree.PathOf("missing/Quick Start")},
      {"the folder is a file", tree.PathOf("plain.txt/Quick Start")},
      {"the name is too long", tree.PathOf(std::string(300, 'q'))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own responder, so the single expected message is counted per case.
    Platform::ScopedDialogResponder shown;
    SaveTo(c.path);
    ASSERT_EQ(shown.Requests().size(), 1u);
    EXPECT_EQ(shown.Requests().front().message, kCannotCreate);
    // The tree is checked whole after each case: its names, contents and creators stay as they
    // were made.
    EXPECT_EQ(tree.Names(""), "plain.txt,taken");
    EXPECT_EQ(tree.Names("taken"), "inside.txt");
    EXPECT_EQ(tree.Contents("taken/inside.txt"), "kept");
    EXPECT_EQ(tree.Contents("plain.txt"), "kept");
    EXPECT_EQ(tree.Item("taken")->MacCreator(), "");
    EXPECT_EQ(tree.Item("plain.txt")->MacCreator(), "");
    EXPECT_TRUE(QuickStart::exists());
  }
}

// A disk that fills up half way through the text: the old file stays whole.
TEST_F(QuickStartTest, FailedWriteLeavesTheOldFileWithoutCreator) {
  tree.MakeFile("Quick Start", "the old text");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // With the limit lowered, writing past 512 bytes raises SIGXFSZ, which ends the process by
  // default; ignoring it makes the write fail with an error instead.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 512;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  SaveTo(tree.PathOf("Quick Start"));
  // Limit and handler are restored before any assertion, so a failed check cannot leave them in
  // force for later tests.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  ASSERT_EQ(messages.Requests().size(), 1u);
  EXPECT_EQ(messages.Requests().front().message, kCannotCreate);
  // The failed save leaves the old contents whole and gives no creator.
  EXPECT_EQ(tree.Contents("Quick Start"), "the old text");
  EXPECT_EQ(tree.Names(""), "Quick Start");
  EXPECT_EQ(tree.Item("Quick Start")->MacCreator(), "");
}

TEST_F(QuickStartTest, OneWindowOnlyAndAFreshOneAfterClose) {
  QuickStart& first = QuickStart::instance();
  first.Show();
  // The changed width must not survive Close: the window built afterwards opens hidden at 495 by
  // 370.
  first.SetWidth(700);
  QuickStart::instance().Show();
  EXPECT_EQ(&QuickStart::instance(), &first);
  EXPECT_EQ(LiveWindowsOfClass("QuickStart"), 1);

  // Close destroys the window; the deletion is then carried out so instance() builds a new one.
  first.PushButton1.Push();
  EXPECT_FALSE(QuickStart::exists());
  DeleteClosedWindows();
  QuickStart& next = QuickStart::instance();
  EXPECT_FALSE(next.Visible());
  EXPECT_EQ(next.Width(), 495);
  EXPECT_EQ(next.Height(), 370);
}

TEST_F(QuickStartTest, WindowAndControlsAsLaidOut) {
  QuickStart& window = QuickStart::instance();
  EXPECT_EQ(window.Title(), "Quick Start");
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(window.MinWidth(), 495);
  EXPECT_EQ(window.MinHeight(), 370);
  EXPECT_EQ(window.theText.Text(), HelpTexts::kQuickStart);
  EXPECT_TRUE(window.theText.ReadOnly());
  EXPECT_EQ(window.PushButton1.Caption(), "Close");
  // Close is the default button.
  EXPECT_TRUE(window.PushButton1.IsDefault());
  EXPECT_EQ(window.PushButton2.Caption(), "Save...");
}

TEST_F(QuickStartTest, ControlsFollowTheResizedWindow) {
  QuickStart& window = QuickStart::instance();
  window.Show();
  window.SetWidth(600);
  window.SetHeight(500);
  // At 600 by 500 the text has 20-pixel margins left, top and right. Both buttons sit 40 above the
  // window's bottom, Save 18 pixels left of Close (412 + 80 = 492, 510 - 492 = 18).
  EXPECT_EQ(window.theText.GetBounds(), (Platform::Bounds{20, 20, 560, 418}));
  EXPECT_EQ(window.PushButton1.GetBounds(), (Platform::Bounds{510, 460, 70, 20}));
  EXPECT_EQ(window.PushButton2.GetBounds(), (Platform::Bounds{412, 460, 80, 20}));
  window.SetWidth(495);
  window.SetHeight(370);
  // Back at 495 by 370 every bound shifts by the same 105 and 130: 560 - 455 = 105, 418 - 288 =
  // 130, 510 - 405 = 105, 460 - 330 = 130.
  EXPECT_EQ(window.theText.GetBounds(), (Platform::Bounds{20, 20, 455, 288}));
  EXPECT_EQ(window.PushButton1.GetBounds(), (Platform::Bounds{405, 330, 70, 20}));
}

}  // namespace
