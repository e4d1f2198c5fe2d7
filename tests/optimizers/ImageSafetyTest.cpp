// What makes the image optimizer safe to run over a real site: no output
// larger than its source, a photo's orientation and colour profile kept,
// no temporary file left behind, and a window that keeps turning while a
// large image is worked on.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../platform/runtime/WaitUntil.h"
#include "ImageSite.h"
#include "core/GlobalThings.h"
#include "optimizers/ImageOptimizer.h"
#include "optimizers/PngFolder.h"
#include "platform/images/JPEGImporterMBS.h"
#include "platform/images/PNGu.h"
#include "platform/images/PngChunks.h"
#include "platform/runtime/FileWork.h"
#include "platform/runtime/Thread.h"

#include <QColorSpace>

namespace {

using namespace ImageTesting;
namespace fs = std::filesystem;

class ImageSafety : public ImageSite {};

QImage BlackAndWhite(int width, int height) {
  QImage image(width, height, QImage::Format_Mono);
  image.fill(0);
  for (int y = 0; y < height; y += 3)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, (x / 7 + y) % 2);
  return image.convertToFormat(QImage::Format_Grayscale8);
}

TEST_F(ImageSafety, NoOutputIsLargerThanItsSource) {
  prefs->Set("JPEGquality", 99);
  const struct {
    const char* name;
    Bytes source;
    bool staysPng;
  } cases[] = {
      {"compressed.jpg", JpegBytes(Photo(120, 90, QImage::Format_RGB888), 40), false},
      {"flat.png", PngBytes(FlatGraphic(300, 200)), true},
      {"lines.png", PngBytes(BlackAndWhite(400, 300)), true},
  };
  for (const auto& c : cases) {
    AddImage(c.name, c.source);
    OptimizeAsPageOptimizerDoes(c.name);
    const Bytes output = ReadBytes(DuplicatePath(c.name));
    EXPECT_LE(output.size(), c.source.size()) << c.name;
    if (c.staysPng) {
      EXPECT_TRUE(IsPng(output)) << c.name;
      ExpectSamePixels(WebPath(c.name), DuplicatePath(c.name));
    } else {
      EXPECT_EQ(output, c.source) << c.name;
    }
  }
}

// Orientation 6 (turned a quarter to the right) as the one entry of an
// EXIF TIFF structure.
const Bytes kOrientation6Tiff = {'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3,
                                 0,   1,   0,  0, 0, 6, 0, 0, 0, 0, 0,    0,    0};

// A JPEG as a camera writes it: the orientation in its EXIF, and a
// wide-gamut colour profile.
Bytes CameraJpeg(const Bytes& profile) {
  const Bytes plain = JpegBytes(Photo(160, 120, QImage::Format_RGB888), 95);
  Bytes exif = {'E', 'x', 'i', 'f', 0, 0};
  exif.insert(exif.end(), kOrientation6Tiff.begin(), kOrientation6Tiff.end());
  Bytes segments;
  auto addSegment = [&](std::uint8_t marker, const Bytes& head, const Bytes& payload) {
    const std::size_t length = 2 + head.size() + payload.size();
    segments.insert(segments.end(),
                    {0xFF, marker, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)});
    segments.insert(segments.end(), head.begin(), head.end());
    segments.insert(segments.end(), payload.begin(), payload.end());
  };
  addSegment(0xE1, {}, exif);
  const Bytes iccHead = {'I', 'C', 'C', '_', 'P', 'R', 'O', 'F', 'I', 'L', 'E', 0, 1, 1};
  addSegment(0xE2, iccHead, profile);
  Bytes camera = plain;
  camera.insert(camera.begin() + 2, segments.begin(), segments.end());
  return camera;
}

// The same photo as a PNG without a mask, which conversion turns into a
// JPEG: the profile in iCCP, the orientation in eXIf.
Bytes CameraPng(const Bytes& profile) {
  QImage image = Photo(160, 120, QImage::Format_RGB888);
  image.setColorSpace(QColorSpace::fromIccProfile(
      QByteArray(reinterpret_cast<const char*>(profile.data()), static_cast<qsizetype>(profile.size()))));
  Bytes png = PngBytes(image);
  Bytes exif;
  Platform::AppendPngChunk(exif, "eXIf", kOrientation6Tiff);
  const auto chunks = Platform::ListPngChunks(png);
  const auto idat =
      std::find_if(chunks->begin(), chunks->end(), [](const auto& chunk) { return chunk.type == "IDAT"; });
  png.insert(png.begin() + (idat->data - png.data() - 8), exif.begin(), exif.end());
  return png;
}

TEST_F(ImageSafety, OrientationAndColourProfileSurviveReencodingAndConversion) {
  const QByteArray icc = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
  const Bytes profile(icc.begin(), icc.end());
  ASSERT_FALSE(profile.empty());
  for (const auto& [name, source] : {std::pair<std::string, Bytes>{"photo.jpg", CameraJpeg(profile)},
                                     std::pair<std::string, Bytes>{"photo.png", CameraPng(profile)}}) {
    SCOPED_TRACE(name);
    AddImage(name, source);
    Optimize(name);

    Platform::JPEGImporterMBS output;
    output.File = DuplicatePath(name);
    ASSERT_TRUE(output.InitJPEG());
    output.FinishJPEG();
    EXPECT_LT(ReadBytes(DuplicatePath(name)).size(), source.size());
    EXPECT_EQ(output.Picture().Metadata().orientation, 6);
    EXPECT_EQ(output.Picture().Metadata().iccProfile, profile);
  }
}

TEST_F(ImageSafety, NoTemporaryFileOutlivesItsImage) {
  AddImage("kept.png", PngBytes(Photo(64, 64, QImage::Format_ARGB32)));
  AddImage("converted.png", PngBytes(Photo(64, 64, QImage::Format_RGB888)));
  // What an earlier run left under the same name is replaced, then removed.
  WriteBytes(PngFolderPath("converted.png"), Bytes{'o', 'l', 'd'});
  for (const char* name : {"kept.png", "converted.png"}) OptimizeAsPageOptimizerDoes(name);
  EXPECT_TRUE(fs::is_empty(OptimizeModule::PngFolder()->NativePath()));
  EXPECT_FALSE(fs::exists(TemporaryPath("converted.png")));
  EXPECT_FALSE(fs::exists(TemporaryPath("kept.png")));
}

// After slow file work, the image's copies, restores and deletions run
// off the window's thread for a while: the outputs are the same bytes as
// on a quiet disk, and the temporary files go all the same.
TEST_F(ImageSafety, FileWorkOffTheThreadLeavesTheSameOutputs) {
  const struct {
    const char* name;
    Bytes source;
  } images[] = {
      {"kept.png", PngBytes(Photo(64, 64, QImage::Format_ARGB32))},
      {"converted.png", PngBytes(Photo(64, 64, QImage::Format_RGB888))},
      {"notes.png", Bytes{'h', 'e', 'l', 'l', 'o', '\n'}},
  };
  const auto optimizeAll = [&](bool slowDisk) {
    std::vector<Bytes> outputs;
    Platform::Thread run([&] {
      if (slowDisk) Platform::RunFileWork(0, [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
      for (const auto& image : images) {
        AddImage(image.name, image.source);
        OptimizeAsPageOptimizerDoes(image.name);
        outputs.push_back(ReadBytes(DuplicatePath(image.name)));
      }
    });
    EXPECT_TRUE(run.Run());
    EXPECT_TRUE(WaitUntil([&] { return run.State() == Platform::ThreadState::NotRunning; }));
    EXPECT_FALSE(run.UncaughtException());
    EXPECT_TRUE(fs::is_empty(OptimizeModule::PngFolder()->NativePath()));
    for (const auto& image : images) EXPECT_FALSE(fs::exists(TemporaryPath(image.name))) << image.name;
    return outputs;
  };
  const std::vector<Bytes> quiet = optimizeAll(false);
  EXPECT_TRUE(IsJpeg(quiet[1]));
  EXPECT_EQ(quiet[2], images[2].source);
  EXPECT_EQ(optimizeAll(true), quiet);
}

// The program quitting in the middle of an image unwinds the run's
// thread: the image's temporary files go all the same.
TEST_F(ImageSafety, NoTemporaryFileOutlivesARunEndedInTheMiddleOfAnImage) {
  AddImage("large.png", PngBytes(Photo(2500, 2500, QImage::Format_RGB888)));
  Platform::Thread run([this] { Optimize("large.png"); });
  ASSERT_TRUE(run.Run());
  // The quality-100 JPEG is there while its pixels are encoded again.
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(TemporaryPath("large.png")); }, std::chrono::minutes(1)));
  run.Kill();
  ASSERT_TRUE(WaitUntil([&] { return run.State() == Platform::ThreadState::NotRunning; }));
  EXPECT_FALSE(fs::exists(TemporaryPath("large.png")));
  EXPECT_TRUE(fs::is_empty(OptimizeModule::PngFolder()->NativePath()));
}

// Decoding, the quality-100 JPEG and the encoding of a large image run off
// the window's thread: a timer keeps firing all along.
TEST_F(ImageSafety, TheEventLoopKeepsTurningWhileALargeImageIsOptimized) {
  AddImage("large.png", PngBytes(Photo(2500, 2500, QImage::Format_RGB888)));
  Platform::Thread run([this] { Optimize("large.png"); });
  Heartbeat heartbeat;
  ASSERT_TRUE(run.Run());
  ASSERT_TRUE(WaitUntil([&] { return run.State() == Platform::ThreadState::NotRunning; }, std::chrono::minutes(2)));
  heartbeat.Stop();
  EXPECT_LE(ReadBytes(DuplicatePath("large.png")).size(), ReadBytes(WebPath("large.png")).size());
  EXPECT_GT(heartbeat.Ticks(), 10);
  // Generous for a busy machine; a decode or encode on the window's thread
  // stalls it for seconds.
  EXPECT_LT(heartbeat.LongestGapMs(), 1000);
}

}  // namespace
