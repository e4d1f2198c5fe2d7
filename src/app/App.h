// The application object: it starts the program (its Open event sets the
// shared state up from the preferences file before any window opens), owns
// the application-wide menu commands, which run whatever window is in
// front, and the application's rules for enabling them.
#pragma once

#include "core/VersionSocketSlot.h"
#include "platform/runtime/Application.h"

#include <memory>
#include <string>

class PrefFileItem;

class App : public Platform::Application {
 public:
  // Gives the application the bar `Menu`, which every window built
  // afterwards shows unless it names its own, and its enabling rules.
  App();
  ~App() override;

  // Binds the application-wide item names to the application's actions.
  void AddMenuHandlers();

  // The user's short or full name as the program shows it.
  static std::string GetUserName(bool shortName);

  // The event loop delivers these; tests call them directly.
  void Event_Open() override;
  void Event_OpenDocument(const std::string& path) override;
  void Event_Activate() override;
  void Event_EnableMenuItems();

  bool _FileQuit_Action();
  bool _FileOpenMainWindow_Action();
  bool _FileCloseMainWindow_Action();
  bool _AppleCheckforUpdate_Action();
  bool _AppleAboutQM_Action();
  bool _HelpQuickStart_Action();
  bool _HelpShowManual_Action();
  bool _HelpCustomerSupport_Action();
  bool _FilePrintManual_Action();

  // Shows the print dialog and prints the manual, page by page.
  void PrintManual();

  // The page setup the user last confirmed, as its setup string; empty at
  // launch and kept for this run only.
  std::string PageSetup;

  // The application's one version-check socket; none until the first check.
  static inline std::unique_ptr<Platform::TCPSocket>& vs = VersionSocketSlot::vs;

 private:
  // The preferences store that GlobalThings::AppPrefs points to.
  std::unique_ptr<PrefFileItem> prefs_;
};
