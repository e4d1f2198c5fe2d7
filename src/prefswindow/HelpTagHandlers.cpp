// The help tags of the Preferences window. "Enable Help Tags" switches them
// all off and on: off keeps the tags of the check boxes, radio buttons and
// popups in controlHelpTagList and empties every tag of the window; on
// gives those back and sets the fixed texts of the buttons, the slider and
// the exclusion canvas. A few controls explain their disabled state in the
// tag they get when the pointer enters them.
#include "platform/system/MouseCursor.h"
#include "platform/text/Fields.h"
#include "platform/text/Strings.h"
#include "prefswindow/HelpTagTexts.h"
#include "prefswindow/PrefsWindow.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr const char* kRemoveExtensionTag =
    "Remove a selected file extension from the list. To select a file extension, you click on it. If you click "
    "outside the list, you deselect it.";
constexpr const char* kExcludeFileTag =
    "To select more than one file, hold down the Command key (Apple key) while selecting.";
constexpr const char* kNothingSelectedTag =
    "Currently disabled because no file or folder has been selected in the list.";
constexpr const char* kDefaultTag = "Reset the controls in the currently selected tab panel to their default state.";
constexpr const char* kCancelTag = "Dismiss the Preferences window while undoing any changes you may have made.";
constexpr const char* kSaveTag =
    "Save your current settings. You do not need to save first when you open another tab panel on this window.";
constexpr const char* kQualityTag =
    "Specify the resulting image quality when optimizing JPEG images. Lower quality means higher savings in bytes. "
    "Default is 70%. 100% Quality means no optimization.";
constexpr const char* kRemoveItemTag =
    "Remove selected item(s) from the list. Hold down the Command key (Apple key) for multiple selections.";
constexpr const char* kNoItemSelectedTag = "Currently disabled because no item has been selected in the list.";

constexpr const char* kNoReturnsTag = "Currently disabled because the Remove Returns checkbox has not been checked.";
constexpr const char* kNoSpaceTag =
    "Currently disabled because the Remove Waste White Space and Tabs checkbox has not been checked.";

bool KeepsItsTag(const Platform::Control& control) {
  const Platform::ControlKind kind = control.Kind();
  return kind == Platform::ControlKind::CheckBox || kind == Platform::ControlKind::RadioButton ||
         kind == Platform::ControlKind::PopupMenu;
}

// The controls that keep their tags while the switch is off: the check
// boxes, radio buttons and popups in window order, each name once.
std::vector<Platform::Control*> TagKeepingControls(const Platform::Window& window) {
  std::vector<Platform::Control*> controls;
  std::string names;
  for (Platform::Control* control : window.Controls()) {
    if (Platform::InStr(names, control->Name()) > 0 || !KeepsItsTag(*control)) continue;
    controls.push_back(control);
    names += control->Name();
  }
  return controls;
}

}  // namespace

void PrefsWindow::HelpInfo_Action() {
  if (!controlList) controlList.emplace();
  if (HelpInfo.Value())
    SwitchHelpTagsOn();
  else
    SwitchHelpTagsOff();
}

void PrefsWindow::SwitchHelpTagsOff() {
  std::vector<std::string> tags;
  for (Platform::Control* control : TagKeepingControls(*this)) {
    tags.push_back(control->HelpTag());
    control->SetHelpTag("");
  }
  controlHelpTagList = Platform::Join(tags, "\t");
  const std::initializer_list<Platform::Control*> alwaysTagged = {
      &FileExtensions, &RemoveExtension, &DefaultPrefButton, &CancelPrefButton,  &SavePrefButton, &Canvas3,
      &Canvas5,        &Canvas6,         &RemoveItem,        &ExcludeFileButton, &JPEGquality};
  for (Platform::Control* control : alwaysTagged) control->SetHelpTag("");
}

// Before the first switch-off of the run the list is empty and the
// controls keep the tags they have.
void PrefsWindow::SwitchHelpTagsOn() {
  if (!controlHelpTagList.empty()) {
    const std::vector<std::string> tags = Platform::SplitB(controlHelpTagList, "\t");
    const std::vector<Platform::Control*> controls = TagKeepingControls(*this);
    for (size_t k = 0; k < controls.size(); ++k) controls[k]->SetHelpTag(k < tags.size() ? tags[k] : "");
  }
  RemoveExtension.SetHelpTag(kRemoveExtensionTag);
  ExcludeFileButton.SetHelpTag(kExcludeFileTag);
  Canvas5.SetHelpTag(kNothingSelectedTag);
  DefaultPrefButton.SetHelpTag(kDefaultTag);
  CancelPrefButton.SetHelpTag(kCancelTag);
  SavePrefButton.SetHelpTag(kSaveTag);
  JPEGquality.SetHelpTag(kQualityTag);
  RemoveItem.SetHelpTag(RemoveItem.Enabled() ? kRemoveItemTag : kNoItemSelectedTag);
}

// With the switch off, entering a control sets no tag.
void PrefsWindow::ShowStateTag(Platform::Control& control, const char* enabledTag, const char* disabledTag) {
  if (HelpInfo.Value()) control.SetHelpTag(control.Enabled() ? enabledTag : disabledTag);
}

void PrefsWindow::RemoveCSScomments_MouseEnter() {
  ShowStateTag(RemoveCSScomments,
               "Remove /* comments */ in css code. If the code contains certain css hacks like */*/ you should not use "
               "this option.",
               "Currently disabled because the Remove Multi-line Script Comments checkbox has not been checked.");
}

void PrefsWindow::RemoveMacromediaComments_MouseEnter() {
  ShowStateTag(RemoveMacromediaComments,
               "Remove special comments that use the hash sign # in the begin tag. Web pages with the .spm or .spml "
               "extension are excluded from this operation.",
               "Currently disabled because the Remove Comments checkbox has not been checked.");
}

void PrefsWindow::RemoveOptionalEndTags_MouseEnter() {
  ShowStateTag(RemoveOptionalEndTags, HelpTagTexts::kEndTags, HelpTagTexts::kDisabledByXHTML);
}

void PrefsWindow::AllReturns_MouseEnter() {
  ShowStateTag(AllReturns,
               "Remove all returns, resulting in maximum savings and making your code very difficult to be read by "
               "humans.",
               kNoReturnsTag);
}

void PrefsWindow::WasteReturns_MouseEnter() {
  ShowStateTag(WasteReturns,
               "Remove only those returns which are considered as waste, resulting in less savings but an optimized "
               "page that is still readable to humans.",
               kNoReturnsTag);
}

void PrefsWindow::AllTabs_MouseEnter() { ShowStateTag(AllTabs, "Remove all tabs.", kNoSpaceTag); }

void PrefsWindow::WasteTabs_MouseEnter() {
  ShowStateTag(WasteTabs, "Remove only waste tabs. Waste tabs are often used for code indentation.", kNoSpaceTag);
}

void PrefsWindow::RemoveQuotes_MouseEnter() {
  ShowStateTag(RemoveQuotes,
               "Remove unneeded quotation marks from attribute values and hyperlink strings. X(HT)ML code always "
               "requires quotation marks and is not touched.",
               HelpTagTexts::kDisabledByXHTML);
}

void PrefsWindow::CreatorTypeList_MouseEnter() { ShowCreatorTypeListTag(); }

void PrefsWindow::ShowCreatorTypeListTag() {
  ShowStateTag(CreatorTypeList,
               "Select a creator type. The menu populates itself with the relevant applications currently available "
               "on your computer.",
               HelpTagTexts::kCreatorTypeDisabled);
}

// The flag tells CheckUpdate_Action that a change comes from the pointer;
// it follows the pointer whether tags are on or off.
void PrefsWindow::CheckUpdate_MouseEnter() {
  ShowStateTag(CheckUpdate,
               "Automatically check for an update of Quillmere when you launch the program. Works only if you have a "
               "permanent Internet connection.",
               "Currently disabled because the Cable/ADSL/VDSL/T1/T3 checkbox has not been checked.");
  checkUpdateEntered = true;
}

void PrefsWindow::CheckUpdate_MouseExit() { checkUpdateEntered = false; }

// The read-only number shows the arrow, not a text cursor.
void PrefsWindow::QualityValue_MouseEnter() { Platform::SetMouseCursor(Platform::MouseCursor::Arrow); }
void PrefsWindow::QualityValue_MouseExit() { Platform::SetMouseCursor(Platform::MouseCursor::Standard); }

// Moving over the quality group brings the number in step with the slider.
void PrefsWindow::GroupBox14_MouseMove(int, int) { JPEGquality_ValueChanged(); }
