/*
 * Copies start-up settings from the store's General Preferences and Optimization Options sections
 * into GlobalThings; AppOpen.cpp calls it only after the store read an existing file.
 */
#include "app/StartUpPreferences.h"

#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"

#include <string>

namespace {

constexpr const char* kGeneral = "General Preferences";

// With sep "/", "Sites" yields "", while "/Users/a/Sites" comes back whole.
std::string PathOrEmpty(std::string path) {
  return path.find(GlobalThings::sep) != std::string::npos ? path : std::string();
}

}  // namespace

void ReadStartUpPreferences(const PrefFileItem& prefs) {
  GlobalThings::thisWebFolderPath = PathOrEmpty(prefs.readItem(kGeneral, "Current Web Folder Path"));
  // Earlier versions kept the output folder under an older key, which is
  // read but never written.
  GlobalThings::OptimizerOutputPath = PathOrEmpty(prefs.readItem(kGeneral, "Optimizer Output Path"));
  // The older key is read only when the newer one gave no usable path, so a valid newer entry
  // wins.
  if (GlobalThings::OptimizerOutputPath.empty()) {
    GlobalThings::OptimizerOutputPath = PathOrEmpty(prefs.readItem(kGeneral, "Optimizer Output Folder Path"));
  }
  GlobalThings::savePath = GlobalThings::OptimizerOutputPath;
  GlobalThings::WebFolderName = prefs.readItem(kGeneral, "Current Web Folder Name");
  // A missing or empty Options entry keeps whatever pref3Str already held.
  if (std::string options = prefs.readItem("Optimization Options", "Options"); !options.empty()) {
    GlobalThings::pref3Str = std::move(options);
  }
}
