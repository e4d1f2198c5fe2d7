// The PNG compression-level offer: its text with the run's percentage, what
// "Try It" and "Cancel" leave, the keys that press them, and that only its
// buttons end it.
#include "WelcomeFixture.h"

#include "optimizers/RunTotals.h"
#include "update/PNGlevel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

namespace {

class PNGlevelOffer : public WelcomeFixture {
 protected:
  void SetUp() override {
    WelcomeFixture::SetUp();
    OptimizeModule::levelTest = false;
    OptimizeModule::totalWebPercent = 0;
  }
  void TearDown() override {
    if (PNGlevel::exists()) delete &PNGlevel::built();
    WelcomeFixture::TearDown();
  }

  // A configured web folder with its duplicate, the whole web folder as input.
  void ConfigureWebFolder() {
    tree().MakeFolder("home/sites/Optimizer Output/www");
    GlobalThings::thisWebFolderPath = Path("sites/www/");
    GlobalThings::WebFolderName = "www";
    GlobalThings::OptimizerOutputPath = Path("sites/Optimizer Output/");
    main->SelectWebFolder.SetValue(true);
  }

  // The offer as the program reaches it, once the application has opened.
  PNGlevel& Offer() {
    PNGlevel& offer = PNGlevel::instance();
    offer.Open();
    return offer;
  }

  // Shows the offer modally and presses `key` once it is up.
  void AnswerWithKey(Qt::Key key) {
    PNGlevel& offer = Offer();
    QTimer::singleShot(0, [&offer, key] { QTest::keyClick(offer.QtWindow(), key); });
    offer.ShowModal();
  }
};

const char* const kOfferStart =
    "You may get a higher savings percentage by selecting 'PNG Compression Level 3' in Preferences under the "
    "Miscellaneous tab. Optimizing your web folder could then take longer.\r\r"
    "Click the 'Try It' button to optimize your web folder again with Level 3 selected for this occasion only. "
    "Remember that the current savings percentage for bytes is ";

}  // namespace

TEST_F(PNGlevelOffer, OpensWithTheRunsPercentage) {
  for (const int percent : {37, -5, 0}) {
    OptimizeModule::totalWebPercent = percent;
    PNGlevel& offer = Offer();
    EXPECT_EQ(offer.StaticText1.Text(), kOfferStart + std::to_string(percent) + ".");
    EXPECT_EQ(offer.Title(), "Try a Higher PNG Compression Level");
    EXPECT_EQ(offer.Width(), 635);
    EXPECT_EQ(offer.Height(), 150);
    EXPECT_FALSE(offer.Resizable());
    EXPECT_TRUE(offer.PushButton1.IsDefault());
    EXPECT_TRUE(offer.PushButton2.IsCancel());
    EXPECT_EQ(offer.StaticText2.Text(), "This message is only shown once.");
    EXPECT_EQ(offer.StaticText2.TextSize(), 11);
    offer.PushButton2.Push();
  }
}

TEST_F(PNGlevelOffer, TryItRunsAgainAtTheHighestLevel) {
  ConfigureWebFolder();
  ASSERT_EQ(prefs->PNGcompressionLevel.ListIndex(), 1);
  Offer().PushButton1.Push();
  // The repeated run was started at the highest level; the radios still
  // show "Level 2".
  EXPECT_TRUE(main->Worker.Busy());
  EXPECT_EQ(prefs->PNGcompressionLevel.ListIndex(), 2);
  EXPECT_TRUE(prefs->CompressHigh.Value());
  EXPECT_FALSE(prefs->CompressVeryHigh.Value());
  EXPECT_TRUE(OptimizeModule::levelTest);
  EXPECT_FALSE(PNGlevel::exists());
  main->Worker.WaitUntilFree();
}

TEST_F(PNGlevelOffer, CancelStartsNothing) {
  ConfigureWebFolder();
  Offer().PushButton2.Push();
  EXPECT_FALSE(main->Worker.Busy());
  EXPECT_TRUE(OptimizeModule::levelTest);
  EXPECT_EQ(prefs->PNGcompressionLevel.ListIndex(), 1);
  EXPECT_FALSE(PNGlevel::exists());
}

TEST_F(PNGlevelOffer, EscapePressesCancelReturnPressesTryIt) {
  ConfigureWebFolder();
  AnswerWithKey(Qt::Key_Escape);
  EXPECT_TRUE(OptimizeModule::levelTest);
  EXPECT_FALSE(main->Worker.Busy());
  EXPECT_EQ(prefs->PNGcompressionLevel.ListIndex(), 1);

  // A repeated run that cannot start (no web folder any more) leaves the
  // highest level in force until the next run ends.
  OptimizeModule::levelTest = false;
  GlobalThings::thisWebFolderPath = Path("sites/gone/");
  dialogs().Answer(
      "Quillmere will quit because it cannot find your web folder. Maybe you have moved it or changed its name or "
      "path?",
      "OK");
  AnswerWithKey(Qt::Key_Return);
  EXPECT_TRUE(OptimizeModule::levelTest);
  EXPECT_FALSE(main->Worker.Busy());
  EXPECT_EQ(prefs->PNGcompressionLevel.ListIndex(), 2);
  EXPECT_FALSE(PNGlevel::exists());
}

TEST_F(PNGlevelOffer, TheWindowManagersCloseIsRefused) {
  PNGlevel& offer = Offer();
  offer.Show();
  QCloseEvent close;
  QCoreApplication::sendEvent(offer.QtWindow(), &close);
  EXPECT_TRUE(offer.Visible());
  EXPECT_FALSE(offer.IsClosed());
  EXPECT_FALSE(OptimizeModule::levelTest);
}
