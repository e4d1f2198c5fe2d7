#include "platform/ui/StandardEditing.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <map>

namespace Platform {

namespace {

enum class Command { Undo, Cut, Copy, Paste, Clear, SelectAll };

const std::map<std::string, Command>& Commands() {
  static const std::map<std::string, Command> commands = {
      {"EditUndo", Command::Undo},   {"EditCut", Command::Cut},     {"EditCopy", Command::Copy},
      {"EditPaste", Command::Paste}, {"EditClear", Command::Clear}, {"EditSelectAll", Command::SelectAll}};
  return commands;
}

void ClearSelection(QLineEdit& field) {
  if (field.hasSelectedText()) field.del();
}

template <class TextArea>
void ClearSelection(TextArea& field) {
  field.textCursor().removeSelectedText();
}

// Qt's line and text fields offer the same editing calls.
template <class Field>
void Apply(Field& field, Command command) {
  switch (command) {
    case Command::Undo:
      field.undo();
      break;
    case Command::Cut:
      field.cut();
      break;
    case Command::Copy:
      field.copy();
      break;
    case Command::Paste:
      field.paste();
      break;
    case Command::Clear:
      if (!field.isReadOnly()) ClearSelection(field);
      break;
    case Command::SelectAll:
      field.selectAll();
      break;
  }
}

}  // namespace

bool StandardEditing::Perform(const std::string& itemName) {
  const auto found = Commands().find(itemName);
  if (found == Commands().end()) return false;
  QWidget* focus = QApplication::focusWidget();
  if (auto* line = qobject_cast<QLineEdit*>(focus)) {
    Apply(*line, found->second);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
    Apply(*plain, found->second);
  } else if (auto* rich = qobject_cast<QTextEdit*>(focus)) {
    Apply(*rich, found->second);
  } else {
    return false;
  }
  return true;
}

}  // namespace Platform
