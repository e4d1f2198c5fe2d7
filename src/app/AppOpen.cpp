// The application's Open event: the start-up steps that set the shared
// state before any window opens. The main window's Open runs after it and
// reads what it set (the preferences store, the configured folders, and
// whether the program is quitting already).
#include "app/App.h"
#include "app/StartUpPreferences.h"

#include "core/DialogIcons.h"
#include "core/GlobalThings.h"
#include "core/LogFolder.h"
#include "core/Menu.h"
#include "core/MessageModule.h"
#include "core/PrefFileItem.h"
#include "platform/files/SpecialFolder.h"
#include "platform/system/SystemVersion.h"
#include "platform/ui/Alert.h"

#include <exception>
#include <new>

namespace {

// 10.3.9, the oldest system the program accepts, in the query's encoding.
constexpr int kOldestSystemVersion = 0x1039;

using DialogIcons::kCautionIcon;
using DialogIcons::kStopIcon;

void RefuseAndQuit(App& app, const std::string& message, const std::string& explanation, const std::string& caption,
                   int icon) {
  MessageModule::Message(message, explanation, caption, icon);
  GlobalThings::isQuitting = true;
  app.Quit(0);
}

// An existing file that could not be read is kept as it is: nothing is
// written over it, and the program goes on with its default settings.
void ReportUnreadablePreferences(const PrefFileItem& prefs) {
  const std::string place = prefs.fileInfo ? prefs.fileInfo->NativePath() : GlobalThings::prefFolderName;
  Platform::MsgBox("The preferences file \"" + place + "\" could not be read. It is left unchanged, and " +
                   "Quillmere starts with its default settings.");
}

void LoadPreferences(PrefFileItem& prefs) {
  if (prefs.getText(GlobalThings::prefFolderName)) {
    ReadStartUpPreferences(prefs);
    if (prefs.readOnlyFile()) Platform::MsgBox(ReadOnlyPreferencesNotice(prefs));
  } else if (prefs.unreadableFile()) {
    ReportUnreadablePreferences(prefs);
  } else {
    // The file has just been made; writing it once gives it its type and
    // creator codes.
    prefs.putText();
  }
}

}  // namespace

void App::Event_Open() {
  // A step that fails by an error ends the event there, without a message;
  // the main window's Open follows all the same.
  try {
    GlobalThings::thisVersionNumber = "10.8";
    if (const std::optional<int> version = Platform::SystemVersion(); version && *version < kOldestSystemVersion) {
      RefuseAndQuit(*this, "Quillmere requires Mac OS X 10.3.9 or newer. The program will now quit.", "", "",
                    kStopIcon);
      return;
    }
    GlobalThings::isXP = false;
    prefs_.reset(new (std::nothrow) PrefFileItem);
    GlobalThings::AppPrefs = prefs_.get();
    if (!prefs_) {
      RefuseAndQuit(*this, "Could not build a preferences file. The program will now quit.", "", "", kCautionIcon);
      return;
    }
    GlobalThings::vol.clear();  // the boot volume "/" has no name of its own
    GlobalThings::crlf = "\r\n";
    GlobalThings::prefFolderName = "Quillmere Preferences";
    GlobalThings::logFolderName = "Quillmere Logs";
    GlobalThings::brk = "\r";
    GlobalThings::sep = "/";
    GlobalThings::theUserName = GetUserName(true);
    // Without an application menu the preferences item and the Info menu
    // stay where the bar puts them.
    Menu::instance().Item("ExtraOptions").SetCaption("Preferences...");

    LoadPreferences(*prefs_);

    if (!GlobalThings::UseLogFolder()) return;

    const Platform::FolderItemPtr desktop = Platform::SpecialFolder::Desktop();
    const Platform::FolderItemPtr onDesktop = desktop ? desktop->Child("Quillmere.app") : nullptr;
    if (onDesktop && onDesktop->Exists()) {
      RefuseAndQuit(*this, "You may not use Quillmere from your desktop, as this could cause unexpected errors.",
                    "Use it from within its own folder which must be located in your Applications folder.", "Quit",
                    kCautionIcon);
    }
  } catch (const std::exception&) {
  }
}
