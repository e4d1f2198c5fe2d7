// How the program's windows are reached by class name from the layers below
// them; registered once at start-up, before the first window is built.
#pragma once

namespace WindowRegistry {

void RegisterAll();

}  // namespace WindowRegistry
