// The page optimizer's tests of the current file's name: a part such as
// ".js" counts anywhere in GlobalThings::PageName, letter case ignored, so
// a name ending in .jsp or .json holds ".js".
#pragma once

namespace OptimizeModule {

// The parts the passes ask about of every page, each found once per name.
enum class NamePart { JS, VBS, CSS, PHP, ASP, LAS, TPL, SPM, CF, XML, PLIST };

bool PageNameHolds(NamePart part);

// The name holds ".js", ".vbs" or ".css": a script or a style sheet.
bool PageNameIsCode();

}  // namespace OptimizeModule
