// Small images built by the tests themselves: PNGs of any colour type,
// bit depth and chunk list (written with libpng), JPEGs, and a private
// temporary folder to put them in.
#pragma once

#include "TemporaryTree.h"
#include "platform/images/FileBytes.h"

#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace ImageFixtures {

using Platform::Bytes;

struct PngPlan {
  int width = 16;
  int height = 16;
  int colorType = 6;
  int bitDepth = 8;
  // Samples of each row as stored (packed for depths below 8).
  std::vector<Bytes> rows;
  Bytes palette;       // RGB triples
  Bytes transparency;  // tRNS payload
  bool interlaced = false;
  // Extra chunks written before the image data, type and payload.
  std::vector<std::pair<std::string, Bytes>> chunks;
};

Bytes WritePng(const PngPlan& plan);

// An 8-bit RGBA image of `width` x `height` whose samples come from f(x, y, channel).
template <typename Sample>
PngPlan RgbaPng(int width, int height, Sample sample) {
  PngPlan plan;
  plan.width = width;
  plan.height = height;
  for (int y = 0; y < height; ++y) {
    Bytes row;
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 4; ++c) row.push_back(static_cast<std::uint8_t>(sample(x, y, c)));
    plan.rows.push_back(row);
  }
  return plan;
}

// Noise that no compressor squeezes: makes work long and files large.
std::uint8_t Noise(int x, int y, int c);

// Replaces bytes [at, at + bytes.size()) of a copy of `data`.
Bytes Patched(Bytes data, std::size_t at, const Bytes& bytes);
// The chunk at `offset` with its CRC made to match its (patched) content.
Bytes WithCrcFixed(Bytes png, std::size_t offset);
// Offset of the first chunk of `type` (its length field), or npos.
std::size_t ChunkOffset(const Bytes& png, const std::string& type);

struct PngHeader {
  int colorType = -1;
  int bitDepth = -1;
  std::vector<std::string> chunkTypes;
};
PngHeader ReadHeader(const Bytes& png);

// A smooth photo-like image: gradients with some texture.
QImage PhotoLike(int width, int height, QImage::Format format);

class Folder {
 public:
  std::string Path(const std::string& name) const { return folder_.PathOf(name); }
  // Writes the file and gives its path.
  std::string Write(const std::string& name, const Bytes& bytes) const;
  Bytes Read(const std::string& name) const;

 private:
  TestSupport::TemporaryTree folder_;
};

}  // namespace ImageFixtures
