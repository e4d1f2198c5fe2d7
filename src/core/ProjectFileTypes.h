// The program's named file types, which dialogs and drop targets name:
// "text/html" (web files), "text/plain" (logs, the quick start text),
// "image/jpeg", "image/png", and "any" and "special/any", which cover every
// item. Start-up registers them before anything refers to them.
#pragma once

namespace ProjectFileTypes {

void RegisterAll();

}  // namespace ProjectFileTypes
