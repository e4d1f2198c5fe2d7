// What the HTML viewer and the image viewer share: the Close sequence,
// which hides the window, keeps its place and empties the viewer with the
// blank page shipped beside the program; the path field and its label;
// and the quit that their Help questions offer. Each window passes what
// differs (the geometry it keeps, its note, its failure text).
#pragma once

#include "platform/files/FolderItem.h"
#include "platform/ui/EditField.h"
#include "platform/ui/HTMLViewer.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/Window.h"

#include <functional>
#include <string>

namespace ViewerCommon {

// The empty white page "qm_temp.html" in the program's folder, found by
// its absolute path, never in the working folder; null when no item can
// be made there. The item may not exist.
Platform::FolderItemPtr BlankPage();

struct CloseSequence {
  std::function<void()> storeGeometry;
  // Shown once per window instance when the blank page is missing.
  std::string missingBlankPageNote;
  // The plain message box for any failure inside the sequence.
  std::string failureText;
};

// Stores the geometry, hides the window and loads the blank page into
// `viewer`, so that the next file opens without first showing the last
// one. Without the blank page the viewer keeps its file and the note is
// shown once (`noteShown`).
void RunCloseSequence(Platform::Window& window, Platform::HTMLViewer& viewer, bool& noteShown,
                      const CloseSequence& sequence);

// The viewers have no close box: a close that the window manager asks for
// runs `closeSequence` (hiding the window) instead of closing it. Closes
// from the program itself, and the quit, still close the window.
void RunOnCloseRequests(Platform::Window& window, std::function<void()> closeSequence);

// The path field's text sizes and its arrow pointer, and the "File:" label's.
void BindPathField(Platform::EditField& pathField, Platform::StaticText& label);

// The Help questions' "Quit": marks the program as quitting and asks the
// application to quit; the windows' close handlers decide as for any quit.
void Quit();

}  // namespace ViewerCommon
