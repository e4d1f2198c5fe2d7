#pragma once

// The squeezers written as their passes were first described: every pass
// one replace-all over the whole code (no round skipped), the protected
// slashes behind printable seven-character sentinels, and the colour
// passes marking each "#" they have looked at with Chr(11) and searching
// from the start again. The departures the squeezers make on purpose (a
// TAB or a blank that alone keeps two tokens apart stays as a blank) are
// taken from them, so that the tests hold everything else to these on
// texts that hold no sentinel, no Chr(11) and, for scripts, no "// ".

#include <string>
#include <string_view>

namespace LiteralSqueezers {

std::string OptimizeScript(std::string code, std::string_view name);
std::string OptimizeCSS(std::string code, std::string_view name);
std::string OptimizePHP(std::string code, std::string_view name);

}  // namespace LiteralSqueezers
