/*
 * Moves the current web folder's options between the Preferences window and record text. Building
 * a record and applying one both walk the same sorted field settings, so a field always meets the
 * same control. Applying leaves the excluded names escaped in GlobalThings::ExcludedFilesFolders,
 * and rebuilding the list ExcludedItems unescapes them there before splitting them into rows.
 */
#include "settings/FolderOptions.h"

#include "core/GlobalThings.h"
#include "platform/text/Fields.h"
#include "platform/text/Strings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/RadioButton.h"
#include "settings/FolderOptionRecord.h"
#include "settings/PrefsSettings.h"
#include "settings/SettingsCatalogue.h"

namespace FolderOptions {

using FolderOptionRecord::kExcludedNamesField;

std::string RecordFromControls(const std::string& name, const std::vector<std::string>& rows) {
  std::vector<std::string> fields;
  for (const SettingsCatalogue::Setting* setting : FolderOptionRecord::FieldSettings()) {
    if (setting->recordField == kExcludedNamesField) {
      // For example, the rows "old[1]" and "cache" become "old!@{1!@}", character 12, then
      // "cache".
      fields.push_back(
          FolderOptionRecord::EscapeExcludedNames(Platform::Join(rows, FolderOptionRecord::kNameSeparator)));
    } else {
      // IsOn throws Platform::NilObjectException for a control that is neither a check box nor a
      // radio button.
      fields.push_back(PrefsSettings::IsOn(std::string(setting->control)) ? "true" : "false");
    }
  }
  return FolderOptionRecord::Build(name, fields);
}

void ApplyRecord(const std::string& record) {
  for (const SettingsCatalogue::Setting* setting : FolderOptionRecord::FieldSettings()) {
    const std::string field = FolderOptionRecord::Field(record, setting->recordField);
    if (setting->recordField == kExcludedNamesField) {
      GlobalThings::ExcludedFilesFolders = field;
      continue;
    }
    // Missing or unexpected text falls back to the factory default: an empty field turns
    // OptimizeJS (default on) on and EncodeEmail (default off) off.
    const bool on =
        setting->factoryDefault != 0 ? !Platform::SameText(field, "false") : Platform::SameText(field, "true");
    Platform::Control& control =
        Platform::ControlOf<Platform::Control>(SettingsCatalogue::kPrefsWindow, std::string(setting->control));
    if (auto* checkBox = dynamic_cast<Platform::CheckBox*>(&control)) checkBox->SetValue(on);
    if (auto* radioButton = dynamic_cast<Platform::RadioButton*>(&control)) radioButton->SetValue(on);
  }
}

void ApplyCurrentFolderRecord(const std::function<void()>& allDefaults) {
  for (const std::string& record : FolderOptionRecord::SplitRecords(GlobalThings::pref3Str)) {
    if (Platform::SameText(FolderOptionRecord::Field(record, 1), GlobalThings::WebFolderName)) {
      ApplyRecord(record);
      return;
    }
    // ApplyRecord runs after any of these calls, so for fields 2 to 26 the matching record's
    // values win over the defaults.
    allDefaults();
  }
}

void RebuildExcludedItems() {
  auto& list = Platform::ControlOf<Platform::ListBox>(SettingsCatalogue::kPrefsWindow, "ExcludedItems");
  list.DeleteAllRows();
  GlobalThings::ExcludedFilesFolders = FolderOptionRecord::UnescapeExcludedNames(GlobalThings::ExcludedFilesFolders);
  for (const std::string& name :
       Platform::SplitB(GlobalThings::ExcludedFilesFolders, FolderOptionRecord::kNameSeparator)) {
    list.AddRow(name);
  }
  for (int row = 0; row < list.ListCount(); ++row) {
    // Rows are marked in a second pass, after all of them are added: "images" is bold, "logo.png"
    // plain.
    if (list.List(row).find('.') == std::string::npos) list.SetCellBold(row, 0, true);
  }
}

}  // namespace FolderOptions
