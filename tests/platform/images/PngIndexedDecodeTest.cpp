// Palette images and gray ones of up to 8 bits decode to one index per
// pixel for the optimizer; every such image must stand for exactly the
// RGBA samples libpng expands it to, and keep them through optimization.
#include "ImageFixtures.h"

#include "platform/images/PngDecoder.h"
#include "platform/images/PngOptimization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace ImageFixtures;
using Platform::Bytes;
using Platform::DecodedPng;
using Platform::PngSamples;

// `index(x, y)` gives each pixel's sample, packed into rows of `bitDepth`
// (16-bit samples are spread so that they keep needing 16 bits).
template <typename Index>
PngPlan IndexedPlan(int colorType, int bitDepth, Index index) {
  PngPlan plan;
  plan.width = plan.height = 96;
  plan.colorType = colorType;
  plan.bitDepth = bitDepth;
  for (int y = 0; y < plan.height; ++y) {
    Bytes row((plan.width * bitDepth + 7) / 8, 0);
    for (int x = 0; x < plan.width; ++x) {
      const auto value = static_cast<unsigned>(index(x, y));
      if (bitDepth == 16) {
        row[2 * x] = static_cast<std::uint8_t>(value * 13);
        row[2 * x + 1] = static_cast<std::uint8_t>(value * 13 + 1);
        continue;
      }
      const int bit = x * bitDepth;
      row[bit / 8] |= static_cast<std::uint8_t>((value & ((1u << bitDepth) - 1)) << (8 - bitDepth - bit % 8));
    }
    plan.rows.push_back(row);
  }
  return plan;
}

Bytes PaletteOf(int entries) {
  Bytes palette;
  for (int i = 0; i < entries; ++i)
    palette.insert(palette.end(), {static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(255 - i * 11),
                                   static_cast<std::uint8_t>(i * i)});
  return palette;
}

Bytes RgbaOf(const DecodedPng& image) {
  Bytes rgba, scratch;
  for (std::uint32_t y = 0; y < image.height; ++y) {
    const std::uint8_t* row = image.RgbaRow(y, scratch);
    rgba.insert(rgba.end(), row, row + std::size_t{image.width} * image.BytesPerPixel());
  }
  return rgba;
}

struct IndexedCase {
  std::string name;
  Bytes file;
  bool indexed;
};

// The file of a plan with a comment the optimizer drops, so that every
// optimized file comes out smaller and is written.
Bytes Written(PngPlan plan) {
  Bytes comment = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0};
  comment.resize(4000, 'x');
  plan.chunks.emplace_back("tEXt", comment);
  return WritePng(plan);
}

// The file of a 16-entry palette plan whose PLTE is cut to `entries`, which
// libpng would not write itself.
Bytes WithPaletteCut(const PngPlan& plan, std::uint32_t entries) {
  Bytes file = Written(plan);
  const std::size_t at = ChunkOffset(file, "PLTE");
  file.erase(file.begin() + static_cast<std::ptrdiff_t>(at + 8 + entries * 3),
             file.begin() + static_cast<std::ptrdiff_t>(at + 8 + plan.palette.size()));
  file = Patched(file, at, {0, 0, 0, static_cast<std::uint8_t>(entries * 3)});
  return WithCrcFixed(file, at);
}

std::vector<IndexedCase> IndexedCases() {
  auto stripes = [](int x, int y) { return (x / 5 + y / 7) % 16; };
  std::vector<IndexedCase> cases;
  for (int depth : {1, 2, 4, 8}) {
    const std::string suffix = std::to_string(depth) + "-bit";
    PngPlan palette = IndexedPlan(3, depth, stripes);
    palette.palette = PaletteOf(1 << std::min(depth, 4));
    cases.push_back({"palette " + suffix, Written(palette), true});
    cases.push_back({"gray " + suffix, Written(IndexedPlan(0, depth, stripes)), true});
  }
  PngPlan shortTrns = IndexedPlan(3, 4, stripes);
  shortTrns.palette = PaletteOf(16);
  shortTrns.transparency = {0, 128, 255, 7};
  cases.push_back({"palette with a tRNS shorter than the palette", Written(shortTrns), true});
  // Indices 10 to 15 lie past the palette: libpng shows them black.
  PngPlan shortPalette = IndexedPlan(3, 4, stripes);
  shortPalette.palette = PaletteOf(16);
  cases.push_back({"indices past the palette", WithPaletteCut(shortPalette, 10), true});
  PngPlan interlaced = IndexedPlan(3, 8, [](int x, int y) { return (x * y) % 200; });
  interlaced.palette = PaletteOf(200);
  interlaced.interlaced = true;
  cases.push_back({"interlaced palette", Written(interlaced), true});
  PngPlan keyedGray = IndexedPlan(0, 8, stripes);
  keyedGray.transparency = {0, 3};
  cases.push_back({"gray with a transparent gray stays RGBA", Written(keyedGray), false});
  cases.push_back({"16-bit gray stays RGBA", Written(IndexedPlan(0, 16, stripes)), false});
  return cases;
}

TEST(IndexedPng, IndicesStandForExactlyTheSamplesLibpngExpandsTo) {
  for (const IndexedCase& c : IndexedCases()) {
    const Bytes& file = c.file;
    const auto indexed = Platform::DecodePng(file, PngSamples::IndexedWhereTheyFit);
    const auto expanded = Platform::DecodePng(file, PngSamples::Keep16Bits);
    ASSERT_TRUE(indexed && expanded) << c.name;
    EXPECT_EQ(indexed->Indexed(), c.indexed) << c.name;
    EXPECT_EQ(indexed->indices.size(), c.indexed ? std::size_t{96} * 96 : 0u) << c.name;
    EXPECT_EQ(RgbaOf(*indexed), expanded->rgba) << c.name;
    EXPECT_EQ(indexed->UsesTransparency(), expanded->UsesTransparency()) << c.name;
    EXPECT_EQ(Platform::DigestOfPixels(*indexed), Platform::DigestOfPixels(*expanded)) << c.name;
  }
}

TEST(IndexedPng, OptimizationKeepsEveryPixelAtEachLevel) {
  for (const IndexedCase& c : IndexedCases()) {
    const Bytes& file = c.file;
    const auto before = Platform::DecodePng(file, PngSamples::Keep16Bits);
    ASSERT_TRUE(before) << c.name;
    for (int level : {0, 1, 2}) {
      Platform::PngOptimizationSettings settings;
      settings.level = level;
      const auto written = Platform::OptimizePng(file, settings, {});
      ASSERT_TRUE(written) << c.name << ", level " << level;
      const auto after = Platform::DecodePng(*written, PngSamples::Keep16Bits);
      ASSERT_TRUE(after) << c.name << ", level " << level;
      EXPECT_EQ(after->rgba, before->rgba) << c.name << ", level " << level;
    }
  }
}

}  // namespace
