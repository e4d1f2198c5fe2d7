// The styles of a multi-line field's text, by range: bold, colour, size and
// font of `length` bytes from byte `start` (0-based, like the field's
// selection). A range is clamped to the text. Reading a range gives the
// style of its first character, and Bold only when every character in it is
// bold; a character without a style of its own shows the field's.
#pragma once

#include "platform/ui/Appearance.h"

#include <string>

class QTextCharFormat;
class QTextEdit;

namespace Platform {

class StyledText {
 public:
  explicit StyledText(QTextEdit& area) : area_(area) {}

  std::string Text() const;

  bool Bold(int start, int length) const;
  void SetBold(int start, int length, bool bold);
  Color TextColor(int start, int length) const;
  void SetTextColor(int start, int length, const Color& color);
  int TextSize(int start, int length) const;
  void SetTextSize(int start, int length, int size);
  std::string Font(int start, int length) const;
  void SetFont(int start, int length, const std::string& font);

  // The same styles read from and written to one character format, for the
  // field's selection and caret.
  static QTextCharFormat BoldFormat(bool bold);
  static QTextCharFormat ColorFormat(const Color& color);
  static QTextCharFormat SizeFormat(int size);
  static QTextCharFormat FontFormat(const std::string& font);
  bool IsBold(const QTextCharFormat& format) const;
  Color ColorOf(const QTextCharFormat& format) const;
  int SizeOf(const QTextCharFormat& format) const;
  std::string FontOf(const QTextCharFormat& format) const;
  // The format of the range's first character.
  QTextCharFormat FormatAt(int start) const;

 private:
  void Apply(int start, int length, const QTextCharFormat& format);

  QTextEdit& area_;
};

}  // namespace Platform
