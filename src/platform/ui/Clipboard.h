// The system clipboard as plain text. Lines are separated by CR inside the
// system and by "\n" on the clipboard, swapped one for one.
#pragma once

#include <string>

namespace Platform::Clipboard {

void SetText(const std::string& text);
// Empty when the clipboard holds no text.
std::string Text();
bool HasText();

}  // namespace Platform::Clipboard
