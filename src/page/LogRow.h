// The file's row in the main window's Log: its label, the bytes saved and
// the percentage saved, with the saving added to the run's total. Cells
// are plain text; the window right-aligns columns 1 and 2.
//
//   saving row    label | saving, blanks before it to six characters | percent, a blank before it under 10
//   excluded      label | "(excluded)"  | " 0"
//   images-only   label | "(cancelled)" | " 0"
//   source copied label | "     0"      | " 0"   (the page could not be written)
//   not saved     label | "(not saved)" | " 0"   (nothing could be put in place)
//   case clash    label | "(not saved: case clash)" | " 0"   (another file's output name where the disk ignores case)
//   too large     label | "(too large)" | " 0"   (an image copied as it is: optimizing it would take too much memory)
#pragma once

#include "page/PageCall.h"

#include <cstdint>
#include <string>

namespace OptimizeModule {

void AddLogRow(PageCall& call);

// Deletes the output file when its name differs from the page's, letter
// case ignored (it could not be given the source's name).
void DeleteStrayOutput();

// The cells of a saving row.
std::string SavedBytesCell(std::int64_t saving);
std::string PercentCell(std::int64_t percent);
// The saving in whole per cent of the original, halves rounded up; 0 when
// nothing was saved or the original is empty.
std::int64_t PercentSaved(std::int64_t saving, std::int64_t original);

}  // namespace OptimizeModule
