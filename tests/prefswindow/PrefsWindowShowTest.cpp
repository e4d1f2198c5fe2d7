// Shows the Preferences window on the real display when QUILLMERE_SHOW_PREFS
// is set, on the tab QUILLMERE_PREFS_TAB names (0 to 3), until Save or
// Cancel is pressed, so that it can be looked at and photographed (for
// example under Xvfb). Skipped otherwise.
#include "PrefsWindowFixture.h"

#include <QEventLoop>

using PrefsWindowOnScreen = PrefsWindowFixture;

TEST_F(PrefsWindowOnScreen, StaysUpUntilSaveOrCancelWhenAsked) {
  if (qEnvironmentVariableIsEmpty("QUILLMERE_SHOW_PREFS")) GTEST_SKIP() << "set QUILLMERE_SHOW_PREFS to look";
  Install({"epiphany", "firefox"});
  PrefsWindow& window = PrefsWindow::instance();
  window.TabPanel1.SetValue(qEnvironmentVariableIntValue("QUILLMERE_PREFS_TAB"));
  window.Show();
  QEventLoop loop;
  window.SavePrefButton.Action = [&] { loop.quit(); };
  window.CancelPrefButton.Action = [&] { loop.quit(); };
  loop.exec();
}
