// Files built to hurt: declared sizes far beyond the bytes, damage, colour
// chunks in odd places and profiles that do not fit. Each must come out as
// a refusal or as an image that a browser shows exactly as it shows the
// source, without the decoder taking memory the file cannot justify.
#include "ImageFixtures.h"

#include "platform/images/PNGOptimizerMBS.h"
#include "platform/images/PNGu.h"
#include "platform/images/PngChunks.h"
#include "platform/images/PngDecoder.h"
#include "platform/images/PngWorkMemory.h"

#include <QColorSpace>

#include <zlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace {

using namespace ImageFixtures;
using Platform::Bytes;

// The growth of the process's peak resident memory while `work` runs, in
// bytes; nothing where the kernel does not let the peak be reset.
std::optional<long long> PeakGrowthOf(const std::function<void()>& work) {
  auto statusField = [](const std::string& name) -> long long {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind(name + ":", 0) == 0) return std::stoll(line.substr(name.size() + 1)) * 1024;
    return -1;
  };
  {
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5";
    if (!reset.flush()) return std::nullopt;
  }
  const long long before = statusField("VmRSS");
  if (before < 0 || statusField("VmHWM") > before + (1 << 20)) return std::nullopt;
  work();
  return statusField("VmHWM") - before;
}

Bytes Chunk(const char (&type)[5], const Bytes& payload) {
  Bytes chunk;
  Platform::AppendPngChunk(chunk, type, payload);
  return chunk;
}

Bytes Inserted(const Bytes& png, const std::string& beforeType, const Bytes& chunk) {
  Bytes result = png;
  const std::size_t at = ChunkOffset(png, beforeType);
  result.insert(result.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin(), chunk.end());
  return result;
}

std::size_t CountOf(const std::vector<std::string>& types, const std::string& type) {
  return static_cast<std::size_t>(std::count(types.begin(), types.end(), type));
}

// An ICC profile header with no tags and filler that does not compress
// (libpng refuses a profile whose deflated stream is very short).
Bytes MinimalProfile(const char (&colourSpace)[5]) {
  constexpr std::size_t kLength = 388;
  Bytes profile(132, 0);
  for (std::size_t i = profile.size(); i < kLength; ++i) profile.push_back(Noise(static_cast<int>(i), 1, 2));
  auto put = [&](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) profile[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
  };
  put(0, kLength);
  put(8, 0x02100000);
  std::copy_n("mntr", 4, &profile[12]);
  std::copy_n(colourSpace, 4, &profile[16]);
  std::copy_n("XYZ ", 4, &profile[20]);
  std::copy_n("acsp", 4, &profile[36]);
  put(68, 0x0000F6D6), put(72, 0x00010000), put(76, 0x0000D32D);  // D50
  return profile;
}

Bytes IccpPayload(const Bytes& profile) {
  Bytes payload = {'i', 'c', 'c', 0, 0};
  uLongf length = compressBound(profile.size());
  Bytes deflated(length);
  compress(deflated.data(), &length, profile.data(), profile.size());
  payload.insert(payload.end(), deflated.begin(), deflated.begin() + static_cast<std::ptrdiff_t>(length));
  return payload;
}

// Gray with a smooth ramp, large enough to be worth reducing.
PngPlan GrayRamp() {
  PngPlan plan;
  plan.width = plan.height = 64;
  plan.colorType = 0;
  for (int y = 0; y < plan.height; ++y) {
    Bytes row;
    for (int x = 0; x < plan.width; ++x) row.push_back(static_cast<std::uint8_t>((x / 16) * 85));
    plan.rows.push_back(row);
  }
  return plan;
}

Bytes Header(std::uint32_t width, std::uint32_t height, int bitDepth, int colorType) {
  Bytes header;
  for (std::uint32_t value : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<std::uint8_t>(value >> shift));
  header.insert(header.end(), {static_cast<std::uint8_t>(bitDepth), static_cast<std::uint8_t>(colorType), 0, 0, 0});
  return header;
}

// Signature, header, then a chunk header that declares far more than
// follows.
Bytes HugeDeclaredChunk(const char (&type)[5]) {
  Bytes file(std::begin(Platform::kPngSignature), std::end(Platform::kPngSignature));
  const Bytes header = Chunk("IHDR", Header(16, 16, 8, 2));
  file.insert(file.end(), header.begin(), header.end());
  file.insert(file.end(), {0x7F, 0xFF, 0xFF, 0xF0});
  file.insert(file.end(), type, type + 4);
  file.insert(file.end(), 100, 'x');
  return file;
}

constexpr long long kDecodeCeiling = 32ll << 20;

TEST(HostilePng, DeclaredSizesBeyondTheFileAreRefusedBeforeAllocating) {
  const Bytes sound = WritePng(GrayRamp());
  Bytes hugeSize = sound;
  const Bytes hugeHeader = Chunk("IHDR", Header(60000, 60000, 16, 6));
  std::copy(hugeHeader.begin(), hugeHeader.end(), hugeSize.begin() + 8);
  const struct {
    const char* name;
    Bytes file;
  } cases[] = {
      {"huge tEXt", HugeDeclaredChunk("tEXt")},
      {"huge zTXt", HugeDeclaredChunk("zTXt")},
      {"huge iTXt", HugeDeclaredChunk("iTXt")},
      {"huge iCCP", HugeDeclaredChunk("iCCP")},
      {"huge declared size", hugeSize},
      {"truncated", Bytes(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(ChunkOffset(sound, "IDAT") + 20))},
  };
  for (const auto& c : cases) {
    std::optional<Platform::DecodedPng> decoded;
    const auto growth = PeakGrowthOf([&] { decoded = Platform::DecodePng(c.file, Platform::PngSamples::Keep16Bits); });
    EXPECT_FALSE(decoded) << c.name;
    if (growth) {
      EXPECT_LT(*growth, kDecodeCeiling) << c.name;
    }
  }
}

TEST(HostilePng, TextChunksAreNotReadAndAHugeOneAfterTheImageDataCostsNothing) {
  const Bytes sound = WritePng(GrayRamp());
  // A text chunk whose declared length runs past the end, after IDAT: the
  // pixels are whole, as a browser shows them.
  Bytes tail = sound;
  tail.resize(ChunkOffset(sound, "IEND"));
  tail.insert(tail.end(), {0x7F, 0xFF, 0xFF, 0xF0, 'z', 'T', 'X', 't', 1, 2, 3});
  std::optional<Platform::DecodedPng> decoded;
  const auto growth = PeakGrowthOf([&] { decoded = Platform::DecodePng(tail, Platform::PngSamples::Keep16Bits); });
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 64u);
  if (growth) {
    EXPECT_LT(*growth, kDecodeCeiling);
  }
}

TEST(HostilePng, ABitFlippedInTheImageDataIsRefused) {
  Bytes flipped = WritePng(GrayRamp());
  flipped[ChunkOffset(flipped, "IDAT") + 12] ^= 0x10;
  EXPECT_FALSE(Platform::DecodePng(flipped, Platform::PngSamples::Keep16Bits));
}

// A 1-bit image of 4000 x 4000 is 2 MB of scanlines in a few kilobytes of
// file; its RGBA samples would be 64 MB. The optimizer holds its pixels
// once, as one 16 MB index per pixel, and little beside them (the bound
// leaves room for the sanitizers' own bookkeeping).
TEST(HostilePng, TheOptimizerHoldsALargeImagesPixelsOnce) {
  PngPlan plan;
  plan.width = plan.height = 4000;
  plan.colorType = 0;
  plan.bitDepth = 1;
  for (int y = 0; y < plan.height; ++y) {
    Bytes row(500, 0);
    row[static_cast<std::size_t>(y % 500)] = 0x80;
    plan.rows.push_back(row);
  }
  Folder folder;
  const std::string input = folder.Write("in.png", WritePng(plan));
  const long long indexBytes = 4000ll * 4000;
  for (int level : {0, 1}) {
    Platform::PNGOptimizerMBS optimizer;
    optimizer.InputFile = input;
    optimizer.OutputFile = folder.Path("out.png");
    optimizer.OptimizationLevel = level;
    const auto growth = PeakGrowthOf([&] { optimizer.Optimize(); });
    if (growth) {
      EXPECT_LT(*growth, indexBytes * 2) << "level " << level;
    }
  }
}

// Whether optimizing an image would take more than one image may (two
// bytes a pixel and 64 MB) is judged from its chunks alone, before a pixel
// is decoded.
TEST(HostilePng, WorkBeyondTheMemoryBudgetIsSeenFromTheHeader) {
  const auto headerOnly = [](std::uint32_t side, int bitDepth, int colorType, bool transparency) {
    Bytes file(std::begin(Platform::kPngSignature), std::end(Platform::kPngSignature));
    const Bytes header = Chunk("IHDR", Header(side, side, bitDepth, colorType));
    file.insert(file.end(), header.begin(), header.end());
    if (transparency) Platform::AppendPngChunk(file, "tRNS", Bytes{0, 0});
    Platform::AppendPngChunk(file, "IEND", nullptr, 0);
    return file;
  };
  const struct {
    const char* name;
    Bytes file;
    bool fits;
  } cases[] = {
      {"1-bit gray, 10000 square", headerOnly(10000, 1, 0, false), false},
      {"1-bit gray, 4000 square", headerOnly(4000, 1, 0, false), true},
      {"palette, 8000 square", headerOnly(8000, 8, 3, false), false},
      {"RGBA, 2000 square", headerOnly(2000, 8, 6, false), true},
      {"RGBA, 6000 square", headerOnly(6000, 8, 6, false), false},
      {"16-bit RGBA, 1600 square", headerOnly(1600, 16, 6, false), true},
      {"16-bit RGBA, 3000 square", headerOnly(3000, 16, 6, false), false},
      {"gray with a transparent gray, 4000 square", headerOnly(4000, 8, 0, true), false},
  };
  for (const auto& c : cases) {
    const auto work = Platform::EstimatePngWork(c.file);
    ASSERT_TRUE(work) << c.name;
    EXPECT_EQ(work->FitsBudget(), c.fits) << c.name;
  }
  EXPECT_FALSE(Platform::EstimatePngWork(Bytes{'n', 'o', ' ', 'p', 'n', 'g'}));
}

struct ChunkCase {
  const char* name;
  Bytes input;
  bool written;
  std::optional<int> colorType;  // expected in the output, when one is
  std::vector<std::pair<std::string, std::size_t>> counts;
};

TEST(HostilePng, ColourChunksKeepTheirMeaning) {
  const Bytes gray = WritePng(GrayRamp());
  const Bytes gamma = Chunk("gAMA", {0, 0, 0xB1, 0x8F});
  const Bytes otherGamma = Chunk("gAMA", {0, 1, 0, 0});
  const Bytes grayProfile = Chunk("iCCP", IccpPayload(MinimalProfile("GRAY")));
  Bytes badProfile = MinimalProfile("GRAY");
  badProfile[3] = 200;  // declares more bytes than it has
  auto animated = RgbaPng(32, 32, [](int x, int y, int c) { return (x * y + c) % 7; });
  animated.chunks = {{"acTL", {0, 0, 0, 1, 0, 0, 0, 0}}};

  const ChunkCase cases[] = {
      {"gAMA after IDAT is dropped", Inserted(gray, "IEND", gamma), true, {}, {{"gAMA", 0}}},
      {"only the first of two gAMA",
       Inserted(Inserted(gray, "IDAT", gamma), "IDAT", otherGamma),
       true,
       {},
       {{"gAMA", 1}}},
      {"gray with a gray profile stays gray", Inserted(gray, "IDAT", grayProfile), true, 0, {{"iCCP", 1}, {"PLTE", 0}}},
      {"a rejected profile is dropped",
       Inserted(gray, "IDAT", Chunk("iCCP", IccpPayload(badProfile))),
       true,
       {},
       {{"iCCP", 0}}},
      {"animated PNGs are left alone", WritePng(animated), false, {}, {}},
  };
  for (const ChunkCase& c : cases) {
    Folder folder;
    Platform::PNGOptimizerMBS optimizer;
    optimizer.InputFile = folder.Write("in.png", c.input);
    optimizer.OutputFile = folder.Path("out.png");
    const bool written = optimizer.Optimize();
    EXPECT_EQ(written, c.written) << c.name;
    if (!written) continue;
    const Bytes output = folder.Read("out.png");
    const PngHeader header = ReadHeader(output);
    if (c.colorType) {
      EXPECT_EQ(header.colorType, *c.colorType) << c.name;
    }
    for (const auto& [type, count] : c.counts) {
      EXPECT_EQ(CountOf(header.chunkTypes, type), count) << c.name << " " << type;
    }
    if (CountOf(header.chunkTypes, "gAMA") == 1) {
      EXPECT_LT(ChunkOffset(output, "gAMA"), ChunkOffset(output, "IDAT")) << c.name;
    }
    const auto pixels = Platform::DecodePng(output, Platform::PngSamples::Keep16Bits);
    const auto source = Platform::DecodePng(c.input, Platform::PngSamples::Keep16Bits);
    ASSERT_TRUE(pixels && source) << c.name;
    EXPECT_EQ(pixels->rgba, source->rgba) << c.name;
  }
}

TEST(HostilePng, TheReaderCarriesTheProfileAndOrientation) {
  const QByteArray icc = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
  const Bytes profile(icc.begin(), icc.end());
  ASSERT_FALSE(profile.empty());
  const Bytes exif = {'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, 6, 0, 0, 0, 0, 0, 0};
  auto plan = RgbaPng(16, 16, [](int x, int y, int c) { return c == 3 ? 255 : x * 16 + y + c; });
  plan.colorType = 6;
  plan.chunks = {{"iCCP", IccpPayload(profile)}, {"eXIf", exif}};
  const auto picture = Platform::PNGu::PictureFromPngBytes(WritePng(plan));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Metadata().iccProfile, profile);
  EXPECT_EQ(picture->Metadata().orientation, 6);
}

}  // namespace
