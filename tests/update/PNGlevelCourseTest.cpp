// The PNG compression-level offer over whole runs: a web folder of small
// PNGs, the main window's buttons, the offer three seconds after the
// summary, and what "Try It", the stored answer and the settings that rule
// the offer out leave behind.
#include "WholeRunFixture.h"
#include "optimizers/RunTotals.h"
#include "platform/ui/WindowAccessors.h"
#include "update/PNGlevel.h"

#include <QColor>
#include <QImage>
#include <QTimer>

#include <chrono>
#include <functional>

using namespace WholeRunFixture;

namespace {

class PNGlevelCourse : public WholeRun {
 protected:
  void SetUp() override {
    WholeRun::SetUp();
    Platform::RegisterWindowAccessor("PNGlevel", []() -> Platform::Window& { return PNGlevel::instance(); });
    OptimizeModule::levelTest = false;
    store = PrefFileItem();
  }
  void TearDown() override {
    if (PNGlevel::exists()) delete &PNGlevel::built();
    WholeRun::TearDown();
  }

  // A web folder of one page and `count` small PNGs, each of its own colour
  // and with a transparent corner: a PNG with a mask is kept as a PNG and
  // counted once, where one without is converted and counted again in its
  // second pass.
  void UsePngFolder(int count) {
    const std::string source = Own("pngs");
    tree.MakeFile(source + "/index.html", "<html><head><title>PNGs</title></head><body></body></html>");
    for (int index = 0; index < count; ++index) {
      QImage image(24, 24, QImage::Format_ARGB32);
      image.fill(QColor(index, 255 - index, (index * 7) % 256));
      image.setPixelColor(0, 0, Qt::transparent);
      ASSERT_TRUE(image.save(QString::fromStdString(tree.PathOf(source + "/image" + std::to_string(index) + ".png"))));
    }
    UseWebFolder(tree.PathOf(source));
  }

  std::string LevelMessage() const { return store.readItem("Starting Up", "LevelMessage"); }

  // Runs the whole web folder and waits until the run, any run the offer
  // started and the timers they armed are done. The offer, if it shows, is
  // answered by `answer`; returns how often it showed.
  int RunAndAnswer(const std::function<void(PNGlevel&)>& answer, const std::string& inputKind = "Entire &Web Folder") {
    int offers = 0;
    bool showing = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
      if (!PNGlevel::exists() || !PNGlevel::built().Visible()) {
        showing = false;
        return;
      }
      if (showing) return;
      showing = true;
      ++offers;
      answer(PNGlevel::built());
    });
    watcher.start(20);
    Run(inputKind);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while ((main->Worker.Busy() || main->Timer7.Mode() != Platform::TimerMode::Off ||
            main->Timer8.Mode() != Platform::TimerMode::Off) &&
           std::chrono::steady_clock::now() < deadline) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_FALSE(main->Worker.Busy());
    EXPECT_EQ(main->Timer7.Mode(), Platform::TimerMode::Off);
    return offers;
  }

  void Cancel(PNGlevel& offer) { offer.PushButton2.Push(); }
};

TEST_F(PNGlevelCourse, TryItRunsAgainAtLevelThreeOnceAndTheOfferIsNotMadeAgain) {
  UsePngFolder(101);
  ASSERT_EQ(prefs->PNGcompressionLevel.ListIndex(), 1);
  EXPECT_EQ(main->Timer7.Period(), 3000);

  int runsStarted = 0;
  std::string offerText;
  int percent = 0;
  const int offers = RunAndAnswer([&](PNGlevel& offer) {
    // The offer comes after the summary rows, with the run's percentage.
    EXPECT_TRUE(main->LogList.Cell(main->LogList.ListCount() - 4, 0).starts_with("Original Total Size (Web Files): "));
    offerText = offer.StaticText1.Text();
    percent = OptimizeModule::totalWebPercent;
    EXPECT_EQ(LevelMessage(), "");
    offer.PushButton1.Push();
    // The repeated run is under way at the highest level; the radios still
    // show the middle one.
    if (main->Worker.Busy()) ++runsStarted;
    EXPECT_EQ(prefs->PNGcompressionLevel.ListIndex(), 2);
    EXPECT_TRUE(prefs->CompressHigh.Value());
    EXPECT_TRUE(OptimizeModule::levelTest);
  });
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(runsStarted, 1);
  EXPECT_TRUE(offerText.ends_with("the current savings percentage for bytes is " + std::to_string(percent) + "."))
      << offerText;

  // After the repeated run the middle level is back, the answer is stored,
  // and the repeated run made no second offer.
  EXPECT_EQ(prefs->PNGcompressionLevel.ListIndex(), 1);
  EXPECT_FALSE(OptimizeModule::levelTest);
  EXPECT_EQ(LevelMessage(), "false");
  EXPECT_EQ(main->CurrentProcessString.Text(), "Finished");

  // The same run again: no offer.
  EXPECT_EQ(RunAndAnswer([this](PNGlevel& offer) { Cancel(offer); }), 0);
  EXPECT_EQ(Snapshot(webFolder), before);
  ExpectIdle();
}

TEST_F(PNGlevelCourse, NoOfferWhenTheRunDoesNotCallForIt) {
  struct Case {
    const char* name;
    int pngs;
    std::function<void(PNGlevelCourse&)> prepare;
    const char* inputKind;
  };
  const Case cases[] = {
      {"exactly 100 PNGs", 100, [](PNGlevelCourse&) {}, "Entire &Web Folder"},
      {"Smart Handling on", 101, [](PNGlevelCourse& run) { run.main->SmartHandlingOn.SetValue(true); },
       "Entire &Web Folder"},
      {"a folder as input", 101,
       [](PNGlevelCourse& run) {
         run.main->doRecursive.SetValue(true);
         run.fileDialogs().Answer({run.webFolder.string() + "/"});
       },
       "Fo&lder -"},
      {"Level 1 chosen", 101, [](PNGlevelCourse& run) { run.prefs->CompressLow.SetValue(true); }, "Entire &Web Folder"},
      {"Level 3 chosen", 101, [](PNGlevelCourse& run) { run.prefs->CompressVeryHigh.SetValue(true); },
       "Entire &Web Folder"},
      {"PNG conversion off", 101, [](PNGlevelCourse& run) { run.prefs->ConvertPNG.SetValue(false); },
       "Entire &Web Folder"},
  };
  bool first = true;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    UsePngFolder(row.pngs);
    row.prepare(*this);
    EXPECT_EQ(RunAndAnswer([this](PNGlevel& offer) { Cancel(offer); }, row.inputKind), 0);
    EXPECT_EQ(LevelMessage(), "");
    EXPECT_FALSE(OptimizeModule::levelTest);
    EXPECT_EQ(Snapshot(webFolder), before);
    ExpectIdle();
  }
}

}  // namespace
