/*
 * Implements the helpers that both viewer windows share. The close sequence stores the window's
 * geometry before hiding it, then empties the viewer by loading the blank page. Any std::exception
 * raised in these steps ends in one message box showing the caller's failure text.
 */
#include "helpwindows/ViewerCommon.h"

#include "core/GlobalThings.h"
#include "core/MessageModule.h"
#include "platform/files/SpecialFolder.h"
#include "platform/runtime/Application.h"
#include "platform/system/MouseCursor.h"
#include "platform/ui/Alert.h"
#include "platform/ui/CloseRequests.h"

#include <exception>
#include <utility>

namespace ViewerCommon {
namespace {

const char* const kBlankPageName = "qm_temp.html";

}  // namespace

Platform::FolderItemPtr BlankPage() {
  const Platform::FolderItemPtr folder = Platform::SpecialFolder::ApplicationFolder();
  return folder != nullptr ? folder->Child(kBlankPageName) : nullptr;
}

void RunCloseSequence(Platform::Window& window, Platform::HTMLViewer& viewer, bool& noteShown,
                      const CloseSequence& sequence) {
  try {
    // The geometry is read while the window is still shown.
    sequence.storeGeometry();
    window.Hide();
    const Platform::FolderItemPtr blankPage = BlankPage();
    // When no item can be made for the blank page, the sequence ends here with no note.
    if (blankPage == nullptr) return;
    if (blankPage->Exists()) {
      viewer.LoadPage(blankPage);
    } else if (!noteShown) {
      MessageModule::Message(sequence.missingBlankPageNote, "This message is only shown once.", "OK", 0);
      noteShown = true;
    }
  } catch (const std::exception&) {
    Platform::MsgBox(sequence.failureText);
  }
}

void RunOnCloseRequests(Platform::Window& window, std::function<void()> closeSequence) {
  Platform::RunOnCloseRequests(window, std::move(closeSequence));
}

void BindPathField(Platform::EditField& pathField, Platform::StaticText& label) {
  // The lambdas capture the controls by reference, so they must not run after those controls are
  // gone.
  pathField.Open = [&pathField] { pathField.SetTextSize(11); };
  pathField.MouseEnter = [] { Platform::SetMouseCursor(Platform::MouseCursor::Arrow); };
  pathField.MouseExit = [] { Platform::SetMouseCursor(Platform::MouseCursor::Standard); };
  label.Open = [&label] { label.SetTextSize(13); };
}

void Quit() {
  // The flag is set before Quit, so close handlers that run during the quit already see it.
  GlobalThings::isQuitting = true;
  if (Platform::Application* application = Platform::Application::Instance()) application->Quit();
}

}  // namespace ViewerCommon
