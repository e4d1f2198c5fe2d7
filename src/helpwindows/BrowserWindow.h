// The HTML viewer: one optimized page shown inside the program. The main
// window's view operation places it, fills its path field, shows it and
// loads the page; this window's Close button hides it again, and its Help
// button and a page's request for a window of its own offer to view pages
// in the system's browser ("Use Safari") instead, which closes it for good.
// There is one, reached as BrowserWindow::instance(), built hidden on first
// use; after a "Use Safari" the next use builds a fresh one.
#pragma once

#include "platform/ui/EditField.h"
#include "platform/ui/HTMLViewer.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/Separator.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/StaticText.h"

#include <functional>

class BrowserWindow : public Platform::SingleWindow<BrowserWindow> {
 public:
  // This instance has asked the new-window question.
  bool Message1Shown = false;
  // This instance has shown the note about the missing blank page.
  bool Message2Shown = false;

  Platform::HTMLViewer& PageViewer = Find<Platform::HTMLViewer>("PageViewer");
  Platform::PushButton& PushButton1 = Find<Platform::PushButton>("PushButton1");
  Platform::Separator& Separator1 = Find<Platform::Separator>("Separator1");
  Platform::StaticText& StaticText1 = Find<Platform::StaticText>("StaticText1");
  Platform::EditField& PathName = Find<Platform::EditField>("PathName");
  Platform::PushButton& HelpButton = Find<Platform::PushButton>("HelpButton");

  // The main window's view operation, which "Use Safari" calls once the
  // setting is on, so that the selected Log row opens in the browser.
  // Empty until the main window gives it; tests put a recorder here.
  static inline std::function<void()> ViewPage;

 private:
  friend class Platform::SingleWindow<BrowserWindow>;
  BrowserWindow();

  void PushButton1_Action();
  void PageViewer_Error();
  void PageViewer_NewWindow();
  void HelpButton_Action();
  // The "Use Safari" answer of both questions.
  void UseSafari();
};
