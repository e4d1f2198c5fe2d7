// The Preferences window on the tab QUILLMERE_PREFS_TAB names (0 to 3),
// until Save or Cancel is pressed.
#include "PrefsWindowFixture.h"

#include <QEventLoop>

using PrefsWindowOnScreen = PrefsWindowFixture;

TEST_F(PrefsWindowOnScreen, StaysUpUntilSaveOrCancel) {
  Install({"epiphany", "firefox"});
  PrefsWindow& window = PrefsWindow::instance();
  window.TabPanel1.SetValue(qEnvironmentVariableIntValue("QUILLMERE_PREFS_TAB"));
  window.Show();
  QEventLoop loop;
  window.SavePrefButton.Action = [&] { loop.quit(); };
  window.CancelPrefButton.Action = [&] { loop.quit(); };
  loop.exec();
}
