/*
 * Registers, under a class name, an accessor that returns each single window's instance, so lower
 * layers can reach a window by name without including its header.
 */
#include "app/WindowRegistry.h"

#include "helpwindows/AboutQM.h"
#include "helpwindows/BrowserWindow.h"
#include "helpwindows/ImageWindow.h"
#include "helpwindows/ManualWindow.h"
#include "helpwindows/QuestionsAnswers.h"
#include "helpwindows/QuickStart.h"
#include "mainwindow/MainWindow.h"
#include "platform/ui/WindowAccessors.h"
#include "prefswindow/PrefsWindow.h"
#include "update/PNGlevel.h"
#include "update/VersionWindow.h"
#include "update/Welcome.h"

namespace WindowRegistry {

namespace {

// The lambda captures nothing and calls instance() only when the accessor runs, so registering
// builds no window.
template <class SingleWindowClass>
void Register(const char* className) {
  Platform::RegisterWindowAccessor(className, []() -> Platform::Window& { return SingleWindowClass::instance(); });
}

}  // namespace

// Registers eleven windows, one call each; a window left out here cannot be reached by name
// through this registry.
void RegisterAll() {
  Register<MainWindow>("MainWindow");
  Register<PrefsWindow>("PrefsWindow");
  Register<VersionWindow>("VersionWindow");
  Register<AboutQM>("AboutQM");
  Register<BrowserWindow>("BrowserWindow");
  Register<ImageWindow>("ImageWindow");
  Register<ManualWindow>("ManualWindow");
  Register<QuestionsAnswers>("QuestionsAnswers");
  Register<QuickStart>("QuickStart");
  Register<Welcome>("Welcome");
  Register<PNGlevel>("PNGlevel");
}

}  // namespace WindowRegistry
