// Limits that keep a hostile or damaged image from taking the machine's
// memory: a header may declare any size, so what a decoder may allocate is
// bounded by what the file's bytes could possibly encode.
#pragma once

#include <cstdint>

namespace Platform::DecodeLimits {

// Web images are far below this; it caps one decoded picture at 400 MB.
inline constexpr std::uint64_t kMaxPixels = 100'000'000;
inline constexpr std::uint32_t kMaxSide = 65'535;
// Files beyond this are not read into memory at all.
inline constexpr std::uint64_t kMaxFileBytes = 512ull * 1024 * 1024;
// A progressive JPEG with thousands of tiny scans costs time without
// limit; real encoders write at most a few dozen.
inline constexpr int kMaxJpegScans = 1000;
// Room for headers and chunk overhead in the bounds below.
inline constexpr std::uint64_t kAllowance = 1 << 20;

inline bool DimensionsAllowed(std::uint64_t width, std::uint64_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

// Deflate cannot expand one byte into more than 1032, so a PNG of n bytes
// cannot hold more than about 1032 n bytes of scanlines.
inline bool PngFitsFile(std::uint64_t scanlineBytes, std::uint64_t fileBytes) {
  return scanlineBytes <= fileBytes * 1032 + kAllowance;
}

// A JPEG spends at least one bit on every 8x8 block of its first
// component, so n bytes describe at most 512 n pixels. A truncated file
// still passes while its size is plausible and decodes as far as it goes.
inline bool JpegFitsFile(std::uint64_t width, std::uint64_t height, std::uint64_t fileBytes) {
  return width * height <= fileBytes * 512 + kAllowance;
}

}  // namespace Platform::DecodeLimits
