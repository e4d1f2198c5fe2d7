// The size of the main window's two logs follows the chosen "Point" button
// from the moment the Preferences window is built.
#include "PrefsWindowFixture.h"

#include <string>

namespace {

class LogFontSize : public PrefsWindowFixture {
 protected:
  // The sizes of the Refresh/Sync Log and of the Log list.
  static std::pair<int, int> LogSizes() {
    const MainWindow& main = MainWindow::instance();
    return {main.CodeField.TextSize(), main.LogList.TextSize()};
  }
};

TEST_F(LogFontSize, TheStoredSizeReachesBothLogsWhenTheWindowIsBuilt) {
  struct Case {
    const char* name;
    std::string prefs;
    int checkedSize;  // 0: no button on
    int logSize;      // 0: the logs keep their own size
  };
  const Case cases[] = {
      {"nothing stored", "", 11, 11},
      {"10 Point", " \n[Font Size of Main Window Logs]\n10 Point=true\n11 Point=false\n12 Point=false\n", 10, 10},
      {"12 Point", " \n[Font Size of Main Window Logs]\n10 Point=false\n11 Point=false\n12 Point=TRUE\n", 12, 12},
      {"older section", " \n[Font Size of Log and Manual]\n10 Point=true\n11 Point=false\n", 10, 10},
      {"older section with a comma", " \n[Font Size of Log and Manual,]\n11 Point=false\n12 Point=true\n", 12, 12},
      {"all false", " \n[Font Size of Main Window Logs]\n10 Point=false\n11 Point=false\n12 Point=false\n", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store(c.prefs);
    const std::pair<int, int> ownSizes = LogSizes();
    PrefsWindow& prefs = PrefsWindow::instance();
    EXPECT_EQ(prefs.FontSize10.Value(), c.checkedSize == 10);
    EXPECT_EQ(prefs.FontSize11.Value(), c.checkedSize == 11);
    EXPECT_EQ(prefs.FontSize12.Value(), c.checkedSize == 12);
    EXPECT_EQ(LogSizes(), c.logSize == 0 ? ownSizes : std::pair(c.logSize, c.logSize));
    TearDown();
    SetUp();
  }
}

TEST_F(LogFontSize, AChoiceSizesBothLogsAtOnceAndCancelPutsTheEarlierSizeBack) {
  PrefsWindow& prefs = PrefsWindow::instance();
  prefs.FontSize12.SetValue(true);
  EXPECT_EQ(LogSizes(), std::pair(12, 12));
  // Cancel puts the selection captured at activation back.
  prefs.CancelButtonPressed = true;
  prefs.FontSize11.SetValue(true);
  EXPECT_EQ(LogSizes(), std::pair(11, 11));
  prefs.FontSize11.SetValue(false);
  EXPECT_EQ(LogSizes(), std::pair(11, 11)) << "none on: the logs keep their size";
}

}  // namespace
