#pragma once

// The squeezers written as their passes were first described: every pass
// one replace-all over the whole code (no round skipped), the protected
// slashes behind printable seven-character sentinels, and the colour
// passes marking each "#" they have looked at with Chr(11) and searching
// from the start again. The departures the squeezers make on purpose are
// written in too, narrowly: a TAB or a blank that alone keeps two tokens
// apart stays as a blank (taken from the squeezers); the inside of string
// and regular-expression literals, and of the strings of a PHP file's
// code and of a Lasso page's (in its scripts too), waits behind the
// squeezers' own stand-ins and the context tests read the code with it,
// but for the test
// for "//", which a literal's inside never opens a comment with; no line join
// leaves a line that holds "//" (in any form) or, in server code, "#", and
// the Lasso joins leave the text of a Lasso page's comments alone; and
// a blank before ":" stays in a style sheet's selectors. The tests hold
// everything else to these on texts that hold no sentinel and no Chr(11).

#include <string>
#include <string_view>

namespace LiteralSqueezers {

std::string OptimizeScript(const std::string& original, std::string_view name);
std::string OptimizeCSS(const std::string& original, std::string_view name);
std::string OptimizePHP(const std::string& original, std::string_view name);

// Their blank-run pass, 49 rounds of replace-alls, followed by the removal
// of one leading blank from every line.
std::string ScriptBlankPasses(std::string code);
std::string StyleSheetBlankPasses(std::string code, bool phpContext);

}  // namespace LiteralSqueezers
