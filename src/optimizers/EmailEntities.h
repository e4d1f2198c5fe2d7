#pragma once

// The e-mail entity list: the decimal character references "&#64;" to
// "&#122;" joined by ",", with which the page optimizer rewrites e-mail
// addresses, item k standing for the character of code k + 63. No item
// holds a character of the range it encodes, so replacing characters
// until none is left ends, and no item is encoded twice.

#include <string>

namespace OptimizeModule {

// The list while the Preferences window's EncodeEmail is on, else "".
std::string ASCIIChars64to122();

}  // namespace OptimizeModule
