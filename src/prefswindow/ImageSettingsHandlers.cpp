// The image settings of the Miscellaneous tab: the quality display follows
// the slider, and the chosen "Level" button sets the hidden level popup,
// which is the level the PNG optimizer uses (other parts of the program set
// the popup directly). Loading the stored values is in
// StoredValueHandlers.cpp.
#include "platform/text/Numbers.h"
#include "prefswindow/PrefsWindow.h"

void PrefsWindow::JPEGquality_ValueChanged() { QualityValue.SetText(Platform::Str(JPEGquality.Value())); }

void PrefsWindow::CompressLow_Action() { UseLevelWhenOn(CompressLow, 0); }
void PrefsWindow::CompressHigh_Action() { UseLevelWhenOn(CompressHigh, 1); }
void PrefsWindow::CompressVeryHigh_Action() { UseLevelWhenOn(CompressVeryHigh, 2); }

// The radio layer also runs the Action of the buttons it turns off, and a
// group may end with none on: then the popup keeps its level.
void PrefsWindow::UseLevelWhenOn(const Platform::RadioButton& button, int levelIndex) {
  if (button.Value()) PNGcompressionLevel.SetListIndex(levelIndex);
}
