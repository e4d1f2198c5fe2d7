// The page optimizer's tests of the current file's name: a part such as
// ".js" counts anywhere in GlobalThings::PageName, letter case ignored, so
// a name ending in .jsp or .json holds ".js".
#pragma once

#include <string_view>

namespace OptimizeModule {

// The parts the passes ask about of every page, each found once per name.
enum class NamePart { JS, VBS, CSS, PHP, ASP, LAS, TPL, SPM, CF, XML, PLIST };

bool PageNameHolds(NamePart part);

// The name holds ".js", ".vbs" or ".css": a script or a style sheet.
bool PageNameIsCode();

// `name` ends in ".js", ".vbs" or ".css", letter case ignored, or in one of
// them and ".tpl" (a template that its engine makes a script or a style
// sheet of): a script or a style sheet, whatever its text holds. A name
// that only holds one of them (".jsp", ".json", ".js.bak") says less.
bool EndsInCodeExtension(std::string_view name);

// Whether `name` ends in `extension`, letter case ignored.
bool EndsInExtension(std::string_view name, std::string_view extension);

// `name` ends in ".cfm", ".cfml" or ".cfc", letter case ignored: a page its
// ColdFusion server works on before it is sent.
bool EndsInColdFusionExtension(std::string_view name);

}  // namespace OptimizeModule
