#pragma once

// The settings the squeezers read, each from its Preferences window control
// at the moment a pass needs it, so that a change made while a squeezer
// yields applies to its next pass. Only values are read, never whether a
// control is enabled.

namespace SqueezerSettings {

// "All tabs" is selected (its partner "Only waste tabs" is never read).
bool AllTabs();
// "Remove waste white space and tabs" is ticked.
bool RemoveSpace();
// "Remove returns" is ticked and "All returns" selected; "All returns" is
// read only while "Remove returns" is ticked.
bool AllReturnsMode();

}  // namespace SqueezerSettings
