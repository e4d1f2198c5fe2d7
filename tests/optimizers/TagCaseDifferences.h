#pragma once

// What a page may lose or change on its way through block protection and
// back: a cut or marked tag's name comes back in the page's tag case. Every
// other byte comes back as it stood, the page's own mark characters too.

#include <string>
#include <string_view>

namespace BlockProtectionTesting {

// Empty when `restored` is `original`, but for
// tag names of the protected kinds ("<" or "</" followed by server,
// script, applet, style, pre, textarea, noop or cfscript) that `restored` writes in
// the tag case; otherwise says where the two part.
std::string UnexpectedDifference(std::string_view original, std::string_view restored, bool upperTagCase);

}  // namespace BlockProtectionTesting
