// The Edit menu's standard commands, carried out by the focused text field.
#pragma once

#include <string>

namespace Platform {

class StandardEditing {
 public:
  // Performs the command an Edit item stands for by its standard name
  // (EditUndo, EditCut, EditCopy, EditPaste, EditClear, EditSelectAll) on
  // the focused text field; false for another name or without one.
  static bool Perform(const std::string& itemName);
};

}  // namespace Platform
