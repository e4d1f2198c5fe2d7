/*
 * Sorts Log row labels into kinds by tests on their text, with letter case ignored. BeginsWith
 * compares the label's leading characters, as many as the prefix has, with the prefix. IsNonFile
 * combines the status, short and figure tests. IsImage looks for an image extension anywhere in
 * the label, and IsOutside checks for a trailing "*".
 */
#include "mainwindow/LogRowKinds.h"

#include "platform/text/Strings.h"

namespace LogRowKinds {

bool BeginsWith(std::string_view label, std::string_view prefix) {
  return Platform::SameText(Platform::Left(label, Platform::Len(prefix)), prefix);
}

bool IsStatus(std::string_view label) { return BeginsWith(label, "-"); }

bool IsShort(std::string_view label) { return Platform::Len(label) < 2; }

bool IsFigure(std::string_view label) {
  return BeginsWith(label, "Original Total Size") || BeginsWith(label, "Orig. Total Size") ||
         BeginsWith(label, "Average load");
}

bool IsNonFile(std::string_view label) { return IsStatus(label) || IsShort(label) || IsFigure(label); }

bool IsImage(std::string_view label) {
  for (std::string_view extension : {".jpg", ".jpeg", ".jpe", ".jfif", ".jif", ".png"}) {
    if (Platform::InStr(label, extension) > 0) return true;
  }
  return false;
}

// The length check keeps a lone "*" from counting, since one character is a short row.
bool IsOutside(std::string_view label) { return Platform::Len(label) > 1 && Platform::Right(label, 1) == "*"; }

}  // namespace LogRowKinds
