#pragma once

// The scene of the image optimizer tests: a web folder "Site" and its
// Optimizer Output folder in a temporary folder, the globals pointing at
// them, stand-ins for the Preferences and main windows, and a private
// temporary folder of the test's own, so that "pngfolder" and the
// temporary JPEGs of test runs side by side never meet. Images are built
// by the tests themselves.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>

#include <optional>
#include <span>
#include <string>

#include "MainWindowStandIn.h"
#include "PrefsStandIn.h"
#include "TemporaryTree.h"
#include "TestFiles.h"
#include "platform/images/FileBytes.h"

namespace ImageTesting {

using Platform::Bytes;

// Smooth gradients with some texture, as photographs have.
QImage Photo(int width, int height, QImage::Format format);
// Few flat colours: small as a PNG, larger as any JPEG.
QImage FlatGraphic(int width, int height);
Bytes PngBytes(const QImage& image);
Bytes JpegBytes(const QImage& image, int quality);
// A CMYK JPEG as print workflows write them (Adobe's inverted samples).
Bytes CmykJpegBytes(int width, int height);
// The PNG with a text chunk that brings it to exactly `size` bytes.
Bytes PaddedPng(const Bytes& png, std::size_t size);

bool IsJpeg(const Bytes& file);
bool IsPng(const Bytes& file);
// The colour type in the PNG's header.
int PngColorType(const Bytes& png);

using TestSupport::ReadBytes;
using TestSupport::WriteBytes;

// The JPEG (or PNG) at `path` decoded and encoded again at `quality` by the
// platform's importer and exporter: what the optimizer must write.
Bytes ReencodedJpeg(const std::string& path, int quality);

// Both images' pixels, as 16-bit RGBA, read by Qt's own decoders.
void ExpectSamePixels(const std::string& expectedPath, const std::string& actualPath);

// A timer that fires every 10 ms from its start until Stop: how often it
// fired and the longest wait between firings show whether the event loop
// kept turning meanwhile.
class Heartbeat {
 public:
  Heartbeat();
  void Stop() { timer_.stop(); }
  int Ticks() const { return ticks_; }
  qint64 LongestGapMs() const { return longestGap_; }

 private:
  QElapsedTimer clock_;
  QTimer timer_;
  int ticks_ = 0;
  qint64 lastTick_ = 0;
  qint64 longestGap_ = 0;
};

class ImageSite : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the Preferences stand-in.
  void UsePrefs(std::span<const OptimizerTesting::PrefsControl> controls);

  std::string WebPath(const std::string& relative) const;
  std::string DuplicatePath(const std::string& relative) const;
  std::string OutputFolderPath(const std::string& relative) const;
  std::string TemporaryPath(const std::string& name) const;
  std::string PngFolderPath(const std::string& name) const;

  // Writes an image into the web folder and, unless `withOutput` is false,
  // its copy into the duplicate web folder, as a run finds them.
  void AddImage(const std::string& relative, const Bytes& bytes, bool withOutput = true);
  // The image optimizer on a web folder's image, its output in the
  // duplicate web folder.
  void Optimize(const std::string& relative);
  // What the page optimizer does with an image: a PNG whose output lost its
  // mask gets a second, converting pass.
  void OptimizeAsPageOptimizerDoes(const std::string& relative);

  OptimizerTesting::MainWindowStandIn mainWindow;
  std::optional<OptimizerTesting::PrefsStandIn> prefs;

 private:
  TestSupport::TemporaryTree root_;
  TestSupport::TemporaryTree temporary_;
  std::optional<TestSupport::ScopedEnvironment> runtimeFolder_;
};

}  // namespace ImageTesting
