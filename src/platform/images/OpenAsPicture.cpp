/*
 * Picks a decoder by the file's content. A file that starts with the PNG signature goes to the PNG
 * reader; anything else goes to the JPEG importer, with damaged data allowed.
 */
#include "platform/images/OpenAsPicture.h"

#include "platform/images/JPEGImporterMBS.h"
#include "platform/images/PNGu.h"
#include "platform/images/PngChunks.h"

#include <fstream>

namespace Platform {
namespace {

bool StartsWithPngSignature(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  Bytes start(sizeof kPngSignature);
  stream.read(reinterpret_cast<char*>(start.data()), static_cast<std::streamsize>(start.size()));
  // A file shorter than the signature, or one that cannot be opened, reads fewer bytes and so
  // counts as no PNG.
  return stream.gcount() == static_cast<std::streamsize>(start.size()) && HasPngSignature(start);
}

}  // namespace

std::optional<Picture> OpenAsPicture(const std::string& path) {
  if (StartsWithPngSignature(path)) return PNGu::OpenAsPictureWithMask(path);

  JPEGImporterMBS importer;
  importer.File = path;
  importer.AllowDamaged = true;
  if (!importer.InitJPEG()) return std::nullopt;
  importer.FinishJPEG();
  Picture picture = importer.Picture();
  if (picture.IsNull()) return std::nullopt;
  return picture;
}

}  // namespace Platform
