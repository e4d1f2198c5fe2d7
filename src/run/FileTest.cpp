#include "run/FileTest.h"

#include "core/GlobalThings.h"
#include "core/UnoptimizedCopy.h"
#include "platform/text/Date.h"
#include "platform/text/Strings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/RadioButton.h"
#include "run/WebFolderPath.h"
#include "settings/FileNameTests.h"
#include "settings/PrefsSettings.h"

#include <chrono>
#include <optional>

namespace OptimizeModule {
namespace {

// The local date and time of a file date, to the second: fractions of a
// second, which the original file system did not keep, never count.
Platform::Date LocalDate(Platform::FileTime time) {
  return Platform::Date::FromSeconds(std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count());
}

}  // namespace

bool IsSpecialName(const std::string& name) {
  if (!GlobalThings::notOptimize_Files) return false;
  return Platform::Left(name, 1) == "-" || (Platform::Left(name, 1) == "_" && Platform::InStr(name, ".jp") == 0);
}

bool FileOK(const Platform::FolderItemPtr& file) { return file && FileOK(file, file->Status()); }

bool FileOK(const Platform::FolderItemPtr& file, const std::optional<Platform::ItemStatus>& status) {
  if (!file) return false;
  const std::string name = file->Name();

  if (Platform::SameText(name, "Quillmere Preferences")) return false;
  const bool smartHandling = Platform::ControlOf<Platform::CheckBox>("MainWindow", "SmartHandlingOn").Value();
  const bool singleFile = Platform::ControlOf<Platform::RadioButton>("MainWindow", "SelectAFile").Value();
  // The copy in the duplicate web folder matters only while Smart Handling
  // (or the synchroniser's run) may compare with it; a file outside the web
  // folder has none.
  const bool comparesWithCopy = (smartHandling || GlobalThings::isDupSmartHandling) && !singleFile;
  Platform::FolderItemPtr outputCopy;
  if (comparesWithCopy) {
    if (const auto place = LocateInWebFolder(file->NativePath())) outputCopy = DuplicateItemAt(place->below);
    if (!outputCopy) return false;
  }
  if ((status && status->alias) || IsSpecialName(name) || !file->Visible()) return false;
  // A copy that holds no run's result yet is out of date in every mode,
  // though it bears its original's date and size.
  if (comparesWithCopy && UnoptimizedCopy::AwaitsOptimizing(outputCopy)) return GlobalThings::ThisFileOK(file);

  if (PrefsSettings::IsOn("FileSize")) return GlobalThings::ThisFileOK(file);

  const bool dateTime = PrefsSettings::IsOn("DateTime");
  if (!dateTime && !PrefsSettings::IsOn("DateToday") && !PrefsSettings::IsOn("DateDefined")) return false;
  const bool datesCount = dateTime ? comparesWithCopy : smartHandling && !singleFile;
  if (!datesCount) return GlobalThings::ThisFileOK(file);

  if (!status || !GlobalThings::ThisFileOK(file)) return false;
  const Platform::Date fileDate = LocalDate(status->modified);
  if (dateTime) {
    const std::optional<Platform::FileTime> copyModified = outputCopy->ModificationDate();
    return copyModified && fileDate.SQLDateTime() != LocalDate(*copyModified).SQLDateTime();
  }
  if (PrefsSettings::IsOn("DateToday")) return fileDate.ShortDate() == Platform::Date::Now().ShortDate();
  return fileDate.Year() * 10000 + fileDate.Month() * 100 + fileDate.Day() >= GlobalThings::DateCheck;
}

}  // namespace OptimizeModule
