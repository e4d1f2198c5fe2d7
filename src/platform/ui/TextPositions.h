// Positions inside the system count the bytes of its UTF-8 text; Qt counts
// UTF-16 units. Both sides hold the same characters (a line end is one CR
// here and one "\n" or paragraph separator there), so a position is mapped
// by walking the text once and summing each character's UTF-8 length.
#pragma once

#include <QString>

namespace Platform {

// The Qt position of byte `bytePosition` of `text`'s UTF-8 form, clamped to
// the text; a byte inside a character maps to the start of that character.
int ToQtPosition(const QString& text, int bytePosition);

// The byte position in `text`'s UTF-8 form of Qt position `qtPosition`,
// clamped to the text.
int FromQtPosition(const QString& text, int qtPosition);

}  // namespace Platform
