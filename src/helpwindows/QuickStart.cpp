/*
 * Builds the Quick Start window and handles its two buttons. Close destroys the window. Save...
 * converts the field's CR line ends to GlobalThings::brk and asks for a place to save. It then
 * writes a single space, a line break and the text in one atomic write. Only after that write
 * succeeds does it tag the file with a text creator code.
 */
#include "helpwindows/QuickStart.h"

#include "core/GlobalThings.h"
#include "helpwindows/HelpTexts.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FolderItem.h"
#include "platform/text/Strings.h"
#include "platform/ui/Alert.h"
#include "platform/ui/FileDialogs.h"

#include <string>
#include <vector>

namespace {

using Platform::ControlKind;
using Platform::LockBottom;
using Platform::LockLeft;
using Platform::LockRight;
using Platform::LockTop;

// Default placement, whereas the Manual and Questions & Answers windows centre on the main screen.
const Platform::WindowSettings kQuickStartSettings = {
    .className = "QuickStart",
    .title = "Quick Start",
    .kind = Platform::WindowKind::Document,
    .width = 495,
    .height = 370,
    .minWidth = 495,
    .minHeight = 370,
    .maxWidth = 32000,
    .maxHeight = 32000,
    .placement = Platform::Placement::Default,
};

// The text field has no styled flag, so the text is plain and its Text() carries no styling into
// the saved file.
const Platform::ControlSpec kQuickStartLayout[] = {
    {.kind = ControlKind::EditField,
     .name = "theText",
     .caption = HelpTexts::kQuickStart,
     .bounds = {20, 20, 455, 288},
     .anchors = LockLeft | LockTop | LockRight | LockBottom,
     .text = {.size = 12, .color = Platform::Color{0, 0, 0}},
     .edit = {.multiLine = true, .readOnly = true, .verticalScrollBar = true},
     .backColor = Platform::Color{255, 255, 255}},
    {.kind = ControlKind::PushButton,
     .name = "PushButton1",
     .caption = "Close",
     .bounds = {405, 330, 70, 20},
     .anchors = LockRight | LockBottom,
     .defaultButton = true},
    {.kind = ControlKind::PushButton,
     .name = "PushButton2",
     .caption = "Save...",
     .bounds = {307, 330, 80, 20},
     .anchors = LockRight | LockBottom},
};

// This creator code is set only after the write has succeeded.
const char* const kMacCreatorOfText = "ttxt";

}  // namespace

QuickStart::QuickStart() : SingleWindow(kQuickStartSettings, kQuickStartLayout) {
  // The handlers can use the control members here because default member initialisers run before
  // the constructor body.
  PushButton1.Action = [this] { PushButton1_Action(); };
  PushButton2.Action = [this] { PushButton2_Action(); };
}

void QuickStart::PushButton1_Action() { Close(); }

// The file is written whole or not at all: a place that takes no file, a
// full disk or a failed close leaves an existing file as it was, is
// reported, and gets no creator code.
void QuickStart::PushButton2_Action() {
  // The line ends are converted before the dialog opens; for example, "A\rB" becomes "A", then
  // brk, then "B".
  const std::string text = Platform::ReplaceAllB(theText.Text(), "\r", GlobalThings::brk);
  const std::vector<std::string> chosen = Platform::ShowFileDialog(
      {.kind = Platform::FileDialogKind::SaveFile, .suggestedName = "Quick Start", .mimeTypes = {"text/plain"}});
  // A cancelled dialog returns an empty list, and nothing is written.
  if (chosen.empty()) return;
  // Only the first chosen path is used.
  const std::string& path = chosen.front();
  // A nonzero result is treated as failure.
  if (Platform::WriteFileAtomically(path, " " + GlobalThings::brk + text) != 0) {
    Platform::MsgBox("Could not create the text file.");
    return;
  }
  // When FromPath yields null, the file stays saved and the creator code is skipped without a
  // message.
  if (const Platform::FolderItemPtr file = Platform::FolderItem::FromPath(path)) file->SetMacCreator(kMacCreatorOfText);
}
