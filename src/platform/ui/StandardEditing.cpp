/*
 * Carries out the Edit menu's standard commands on whichever widget has focus. A name is first
 * looked up in a fixed table, and the focused widget is tried as a QLineEdit, a QPlainTextEdit,
 * then a QTextEdit. A match is handed to the Apply or Applies template, which rely on the editing
 * calls those Qt classes share, with overloads where they differ.
 */
#include "platform/ui/StandardEditing.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <map>

namespace Platform {

namespace {

enum class Command { Undo, Cut, Copy, Paste, Clear, SelectAll };

// Built once on first use. Lookups match the names exactly and are case-sensitive.
const std::map<std::string, Command>& Commands() {
  static const std::map<std::string, Command> commands = {
      {"EditUndo", Command::Undo},   {"EditCut", Command::Cut},     {"EditCopy", Command::Copy},
      {"EditPaste", Command::Paste}, {"EditClear", Command::Clear}, {"EditSelectAll", Command::SelectAll}};
  return commands;
}

// QLineEdit::del removes the character after the cursor when nothing is selected, so the call is
// guarded.
void ClearSelection(QLineEdit& field) {
  if (field.hasSelectedText()) field.del();
}

template <class TextArea>
void ClearSelection(TextArea& field) {
  // textCursor returns a copy, but that copy edits the same document, so the selection is removed
  // from the field.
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
      // Cursor edits ignore the field's read-only flag, so the check is made here.
      if (!field.isReadOnly()) ClearSelection(field);
      break;
    case Command::SelectAll:
      field.selectAll();
      break;
  }
}

bool HasSelection(const QLineEdit& field) { return field.hasSelectedText(); }
bool UndoAvailable(const QLineEdit& field) { return field.isUndoAvailable(); }
bool IsEmpty(const QLineEdit& field) { return field.text().isEmpty(); }

template <class TextArea>
bool HasSelection(const TextArea& field) {
  return field.textCursor().hasSelection();
}
template <class TextArea>
bool UndoAvailable(const TextArea& field) {
  return field.document()->isUndoAvailable();
}
template <class TextArea>
bool IsEmpty(const TextArea& field) {
  return field.document()->isEmpty();
}

bool ClipboardHasText() {
  const QClipboard* clipboard = QApplication::clipboard();
  return clipboard != nullptr && !clipboard->text().isEmpty();
}

template <class Field>
bool Applies(const Field& field, Command command) {
  const bool editable = !field.isReadOnly();
  switch (command) {
    case Command::Undo:
      return editable && UndoAvailable(field);
    case Command::Cut:
    case Command::Clear:
      return editable && HasSelection(field);
    case Command::Copy:
      return HasSelection(field);
    case Command::Paste:
      // Paste needs non-empty plain text on the clipboard. A clipboard holding only an image
      // counts as nothing to paste.
      return editable && ClipboardHasText();
    case Command::SelectAll:
      // SelectAll also applies to read-only fields, since it changes nothing.
      return !IsEmpty(field);
  }
  // Every enumerator returns above, so this line is only reached for a value outside the enum.
  return false;
}

}  // namespace

std::optional<bool> StandardEditing::CanPerform(const std::string& itemName) {
  const auto found = Commands().find(itemName);
  if (found == Commands().end()) return std::nullopt;
  const QWidget* focus = QApplication::focusWidget();
  // qobject_cast yields null for a null focus widget, so no focus falls through to false.
  if (const auto* line = qobject_cast<const QLineEdit*>(focus)) return Applies(*line, found->second);
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(focus)) return Applies(*plain, found->second);
  if (const auto* rich = qobject_cast<const QTextEdit*>(focus)) return Applies(*rich, found->second);
  // false, not nullopt: the name is a standard command, but the focused widget is no text field.
  return false;
}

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
  // true means a field received the command, not that it changed anything. For example, Cut with
  // no selection still returns true.
  return true;
}

}  // namespace Platform
