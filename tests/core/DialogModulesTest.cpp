// The notice and the question: their captions, the three-button form and
// how GlobalThings::ExtraCancelButton comes out of a question.
#include "core/ConfirmModule.h"
#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "platform/runtime/ScopedDialogResponder.h"

#include <gtest/gtest.h>

using Platform::DialogIcon;
using Platform::DialogRequest;
using Platform::ScopedDialogResponder;
using Strings = std::vector<std::string>;

namespace {

// The same text is the message passed to Confirm and the key the responder answers by, so the
// scripted press reaches the dialog shown.
const char* const kQuestion = "Do you really want to clear the History Log?";

class Dialogs : public ::testing::Test {
 protected:
  // The flag is global and several tests set it; resetting it here keeps a three-button question
  // from leaking into the next test.
  void TearDown() override { GlobalThings::ExtraCancelButton = false; }
};

}  // namespace

TEST_F(Dialogs, ConfirmAnswersAndLeavesTheFlagByTheButtonPressed) {
  // One question per row: flagBefore is set before asking, pressed is the caption clicked, and
  // result and flagAfter are what Confirm returns and leaves in the flag.
  struct Row {
    const char* name;
    bool flagBefore;
    const char* pressed;
    bool result;
    bool flagAfter;
    Strings captions;  // left to right: third, Cancel, action
  };
  // In this table only pressing the third button clears the flag: the last row goes from true to
  // false, while Cancel and the action keep it true.
  const Row rows[] = {
      {"two buttons, action", false, "Clear", true, false, {"Save Log...", "Clear"}},
      {"two buttons, cancel", false, "Save Log...", false, false, {"Save Log...", "Clear"}},
      {"three buttons, action keeps the flag", true, "Clear", true, true, {"Save Log...", "Cancel", "Clear"}},
      {"three buttons, Cancel", true, "Cancel", false, true, {"Save Log...", "Cancel", "Clear"}},
      {"three buttons, third", true, "Save Log...", false, false, {"Save Log...", "Cancel", "Clear"}},
  };
  for (const Row& row : rows) {
    GlobalThings::ExtraCancelButton = row.flagBefore;
    // A responder per row starts with no recorded requests, so each row sees exactly one.
    ScopedDialogResponder responder;
    responder.Answer(kQuestion, row.pressed);
    // The last argument picks the icon; across these tests 0 gives Note, 1 Caution and 2 Stop.
    EXPECT_EQ(ConfirmModule::Confirm(kQuestion, "It cannot be undone.", "Clear", "Save Log...", 1), row.result)
        << row.name;
    EXPECT_EQ(GlobalThings::ExtraCancelButton, row.flagAfter) << row.name;
    ASSERT_EQ(responder.Requests().size(), 1u) << row.name;
    const DialogRequest& request = responder.Requests()[0];
    EXPECT_EQ(request.buttons, row.captions) << row.name;
    // The action caption is the default in both forms: index 1 of two buttons, index 2 of three.
    EXPECT_EQ(request.buttons[static_cast<size_t>(request.defaultButton)], "Clear") << row.name;
    EXPECT_EQ(request.icon, DialogIcon::Caution) << row.name;
    EXPECT_EQ(request.explanation, "It cannot be undone.") << row.name;
    EXPECT_TRUE(responder.Unanswered().empty()) << row.name;
  }
}

// Callers that make the default button the negative one pass reversed
// captions; the result still tells only whether the action button was
// pressed, and Escape presses the cancel caption's button.
TEST_F(Dialogs, ConfirmWithReversedCaptionsAnswersByButtonNotByMeaning) {
  // Here the action caption is "Cancel" and the cancel caption "Add File", so pressing Add File
  // returns false.
  ScopedDialogResponder responder;
  responder.Answer("The file is not a web file.", "Add File");
  EXPECT_FALSE(ConfirmModule::Confirm("The file is not a web file.", "", "Cancel", "Add File", 1));
  const DialogRequest& request = responder.Requests()[0];
  // The cancel caption's button comes first, at index 0, which Escape presses; the action caption
  // comes last and is the default.
  EXPECT_EQ(request.buttons, (Strings{"Add File", "Cancel"}));
  EXPECT_EQ(request.cancelButton, 0);
  EXPECT_EQ(request.defaultButton, 1);
}

TEST_F(Dialogs, EmptyCaptionsReadOKAndCancel) {
  ScopedDialogResponder responder;
  ConfirmModule::Confirm("Two buttons", "", "", "", 0);
  // Set between the calls, so only the second question gets the third button.
  GlobalThings::ExtraCancelButton = true;
  ConfirmModule::Confirm("Three buttons", "", "", "", 2);
  MessageModule::Message("A notice", "", "", 2);

  ASSERT_EQ(responder.Requests().size(), 3u);
  EXPECT_EQ(responder.Requests()[0].buttons, (Strings{"Cancel", "OK"}));
  EXPECT_EQ(responder.Requests()[0].icon, DialogIcon::Note);
  // No caller asks this; the third button still shows, captioned neutrally.
  EXPECT_EQ(responder.Requests()[1].buttons, (Strings{"Other", "Cancel", "OK"}));
  EXPECT_EQ(responder.Requests()[1].icon, DialogIcon::Stop);
  EXPECT_EQ(responder.Requests()[2].buttons, (Strings{"OK"}));
}

TEST_F(Dialogs, MessageHasOneButtonWhateverTheFlagHolds) {
  for (const bool flag : {false, true}) {
    GlobalThings::ExtraCancelButton = flag;
    ScopedDialogResponder responder;
    MessageModule::Message("Safari could not load the web page.", "Try again.", "Quit", 1);
    ASSERT_EQ(responder.Requests().size(), 1u);
    const DialogRequest& request = responder.Requests()[0];
    EXPECT_EQ(request.buttons, (Strings{"Quit"}));
    // -1 means no button answers Escape in the one-button notice.
    EXPECT_EQ(request.cancelButton, -1);
    EXPECT_EQ(request.icon, DialogIcon::Caution);
    EXPECT_EQ(request.message, "Safari could not load the web page.");
    EXPECT_EQ(request.explanation, "Try again.");
    // Message shows one button either way and leaves the flag as it was set.
    EXPECT_EQ(GlobalThings::ExtraCancelButton, flag);
  }
}
