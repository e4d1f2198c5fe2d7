// Images through the page optimizer: what each kind gets under each
// setting, its status line and its Log row; and the name, dates and creator
// code every output is given.
#include "BlankPng.h"
#include "CorpusFiles.h"
#include "ImageSite.h"
#include "JpegFrame.h"
#include "PageSite.h"
#include "TestFiles.h"
#include "core/GlobalThings.h"
#include "optimizers/RunTotals.h"
#include "page/LogRow.h"

#include <QElapsedTimer>

#include <filesystem>
#include <utility>
#include <vector>

namespace {

using namespace ImageTesting;
using PageTesting::LogRow;
using PageTesting::PageSite;
namespace fs = std::filesystem;

class ImageDispatch : public PageSite {
 protected:
  void SetUp() override {
    PageSite::SetUp();
    Prefs().OptimizeJPEGimages.SetValue(true);
    Prefs().OptimizePNGimages.SetValue(true);
    Prefs().ConvertPNG.SetValue(false);
    Prefs().JPEGquality.SetValue(70);
  }
  // An image of the web folder with an old output beside it, optimized.
  Bytes Dispatch(const std::string& relative, const Bytes& image) {
    WriteBytes(WebPath(relative), image);
    WriteBytes(DuplicatePath(relative), Bytes{'o', 'l', 'd'});
    Main().LogList.DeleteAllRows();
    Optimize(relative);
    return ReadBytes(DuplicatePath(relative));
  }

  // The row of a saving from `original` bytes down to `result`.
  static LogRow SavingRow(const std::string& relative, std::size_t original, std::size_t result) {
    const auto saving = static_cast<std::int64_t>(original) - static_cast<std::int64_t>(result);
    return {"site/" + relative, OptimizeModule::SavedBytesCell(std::max<std::int64_t>(saving, 0)),
            OptimizeModule::PercentCell(OptimizeModule::PercentSaved(saving, static_cast<std::int64_t>(original)))};
  }
};

const Bytes& OpaquePng() {
  static const Bytes png = PngBytes(Photo(64, 48, QImage::Format_RGB32));
  return png;
}
const Bytes& MaskedPng() {
  static const Bytes png = [] {
    QImage image = Photo(64, 48, QImage::Format_ARGB32);
    image.setPixel(3, 3, qRgba(0, 0, 0, 0));
    return PngBytes(image);
  }();
  return png;
}
const Bytes& Jpeg() {
  static const Bytes jpeg = JpegBytes(Photo(64, 48, QImage::Format_RGB32), 95);
  return jpeg;
}

TEST_F(ImageDispatch, AJpegIsReencodedOrCopied) {
  Bytes out = Dispatch("a.jpg", Jpeg());
  EXPECT_TRUE(IsJpeg(out));
  EXPECT_LT(out.size(), Jpeg().size());
  EXPECT_EQ(Status(), "Optimizing JPEG image");
  EXPECT_EQ(Rows(), std::vector<LogRow>{SavingRow("a.jpg", Jpeg().size(), out.size())});

  Prefs().JPEGquality.SetValue(100);
  EXPECT_EQ(Dispatch("b.jpg", Jpeg()), Jpeg());
  EXPECT_EQ(Rows(), (std::vector<LogRow>{{"site/b.jpg", "     0", " 0"}}));

  Prefs().OptimizeJPEGimages.SetValue(false);
  EXPECT_EQ(Dispatch("c.jpeg", Jpeg()), Jpeg());
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(Rows(), (std::vector<LogRow>{{"site/c.jpeg", "(cancelled)", " 0"}}));
}

TEST_F(ImageDispatch, APngIsOptimizedConvertedOrCopied) {
  Bytes out = Dispatch("a.png", OpaquePng());
  EXPECT_TRUE(IsPng(out));
  ExpectSamePixels(WebPath("a.png"), DuplicatePath("a.png"));
  EXPECT_EQ(Status(), "Optimizing PNG image");
  EXPECT_EQ(Rows(), std::vector<LogRow>{SavingRow("a.png", OpaquePng().size(), out.size())});

  Prefs().ConvertPNG.SetValue(true);
  out = Dispatch("converted.png", OpaquePng());
  EXPECT_TRUE(IsJpeg(out));
  EXPECT_EQ(Rows(), std::vector<LogRow>{SavingRow("converted.png", OpaquePng().size(), out.size())});
  out = Dispatch("masked.png", MaskedPng());
  EXPECT_TRUE(IsPng(out));
  ExpectSamePixels(WebPath("masked.png"), DuplicatePath("masked.png"));

  const Bytes unreadable{'n', 'o', ' ', 'p', 'n', 'g'};
  EXPECT_EQ(Dispatch("broken.png", unreadable), unreadable);
  EXPECT_EQ(Rows(), (std::vector<LogRow>{{"site/broken.png", "     0", " 0"}}));

  Prefs().OptimizePNGimages.SetValue(false);
  EXPECT_EQ(Dispatch("off.png", OpaquePng()), OpaquePng());
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(Rows(), (std::vector<LogRow>{{"site/off.png", "(cancelled)", " 0"}}));
}

// A few kilobytes that declare 100 million pixels: optimizing them would
// take more memory than one image may, so the output is the source's bytes,
// with or without conversion, and the row says why nothing was saved.
TEST_F(ImageDispatch, APngTooLargeToOptimizeIsCopiedAsItIs) {
  const Bytes huge = TestSupport::BlankGrayPng(10000, 10000);
  for (const bool convert : {false, true}) {
    SCOPED_TRACE(convert ? "converting" : "keeping PNGs");
    Prefs().ConvertPNG.SetValue(convert);
    OptimizeModule::totalSaved = 0;
    EXPECT_EQ(Dispatch("huge.png", huge), huge);
    EXPECT_EQ(Rows(), (std::vector<LogRow>{{"site/huge.png", "(too large)", " 0"}}));
    EXPECT_EQ(OptimizeModule::totalSaved, 0);
  }
}

// The same for a JPEG whose frame declares 100 million pixels, at any
// quality.
TEST_F(ImageDispatch, AJpegTooLargeToOptimizeIsCopiedAsItIs) {
  const Bytes huge = TestSupport::WithDeclaredSize(Jpeg(), 10000, 10000);
  for (const int quality : {70, 100}) {
    SCOPED_TRACE(quality);
    Prefs().JPEGquality.SetValue(quality);
    OptimizeModule::totalSaved = 0;
    EXPECT_EQ(Dispatch("huge.jpg", huge), huge);
    EXPECT_EQ(Rows(), (std::vector<LogRow>{{"site/huge.jpg", "(too large)", " 0"}}));
    EXPECT_EQ(OptimizeModule::totalSaved, 0);
  }
}

// No output is larger than its source, so the Log's saving is the true
// one. With conversion on and the slider near the top, each of these would
// grow as a JPEG: a JPEG compressed harder than the slider asks stays as it
// is, a flat graphic and the corpus's palette images stay PNGs.
TEST_F(ImageDispatch, TheLogShowsTheTrueSavingOfImagesThatWouldGrow) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  Prefs().ConvertPNG.SetValue(true);
  Prefs().JPEGquality.SetValue(99);
  std::vector<std::pair<std::string, Bytes>> images = {
      {"compressed.jpg", JpegBytes(Photo(120, 90, QImage::Format_RGB888), 40)},
      {"flat.png", PngBytes(FlatGraphic(300, 200))},
  };
  for (const TestSupport::CorpusFile& file : TestSupport::CorpusFiles({".png"})) {
    for (const char* palette : {"html/forms/image-type-example/colors.png", "accessibility/html/dinosaur.png",
                                "javascript/apis/drawing-graphics/threejs-cube/metal003.png"}) {
      if (file.relativePath == palette) images.emplace_back(file.name, ReadBytes(file.path));
    }
  }
  ASSERT_EQ(images.size(), 5u);
  for (const auto& [name, source] : images) {
    SCOPED_TRACE(name);
    const Bytes out = Dispatch(name, source);
    ASSERT_LE(out.size(), source.size());
    EXPECT_EQ(IsPng(out), IsPng(source));
    EXPECT_EQ(Rows(), std::vector<LogRow>{SavingRow(name, source.size(), out.size())});
  }
}

// Whether a PNG output lost its mask is seen by decoding it whole; for a
// large image that runs off the window's thread too, and a timer keeps
// firing all along. A flat graphic at the fast level optimizes in moments,
// while its 10 million pixels (as many as a masked image may have within
// the memory one image may take) take long to decode.
TEST_F(ImageDispatch, TheEventLoopKeepsTurningWhileALargePngOutputIsChecked) {
  Prefs().ConvertPNG.SetValue(true);
  Prefs().PNGcompressionLevel.SetListIndex(0);
  QImage image = FlatGraphic(3200, 3200).convertToFormat(QImage::Format_ARGB32);
  image.setPixel(3, 3, qRgba(0, 0, 0, 0));
  const Bytes source = PngBytes(image);
  QElapsedTimer clock;
  clock.start();
  Heartbeat heartbeat;
  const Bytes out = Dispatch("large.png", source);
  heartbeat.Stop();
  const qint64 elapsedMs = clock.elapsed();
  EXPECT_TRUE(IsPng(out));
  EXPECT_LE(out.size(), source.size());
  EXPECT_GT(heartbeat.Ticks(), 10);
  // Measured against the whole call, so a busy machine slows both alike: a
  // decode of the output on the window's thread stalls it for a third of the
  // call; the longest wait for the optimizer's next yield takes up to a fifth
  // of a call of this size.
  EXPECT_LT(heartbeat.LongestGapMs(), elapsedMs / 4) << elapsedMs << " ms in all";
}

TEST_F(ImageDispatch, ANameEndingInCapitalPngIsAPng) {
  const Bytes out = Dispatch("LOGO.PNG", OpaquePng());
  EXPECT_TRUE(IsPng(out));
  EXPECT_EQ(Status(), "Optimizing PNG image");
}

TEST_F(ImageDispatch, ALargePngSaysPleaseWaitWithoutTheWheel) {
  for (const auto& [size, status] : {std::pair<std::size_t, std::string>{200000, "Optimizing PNG image"},
                                     {200001, "Optimizing PNG image - please wait"}}) {
    const Bytes padded = PaddedPng(OpaquePng(), size);
    ASSERT_EQ(padded.size(), size);
    Dispatch("big.png", padded);
    EXPECT_EQ(Status(), status);
    EXPECT_FALSE(Main().ProgressWheel1.Visible());
  }
}

TEST_F(ImageDispatch, AnExcludedImageIsCopied) {
  Prefs().JPEGquality.SetValue(100);
  GlobalThings::ExcludedFilesFolders = "x.jpg";
  EXPECT_EQ(Dispatch("x.jpg", Jpeg()), Jpeg());
  EXPECT_EQ(Status(), "Optimizing JPEG image");
  EXPECT_EQ(Rows(), (std::vector<LogRow>{{"site/x.jpg", "(excluded)", " 0"}}));
}

TEST_F(ImageDispatch, WithBothKindsOffEveryImageIsCopied) {
  Prefs().OptimizeJPEGimages.SetValue(false);
  Prefs().OptimizePNGimages.SetValue(false);
  EXPECT_EQ(Dispatch("a.png", OpaquePng()), OpaquePng());
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(Rows(), (std::vector<LogRow>{{"site/a.png", "(cancelled)", " 0"}}));
}

TEST_F(ImageDispatch, ANameWithBothExtensionsGetsACopyNotTheOldOutput) {
  EXPECT_EQ(Dispatch("a.png.jpg", Jpeg()), Jpeg());
  EXPECT_EQ(Rows(), (std::vector<LogRow>{{"site/a.png.jpg", "     0", " 0"}}));
}

TEST_F(ImageDispatch, AFolderAtTheOutputsPlaceIsLeftAlone) {
  WriteBytes(WebPath("a.jpg"), Jpeg());
  tree.MakeFolder("out/site/a.jpg");
  Optimize("a.jpg");
  EXPECT_TRUE(fs::is_directory(DuplicatePath("a.jpg")));
  EXPECT_EQ(Rows(), (std::vector<LogRow>{{"site/a.jpg", "(not saved)", " 0"}}));
}

TEST_F(ImageDispatch, OutputsTakeTheSourcesDatesAndTextsTheChosenCreator) {
  const Platform::FileTime date = Platform::FileTime(std::chrono::seconds(1200000000) + std::chrono::nanoseconds(7));
  Prefs().CreatorType.SetValue(true);
  Prefs().CreatorTypeList.AddRow("MSIE   (Internet Explorer)");
  Prefs().CreatorTypeList.SetListIndex(Prefs().CreatorTypeList.ListCount() - 1);
  AddFile("a.html", "<p>x</p>");
  WriteBytes(WebPath("b.jpg"), Jpeg());
  for (const char* name : {"a.html", "b.jpg"}) {
    const Platform::FolderItemPtr source = tree.Item(std::string("site/") + name);
    ASSERT_TRUE(source->SetMacCreator("ogle"));
    ASSERT_TRUE(source->SetModificationDate(date));
    Optimize(name);
    EXPECT_EQ(tree.Item(std::string("out/site/") + name)->ModificationDate(), date) << name;
  }
  EXPECT_EQ(tree.Item("out/site/a.html")->MacCreator(), "MSIE");
  EXPECT_EQ(tree.Item("out/site/b.jpg")->MacCreator(), "ogle");
}

}  // namespace
