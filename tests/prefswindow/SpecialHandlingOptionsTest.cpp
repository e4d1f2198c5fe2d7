// The Special Handling switches keep their globals in step with the boxes;
// unchecking the hidden-files box by hand asks first, and "No" keeps it.
#include "PrefsWindowFixture.h"

#include "platform/runtime/ScopedDialogResponder.h"

namespace {

// The exact text of the question asked before hidden files are allowed.
constexpr const char* kQuestion = "Are you sure you want to do this?";

// Every test here records its dialogs, so a test can check that no question was asked.
class SpecialHandlingOptions : public PrefsWindowFixture {
 protected:
  Platform::ScopedDialogResponder dialogs;
};

// Each case answers the question with its own responder. "No" checks the box again and leaves
// CopyHiddenFiles false. "Yes" keeps the box unchecked and sets CopyHiddenFiles. The question uses
// the caution icon and has no explanation.
TEST_F(SpecialHandlingOptions, UncheckingHiddenFilesByHandAsksAndNoChecksItAgain) {
  struct Case {
    const char* answer;
    bool boxAfter;
    bool copyHiddenAfter;
  };
  const Case cases[] = {{"No", true, false}, {"Yes", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Platform::ScopedDialogResponder answers;
    answers.Answer(kQuestion, c.answer);
    PrefsWindow& prefs = PrefsWindow::instance();
    prefs.Show();
    prefs.NotCopyInvisibleFiles.SetValue(false);
    ASSERT_EQ(answers.Requests().size(), 1u);
    EXPECT_EQ(answers.Requests()[0].icon, Platform::DialogIcon::Caution);
    EXPECT_EQ(answers.Requests()[0].explanation, "");
    EXPECT_EQ(prefs.NotCopyInvisibleFiles.Value(), c.boxAfter);
    EXPECT_EQ(GlobalThings::CopyHiddenFiles, c.copyHiddenAfter);
    // Rebuilds the fixture so the next answer starts from a fresh window and fresh globals.
    TearDown();
    SetUp();
  }
}

// While the window is hidden, or while Cancel is restoring values, unchecking the box only updates
// CopyHiddenFiles, which is always the inverse of the box.
TEST_F(SpecialHandlingOptions, CancelOrAHiddenWindowUnchecksWithoutAQuestion) {
  PrefsWindow& prefs = PrefsWindow::instance();
  prefs.NotCopyInvisibleFiles.SetValue(false);
  EXPECT_TRUE(GlobalThings::CopyHiddenFiles) << "hidden window";
  prefs.NotCopyInvisibleFiles.SetValue(true);
  EXPECT_FALSE(GlobalThings::CopyHiddenFiles);

  prefs.Show();
  prefs.CancelButtonPressed = true;
  prefs.NotCopyInvisibleFiles.SetValue(false);
  EXPECT_TRUE(GlobalThings::CopyHiddenFiles) << "Cancel restoring";
  EXPECT_TRUE(dialogs.Requests().empty());
}

// This box never asks a question. Its global copies the box's value in both directions.
TEST_F(SpecialHandlingOptions, TheSpecialFilesGlobalFollowsItsBoxBothWays) {
  PrefsWindow& prefs = PrefsWindow::instance();
  prefs.Show();
  prefs.NotOptimizeSpecialFiles.SetValue(false);
  EXPECT_FALSE(GlobalThings::notOptimize_Files);
  prefs.NotOptimizeSpecialFiles.SetValue(true);
  EXPECT_TRUE(GlobalThings::notOptimize_Files);
  EXPECT_TRUE(dialogs.Requests().empty());
}

// Without a stored value the box is checked. The older Blocking Hidden Files section is read only
// when the Special Handling section lacks the key. Case is ignored in "FaLsE". A non-boolean such
// as "1" falls back to the default.
TEST_F(SpecialHandlingOptions, StoredValuesSetTheBoxesAndTheirGlobals) {
  struct Case {
    const char* name;
    const char* prefs;
    bool notCopyInvisible;
  };
  const Case cases[] = {
      {"nothing stored", "", true},
      {"only the older section", " \n[Blocking Hidden Files]\nDo not copy and/or handle hidden files=false\n", false},
      {"the current section wins",
       " \n[Special Handling]\nDo not copy and/or handle hidden files=true\n"
       " \n[Blocking Hidden Files]\nDo not copy and/or handle hidden files=false\n",
       true},
      {"letter case ignored", " \n[Special Handling]\nDo not copy and/or handle hidden files=FaLsE\n", false},
      {"no boolean", " \n[Special Handling]\nDo not copy and/or handle hidden files=1\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store(c.prefs);
    PrefsWindow& prefs = PrefsWindow::instance();
    EXPECT_EQ(prefs.NotCopyInvisibleFiles.Value(), c.notCopyInvisible);
    EXPECT_EQ(GlobalThings::CopyHiddenFiles, !c.notCopyInvisible);
    EXPECT_TRUE(dialogs.Requests().empty());
    TearDown();
    SetUp();
  }
}

}  // namespace
