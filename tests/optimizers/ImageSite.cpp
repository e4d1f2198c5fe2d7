#include "ImageSite.h"

#include <QBuffer>

#include <algorithm>
#include <filesystem>

#include "core/GlobalThings.h"
#include "optimizers/ImageOptimizer.h"
#include "optimizers/PngFolder.h"
#include "platform/images/JPEGExporterMBS.h"
#include "platform/images/JPEGImporterMBS.h"
#include "platform/images/PNGu.h"
#include "platform/images/PngChunks.h"
#include "platform/text/Strings.h"
#include "settings/PrefsSettings.h"

namespace ImageTesting {

namespace fs = std::filesystem;

QImage Photo(int width, int height, QImage::Format format) {
  // Drawn in ARGB32 and converted only at the end, so every requested format starts from the same
  // colours.
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Sensor grain: what makes a photo cheaper as a JPEG than as a PNG.
      const int grain =
          static_cast<int>((static_cast<unsigned>(x) * 2654435761u ^ static_cast<unsigned>(y) * 40503u) >> 27);
      image.setPixel(x, y,
                     qRgba(std::min(255, (x * 223) / width + grain), (y * 223) / height + grain,
                           ((x + y) * 7 + (x * y) % 13) % 224 + grain, 255));
    }
  return image.convertToFormat(format);
}

QImage FlatGraphic(int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, ((x / 20 + y / 15) % 3 == 0) ? qRgb(20, 60, 200) : qRgb(250, 250, 250));
  return image;
}

Bytes PngBytes(const QImage& image) {
  QByteArray data;
  // QBuffer writes through to `data`, whose bytes are copied into Bytes after save.
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return Bytes(data.begin(), data.end());
}

Heartbeat::Heartbeat() {
  // The lambda holds `this`, so the connection lives only as long as the timer member it is
  // attached to. Ticks arrive only while the thread's event loop runs.
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    ++ticks_;
    // The first gap is measured from clock_.start(), because lastTick_ starts at 0. Ticks at 10,
    // 20 and 95 ms give a longest gap of 75.
    longestGap_ = std::max(longestGap_, clock_.elapsed() - lastTick_);
    lastTick_ = clock_.elapsed();
  });
  clock_.start();
  timer_.start(10);
}

namespace {

// Writes through the platform's exporter in a scratch folder.
template <typename Export>
Bytes ExportedJpeg(Export&& exportTo) {
  // The scratch tree lives until the function returns, which is after ReadBytes has read the
  // exported file.
  const TestSupport::TemporaryTree scratch;
  Platform::JPEGExporterMBS exporter;
  exporter.File = scratch.PathOf("image.jpg");
  // A failed export yields empty Bytes rather than a partial file.
  if (!exportTo(exporter)) return {};
  return ReadBytes(exporter.File);
}

}  // namespace

Bytes JpegBytes(const QImage& image, int quality) {
  return ExportedJpeg([&](Platform::JPEGExporterMBS& exporter) {
    exporter.Quality = quality;
    exporter.Picture = Platform::Picture(image);
    return exporter.Export();
  });
}

Bytes CmykJpegBytes(int width, int height) {
  Bytes samples;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int ink : {x * 255 / width, y * 255 / height, (x + y) % 64, 40}) samples.push_back(255 - ink);
  return ExportedJpeg([&](Platform::JPEGExporterMBS& exporter) {
    exporter.Quality = 90;
    return exporter.ExportCMYK(samples, width, height, width * 4);
  });
}

Bytes PaddedPng(const Bytes& png, std::size_t size) {
  // An IEND chunk has no data: 4 length bytes, 4 type bytes and 4 CRC bytes.
  constexpr std::size_t kEnd = 12;  // the IEND chunk
  constexpr std::size_t kChunkFrame = 12;
  // At least one byte of tEXt data must fit. Otherwise the result is empty.
  if (png.size() + kChunkFrame + 1 > size) return {};
  Bytes padded(png.begin(), png.end() - kEnd);
  Bytes text{'C', 'o', 'm', 'm', 'e', 'n', 't', 0};
  // Example: a 1000-byte PNG padded to 1100 gives 88 data bytes. The result is 988 + (12 + 88) +
  // 12 = 1100.
  text.resize(size - png.size() - kChunkFrame, 'x');
  Platform::AppendPngChunk(padded, "tEXt", text);
  Platform::AppendPngChunk(padded, "IEND", nullptr, 0);
  return padded;
}

// SOI marker FF D8 followed by the FF of the next marker.
bool IsJpeg(const Bytes& file) { return file.size() > 3 && file[0] == 0xFF && file[1] == 0xD8 && file[2] == 0xFF; }
bool IsPng(const Bytes& file) { return Platform::HasPngSignature(file); }
// Byte 25 follows the 8-byte signature, the IHDR length and type (8), width and height (8) and the
// bit depth (1). Files too short to hold it give -1.
int PngColorType(const Bytes& png) { return png.size() > 25 ? png[25] : -1; }

Bytes ReencodedJpeg(const std::string& path, int quality) {
  Platform::JPEGImporterMBS importer;
  importer.File = path;
  importer.AllowDamaged = true;
  // AllowDamaged is set before InitJPEG so the importer reads damaged files too. Nothing is
  // exported when init fails.
  if (!importer.InitJPEG()) return {};
  importer.FinishJPEG();
  return ExportedJpeg([&](Platform::JPEGExporterMBS& exporter) {
    exporter.Quality = quality;
    // The importer is read inside the lambda, after FinishJPEG. CMYK data is passed raw with the
    // same four-bytes-per-pixel stride CmykJpegBytes uses.
    if (importer.CMYK())
      return exporter.ExportCMYK(importer.PictureData(), importer.Width(), importer.Height(), importer.Width() * 4);
    exporter.Picture = importer.Picture();
    return exporter.Export();
  });
}

void ExpectSamePixels(const std::string& expectedPath, const std::string& actualPath) {
  const QImage expected(QString::fromStdString(expectedPath)), actual(QString::fromStdString(actualPath));
  // An ASSERT here returns only from this helper, so the caller continues after a failure.
  ASSERT_FALSE(expected.isNull()) << expectedPath;
  ASSERT_FALSE(actual.isNull()) << actualPath;
  // Converting both images to RGBA64 lets, say, an indexed PNG equal an RGB one with the same
  // pixel values.
  EXPECT_EQ(actual.convertToFormat(QImage::Format_RGBA64), expected.convertToFormat(QImage::Format_RGBA64))
      << actualPath;
}

void ImageSite::SetUp() {
  // The variable points into the private temporary_ tree, and TearDown restores it by resetting
  // runtimeFolder_.
  runtimeFolder_.emplace("XDG_RUNTIME_DIR", temporary_.PathOf(""));
  const std::string root = root_.PathOf("");
  fs::create_directories(root + "/Site");
  fs::create_directories(root + "/Optimizer Output/Site");
  GlobalThings::sep = "/";
  GlobalThings::brk = "\r";
  GlobalThings::thisWebFolderPath = root + "/Site/";
  GlobalThings::WebFolderName = "Site";
  GlobalThings::OptimizerOutputPath = root + "/Optimizer Output/";
  GlobalThings::TotalWebFiles = 7;
  // Cleared so no test starts with the previous test's output file.
  GlobalThings::OptFile = nullptr;
  OptimizeModule::PNGtotal = 0;
  OptimizeModule::hasPNGs = false;
  // The run creates it at its start.
  ASSERT_TRUE(OptimizeModule::PngFolder()->CreateAsFolder());
  prefs.emplace();
}

void ImageSite::TearDown() {
  GlobalThings::OptFile = nullptr;
  runtimeFolder_.reset();
}

void ImageSite::UsePrefs(std::span<const OptimizerTesting::PrefsControl> controls) {
  prefs.reset();
  prefs.emplace(controls);
}

std::string ImageSite::WebPath(const std::string& relative) const { return root_.PathOf("Site/") + relative; }
std::string ImageSite::DuplicatePath(const std::string& relative) const {
  return root_.PathOf("Optimizer Output/Site/") + relative;
}
std::string ImageSite::OutputFolderPath(const std::string& relative) const {
  return root_.PathOf("Optimizer Output/") + relative;
}
// TemporaryPath and PngFolderPath both resolve inside temporary_, the same tree XDG_RUNTIME_DIR
// points at.
std::string ImageSite::TemporaryPath(const std::string& name) const { return temporary_.PathOf("quillmere/") + name; }
std::string ImageSite::PngFolderPath(const std::string& name) const { return TemporaryPath("pngfolder/") + name; }

void ImageSite::AddImage(const std::string& relative, const Bytes& bytes, bool withOutput) {
  WriteBytes(WebPath(relative), bytes);
  if (withOutput) WriteBytes(DuplicatePath(relative), bytes);
}

void ImageSite::Optimize(const std::string& relative) {
  // OptFile must name the duplicate before the call. If the duplicate is missing, for example
  // after AddImage with withOutput false, the ASSERT returns before optimizing.
  GlobalThings::OptFile = Platform::FolderItem::FromPath(DuplicatePath(relative));
  ASSERT_TRUE(GlobalThings::OptFile) << relative;
  OptimizeModule::OptimizeJPEG_PNG(Platform::FolderItem::FromPath(WebPath(relative)));
}

void ImageSite::OptimizeAsPageOptimizerDoes(const std::string& relative) {
  Optimize(relative);
  // Only names containing ".png", and only with ConvertPNG on, get the second pass.
  if (Platform::InStr(relative, ".png") == 0 || !PrefsSettings::IsOn("ConvertPNG")) return;
  const auto picture = Platform::PNGu::OpenAsPictureWithMask(DuplicatePath(relative), -1.0f);
  // The second pass takes the first pass's output as its source, so it rewrites that output in
  // place. A picture that fails to open gets no second pass.
  if (picture && !picture->HasMask()) OptimizeModule::OptimizeJPEG_PNG(GlobalThings::OptFile);
}

}  // namespace ImageTesting
