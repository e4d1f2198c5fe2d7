/*
 * Reads the EXIF orientation out of a TIFF structure and builds a small EXIF segment that holds
 * nothing but an orientation. TiffReader reads multi-byte values in the structure's own byte
 * order, and callers must check every range with Fits before they Read. OrientationInExif looks
 * only at the entries of the first directory. The segment is always written big-endian.
 */
#include "platform/images/ImageMetadata.h"

namespace Platform {
namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;

class TiffReader {
 public:
  TiffReader(const std::uint8_t* bytes, std::size_t length) : bytes_(bytes), length_(length) {}

  // Any mark other than "MM" is read as little-endian.
  bool bigEndian() const { return length_ >= 2 && bytes_[0] == 'M' && bytes_[1] == 'M'; }
  bool HasByteOrderMark() const {
    // Eight bytes cover the mark, the two header bytes after it and the four-byte directory
    // offset; the first two bytes must match as "II" or "MM".
    return length_ >= 8 && ((bytes_[0] == 'I' && bytes_[1] == 'I') || bigEndian()) && bytes_[0] == bytes_[1];
  }
  // Written as two comparisons so that at + bytes can never overflow.
  bool Fits(std::size_t at, std::size_t bytes) const { return at <= length_ && bytes <= length_ - at; }

  // Reads with no bounds check, so the caller checks Fits first. For example, the bytes 01 12 read
  // as 0x0112 big-endian and as 0x1201 little-endian.
  std::uint32_t Read(std::size_t at, int bytes) const {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
      const std::uint32_t byte = bytes_[at + (bigEndian() ? i : bytes - 1 - i)];
      value = (value << 8) | byte;
    }
    return value;
  }

 private:
  const std::uint8_t* bytes_;
  std::size_t length_;
};

void AppendBigEndian(Bytes& bytes, std::uint32_t value, int byteCount) {
  for (int shift = 8 * (byteCount - 1); shift >= 0; shift -= 8)
    bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

int OrientationInExif(const std::uint8_t* tiff, std::size_t length) {
  const TiffReader reader(tiff, length);
  if (!reader.HasByteOrderMark()) return 0;
  // HasByteOrderMark has already shown that bytes 4 to 7 exist.
  const std::size_t directory = reader.Read(4, 4);
  if (!reader.Fits(directory, 2)) return 0;
  const std::uint32_t entries = reader.Read(directory, 2);
  for (std::uint32_t i = 0; i < entries; ++i) {
    // Each entry is 12 bytes after the 2-byte count: tag 2, type 2, count 4, value 4. A 2-byte
    // value sits in the first half of the value field, at entry + 8.
    const std::size_t entry = directory + 2 + 12 * std::size_t{i};
    if (!reader.Fits(entry, 12)) return 0;
    if (reader.Read(entry, 2) != kOrientationTag) continue;
    // An orientation tag with any other type gives 0; the search does not go on.
    if (reader.Read(entry + 2, 2) != kShortType) return 0;
    const std::uint32_t orientation = reader.Read(entry + 8, 2);
    return orientation >= 1 && orientation <= 8 ? static_cast<int>(orientation) : 0;
  }
  return 0;
}

// The result is 32 bytes: the 6-byte "Exif\0\0", the 8-byte TIFF header, one 12-byte entry and the
// 4-byte next-directory offset. Offsets count from the "MM" mark, so the directory is at 8.
Bytes ExifSegmentWithOrientation(int orientation) {
  Bytes segment = {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42};
  AppendBigEndian(segment, 8, 4);  // the first directory follows the header
  AppendBigEndian(segment, 1, 2);  // one entry
  AppendBigEndian(segment, kOrientationTag, 2);
  AppendBigEndian(segment, kShortType, 2);
  AppendBigEndian(segment, 1, 4);  // one value, stored in the entry
  AppendBigEndian(segment, static_cast<std::uint32_t>(orientation), 2);
  // Pads the entry's 4-byte value field after the 2-byte orientation.
  AppendBigEndian(segment, 0, 2);
  AppendBigEndian(segment, 0, 4);  // no next directory
  return segment;
}

}  // namespace Platform
