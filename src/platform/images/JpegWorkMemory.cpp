#include "platform/images/JpegWorkMemory.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Platform {
namespace {

constexpr std::uint8_t kMarkerStart = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
// A DCT coefficient takes two bytes, 64 of them an 8 x 8 block.
constexpr std::uint64_t kBytesPerBlock = 128;

struct Sampling {
  std::uint64_t horizontal = 1;
  std::uint64_t vertical = 1;
};

struct JpegFrame {
  std::uint64_t width = 0;
  std::uint64_t height = 0;
  std::vector<Sampling> components;
  // Progressive, or a first scan without every component: the decoder then
  // holds the whole image's coefficients until the last scan.
  bool multipleScans = false;
};

// The start-of-frame markers of every coding process (C4, C8 and CC are
// other markers).
bool IsStartOfFrame(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool IsProgressive(std::uint8_t marker) { return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE; }

// Markers that stand alone, without a length: TEM and the restarts.
bool StandsAlone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

std::optional<JpegFrame> ReadFrame(const std::uint8_t* payload, std::size_t length, std::uint8_t marker) {
  if (length < 6) return std::nullopt;
  JpegFrame frame;
  frame.height = (std::uint64_t{payload[1]} << 8) | payload[2];
  frame.width = (std::uint64_t{payload[3]} << 8) | payload[4];
  const std::size_t count = payload[5];
  if (count == 0 || length < 6 + 3 * count) return std::nullopt;
  for (std::size_t c = 0; c < count; ++c) {
    const std::uint8_t factors = payload[6 + 3 * c + 1];
    frame.components.push_back({std::max<std::uint64_t>(factors >> 4, 1), std::max<std::uint64_t>(factors & 0x0F, 1)});
  }
  frame.multipleScans = IsProgressive(marker);
  return frame;
}

// The frame header and whether the first scan leaves components to later
// ones; nothing without a frame header before the first scan.
std::optional<JpegFrame> ReadHeader(const Bytes& file) {
  if (file.size() < 2 || file[0] != kMarkerStart || file[1] != kStartOfImage) return std::nullopt;
  std::optional<JpegFrame> frame;
  std::size_t at = 2;
  while (at + 2 <= file.size()) {
    // The decoder passes over stray bytes between segments; so does this.
    if (file[at] != kMarkerStart) {
      ++at;
      continue;
    }
    const std::uint8_t marker = file[at + 1];
    if (marker == kMarkerStart || marker == kStartOfImage || StandsAlone(marker)) {
      at += marker == kMarkerStart ? 1 : 2;
      continue;
    }
    if (marker == kEndOfImage || at + 4 > file.size()) break;
    const std::size_t length = (std::size_t{file[at + 2]} << 8) | file[at + 3];
    if (length < 2 || at + 2 + length > file.size()) break;
    const std::uint8_t* payload = file.data() + at + 4;
    if (IsStartOfFrame(marker) && !frame) {
      frame = ReadFrame(payload, length - 2, marker);
      if (!frame) return std::nullopt;
    } else if (marker == kStartOfScan) {
      if (frame && payload[0] < frame->components.size()) frame->multipleScans = true;
      break;
    }
    at += 2 + length;
  }
  return frame;
}

std::uint64_t CeilDiv(std::uint64_t a, std::uint64_t b) { return (a + b - 1) / b; }

// Coefficients of whole minimum coded units, as the codec keeps them.
std::uint64_t CoefficientBytes(std::uint64_t width, std::uint64_t height, const std::vector<Sampling>& components) {
  std::uint64_t maxHorizontal = 1, maxVertical = 1;
  for (const Sampling& s : components) {
    maxHorizontal = std::max(maxHorizontal, s.horizontal);
    maxVertical = std::max(maxVertical, s.vertical);
  }
  const std::uint64_t unitColumns = CeilDiv(width, 8 * maxHorizontal);
  const std::uint64_t unitRows = CeilDiv(height, 8 * maxVertical);
  std::uint64_t blocks = 0;
  for (const Sampling& s : components) blocks += unitColumns * s.horizontal * unitRows * s.vertical;
  return blocks * kBytesPerBlock;
}

// The decoded picture: gray, RGB, or a CMYK image's samples beside the RGB
// form made from them.
std::uint64_t PictureBytesPerPixel(std::size_t components) {
  if (components == 1) return 1;
  return components == 4 ? 4 + 3 : 3;
}

// The encoder's components: gray, CMYK at full resolution, or YCbCr with
// its colour halved both ways.
std::vector<Sampling> EncodedComponents(std::size_t components) {
  if (components == 1) return {{1, 1}};
  if (components == 4) return {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
  return {{2, 2}, {1, 1}, {1, 1}};
}

}  // namespace

std::optional<ImageWork> EstimateJpegWork(const Bytes& file) {
  const auto frame = ReadHeader(file);
  if (!frame) return std::nullopt;
  const std::uint64_t pixels = frame->width * frame->height;
  const std::uint64_t picture = pixels * PictureBytesPerPixel(frame->components.size());
  const std::uint64_t decode =
      picture + (frame->multipleScans ? CoefficientBytes(frame->width, frame->height, frame->components) : 0);
  // The new file's bytes grow in a buffer that doubles; the input's size
  // stands for them.
  const std::uint64_t encode =
      picture + CoefficientBytes(frame->width, frame->height, EncodedComponents(frame->components.size())) +
      2 * file.size();
  return ImageWorkOf(pixels, std::max(decode, encode));
}

}  // namespace Platform
