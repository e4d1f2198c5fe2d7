// The manual window, until it is closed. QUILLMERE_MANUAL_JUMP (1 to 12)
// clicks that contents label first, and QUILLMERE_MANUAL_SEARCH then
// searches for its text with the Find button. QUILLMERE_MANUAL_REOPEN opens
// the window once more after it was closed, as the Help menu would.
#include "ManualWindowFixture.h"

#include "helpwindows/ManualContents.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

using ManualWindowOnScreen = ManualWindowFixture;

TEST_F(ManualWindowOnScreen, StaysUpUntilClosed) {
  ManualWindow& window = Shown();
  if (const int label = qEnvironmentVariableIntValue("QUILLMERE_MANUAL_JUMP"); label > 0) {
    QTest::mouseClick(window.StaticText1.QtWidget(), Qt::LeftButton, {},
                      QPoint(40, label * ManualContents::kLineHeight - 7));
  }
  if (const std::string search = qEnvironmentVariable("QUILLMERE_MANUAL_SEARCH").toStdString(); !search.empty()) {
    window.FindString.SetText(search);
    window.FindInManual.Push();
  }
  QEventLoop loop;
  QTimer poll;
  bool reopen = !qEnvironmentVariableIsEmpty("QUILLMERE_MANUAL_REOPEN");
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (ManualWindow::exists()) return;
    if (!reopen) {
      loop.quit();
      return;
    }
    reopen = false;
    Shown();
  });
  poll.start(100);
  loop.exec();
}
