// The Smart Handling mode: the four radio buttons of the Smart Handling
// tab. Each handler that turns its own button on turns the other three off,
// enables the date controls only for the Since mode, and mirrors the mode
// on the main window: the mode label, the hint (only while Smart Handling
// is on) and the "Select Date..." button. The mode is never stored; every
// launch starts in Date + Time.
//
// The radio layer runs the Actions of the buttons turned off before the
// one turned on, so the handler of the button turned on has the last word.
#include "mainwindow/MainWindow.h"
#include "prefswindow/PrefsWindow.h"
#include "settings/FileNameTests.h"

#include <initializer_list>
#include <string>

namespace {

// The hint of each mode is its first text, the name of the settings window,
// then its second text.
struct ModeHint {
  const char* before;
  const char* after;
};

constexpr ModeHint kDateTimeHint = {
    "You have chosen to only handle modified files. To change the mode 'Date + Time' you may go to the Smart "
    "Handling tab in ",
    " or click on 'Date + Time' at left below."};
constexpr ModeHint kTodayHint = {
    "You have chosen to only handle modified files. To change the mode 'Today' you may go to the Smart Handling tab "
    "in ",
    " or click on 'Today' at left below."};
constexpr ModeHint kSinceHint = {
    "You have chosen to only handle modified files. To change the mode 'Since <date>' you may go to the Smart "
    "Handling tab in ",
    " or click on 'Since <date>' at left below."};
constexpr ModeHint kFileSizeHint = {
    "You have chosen to only handle modified files. To change the mode 'File Size' you may go to the Smart Handling "
    "tab in ",
    " or click on 'File Size' at left below."};

// Mirrors the mode just chosen on the main window: its hint while Smart
// Handling is on, and the Since button in either case.
void ShowModeOnMainWindow(const ModeHint& hint, bool sinceMode) {
  MainWindow& mainWindow = MainWindow::instance();
  if (mainWindow.SmartHandlingOn.Value())
    mainWindow.Hints.SetText(std::string(hint.before) + GlobalThings::Prefs() + hint.after);
  mainWindow.SinceButton.SetVisible(sinceMode);
}

void EnableDateControls(PrefsWindow& prefs, bool enabled) {
  prefs.DateYear.SetEnabled(enabled);
  prefs.DateMonth.SetEnabled(enabled);
  prefs.DateDay.SetEnabled(enabled);
}

// Date + Time, Today and File Size: the mode label, the other buttons off in
// the order given, the date controls disabled, then the hint. (Whether the
// date controls go before or after a button that is already off makes no
// difference: turning a button off that is off runs nothing.)
void ChooseModeWithoutDate(PrefsWindow& prefs, const char* label, std::initializer_list<Platform::RadioButton*> others,
                           const ModeHint& hint) {
  MainWindow::instance().SmartModeDisplay.SetText(label);
  for (Platform::RadioButton* other : others) other->SetValue(false);
  EnableDateControls(prefs, false);
  ShowModeOnMainWindow(hint, false);
}

}  // namespace

void PrefsWindow::BindSmartHandlingHandlers() {
  DateTime.Action = [this] { DateTime_Action(); };
  DateToday.Action = [this] { DateToday_Action(); };
  DateDefined.Action = [this] { DateDefined_Action(); };
  FileSize.Action = [this] { FileSize_Action(); };
  DateMonth.Change = [this] { DateMonth_Change(); };
  DateDay.Change = [this] { DateDay_Change(); };
  DateYear.TextChange = [this] { DateYear_TextChange(); };
  DateYear.MouseExit = [this] { DateYear_MouseExit(); };
  FAQs.Action = [this] { FAQs_Action(); };

  // The Open handlers set the sizes the layout already gives, and hide the
  // date text that only other modules read.
  using Controls = std::initializer_list<Platform::Control*>;
  for (Platform::Control* control :
       Controls{&DateTime, &DateToday, &DateDefined, &StaticText5, &StaticText6, &StaticText7})
    control->Open = [control] { control->SetTextSize(11); };
  for (Platform::Control* control : Controls{&DateMonth, &DateDay, &DateYear})
    control->Open = [control] { control->SetTextSize(12); };
  RealDateField.Open = [this] { RealDateField.SetVisible(false); };
}

void PrefsWindow::DateTime_Action() {
  if (DateTime.Value())
    ChooseModeWithoutDate(*this, "Date + Time", {&DateToday, &DateDefined, &FileSize}, kDateTimeHint);
}

void PrefsWindow::DateToday_Action() {
  if (DateToday.Value()) ChooseModeWithoutDate(*this, "Today", {&DateTime, &DateDefined, &FileSize}, kTodayHint);
}

void PrefsWindow::DateDefined_Action() {
  if (!DateDefined.Value()) {
    EnableDateControls(*this, false);
    return;
  }
  DateTime.SetValue(false);
  DateToday.SetValue(false);
  FileSize.SetValue(false);
  EnableDateControls(*this, true);
  ParseTheDate();  // which writes the mode label
  ShowModeOnMainWindow(kSinceHint, true);
}

void PrefsWindow::FileSize_Action() {
  if (FileSize.Value()) ChooseModeWithoutDate(*this, "File Size", {&DateToday, &DateTime, &DateDefined}, kFileSizeHint);
}

void PrefsWindow::FAQs_Action() {
  if (ShowQuestionsAnswers) ShowQuestionsAnswers();
}
