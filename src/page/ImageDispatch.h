// An image's output: the image optimizer's work, or an unchanged copy of
// the source when its kind is switched off, when it is excluded, or when
// JPEGs are kept at quality 100. Sets jpegOff, pngOff and newLength, which
// the Log row reads.
#pragma once

#include "page/PageCall.h"

namespace OptimizeModule {

// A PNG that stays a PNG after the first pass but lost its mask is
// converted in a second pass over the output, when "Convert PNGs..." is
// on. An output that no branch filled (a name holding both a JPEG
// extension and ".png") becomes a copy of the source, and so does one the
// optimizer could not write (with the errno of the copy's failure when
// that fails too). A folder at the output's place is left alone. newLength
// is the size of the output.
void DispatchImage(PageCall& call);

}  // namespace OptimizeModule
