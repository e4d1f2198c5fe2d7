// The main window's settings and its layout table: every control the
// window creates, in creation order (which is also the stacking order:
// later rows lie above earlier ones). Other modules reach these controls
// by name at the moment of use, so the names are part of the program's
// interface and must not change.
#pragma once

#include "platform/ui/ControlSpec.h"
#include "platform/ui/Window.h"

#include <span>

namespace MainWindowLayout {

// The class name by which modules that may not include the window's header
// reach it: Platform::ControlOf<Platform::StaticText>("MainWindow", "CurrentProcessString").
inline constexpr const char* kClassName = "MainWindow";

// The drop spot's idle text, which the window writes back whenever it
// returns to waiting for input.
inline constexpr const char* kDropSpotHint =
    "Select a file, a folder or the entire web folder. Or drag your stuff to this DROP SPOT.";

// The drop spot's text while the Log list shows rows that can be viewed.
inline constexpr const char* kViewHint = "Select the line in the Log that refers to the file you want to view.";

// The help tags that the layout gives and the help-tag switch gives back.
inline constexpr const char* kSubfoldersTag = "Optimize files also in subfolders of a selected folder.";
inline constexpr const char* kSinceButtonTag =
    "Select a date for handling only files which have been changed since that date. The default date is yesterday.";

// The Smart Handling controls' help tag while the file input is chosen.
inline constexpr const char* kSmartHandlingFileTag =
    "Currently disabled because Smart Handling does not make sense when you select a file.";

const Platform::WindowSettings& Settings();
std::span<const Platform::ControlSpec> Controls();

}  // namespace MainWindowLayout
