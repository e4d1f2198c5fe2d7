// The window "New Version Available": the new version, its changes and its
// download link, and a button that opens the download page and quits so
// that the new version can replace the running one. The update check
// fills and shows it; closing it discards it, so the next check builds a
// fresh one.
#pragma once

#include "platform/ui/EditField.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/StaticText.h"

#include <string>

class VersionWindow : public Platform::SingleWindow<VersionWindow> {
 public:
  Platform::PushButton& DownloadVers = Find<Platform::PushButton>("DownloadVers");
  Platform::PushButton& CancelVers = Find<Platform::PushButton>("CancelVers");
  Platform::StaticText& StaticText1 = Find<Platform::StaticText>("StaticText1");
  Platform::StaticText& StaticText2 = Find<Platform::StaticText>("StaticText2");
  Platform::StaticText& VersionText = Find<Platform::StaticText>("VersionText");
  Platform::StaticText& StaticText3 = Find<Platform::StaticText>("StaticText3");
  Platform::EditField& ChangeField = Find<Platform::EditField>("ChangeField");
  Platform::StaticText& ErrorText = Find<Platform::StaticText>("ErrorText");

  // The download link, set only from a link that IsDownloadLink accepts.
  std::string NewLink;

  // Only an absolute http or https URL with a host is opened: the link
  // comes from an unauthenticated server.
  static bool IsDownloadLink(const std::string& link);

  // The help tag explains the button while it is disabled. Also called
  // where the button is disabled, since the pointer may rest on it then.
  void DownloadVers_MouseEnter();
  void DownloadVers_Action();
  void CancelVers_Action();

 private:
  friend class Platform::SingleWindow<VersionWindow>;
  VersionWindow();
};
