#include "ImageFixtures.h"

#include "platform/images/JPEGExporterMBS.h"
#include "platform/images/JPEGImporterMBS.h"
#include "platform/images/OpenAsPicture.h"

#include <gtest/gtest.h>

namespace {

using namespace ImageFixtures;
using Platform::JPEGImporterMBS;

Platform::Bytes SmallJpeg(const Folder& folder, int width = 64, int height = 48) {
  Platform::JPEGExporterMBS exporter;
  exporter.File = folder.Path("small.jpg");
  exporter.Quality = 80;
  exporter.Picture = Platform::Picture(PhotoLike(width, height, QImage::Format_RGB888));
  if (!exporter.Export()) return {};
  return folder.Read("small.jpg");
}

// The start-of-frame segment's height and width fields.
std::size_t FrameSizeOffset(const Platform::Bytes& jpeg) {
  for (std::size_t i = 0; i + 9 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) return i + 5;
  return 0;
}

struct Outcome {
  bool initialised = false;
  int width = 0;
};

Outcome Decode(const std::string& path, bool allowDamaged) {
  JPEGImporterMBS importer;
  importer.File = path;
  importer.AllowDamaged = allowDamaged;
  Outcome outcome;
  outcome.initialised = importer.InitJPEG();
  if (outcome.initialised) {
    while (importer.LoopJPEG() == 0) {
    }
  }
  importer.FinishJPEG();
  importer.FinishJPEG();
  outcome.width = importer.Width();
  return outcome;
}

TEST(JpegBadInput, UnreadableFilesDecodeNothing) {
  Folder folder;
  const Platform::Bytes jpeg = SmallJpeg(folder);
  ASSERT_FALSE(jpeg.empty());
  const std::size_t frame = FrameSizeOffset(jpeg);
  ASSERT_NE(frame, 0u);
  const std::vector<std::pair<std::string, Platform::Bytes>> cases = {
      {"empty.jpg", {}},
      {"text.jpg", Platform::Bytes{'<', 'h', 't', 'm', 'l', '>', '\n'}},
      // 20000 x 20000 declared by a file of a few kilobytes.
      {"huge.jpg", Patched(jpeg, frame, {0x4E, 0x20, 0x4E, 0x20})},
      {"zero-width.jpg", Patched(jpeg, frame, {0x00, 0x30, 0x00, 0x00})},
      {"header-only.jpg", Platform::Bytes(jpeg.begin(), jpeg.begin() + 2)},
  };
  for (const auto& [name, bytes] : cases) {
    const std::string path = folder.Write(name, bytes);
    for (bool allowDamaged : {true, false}) {
      const Outcome outcome = Decode(path, allowDamaged);
      EXPECT_FALSE(outcome.initialised) << name;
      EXPECT_EQ(outcome.width, 0) << name;
    }
    EXPECT_FALSE(Platform::OpenAsPicture(path).has_value()) << name;
  }
}

TEST(JpegBadInput, ATruncatedFileDecodesAsFarAsItGoesOnlyWhenDamageIsAllowed) {
  Folder folder;
  // Large enough that the cut falls into the image data, not the tables.
  const Platform::Bytes jpeg = SmallJpeg(folder, 256, 192);
  const auto cut = static_cast<std::ptrdiff_t>(jpeg.size() * 2 / 3);
  const std::string path = folder.Write("truncated.jpg", Platform::Bytes(jpeg.begin(), jpeg.begin() + cut));
  const Outcome damaged = Decode(path, true);
  EXPECT_TRUE(damaged.initialised);
  EXPECT_EQ(damaged.width, 256);
  EXPECT_EQ(Decode(path, false).width, 0);
}

}  // namespace
