/*
 * Decodes a JPEG file through libjpeg in bounded steps. InitJPEG opens and checks the file, reads
 * the header and metadata, refuses sizes beyond DecodeLimits and allocates the output. LoopJPEG
 * then runs one Step per call until every row is out, and FinishJPEG runs any remaining steps and
 * ends decompression. All libjpeg state lives in the Decoder held by decoder_, and every libjpeg
 * call goes through GuardedJpegCall, so an error comes back as false rather than leaving the
 * caller. CMYK output is kept as raw samples and also converted into an RGB picture, and Fail
 * clears every result.
 */
#include "platform/images/JPEGImporterMBS.h"

#include "platform/images/DecodeLimits.h"
#include "platform/images/JpegLibrary.h"

#include <jerror.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace Platform {
namespace {

// One step decodes this much, a few milliseconds on a large photo.
constexpr int kRowsPerStep = 64;
// In the absorbing phase each step asks libjpeg for at most this many input units.
constexpr int kInputUnitsPerStep = 16;

// libjpeg calls the progress monitor while it decodes. Past kMaxJpegScans this raises a fatal
// error through error_exit, which ends the guarded call in progress. It is installed only on a
// decompress object, so the cast holds.
void LimitScans(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > DecodeLimits::kMaxJpegScans) {
    info->err->msg_code = JERR_NOTIMPL;
    info->err->error_exit(info);
  }
}

// Both stored CMYK and YCCK come out as CMYK, and grayscale stays grayscale; any other stored
// space is asked for as RGB.
J_COLOR_SPACE OutputSpaceFor(J_COLOR_SPACE stored) {
  switch (stored) {
    case JCS_CMYK:
    case JCS_YCCK:
      return JCS_CMYK;
    case JCS_GRAYSCALE:
      return JCS_GRAYSCALE;
    default:
      return JCS_RGB;
  }
}

// Adobe's files store CMYK inverted (255 is no ink).
QImage CmykToRgb(const Bytes& cmyk, int width, int height, bool inverted) {
  // A null image, from a failed allocation, is returned as it is for the caller to check. Each
  // channel is (255 − ink)(255 − black)/255 in normal files, or the stored values directly in
  // inverted ones. For example, inverted C = 255 and K = 255 give 255·255/255 = 255, which is full
  // brightness.
  QImage image(width, height, QImage::Format_RGB888);
  if (image.isNull()) return image;
  const std::uint8_t* source = cmyk.data();
  for (int y = 0; y < height; ++y) {
    std::uint8_t* target = image.scanLine(y);
    for (int x = 0; x < width; ++x, source += 4, target += 3) {
      const int k = inverted ? source[3] : 255 - source[3];
      for (int channel = 0; channel < 3; ++channel) {
        const int ink = inverted ? source[channel] : 255 - source[channel];
        target[channel] = static_cast<std::uint8_t>(ink * k / 255);
      }
    }
  }
  return image;
}

}  // namespace

// The destructor destroys the libjpeg object only if one was created, then closes the file.
struct JPEGImporterMBS::Decoder {
  enum class Phase { Absorbing, Output, Done };

  jpeg_decompress_struct info{};
  JpegErrorManager errors;
  jpeg_progress_mgr progress{};
  std::FILE* file = nullptr;
  // Set inside the guarded call right after jpeg_create_decompress, so a Decoder that failed
  // earlier never destroys an object that was never made.
  bool created = false;
  Phase phase = Phase::Output;
  QImage image;
  Bytes cmyk;
  ImageMetadata metadata;

  ~Decoder() {
    if (created) jpeg_destroy_decompress(&info);
    if (file != nullptr) std::fclose(file);
  }

  bool cmykOutput() const { return info.out_color_space == JCS_CMYK; }

  // CMYK rows are packed at output_width × 4 bytes in cmyk; all other rows are the QImage's own
  // scanlines.
  JSAMPROW Row(JDIMENSION y) {
    if (cmykOutput()) return cmyk.data() + static_cast<std::size_t>(y) * info.output_width * 4;
    return image.scanLine(static_cast<int>(y));
  }

  // DimensionsAllowed already bounds width × height. A failed CMYK allocation is caught as
  // bad_alloc, and a failed QImage allocation shows as a null image.
  bool AllocateOutput() {
    const int width = static_cast<int>(info.output_width), height = static_cast<int>(info.output_height);
    if (cmykOutput()) {
      try {
        cmyk.resize(static_cast<std::size_t>(width) * height * 4);
      } catch (const std::bad_alloc&) {
        return false;
      }
      return true;
    }
    image = QImage(width, height,
                   info.out_color_space == JCS_GRAYSCALE ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    return !image.isNull();
  }

  // Within a guarded call: a damaged profile fails like other damage.
  void ReadMetadata() {
    JOCTET* profile = nullptr;
    unsigned int profileLength = 0;
    // libjpeg assembles the profile from the saved APP2 markers into a malloc'd buffer, which is
    // freed once copied.
    if (jpeg_read_icc_profile(&info, &profile, &profileLength)) {
      metadata.iccProfile.assign(profile, profile + profileLength);
      std::free(profile);
    }
    static constexpr std::uint8_t kExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
    // Only the first APP1 marker that begins with the Exif header is read. The TIFF structure
    // starts right after that header.
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker != nullptr; marker = marker->next) {
      if (marker->marker != JPEG_APP0 + 1 || marker->data_length < sizeof kExifHeader ||
          std::memcmp(marker->data, kExifHeader, sizeof kExifHeader) != 0)
        continue;
      metadata.orientation =
          OrientationInExif(marker->data + sizeof kExifHeader, marker->data_length - sizeof kExifHeader);
      break;
    }
  }

  // One band of work; libjpeg errors leave it by longjmp.
  void Step() {
    if (phase == Phase::Absorbing) {
      for (int unit = 0; unit < kInputUnitsPerStep; ++unit) {
        // At the end of input the last scan is output, so the rows come from the whole image. The
        // first rows are read on the next step.
        if (jpeg_consume_input(&info) == JPEG_REACHED_EOI) {
          jpeg_start_output(&info, info.input_scan_number);
          phase = Phase::Output;
          return;
        }
      }
      return;
    }
    // At most kRowsPerStep rows, one scanline per call.
    for (int row = 0; row < kRowsPerStep && info.output_scanline < info.output_height; ++row) {
      JSAMPROW target = Row(info.output_scanline);
      jpeg_read_scanlines(&info, &target, 1);
    }
    if (info.output_scanline < info.output_height) return;
    // jpeg_finish_output pairs with jpeg_start_output, which only buffered-image mode called.
    if (info.buffered_image) jpeg_finish_output(&info);
    phase = Phase::Done;
  }
};

JPEGImporterMBS::JPEGImporterMBS() = default;
JPEGImporterMBS::~JPEGImporterMBS() = default;

bool JPEGImporterMBS::InitJPEG() {
  // Clears any earlier decode first, so every early return below leaves decoder_ empty and
  // LoopJPEG answers -1.
  Fail();
  auto decoder = std::make_unique<Decoder>();
  Decoder& d = *decoder;
  // The "e" mode flag opens the file close-on-exec in glibc. A non-regular file is refused, so
  // st_size is a real length for JpegFitsFile.
  d.file = std::fopen(File.c_str(), "rbe");
  struct stat status {};
  if (d.file == nullptr || ::fstat(fileno(d.file), &status) != 0 || !S_ISREG(status.st_mode)) return false;

  d.errors.warningsAreErrors = !AllowDamaged;
  d.info.err = UseErrorManager(d.errors);
  const bool headerRead = GuardedJpegCall(d.errors, [&d] {
    jpeg_create_decompress(&d.info);
    d.created = true;
    d.progress.progress_monitor = LimitScans;
    d.info.progress = &d.progress;
    jpeg_stdio_src(&d.info, d.file);
    // Saves APP1 (EXIF) and APP2 (ICC) markers, up to 0xFFFF bytes each, for ReadMetadata.
    jpeg_save_markers(&d.info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_save_markers(&d.info, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&d.info, TRUE);
    d.ReadMetadata();
  });
  if (!headerRead) return false;
  const auto fileBytes = static_cast<std::uint64_t>(status.st_size);
  // Checked before jpeg_start_decompress, so a refused header never allocates decoding memory. For
  // example, a 1000-byte file allows at most 512,000 + 1,048,576 pixels.
  if (!DecodeLimits::DimensionsAllowed(d.info.image_width, d.info.image_height) ||
      !DecodeLimits::JpegFitsFile(d.info.image_width, d.info.image_height, fileBytes))
    return false;

  d.info.out_color_space = OutputSpaceFor(d.info.jpeg_color_space);
  d.info.dct_method = JDCT_ISLOW;
  // A progressive file is absorbed scan by scan before any row comes out,
  // which buffered-image mode lets us do in steps.
  d.info.buffered_image = jpeg_has_multiple_scans(&d.info);
  if (!GuardedJpegCall(d.errors, [&d] { jpeg_start_decompress(&d.info); })) return false;
  if (!d.AllocateOutput()) return false;
  d.phase = d.info.buffered_image ? Decoder::Phase::Absorbing : Decoder::Phase::Output;
  // decoder_ is set only when every step has succeeded; on any earlier return the local Decoder's
  // destructor frees libjpeg and the file.
  decoder_ = std::move(decoder);
  return true;
}

// Returns 1 once complete, -1 with no decoder or after an error, and 0 while rows remain.
int JPEGImporterMBS::LoopJPEG() {
  if (complete_) return 1;
  if (!decoder_) return -1;
  Decoder& d = *decoder_;
  if (!GuardedJpegCall(d.errors, [&d] { d.Step(); })) {
    Fail();
    return -1;
  }
  if (d.phase != Decoder::Phase::Done) return 0;
  Complete();
  // Complete can still fail if the RGB conversion cannot allocate.
  return complete_ ? 1 : -1;
}

void JPEGImporterMBS::FinishJPEG() {
  if (!decoder_) return;
  // After an error Fail has emptied decoder_, which the next check catches.
  while (LoopJPEG() == 0) {
  }
  if (!decoder_) return;
  Decoder& d = *decoder_;
  // Trailing damage after the last row no longer matters.
  d.errors.warningsAreErrors = false;
  // Its outcome is ignored, since the picture is already complete.
  GuardedJpegCall(d.errors, [&d] { jpeg_finish_decompress(&d.info); });
  decoder_.reset();
}

void JPEGImporterMBS::Fail() {
  decoder_.reset();
  picture_ = Platform::Picture();
  cmykData_.clear();
  cmyk_ = false;
  complete_ = false;
}

// The Adobe marker decides whether the CMYK samples are inverted. Both the RGB picture and the raw
// samples are kept, and the metadata is moved into the picture.
void JPEGImporterMBS::Complete() {
  Decoder& d = *decoder_;
  cmyk_ = d.cmykOutput();
  if (cmyk_) {
    QImage rgb = CmykToRgb(d.cmyk, static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                           d.info.saw_Adobe_marker);
    if (rgb.isNull()) return Fail();
    picture_ = Platform::Picture(std::move(rgb), std::move(d.metadata));
    cmykData_ = std::move(d.cmyk);
  } else {
    picture_ = Platform::Picture(std::move(d.image), std::move(d.metadata));
  }
  complete_ = true;
}

}  // namespace Platform
