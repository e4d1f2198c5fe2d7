// The captions of the main window's HideButton. The caption says which pane
// the Log area shows and what a press does; the button's handler decides by
// it alone, and runs, the History Log viewer and the duplicate web folder's
// operations set it when they change what the panes show.
#pragma once

#include "platform/ui/PushButton.h"

namespace LogPaneCaptions {

inline constexpr const char* kNoPane = "Hide/Show";
inline constexpr const char* kHideCurrentLog = "Hi&de Current Log";
inline constexpr const char* kShowCurrentLog = "S&how Current Log";
inline constexpr const char* kHideHistoryLog = "Hi&de History Log";
inline constexpr const char* kHideSyncLog = "Hi&de Sync Log";
inline constexpr const char* kHideRefreshLog = "Hi&de Refresh Log";

// Nothing to switch: "Hide/Show", disabled.
inline void ShowNoPane(Platform::PushButton& hideButton) {
  hideButton.SetCaption(kNoPane);
  hideButton.SetEnabled(false);
}

inline void ShowPane(Platform::PushButton& hideButton, const char* caption) {
  hideButton.SetCaption(caption);
  hideButton.SetEnabled(true);
}

}  // namespace LogPaneCaptions
