// The catalogue of settings. Every setting of the program is the value of
// one control of the Preferences window (class "PrefsWindow"); this table
// says, for each of those controls, what kind it is, on which tab and in
// which group box it lies, its factory default, where its value is kept
// from one launch to the next (with the older section and key names that
// earlier versions wrote), who loads it, and which control enables it.
//
// Captions are not repeated here: a stored value's section is the caption
// of the group box the control lies in and its key the control's own
// caption, both read from the controls when the value is read or written,
// so the window's layout is the one place that spells them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace SettingsCatalogue {

// The class name under which the Preferences window is found.
inline constexpr std::string_view kPrefsWindow = "PrefsWindow";

enum class Kind { CheckBox, RadioButton, PopupMenu, Slider, List, EditField, StaticText };

// The tab panel's value for each tab; window-level controls lie on none.
enum class Tab { WindowLevel = -1, Filters = 0, Optimizer = 1, SmartHandling = 2, Miscellaneous = 3 };

enum class Storage {
  Preferences,   // an entry of the preferences store
  FolderRecord,  // a field of the current web folder's option record
  NotStored,     // lasts until the program quits
};

// The key of a setting kept in the preferences store.
enum class KeyFrom { Caption, Name, Fixed };

// Who gives the control its stored value.
enum class LoadedBy {
  OpenHandler,  // the control's own Open handler, when the window is built
  MainWindow,   // the main window, when it opens at start-up
  Activation,   // the current web folder's record, each time the window is shown
  Nothing,
};

// An older place of a stored value, read when the current one is empty;
// an empty section or key stands for the current one.
struct OlderPlace {
  std::string_view section;
  std::string_view key;
};

// The control on whose value this one's enabled state depends.
struct Enabling {
  std::string_view control{};  // empty: always enabled
  bool whileOn = true;         // enabled while that control is on, or while it is off
};

struct Setting {
  std::string_view control;
  Kind kind;
  Tab tab;
  std::string_view group{};        // the group box it lies in, whose caption is its section
  int factoryDefault = 0;          // on (1) or off; a slider's value; a popup's row
  std::string_view factoryText{};  // an edit field's text
  Storage storage = Storage::NotStored;
  std::string_view section{};  // a fixed section; empty: the group box's caption
  KeyFrom keyFrom = KeyFrom::Caption;
  std::string_view key{};  // the fixed key
  int recordField = 0;     // Storage::FolderRecord
  std::vector<OlderPlace> olderPlaces{};
  LoadedBy loadedBy = LoadedBy::Nothing;
  bool writtenByMainWindow = false;  // stored with the main window's own preferences, not by Save
  // A slider's stored number below this counts as nothing stored.
  int smallestKept = 0;
  Enabling enabling{};
};

// Every setting, in the order of the window's controls.
const std::vector<Setting>& All();
// The setting held by the control of that name; throws std::out_of_range.
const Setting& Find(std::string_view control);

// The extension list a run optimizes when the user has changed nothing;
// its first eight rows cannot be removed.
const std::vector<std::string>& FactoryExtensions();

}  // namespace SettingsCatalogue
