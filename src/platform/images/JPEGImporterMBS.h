// Step-wise JPEG decoding, so that a cooperative worker can yield while a
// large image decodes: InitJPEG reads the header, LoopJPEG decodes one band
// per call (0 while it goes on, 1 when the image is complete, -1 on
// failure), FinishJPEG releases the decoder. Calls in any order are safe:
// FinishJPEG twice, FinishJPEG after a failed InitJPEG, results read when
// nothing was decoded (an empty picture, 0 by 0).
#pragma once

#include "platform/images/FileBytes.h"
#include "platform/images/Picture.h"

#include <memory>
#include <string>

namespace Platform {

class JPEGImporterMBS {
 public:
  // Absolute path of the JPEG to decode.
  std::string File;
  // A truncated or damaged file decodes as far as its data goes (the rest
  // stays gray); when off, the first sign of damage fails the decode.
  bool AllowDamaged = false;
  // 0 decodes the full image at the accurate DCT; no other mode exists.
  int Mode = 0;

  JPEGImporterMBS();
  ~JPEGImporterMBS();
  JPEGImporterMBS(const JPEGImporterMBS&) = delete;
  JPEGImporterMBS& operator=(const JPEGImporterMBS&) = delete;

  bool InitJPEG();
  int LoopJPEG();
  void FinishJPEG();

  // Results, valid once LoopJPEG has answered 1.
  bool CMYK() const { return cmyk_; }
  // CMYK samples as stored in the file (Adobe files keep them inverted),
  // rows of Width() x 4 bytes; empty for other images.
  const Bytes& PictureData() const { return cmykData_; }
  int Width() const { return complete_ ? picture_.Width() : 0; }
  int Height() const { return complete_ ? picture_.Height() : 0; }
  // The image as RGB or gray (a CMYK image converted to RGB).
  Platform::Picture Picture() const { return complete_ ? picture_ : Platform::Picture(); }

 private:
  struct Decoder;

  void Fail();
  void Complete();

  std::unique_ptr<Decoder> decoder_;
  Platform::Picture picture_;
  Bytes cmykData_;
  bool cmyk_ = false;
  bool complete_ = false;
};

}  // namespace Platform
