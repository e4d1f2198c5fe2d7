// The image settings: the stored quality (under the current and older
// names, with its one-time reset) on the slider and in its display, and the
// stored "Level" buttons setting the level in force.
#include "PrefsWindowFixture.h"

#include <string>

namespace {

using ImageSettings = PrefsWindowFixture;

// Appended to a case, this stored section marks the one-time quality reset as done. Without it the
// reset is due, and the stored quality is replaced by 70, as the "85, reset due" case shows.
constexpr const char* kDone = " \n[Starting Up]\nFirst Run 6=false\n";

TEST_F(ImageSettings, TheStoredQualityReachesTheSliderAndItsDisplay) {
  struct Case {
    const char* name;
    std::string prefs;
    int quality;
  };
  // Only a number above 40 survives: 40, 0, -5 and the text abc all come out as 70, the same as an
  // empty file. A quality of 60 is still found under the older section name.
  const Case cases[] = {
      {"empty file", "", 70},
      {"85, reset done", std::string(" \n[JPEG Image Quality Index]\nJPEGquality=85\n") + kDone, 85},
      {"85, reset due", " \n[JPEG Image Quality Index]\nJPEGquality=85\n", 70},
      {"60 under an older section",
       std::string(" \n[JPEG Image Quality (also for mask-free PNGs)]\nJPEGquality=60\n") + kDone, 60},
      {"40", std::string(" \n[JPEG Image Quality Index]\nJPEGquality=40\n") + kDone, 70},
      {"0", std::string(" \n[JPEG Image Quality Index]\nJPEGquality=0\n") + kDone, 70},
      {"-5", std::string(" \n[JPEG Image Quality Index]\nJPEGquality=-5\n") + kDone, 70},
      {"abc", std::string(" \n[JPEG Image Quality Index]\nJPEGquality=abc\n") + kDone, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Store must come before instance(), which builds the window from the store's text at that
    // moment.
    Store(c.prefs);
    PrefsWindow& prefs = PrefsWindow::instance();
    EXPECT_EQ(prefs.JPEGquality.Value(), c.quality);
    EXPECT_EQ(prefs.QualityValue.Text(), std::to_string(c.quality));
    // Whether the reset was due or not, the window leaves First Run 6 stored as false once it is
    // built.
    EXPECT_EQ(store.readItem("Starting Up", "First Run 6"), "false");
    // Closing and rebuilding through the fixture gives the next case a fresh window; otherwise
    // instance() would return the one built from this case's text.
    TearDown();
    SetUp();
  }
}

TEST_F(ImageSettings, TheDisplayFollowsTheSlider) {
  PrefsWindow& prefs = PrefsWindow::instance();
  // Each value differs from the one before it, so every step changes the display text.
  for (int quality : {41, 100, 55}) {
    prefs.JPEGquality.SetValue(quality);
    EXPECT_EQ(prefs.QualityValue.Text(), std::to_string(quality));
  }
}

TEST_F(ImageSettings, TheStoredLevelButtonsSetTheLevelInForce) {
  struct Case {
    const char* name;
    const char* levels;  // the section's lines
    bool low, high, veryHigh;
    int levelIndex;
  };
  // Stored values are read without regard to case (FALSE, True). With no button stored true, the
  // popup stays at index 1, Level 2, even when all three buttons are off.
  const Case cases[] = {
      {"nothing stored", "", false, true, false, 1},
      {"Level 1", "Level 1=true\nLevel 2=false\nLevel 3=false\n", true, false, false, 0},
      {"Level 3", "Level 1=false\nLevel 2=FALSE\nLevel 3=True\n", false, false, true, 2},
      {"all false", "Level 1=false\nLevel 2=false\nLevel 3=false\n", false, false, false, 1},
      {"only Level 2 false", "Level 2=false\n", false, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store(std::string(" \n[PNG Compression Level]\n") + c.levels);
    PrefsWindow& prefs = PrefsWindow::instance();
    EXPECT_EQ(prefs.CompressLow.Value(), c.low);
    EXPECT_EQ(prefs.CompressHigh.Value(), c.high);
    EXPECT_EQ(prefs.CompressVeryHigh.Value(), c.veryHigh);
    // The popup's index is the level in force minus one.
    EXPECT_EQ(prefs.PNGcompressionLevel.ListIndex(), c.levelIndex);
    TearDown();
    SetUp();
  }
}

TEST_F(ImageSettings, ChoosingALevelSetsThePopupAndNoneOnKeepsIt) {
  PrefsWindow& prefs = PrefsWindow::instance();
  prefs.CompressVeryHigh.SetValue(true);
  EXPECT_EQ(prefs.PNGcompressionLevel.ListIndex(), 2);
  prefs.CompressLow.SetValue(true);
  EXPECT_EQ(prefs.PNGcompressionLevel.ListIndex(), 0);
  // Turning the only checked button off checks no other button and leaves the popup on the last
  // level chosen.
  prefs.CompressLow.SetValue(false);
  EXPECT_EQ(prefs.PNGcompressionLevel.ListIndex(), 0);
  prefs.CompressHigh.SetValue(true);
  EXPECT_EQ(prefs.PNGcompressionLevel.ListIndex(), 1);
}

TEST_F(ImageSettings, TheOlderConvertKeyIsRead) {
  // The conversion flag is found under the key's older name inside the quality section.
  Store(" \n[JPEG Image Quality Index]\nConvert PNGs without masks to JPEGs=false\n");
  EXPECT_FALSE(PrefsWindow::instance().ConvertPNG.Value());
}

}  // namespace
