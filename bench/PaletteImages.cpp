#include "PaletteImages.h"

#include "platform/images/PngChunks.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <random>

namespace Bench {
namespace {

using Platform::Bytes;

struct IndexedImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  Bytes palette;  // RGB triples
  Bytes indices;  // one byte per pixel

  std::uint8_t& at(std::uint32_t x, std::uint32_t y) { return indices[std::size_t{y} * width + x]; }
};

IndexedImage Blank(std::uint32_t width, std::uint32_t height) {
  IndexedImage image;
  image.width = width;
  image.height = height;
  image.indices.assign(std::size_t{width} * height, 0);
  return image;
}

Bytes RandomPalette(std::mt19937& random, int entries) {
  Bytes palette;
  for (int i = 0; i < entries * 3; ++i) palette.push_back(static_cast<std::uint8_t>(random()));
  return palette;
}

void WritePalettePng(const IndexedImage& image, const std::filesystem::path& path) {
  Bytes raw;
  raw.reserve((std::size_t{image.width} + 1) * image.height);
  for (std::uint32_t y = 0; y < image.height; ++y) {
    raw.push_back(0);
    const auto row = image.indices.begin() + static_cast<std::ptrdiff_t>(std::size_t{y} * image.width);
    raw.insert(raw.end(), row, row + image.width);
  }
  uLongf length = compressBound(static_cast<uLong>(raw.size()));
  Bytes idat(length);
  compress2(idat.data(), &length, raw.data(), static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION);
  idat.resize(length);

  Bytes file(std::begin(Platform::kPngSignature), std::end(Platform::kPngSignature));
  Bytes header;
  for (std::uint32_t value : {image.width, image.height})
    for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<std::uint8_t>(value >> shift));
  header.insert(header.end(), {8, 3, 0, 0, 0});
  Platform::AppendPngChunk(file, "IHDR", header);
  Platform::AppendPngChunk(file, "PLTE", image.palette);
  Platform::AppendPngChunk(file, "IDAT", idat);
  Platform::AppendPngChunk(file, "IEND", nullptr, 0);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}

// A sprite sheet: 16 colours in rectangles, discs and stripes on a plain
// ground.
IndexedImage FlatShapes(unsigned seed) {
  std::mt19937 random(seed);
  IndexedImage image = Blank(1200, 1200);
  image.palette = RandomPalette(random, 16);
  for (int shape = 0; shape < 400; ++shape) {
    const std::uint32_t left = random() % image.width, top = random() % image.height;
    const std::uint32_t side = 8 + random() % 120;
    const std::uint8_t colour = static_cast<std::uint8_t>(random() % 16);
    const int kind = static_cast<int>(random() % 3);
    for (std::uint32_t y = top; y < std::min(image.height, top + side); ++y) {
      for (std::uint32_t x = left; x < std::min(image.width, left + side); ++x) {
        const double dx = x - left - side / 2.0, dy = y - top - side / 2.0;
        const bool inside =
            kind == 0 || (kind == 1 && dx * dx + dy * dy <= side * side / 4.0) || (kind == 2 && (x + y) / 4 % 2 == 0);
        if (inside) image.at(x, y) = colour;
      }
    }
  }
  return image;
}

// A theme background: a smooth two-way gradient with a little grain,
// dithered onto a 256-colour palette in random order, as quantizers
// leave it.
IndexedImage DitheredGradient(unsigned seed) {
  std::mt19937 random(seed);
  IndexedImage image = Blank(1024, 1024);
  // A 8x8x4 colour cube, so that each pixel finds its entry directly.
  std::vector<int> order(256);
  for (int i = 0; i < 256; ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), random);
  image.palette.assign(256 * 3, 0);
  for (int cube = 0; cube < 256; ++cube) {
    const int entry = order[cube];
    image.palette[3 * entry] = static_cast<std::uint8_t>((cube >> 5) * 255 / 7);
    image.palette[3 * entry + 1] = static_cast<std::uint8_t>(((cube >> 2) & 7) * 255 / 7);
    image.palette[3 * entry + 2] = static_cast<std::uint8_t>((cube & 3) * 255 / 3);
  }
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  for (std::uint32_t y = 0; y < image.height; ++y) {
    for (std::uint32_t x = 0; x < image.width; ++x) {
      const double grain = static_cast<double>(random() % 9) - 4.0;
      const double threshold = (kBayer[y % 4][x % 4] + 0.5) / 16.0;
      auto level = [&](double value, int steps) {
        const double scaled = std::clamp((value + grain) / 255.0, 0.0, 1.0) * (steps - 1);
        return std::min(steps - 1, static_cast<int>(scaled + threshold));
      };
      const double u = 255.0 * x / image.width, v = 255.0 * y / image.height;
      const int red = level(u, 8), green = level((u + v) / 2, 8), blue = level(v, 4);
      image.at(x, y) = static_cast<std::uint8_t>(order[(red << 5) | (green << 2) | blue]);
    }
  }
  return image;
}

// A repeated 48x48 tile of 64 noisy colours, shifted every band of rows,
// with a frame of flat bars: a tiled texture.
IndexedImage TiledTexture(unsigned seed) {
  std::mt19937 random(seed);
  IndexedImage image = Blank(1600, 1000);
  image.palette = RandomPalette(random, 64);
  Bytes tile(48 * 48);
  for (std::uint8_t& pixel : tile) pixel = static_cast<std::uint8_t>(random() % 56);
  for (std::uint32_t y = 0; y < image.height; ++y) {
    const std::uint32_t shift = (y / 48) * 7;
    for (std::uint32_t x = 0; x < image.width; ++x) {
      const bool bar = y % 250 < 20 || x % 400 < 12;
      image.at(x, y) =
          bar ? static_cast<std::uint8_t>(56 + (x / 400 + y / 250) % 8) : tile[(y % 48) * 48 + (x + shift) % 48];
    }
  }
  return image;
}

}  // namespace

const std::vector<PaletteImageClass>& PaletteImageClasses(const std::filesystem::path& folder) {
  static const std::vector<PaletteImageClass> classes = [&] {
    const std::vector<std::pair<std::string, std::function<IndexedImage(unsigned)>>> makers = {
        {"flat16", FlatShapes}, {"dithered256", DitheredGradient}, {"tiled64", TiledTexture}};
    std::vector<PaletteImageClass> made;
    for (const auto& [name, make] : makers) {
      PaletteImageClass imageClass{name, {}};
      for (unsigned seed : {1u, 2u}) {
        imageClass.files.push_back(folder / (name + "-" + std::to_string(seed) + ".png"));
        WritePalettePng(make(seed), imageClass.files.back());
      }
      made.push_back(std::move(imageClass));
    }
    return made;
  }();
  return classes;
}

}  // namespace Bench
