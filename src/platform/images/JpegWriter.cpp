/*
 * Encodes pixel rows with libjpeg into memory, then replaces the target file in one atomic write.
 * WritePictureAsJpeg turns a Picture into rows, keeping gray as it is and flattening anything else
 * over white as 8-bit RGB, and hands them to WriteJpeg. WriteJpeg checks the rows, runs Encode and
 * writes its bytes. Encode makes every libjpeg call inside GuardedJpegCall, so a fatal codec error
 * comes back as false.
 */
#include "platform/images/JpegWriter.h"

#include "platform/files/AtomicFile.h"
#include "platform/images/DecodeLimits.h"
#include "platform/images/JpegLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace Platform {
namespace {

// Samples per pixel the encoder expects; Rgb, and any value the switch does not list, gives 3.
int ComponentsOf(JpegPixels pixels) {
  switch (pixels) {
    case JpegPixels::Gray:
      return 1;
    case JpegPixels::Cmyk:
      return 4;
    case JpegPixels::Rgb:
      break;
  }
  return 3;
}

J_COLOR_SPACE ColorSpaceOf(JpegPixels pixels) {
  switch (pixels) {
    case JpegPixels::Gray:
      return JCS_GRAYSCALE;
    case JpegPixels::Cmyk:
      return JCS_CMYK;
    case JpegPixels::Rgb:
      break;
  }
  return JCS_RGB;
}

// Rows need a buffer, permitted dimensions and a stride that holds a whole row: a 100-pixel RGB
// row needs rowBytes of at least 300.
bool RowsAreWhole(const JpegRows& rows) {
  if (rows.data == nullptr || !DecodeLimits::DimensionsAllowed(rows.width, rows.height)) return false;
  return rows.rowBytes >= static_cast<std::size_t>(rows.width) * ComponentsOf(rows.pixels);
}

// Called after jpeg_start_compress and before the first scanline, where libjpeg accepts extra
// markers; the EXIF goes out as APP1.
void WriteMetadata(jpeg_compress_struct& info, const ImageMetadata& metadata) {
  // Orientation 1 (upright) is what a file without EXIF means anyway.
  if (metadata.orientation > 1) {
    const Bytes exif = ExifSegmentWithOrientation(metadata.orientation);
    jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
  }
  if (!metadata.iccProfile.empty())
    jpeg_write_icc_profile(&info, metadata.iccProfile.data(), static_cast<unsigned>(metadata.iccProfile.size()));
}

// The encoded image in the codec's own buffer, written from there.
struct EncodedJpeg {
  unsigned char* bytes = nullptr;
  unsigned long size = 0;

  EncodedJpeg() = default;
  // jpeg_mem_dest allocates this buffer with malloc, so it is released with free.
  ~EncodedJpeg() { std::free(bytes); }
  EncodedJpeg(const EncodedJpeg&) = delete;
  EncodedJpeg& operator=(const EncodedJpeg&) = delete;

  std::string_view View() const { return {reinterpret_cast<const char*>(bytes), size}; }
};

// Encodes into memory, so that the file is written in one atomic step.
bool Encode(const JpegRows& rows, int quality, EncodedJpeg& encoded) {
  jpeg_compress_struct info{};
  JpegErrorManager errors;
  info.err = UseErrorManager(errors);
  const bool succeeded = GuardedJpegCall(errors, [&] {
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &encoded.bytes, &encoded.size);
    info.image_width = static_cast<JDIMENSION>(rows.width);
    info.image_height = static_cast<JDIMENSION>(rows.height);
    info.input_components = ComponentsOf(rows.pixels);
    info.in_color_space = ColorSpaceOf(rows.pixels);
    jpeg_set_defaults(&info);
    // Quality outside 1..100 is clamped: 0 becomes 1, and 150 becomes 100.
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    if (rows.metadata != nullptr) WriteMetadata(info, *rows.metadata);
    while (info.next_scanline < info.image_height) {
      // Each row starts rowBytes after the previous one, so padded strides work; the cast only
      // matches libjpeg's non-const row type.
      JSAMPROW row = const_cast<JSAMPROW>(rows.data + info.next_scanline * rows.rowBytes);
      jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
  });
  // Runs both on success and after a jump out of the guarded work.
  jpeg_destroy_compress(&info);
  return succeeded;
}

}  // namespace

bool WriteJpeg(const std::string& path, const JpegRows& rows, int quality) {
  if (!RowsAreWhole(rows)) return false;
  EncodedJpeg encoded;
  // An encoded image is made again from the picture it came from.
  return Encode(rows, quality, encoded) &&
         WriteFileAtomically(path, encoded.View(), AtomicFile::Durability::MadeAgainFromItsSource) == 0;
}

bool WritePictureAsJpeg(const std::string& path, const Picture& picture, int quality) {
  if (picture.IsNull()) return false;
  const bool gray = picture.IsGrayscale();
  const QImage image = gray ? picture.Image() : picture.WithoutMask().Image().convertToFormat(QImage::Format_RGB888);
  JpegRows rows;
  rows.data = image.constBits();
  // QImage rows may be padded, which is why the stride comes from bytesPerLine.
  rows.rowBytes = static_cast<std::size_t>(image.bytesPerLine());
  rows.width = image.width();
  rows.height = image.height();
  rows.pixels = gray ? JpegPixels::Gray : JpegPixels::Rgb;
  rows.metadata = &picture.Metadata();
  return WriteJpeg(path, rows, quality);
}

}  // namespace Platform
