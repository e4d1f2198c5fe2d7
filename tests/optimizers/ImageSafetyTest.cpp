// What makes the image optimizer safe to run over a real site: no output
// larger than its source, a photo's orientation and colour profile kept,
// no temporary file left behind, and a window that keeps turning while a
// large image is worked on.
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <filesystem>

#include "../platform/runtime/WaitUntil.h"
#include "ImageSite.h"
#include "core/GlobalThings.h"
#include "optimizers/ImageOptimizer.h"
#include "optimizers/PngFolder.h"
#include "platform/images/JPEGImporterMBS.h"
#include "platform/images/PNGu.h"
#include "platform/runtime/Thread.h"

#include <QColorSpace>

namespace {

using namespace ImageTesting;
namespace fs = std::filesystem;

class ImageSafety : public ImageSite {};

// Few flat colours: small as a PNG, larger as any JPEG.
QImage FlatGraphic(int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, ((x / 20 + y / 15) % 3 == 0) ? qRgb(20, 60, 200) : qRgb(250, 250, 250));
  return image;
}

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

// A JPEG as a camera writes it: orientation 6 (turned a quarter to the
// right) in its EXIF, and a wide-gamut colour profile.
Bytes CameraJpeg(const Bytes& profile) {
  const Bytes plain = JpegBytes(Photo(160, 120, QImage::Format_RGB888), 95);
  const Bytes exif = {'E',  'x',  'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0,
                      0x12, 0x01, 3,   0,   1, 0, 0,   0,   6,  0, 0, 0, 0, 0, 0, 0};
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

TEST_F(ImageSafety, OrientationAndColourProfileSurviveReencodingAndConversion) {
  const QByteArray icc = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
  const Bytes profile(icc.begin(), icc.end());
  ASSERT_FALSE(profile.empty());
  AddImage("photo.jpg", CameraJpeg(profile));
  Optimize("photo.jpg");

  Platform::JPEGImporterMBS output;
  output.File = DuplicatePath("photo.jpg");
  ASSERT_TRUE(output.InitJPEG());
  output.FinishJPEG();
  EXPECT_LT(ReadBytes(DuplicatePath("photo.jpg")).size(), ReadBytes(WebPath("photo.jpg")).size());
  EXPECT_EQ(output.Picture().Metadata().orientation, 6);
  EXPECT_EQ(output.Picture().Metadata().iccProfile, profile);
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

// Decoding, the quality-100 JPEG and the encoding of a large image run off
// the window's thread: a timer keeps firing all along.
TEST_F(ImageSafety, TheEventLoopKeepsTurningWhileALargeImageIsOptimized) {
  AddImage("large.png", PngBytes(Photo(2500, 2500, QImage::Format_RGB888)));
  QElapsedTimer clock;
  qint64 lastTick = 0, longestGap = 0;
  int ticks = 0;
  QTimer heartbeat;
  QObject::connect(&heartbeat, &QTimer::timeout, [&] {
    ++ticks;
    longestGap = std::max(longestGap, clock.elapsed() - lastTick);
    lastTick = clock.elapsed();
  });
  Platform::Thread run([this] { Optimize("large.png"); });
  clock.start();
  heartbeat.start(10);
  ASSERT_TRUE(run.Run());
  ASSERT_TRUE(WaitUntil([&] { return run.State() == Platform::ThreadState::NotRunning; }, std::chrono::minutes(2)));
  heartbeat.stop();
  EXPECT_LE(ReadBytes(DuplicatePath("large.png")).size(), ReadBytes(WebPath("large.png")).size());
  EXPECT_GT(ticks, 10);
  // Generous for a busy machine; a decode or encode on the window's thread
  // stalls it for seconds.
  EXPECT_LT(longestGap, 1000);
}

}  // namespace
