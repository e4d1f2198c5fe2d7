/*
 * Checks PNGu::OpenAsPictureWithMask, and OpenAsPicture for bad files, on PNGs built by the
 * ImageFixtures helpers: whether a picture gets a mask, that samples come back as stored, and that
 * unreadable or malformed files give an empty optional.
 */
#include "ImageFixtures.h"

#include "platform/images/OpenAsPicture.h"
#include "platform/images/PNGu.h"

#include <gtest/gtest.h>

namespace {

using namespace ImageFixtures;

// A four-entry palette (black, red, green, blue) with per-entry alpha from transparency; pixels
// use index (x + y) % usedIndices, so with usedIndices 3 index 3 never appears in the image.
PngPlan PalettePng(const Platform::Bytes& transparency, std::uint8_t usedIndices) {
  PngPlan plan;
  plan.colorType = 3;
  plan.palette = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
  plan.transparency = transparency;
  for (int y = 0; y < plan.height; ++y) {
    Platform::Bytes row;
    for (int x = 0; x < plan.width; ++x) row.push_back(static_cast<std::uint8_t>((x + y) % usedIndices));
    plan.rows.push_back(row);
  }
  return plan;
}

TEST(OpenAsPictureWithMask, HasAMaskExactlyForAnAlphaChannelOrUsedTransparency) {
  struct Case {
    const char* name;
    PngPlan plan;
    bool mask;
  };
  PngPlan gray;
  gray.colorType = 0;
  gray.rows.assign(16, Platform::Bytes(16, 90));
  PngPlan rgb = RgbaPng(16, 16, [](int x, int, int) { return x * 10; });
  rgb.colorType = 2;
  // Only the row length matters for this case: cutting each RGBA row to 48 bytes gives 16
  // three-byte RGB pixels, whatever values they hold.
  for (auto& row : rgb.rows) row.resize(16 * 3);
  // An alpha channel gives a mask even when every pixel is opaque, while palette transparency
  // counts only when a transparent entry is used: entry 0 in the first palette case, entry 3 in
  // the second, which never appears.
  const std::vector<Case> cases = {
      {"alpha used", RgbaPng(16, 16, [](int x, int, int c) { return c == 3 ? x * 16 : 50; }), true},
      {"alpha channel all opaque", RgbaPng(16, 16, [](int, int, int c) { return c == 3 ? 255 : 7; }), true},
      {"rgb", rgb, false},
      {"gray", gray, false},
      {"palette with used transparency", PalettePng({0, 255, 255, 255}, 4), true},
      {"palette whose transparent entry is unused", PalettePng({255, 255, 255, 0}, 3), false},
  };
  Folder folder;
  for (const auto& c : cases) {
    const std::string path = folder.Write("image.png", WritePng(c.plan));
    const auto picture = Platform::PNGu::OpenAsPictureWithMask(path, -1.0f);
    ASSERT_TRUE(picture.has_value()) << c.name;
    EXPECT_EQ(picture->HasMask(), c.mask) << c.name;
    EXPECT_EQ(picture->Width(), 16) << c.name;
    EXPECT_EQ(picture->Height(), 16) << c.name;
  }
}

TEST(OpenAsPictureWithMask, KeepsTheSamplesAsStored) {
  Folder folder;
  PngPlan plan = RgbaPng(4, 4, [](int x, int y, int c) { return c == 3 ? 128 : x * 60 + y + c; });
  // A gamma chunk asks for correction that the reader leaves to the viewer.
  plan.chunks = {{"gAMA", {0, 0, 0x6E, 0x5A}}};
  const auto picture = Platform::PNGu::OpenAsPictureWithMask(folder.Write("a.png", WritePng(plan)), -1.0f);
  ASSERT_TRUE(picture.has_value());
  // Pixel (2, 3) was written as red 2*60 + 3 + 0 = 123, green 124 and alpha 128; these values show
  // no gamma correction or premultiplication was applied.
  const QColor colour = picture->Image().pixelColor(2, 3);
  EXPECT_EQ(colour.red(), 123);
  EXPECT_EQ(colour.green(), 124);
  EXPECT_EQ(colour.alpha(), 128);
}

TEST(OpenAsPictureWithMask, AnswersNothingForWhatIsNoReadablePng) {
  Folder folder;
  const Platform::Bytes good = WritePng(RgbaPng(32, 32, Noise));
  const std::size_t idat = ChunkOffset(good, "IDAT");
  const std::size_t ihdr = ChunkOffset(good, "IHDR");
  Platform::Bytes badCrc = good;
  badCrc[idat + 10] ^= 0xFF;
  const std::vector<std::pair<std::string, Platform::Bytes>> cases = {
      {"zero bytes", {}},
      {"text named .png", Platform::Bytes{'h', 'e', 'l', 'l', 'o', '\n'}},
      {"bad CRC in the image data", badCrc},
      {"truncated", Platform::Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
      // 20000 x 20000 declared, with a valid CRC, by a file of 4 KB.
      {"huge header", WithCrcFixed(Patched(good, ihdr + 8, {0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20}), ihdr)},
  };
  for (const auto& [name, bytes] : cases) {
    const std::string path = folder.Write("bad.png", bytes);
    EXPECT_FALSE(Platform::PNGu::OpenAsPictureWithMask(path, -1.0f).has_value()) << name;
    EXPECT_FALSE(Platform::OpenAsPicture(path).has_value()) << name;
  }
  // Called with one argument, so the second has a default.
  EXPECT_FALSE(Platform::PNGu::OpenAsPictureWithMask(folder.Path("missing.png")).has_value());
}

}  // namespace
