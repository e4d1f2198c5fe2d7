// Writes a picture, or CMYK samples, as a JPEG at a quality (0 to 100)
// with optimized Huffman tables. The file is replaced only by a complete
// JPEG: with nothing to export (an importer that decoded nothing) the file
// is left as it was and the export answers false.
#pragma once

#include "platform/images/FileBytes.h"
#include "platform/images/Picture.h"

#include <string>

namespace Platform {

class JPEGExporterMBS {
 public:
  // Absolute path of the file to write.
  std::string File;
  int Quality = 75;
  Platform::Picture Picture;

  bool Export();
  // CMYK samples as the importer gives them: rowBytes per row, at least
  // width x 4; data shorter than height rows exports nothing. The colour
  // profile and orientation of `Picture` go along.
  bool ExportCMYK(const Bytes& data, int width, int height, int rowBytes);
};

}  // namespace Platform
