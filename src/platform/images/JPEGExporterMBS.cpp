/*
 * Writes the picture through WritePictureAsJpeg, or checks CMYK rows supplied by the caller and
 * hands them, along with the picture's metadata, to WriteJpeg.
 */
#include "platform/images/JPEGExporterMBS.h"

#include "platform/images/JpegWriter.h"

namespace Platform {

bool JPEGExporterMBS::Export() { return WritePictureAsJpeg(File, Picture, Quality); }

bool JPEGExporterMBS::ExportCMYK(const Bytes& data, int width, int height, int rowBytes) {
  if (width <= 0 || height <= 0 || rowBytes < 0) return false;
  // Full rows up to the last one, plus only width x 4 bytes of the last row, so the final row may
  // be shorter than rowBytes. For example, width 10, rowBytes 48 and height 3 need 48·2 + 40 = 136
  // bytes.
  const auto needed = static_cast<std::uint64_t>(rowBytes) * static_cast<std::uint64_t>(height - 1) +
                      static_cast<std::uint64_t>(width) * 4;
  if (needed > data.size()) return false;
  JpegRows rows;
  rows.data = data.data();
  rows.rowBytes = static_cast<std::size_t>(rowBytes);
  rows.width = width;
  rows.height = height;
  rows.pixels = JpegPixels::Cmyk;
  rows.metadata = &Picture.Metadata();
  return WriteJpeg(File, rows, Quality);
}

}  // namespace Platform
