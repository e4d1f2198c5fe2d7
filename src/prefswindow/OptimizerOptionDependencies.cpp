// The options of the Optimizer tab that only make sense with another one:
// each parent box enables its dependents when checked and disables them
// when unchecked (a dependent check box is unchecked as well, a radio pair
// keeps its choice). "Treat all code as XHTML" switches the two HTML-only
// options off and, unchecked, gives them back their saved values. The two
// image options show a note that points to the Miscellaneous tab.
#include "core/GlobalThings.h"
#include "platform/text/Fields.h"
#include "platform/text/Strings.h"
#include "prefswindow/HelpTagTexts.h"
#include "prefswindow/PrefsWindow.h"
#include "settings/SettingsCatalogue.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kQuotesTag =
    "Remove unneeded quotes from attribute values and hyperlink strings.  X(HT)ML code always requires quotes and "
    "is not touched.";

const char kRecordEnd[] = {11, 0};

// A record field that is missing or holds anything but "false" checks its box.
void ApplyRecordField(Platform::CheckBox& box, const std::vector<std::string>& fields) {
  const auto field = static_cast<size_t>(SettingsCatalogue::Find(box.Name()).recordField);
  box.SetValue(field > fields.size() || !Platform::SameText(fields[field - 1], "false"));
}

}  // namespace

void PrefsWindow::RemoveBlockCommentsJS_Action() { EnableDependentBox(RemoveBlockCommentsJS, RemoveCSScomments); }

void PrefsWindow::RemoveCommentsHTML_Action() { EnableDependentBox(RemoveCommentsHTML, RemoveMacromediaComments); }

void PrefsWindow::EnableDependentBox(const Platform::CheckBox& parent, Platform::CheckBox& dependent) {
  dependent.SetEnabled(parent.Value());
  if (!parent.Value()) dependent.SetValue(false);
}

void PrefsWindow::RemoveReturns_Action() {
  AllReturns.SetEnabled(RemoveReturns.Value());
  WasteReturns.SetEnabled(RemoveReturns.Value());
}

void PrefsWindow::RemoveSpace_Action() {
  AllTabs.SetEnabled(RemoveSpace.Value());
  WasteTabs.SetEnabled(RemoveSpace.Value());
}

// Unchecked, the two boxes take their values from the current web folder's
// saved records; every record of that name is applied, so the last decides.
void PrefsWindow::AllCodeXHTML_Action() {
  if (AllCodeXHTML.Value()) {
    RemoveOptionalEndTags.SetEnabled(false);
    RemoveOptionalEndTags.SetValue(false);
    RemoveQuotes.SetEnabled(false);
    RemoveQuotes.SetValue(false);
    if (HelpInfo.Value()) Canvas3.SetHelpTag(HelpTagTexts::kDisabledByXHTML);
    if (HelpInfo.Value()) Canvas6.SetHelpTag(HelpTagTexts::kDisabledByXHTML);
    return;
  }
  RemoveOptionalEndTags.SetEnabled(true);
  RemoveQuotes.SetEnabled(true);
  for (const std::string& record : Platform::SplitB(GlobalThings::pref3Str, kRecordEnd)) {
    const std::vector<std::string> fields = Platform::SplitB(record, "\t");
    if (fields.empty() || !Platform::SameText(fields.front(), GlobalThings::WebFolderName)) continue;
    ApplyRecordField(RemoveOptionalEndTags, fields);
    ApplyRecordField(RemoveQuotes, fields);
  }
  if (HelpInfo.Value()) {
    Canvas3.SetHelpTag(HelpTagTexts::kEndTags);
    Canvas6.SetHelpTag(kQuotesTag);
  }
}

void PrefsWindow::OptimizeJPEGimages_Open() { OptimizeJPEGimages_Action(); }

void PrefsWindow::OptimizeJPEGimages_Action() { StaticText28.SetVisible(OptimizeJPEGimages.Value()); }

void PrefsWindow::OptimizePNGimages_Action() { StaticText32.SetVisible(OptimizePNGimages.Value()); }
