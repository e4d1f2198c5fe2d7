// The image optimizer's decisions on real images built here: what each
// kind of source leaves in the output file, the JPEG quality the slider
// asks for, the PNG counter, and failures that must leave the output an
// unchanged copy of the source.
#include <filesystem>

#include "../platform/runtime/WaitUntil.h"
#include "ImageSite.h"
#include "core/GlobalThings.h"
#include "optimizers/ImageOptimizer.h"
#include "platform/images/JPEGImporterMBS.h"
#include "platform/images/PNGu.h"
#include "platform/images/SaveAsJPEGMBS.h"
#include "platform/runtime/Thread.h"

namespace {

using namespace ImageTesting;
using OptimizerTesting::PrefsControl;
namespace fs = std::filesystem;

QImage WithTransparentCorner(QImage image) {
  image = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height() / 4; ++y)
    for (int x = 0; x < image.width() / 4; ++x) image.setPixel(x, y, qRgba(0, 0, 0, 0));
  return image;
}

const Bytes kStale{'s', 't', 'a', 'l', 'e'};

class ImageOptimizer : public ImageSite {};

TEST_F(ImageOptimizer, JpegsAreEncodedAgainAtTheSlidersQualityLessOne) {
  const struct {
    int slider;
    int quality;
  } cases[] = {{40, 39}, {70, 69}, {99, 98}, {100, 100}};
  AddImage("photo.jpg", JpegBytes(Photo(96, 64, QImage::Format_RGB888), 92));
  for (const auto& [slider, quality] : cases) {
    prefs->Set("JPEGquality", slider);
    WriteBytes(DuplicatePath("photo.jpg"), kStale);
    Optimize("photo.jpg");
    // A re-encoding larger than the source leaves the source.
    Bytes expected = ReencodedJpeg(WebPath("photo.jpg"), quality);
    if (expected.size() > ReadBytes(WebPath("photo.jpg")).size()) expected = ReadBytes(WebPath("photo.jpg"));
    EXPECT_EQ(ReadBytes(DuplicatePath("photo.jpg")), expected) << "slider " << slider;
    EXPECT_FALSE(OptimizeModule::isMask);
  }
}

TEST_F(ImageOptimizer, GrayAndCmykJpegsKeepTheirColourSpace) {
  AddImage("gray.jpg", JpegBytes(Photo(80, 40, QImage::Format_Grayscale8), 95));
  AddImage("print.jpg", CmykJpegBytes(48, 32));
  for (const char* name : {"gray.jpg", "print.jpg"}) {
    Optimize(name);
    EXPECT_EQ(ReadBytes(DuplicatePath(name)), ReencodedJpeg(WebPath(name), 69)) << name;
  }
  Platform::JPEGImporterMBS gray, cmyk;
  gray.File = DuplicatePath("gray.jpg");
  cmyk.File = DuplicatePath("print.jpg");
  ASSERT_TRUE(gray.InitJPEG() && cmyk.InitJPEG());
  gray.FinishJPEG();
  cmyk.FinishJPEG();
  EXPECT_TRUE(gray.Picture().IsGrayscale());
  EXPECT_TRUE(cmyk.CMYK());
  EXPECT_EQ(cmyk.Width(), 48);
}

TEST_F(ImageOptimizer, APngWithoutMaskBecomesAJpegUnderItsPngName) {
  const Bytes source = PngBytes(Photo(64, 48, QImage::Format_RGB888));
  AddImage("art/banner.png", source);
  Optimize("art/banner.png");

  const Bytes output = ReadBytes(DuplicatePath("art/banner.png"));
  EXPECT_TRUE(IsJpeg(output));
  // The quality-100 JPEG, decoded and encoded at the slider's quality.
  const std::string quality100 = TemporaryPath("expected.jpg");
  ASSERT_TRUE(
      Platform::SaveAsJPEGMBS(quality100, *Platform::PNGu::OpenAsPictureWithMask(WebPath("art/banner.png")), 100));
  EXPECT_EQ(output, ReencodedJpeg(quality100, 69));
  // The temporary JPEG and the copy in "pngfolder" are gone with the image.
  EXPECT_FALSE(fs::exists(TemporaryPath("banner.png")));
  EXPECT_FALSE(fs::exists(PngFolderPath("banner.png")));
  EXPECT_EQ(OptimizeModule::PNGtotal, 1);
  EXPECT_FALSE(OptimizeModule::isMask);
}

TEST_F(ImageOptimizer, NamesHoldingPngInAnyCaseOrPlaceEnterThePngBranch) {
  for (const char* name : {"logo.PNG", "a.png.old"}) {
    AddImage(name, PngBytes(Photo(32, 32, QImage::Format_RGB888)));
    Optimize(name);
    EXPECT_TRUE(IsJpeg(ReadBytes(DuplicatePath(name)))) << name;
  }
  EXPECT_EQ(OptimizeModule::PNGtotal, 2);
}

TEST_F(ImageOptimizer, APngWithAMaskStaysAPngWithTheSamePixels) {
  const Bytes source = PngBytes(WithTransparentCorner(Photo(64, 64, QImage::Format_ARGB32)));
  AddImage("icon.png", source);
  Optimize("icon.png");

  const Bytes output = ReadBytes(DuplicatePath("icon.png"));
  EXPECT_TRUE(IsPng(output));
  EXPECT_LT(output.size(), source.size());
  ExpectSamePixels(WebPath("icon.png"), DuplicatePath("icon.png"));
  EXPECT_TRUE(OptimizeModule::isMask);
  EXPECT_EQ(OptimizeModule::PNGtotal, 1);
  EXPECT_FALSE(fs::exists(TemporaryPath("icon.png")));
}

TEST_F(ImageOptimizer, WithConversionOffEveryPngIsOptimizedUncounted) {
  prefs->Set("ConvertPNG", 0);
  AddImage("flat.png", PngBytes(Photo(64, 48, QImage::Format_RGB888)));
  Optimize("flat.png");
  EXPECT_TRUE(IsPng(ReadBytes(DuplicatePath("flat.png"))));
  ExpectSamePixels(WebPath("flat.png"), DuplicatePath("flat.png"));
  EXPECT_TRUE(OptimizeModule::isMask);
  EXPECT_EQ(OptimizeModule::PNGtotal, 0);
}

// Below 2000 bytes the optimizer keeps the colour type, so an unused alpha
// channel stays; from 2000 on it goes, and the output has lost its mask.
TEST_F(ImageOptimizer, ColourTypeIsReducedFrom2000BytesOfSourceOn) {
  prefs->Set("ConvertPNG", 0);
  const Bytes opaque = PngBytes(Photo(20, 20, QImage::Format_ARGB32));
  ASSERT_EQ(PngColorType(opaque), 6);
  const struct {
    std::size_t size;
    bool maskKept;
  } cases[] = {{1999, true}, {2000, false}};
  for (const auto& [size, maskKept] : cases) {
    const std::string name = "opaque" + std::to_string(size) + ".png";
    const Bytes source = PaddedPng(opaque, size);
    ASSERT_EQ(source.size(), size);
    AddImage(name, source);
    Optimize(name);
    const Bytes output = ReadBytes(DuplicatePath(name));
    ASSERT_TRUE(IsPng(output)) << size;
    EXPECT_LT(output.size(), source.size()) << size;
    EXPECT_EQ(PngColorType(output) == 6, maskKept) << size;
    EXPECT_EQ(Platform::PNGu::OpenAsPictureWithMask(DuplicatePath(name))->HasMask(), maskKept) << size;
    ExpectSamePixels(WebPath(name), DuplicatePath(name));
  }
}

// A mask that hides nothing is dropped by the first pass; the page
// optimizer's second pass over the output then converts it, and counts.
TEST_F(ImageOptimizer, AUselessMaskIsConvertedBySecondPassWhichCountsAgain) {
  const Bytes source = PngBytes(Photo(128, 128, QImage::Format_ARGB32));
  ASSERT_GE(source.size(), 2000u);
  AddImage("useless.png", source);
  OptimizeAsPageOptimizerDoes("useless.png");
  EXPECT_TRUE(IsJpeg(ReadBytes(DuplicatePath("useless.png"))));
  EXPECT_EQ(OptimizeModule::PNGtotal, 2);
}

TEST_F(ImageOptimizer, TheHundredAndFirstCountedPngSetsHasPNGs) {
  AddImage("a.png", PngBytes(Photo(16, 16, QImage::Format_RGB888)));
  OptimizeModule::PNGtotal = 99;
  Optimize("a.png");
  EXPECT_EQ(OptimizeModule::PNGtotal, 100);
  EXPECT_FALSE(OptimizeModule::hasPNGs);
  Optimize("a.png");
  EXPECT_EQ(OptimizeModule::PNGtotal, 101);
  EXPECT_TRUE(OptimizeModule::hasPNGs);
}

// The factory settings without one control.
std::vector<PrefsControl> Without(const std::string& name) {
  std::vector<PrefsControl> controls;
  for (const PrefsControl& control : OptimizerTesting::FactoryPrefs())
    if (control.name != name) controls.push_back(control);
  return controls;
}

// Whatever fails, the output ends as the source's bytes: never the stale
// file that was there, never missing, never half an image.
TEST_F(ImageOptimizer, EveryFailureLeavesTheSourcesBytes) {
  const Bytes jpeg = JpegBytes(Photo(64, 48, QImage::Format_RGB888), 80);
  const Bytes opaquePng = PngBytes(Photo(64, 48, QImage::Format_RGB888));
  Bytes damaged = jpeg;
  for (std::size_t i = 2; i < 40; ++i) damaged[i] = 0x5A;
  const struct {
    std::string why;
    std::string name;
    Bytes source;
    std::string missingControl = "";
    std::vector<std::pair<std::string, int>> settings = {};
  } cases[] = {
      {"damaged header", "damaged.jpg", damaged},
      {"text named .png", "notes.png", Bytes{'h', 'e', 'l', 'l', 'o', '\n'}},
      {"PNG decoded as JPEG", "plain.png", opaquePng, "", {{"OptimizePNGimages", 0}}},
      {"quality missing", "photo.jpg", jpeg, "JPEGquality"},
      {"level missing", "flat.png", opaquePng, "PNGcompressionLevel", {{"ConvertPNG", 0}}},
  };
  for (const auto& row : cases) {
    UsePrefs(Without(row.missingControl));
    for (const auto& [control, value] : row.settings) prefs->Set(control, value);
    for (bool outputExisted : {true, false}) {
      AddImage(row.name, row.source, false);
      if (outputExisted)
        WriteBytes(DuplicatePath(row.name), kStale);
      else
        fs::remove(DuplicatePath(row.name));
      Optimize(row.name);
      EXPECT_EQ(ReadBytes(DuplicatePath(row.name)), row.source)
          << row.why << (outputExisted ? ", stale output" : ", missing output");
    }
  }
}

TEST_F(ImageOptimizer, APngTheOptimizerCannotShrinkLeavesTheSource) {
  prefs->Set("ConvertPNG", 0);
  AddImage("first.png", PngBytes(WithTransparentCorner(Photo(40, 40, QImage::Format_ARGB32))));
  Optimize("first.png");
  const Bytes optimized = ReadBytes(DuplicatePath("first.png"));
  AddImage("again.png", optimized, false);
  WriteBytes(DuplicatePath("again.png"), kStale);
  Optimize("again.png");
  EXPECT_EQ(ReadBytes(DuplicatePath("again.png")), optimized);
}

TEST_F(ImageOptimizer, AFailedConversionLeavesTheSource) {
  // A folder where the temporary JPEG would go cannot be replaced by it.
  fs::create_directories(TemporaryPath("blocked.png"));
  const Bytes source = PngBytes(Photo(32, 32, QImage::Format_RGB888));
  AddImage("blocked.png", source, false);
  Optimize("blocked.png");
  EXPECT_EQ(ReadBytes(DuplicatePath("blocked.png")), source);
  EXPECT_EQ(OptimizeModule::PNGtotal, 1);
}

TEST_F(ImageOptimizer, AMissingOutputIsFilledInWithTheDuplicateWebFolder) {
  const Bytes jpeg = JpegBytes(Photo(64, 48, QImage::Format_RGB888), 90);
  AddImage("photos/new.jpg", jpeg, false);
  // The run's folder tree is up to date; only the files are missing.
  fs::create_directories(DuplicatePath("photos"));
  WriteBytes(WebPath("photos/also-new.txt"), Bytes{'t'});
  Optimize("photos/new.jpg");
  EXPECT_EQ(ReadBytes(DuplicatePath("photos/new.jpg")), ReencodedJpeg(WebPath("photos/new.jpg"), 69));
  EXPECT_TRUE(fs::exists(DuplicatePath("photos/also-new.txt")));
  EXPECT_EQ(mainWindow.ProgressBar1().Maximum(), GlobalThings::TotalWebFiles);
  EXPECT_EQ(mainWindow.CurrentProcessString().Text(), "Updating your duplicate web folder - please wait");
}

TEST_F(ImageOptimizer, APngFromOutsideTheWebFolderIsOptimizedAtTheTopOfTheOutputFolder) {
  // "Site-old" holds the web folder's name but lies outside it.
  const std::string outside = OutputFolderPath("../Site-old/badge.png");
  const Bytes source = PngBytes(WithTransparentCorner(Photo(48, 48, QImage::Format_ARGB32)));
  WriteBytes(outside, source);
  GlobalThings::OptFile = Platform::FolderItem::FromPath(OutputFolderPath("badge.png"));
  OptimizeModule::OptimizeJPEG_PNG(Platform::FolderItem::FromPath(fs::weakly_canonical(outside).string()));
  const Bytes output = ReadBytes(OutputFolderPath("badge.png"));
  EXPECT_TRUE(IsPng(output));
  EXPECT_LT(output.size(), source.size());
  ExpectSamePixels(outside, OutputFolderPath("badge.png"));
}

// A run optimizes on a cooperative thread with the run's stack, and the
// decoding and the PNG optimizer yield to the event loop meanwhile.
TEST_F(ImageOptimizer, WorksOnTheRunsThread) {
  AddImage("big.jpg", JpegBytes(Photo(800, 600, QImage::Format_RGB888), 95));
  AddImage("big.png", PngBytes(WithTransparentCorner(Photo(400, 300, QImage::Format_ARGB32))));
  Platform::Thread run([this] {
    Optimize("big.jpg");
    Optimize("big.png");
  });
  ASSERT_TRUE(run.Run());
  ASSERT_TRUE(WaitUntil([&] { return run.State() == Platform::ThreadState::NotRunning; }));
  EXPECT_FALSE(run.UncaughtException());
  EXPECT_EQ(ReadBytes(DuplicatePath("big.jpg")), ReencodedJpeg(WebPath("big.jpg"), 69));
  ExpectSamePixels(WebPath("big.png"), DuplicatePath("big.png"));
}

}  // namespace
