/*
 * Checks that the JPEG importer, OpenAsPicture and the header-based work estimate turn away empty,
 * foreign, cut or oversized JPEGs. Each test writes one small photo-like JPEG into a temporary
 * Folder and derives variants from its bytes: text in place of a JPEG, a declared size rewritten
 * by WithDeclaredSize, or the file cut short. Decode runs the importer from InitJPEG through
 * LoopJPEG to FinishJPEG and keeps whether init succeeded and the width reported afterwards.
 */
#include "ImageFixtures.h"
#include "JpegFrame.h"

#include "platform/images/JPEGExporterMBS.h"
#include "platform/images/JPEGImporterMBS.h"
#include "platform/images/JpegWorkMemory.h"
#include "platform/images/OpenAsPicture.h"

#include <gtest/gtest.h>

namespace {

using namespace ImageFixtures;
using Platform::JPEGImporterMBS;

// Gives the bytes of a width x height photo-like JPEG at quality 80, or empty bytes when the
// export fails; callers assert non-empty before deriving cases.
Platform::Bytes SmallJpeg(const Folder& folder, int width = 64, int height = 48) {
  Platform::JPEGExporterMBS exporter;
  exporter.File = folder.Path("small.jpg");
  exporter.Quality = 80;
  exporter.Picture = Platform::Picture(PhotoLike(width, height, QImage::Format_RGB888));
  if (!exporter.Export()) return {};
  return folder.Read("small.jpg");
}

struct Outcome {
  bool initialised = false;
  int width = 0;
};

// LoopJPEG runs only after a successful InitJPEG, until it returns nonzero; FinishJPEG is called
// twice whatever happened, so every case also covers a repeated finish. Width is read only after
// finishing.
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
  // The cases below rewrite the declared size of this file, so its frame marker must be found past
  // offset 0.
  ASSERT_NE(TestSupport::FrameMarkerOffset(jpeg), 0u);
  const std::vector<std::pair<std::string, Platform::Bytes>> cases = {
      {"empty.jpg", {}},
      {"text.jpg", Platform::Bytes{'<', 'h', 't', 'm', 'l', '>', '\n'}},
      // 20000 x 20000 declared by a file of a few kilobytes.
      {"huge.jpg", TestSupport::WithDeclaredSize(jpeg, 20000, 20000)},
      {"zero-width.jpg", TestSupport::WithDeclaredSize(jpeg, 0, 48)},
      {"header-only.jpg", Platform::Bytes(jpeg.begin(), jpeg.begin() + 2)},
  };
  for (const auto& [name, bytes] : cases) {
    const std::string path = folder.Write(name, bytes);
    // Both settings must refuse these files: allowing damage does not stretch to a missing,
    // foreign or impossible header.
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
  // Keeps two thirds of the bytes, rounded down; a 9000-byte file keeps 6000.
  const auto cut = static_cast<std::ptrdiff_t>(jpeg.size() * 2 / 3);
  const std::string path = folder.Write("truncated.jpg", Platform::Bytes(jpeg.begin(), jpeg.begin() + cut));
  const Outcome damaged = Decode(path, true);
  EXPECT_TRUE(damaged.initialised);
  EXPECT_EQ(damaged.width, 256);
  // The same cut file gives width 256 when damage is allowed and 0 when it is not.
  EXPECT_EQ(Decode(path, false).width, 0);
}

// Whether re-encoding a JPEG would take more than one image may (two bytes
// a pixel and 64 MB) is judged from its header alone, before a pixel is
// decoded: its size, and whether the decoder must hold every coefficient
// of an image coded in several scans with its colour at full resolution.
TEST(JpegBadInput, WorkBeyondTheMemoryBudgetIsSeenFromTheHeader) {
  Folder folder;
  const Platform::Bytes jpeg = SmallJpeg(folder);
  ASSERT_NE(TestSupport::FrameMarkerOffset(jpeg), 0u);
  using TestSupport::WithDeclaredSize;
  // Each case pairs a file with whether its work is expected to fit the budget; 3500 square fits
  // as a plain file, but not once it is made progressive in full colour.
  const struct {
    const char* name;
    Platform::Bytes file;
    bool fits;
  } cases[] = {
      {"64 x 48 as written", jpeg, true},
      {"3500 square", WithDeclaredSize(jpeg, 3500, 3500), true},
      {"3500 square, progressive in full colour",
       TestSupport::AsProgressiveFullColour(WithDeclaredSize(jpeg, 3500, 3500)), false},
      {"6000 square", WithDeclaredSize(jpeg, 6000, 6000), false},
      {"65535 square", WithDeclaredSize(jpeg, 65535, 65535), false},
      {"a frame after stray bytes",
       [&] {
         Platform::Bytes stray = WithDeclaredSize(jpeg, 10000, 10000);
         // Two bytes go in right after the two-byte start-of-image marker, so the 10000 x 10000
         // frame must still be found past stray bytes and judged over budget.
         stray.insert(stray.begin() + 2, {'x', 'y'});
         return stray;
       }(),
       false},
  };
  for (const auto& c : cases) {
    // Every case here must yield an estimate; only its FitsBudget answer varies.
    const auto work = Platform::EstimateJpegWork(c.file);
    ASSERT_TRUE(work) << c.name;
    EXPECT_EQ(work->FitsBudget(), c.fits) << c.name;
  }
  // Empty bytes, text, and the start marker alone give no estimate at all, which differs from an
  // estimate that does not fit.
  for (const Platform::Bytes& unreadable : {Platform::Bytes{}, Platform::Bytes{'n', 'o', ' ', 'j', 'p', 'e', 'g'},
                                            Platform::Bytes(jpeg.begin(), jpeg.begin() + 2)})
    EXPECT_FALSE(Platform::EstimateJpegWork(unreadable));
}

}  // namespace
