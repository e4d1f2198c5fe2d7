#include "platform/system/ApplicationFinder.h"

#include <vector>

#include "platform/files/NameFolding.h"
#include "platform/system/InstalledApplications.h"

namespace Platform {
namespace {

struct ApplicationStandIn {
  std::string creator;
  std::string fileName;
  // Desktop file IDs and program names, in the order they are tried.
  std::vector<std::string> desktopEntries;
  std::vector<std::string> programs;
};

// The browsers and editors the program offers as creators of its pages.
// Safari stands for GNOME Web (the same engine); Internet Explorer for its
// successor Edge; Google Chrome also for Chromium, its open source build;
// BBEdit for the HTML editors Bluefish and Geany; TextWrangler for the
// plain text editors of the desktops.
const std::vector<ApplicationStandIn>& StandIns() {
  static const std::vector<ApplicationStandIn> standIns = {
      {"sfri", "Safari.app", {"org.gnome.Epiphany.desktop", "epiphany.desktop"}, {"epiphany-browser", "epiphany"}},
      {"MOZB",
       "Firefox.app",
       {"firefox.desktop", "firefox-esr.desktop", "org.mozilla.firefox.desktop"},
       {"firefox", "firefox-esr"}},
      {"rimZ",
       "Google Chrome.app",
       {"google-chrome.desktop", "com.google.Chrome.desktop", "chromium.desktop", "org.chromium.Chromium.desktop",
        "chromium-browser.desktop"},
       {"google-chrome", "google-chrome-stable", "chromium", "chromium-browser"}},
      {"MSIE",
       "Internet Explorer.app",
       {"microsoft-edge.desktop", "com.microsoft.Edge.desktop"},
       {"microsoft-edge", "microsoft-edge-stable"}},
      {"OPRA", "Opera.app", {"opera.desktop", "com.opera.Opera.desktop"}, {"opera"}},
      {"MOZZ", "SeaMonkey.app", {"seamonkey.desktop", "org.mozilla.seamonkey.desktop"}, {"seamonkey"}},
      {"R*ch", "BBEdit.app", {"bluefish.desktop", "org.geany.geany.desktop", "geany.desktop"}, {"bluefish", "geany"}},
      {"!Rch",
       "TextWrangler.app",
       {"org.gnome.TextEditor.desktop", "org.gnome.gedit.desktop", "gedit.desktop", "org.kde.kate.desktop"},
       {"gnome-text-editor", "gedit", "kate"}},
  };
  return standIns;
}

bool Matches(const ApplicationStandIn& standIn, const std::string& creator, const std::string& name) {
  return (creator.empty() || creator == standIn.creator) &&
         (name.empty() || NamesMatchIgnoringCase(name, standIn.fileName));
}

FolderItemPtr InstalledStandIn(const ApplicationStandIn& standIn) {
  for (const std::string& id : standIn.desktopEntries)
    if (FolderItemPtr entry = InstalledDesktopEntry(id)) return entry;
  for (const std::string& program : standIn.programs)
    if (FolderItemPtr found = ProgramOnPath(program)) return found;
  return nullptr;
}

}  // namespace

FolderItemPtr LaunchServicesFindApplicationForInfoMBS(const std::string& creator, const std::string& bundleID,
                                                      const std::string& name) {
  if (!bundleID.empty() || (creator.empty() && name.empty())) return nullptr;
  for (const ApplicationStandIn& standIn : StandIns()) {
    if (!Matches(standIn, creator, name)) continue;
    if (FolderItemPtr found = InstalledStandIn(standIn)) return found;
  }
  return nullptr;
}

}  // namespace Platform
