// The program's browser engine for its HTML viewers: Qt WebEngine, kept in
// a library of its own so that only the program and the viewer's own test
// link it.
#pragma once

namespace Platform {

// Call once at start-up, before the QApplication exists. Makes every HTML
// viewer show its pages with the engine. Chromium refuses to run as root
// inside its sandbox, so for root the sandbox is switched off.
void UseBrowserEngineForHTMLViewers();

}  // namespace Platform
