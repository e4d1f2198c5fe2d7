// The main window's controls around a run or an operation on the duplicate
// web folder: while one is active the window takes no second one, nor a
// change of input, settings or Log pane.
#pragma once

namespace GlobalThings {

// The busy state: the input, run and pane controls disabled, nothing else
// changed (no caption, value or visibility, neither the Stop button nor the
// progress display). Needs the main window.
void DisableControls();

// The idle state: the input, run and pane controls enabled again as their
// current state allows, the progress bar empty, the progress wheel hidden.
// The View button is left to the code that shows a Log. Needs the main
// window (Platform::NilObjectException without one).
void EnableControls();

}  // namespace GlobalThings
