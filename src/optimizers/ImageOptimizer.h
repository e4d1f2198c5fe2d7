#pragma once

// The image optimizer: writes the optimized form of one JPEG or PNG into the
// current output file, GlobalThings::OptFile, which keeps its name in every
// case. A JPEG is decoded and encoded again at the quality of the
// Preferences' slider. A PNG stays a PNG and is rewritten losslessly at the
// chosen level, or, when conversion is on and it has no mask, becomes a
// JPEG under its ".png" name.
//
// It reports nothing and raises nothing: the page optimizer measures the
// output afterwards. Whatever fails, the output ends as the optimized image
// or as an unchanged copy of the source, never broken or missing.

#include "platform/files/FolderItem.h"

#include <cstdint>

namespace OptimizeModule {

// True when the last image stayed a PNG, so the JPEG stage was skipped.
extern bool isMask;
// The PNG calls of the current run that reached the conversion decision
// with "Convert PNGs..." on; a second pass on an output counts again.
extern std::int32_t PNGtotal;
// Set once PNGtotal passes 100: this run met enough PNGs for the main
// window to offer the higher compression level. The run resets both.
extern bool hasPNGs;

// `source` is the image, or GlobalThings::OptFile itself for the second,
// converting pass over a PNG whose optimized form lost its mask. Needs the
// windows "PrefsWindow" and "MainWindow".
void OptimizeJPEG_PNG(const Platform::FolderItemPtr& source);

}  // namespace OptimizeModule
