// For tests of the real open dialog: what it lists, as the user sees it.
#pragma once

#include <QStringList>

#include <functional>

namespace TestSupport {

// Calls `show`, which opens a real file dialog, waits until the dialog has
// read at least `expected` items of its folder (or 10 seconds went by),
// then cancels it and returns the names it listed, sorted.
QStringList ListedByRealFileDialog(const std::function<void()>& show, int expected);

}  // namespace TestSupport
