// An edit field: one line (with an optional length limit and digit mask) or
// several lines of text (CR between lines). Its TextChange runs on every
// change of the text, also from code. Positions and lengths count the bytes
// of the text, 0-based, as the system's string functions do.
//
// A multi-line field also carries styles by range (StyledText) and for its
// selection, scrolls by lines, and can be printed (StyledTextPrinter). Only
// a styled field takes styles along when text is pasted into it. A
// single-line field has the one style of the control: its Sel* styles read
// as the control's and setting them does nothing.
//
// A hidden multi-line field without a TextChange keeps a text set from
// code as it is, and builds its document from it only when it shows or is
// asked for more than its text: a run's whole Log is held in such a field
// for saving, and building a document of its ten thousand lines would cost
// tens of milliseconds that nobody looks at.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/StyledText.h"

#include <functional>
#include <optional>
#include <string>

class QLineEdit;
class QTextCharFormat;
class QTextEdit;

namespace Platform {

class TextArea;

class EditField : public Control {
 public:
  EditField(Window& window, const ControlSpec& controlSpec);

  std::string Text() const;
  // Setting the text the field already holds keeps its styles.
  void SetText(const std::string& text);
  // Adds `text` at the end in the style of the last character; a caret at
  // the end moves along, any other selection stays.
  void AppendText(const std::string& text);
  bool MultiLine() const { return area_ != nullptr; }
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  int LimitText() const { return limit_; }
  void SetLimitText(int limit);  // single-line fields; 0: no limit
  const std::string& Mask() const { return mask_; }
  void SetMask(const std::string& mask);  // single-line fields
  Alignment TextAlignment() const { return Style().alignment; }
  void SetTextAlignment(Alignment alignment);  // single-line fields
  void SetBackColor(const Color& color);

  int SelStart() const;
  void SetSelStart(int start);
  int SelLength() const;
  void SetSelLength(int length);
  std::string SelText() const;
  // Replaces the selection (or inserts at the caret) and leaves the caret
  // after it. Inserted text takes the styles last set for the caret.
  void SetSelText(const std::string& text);

  // Styles of the selection; with nothing selected, those of the caret,
  // which text inserted there takes.
  bool SelBold() const;
  void SetSelBold(bool bold);
  Color SelTextColor() const;
  void SetSelTextColor(const Color& color);
  int SelTextSize() const;
  void SetSelTextSize(int size);
  std::string SelTextFont() const;
  void SetSelTextFont(const std::string& font);
  // Multi-line fields; std::logic_error for a single-line one.
  Platform::StyledText StyledText() const;

  // Lines are counted from 0 as shown, a long line wrapped into several.
  // ScrollPosition is the line at the top of the view; one set while the
  // field is hidden is what it shows when it appears, unless a selection
  // is made in between.
  int LineNumAtCharPos(int position) const;
  int ScrollPosition() const;
  void SetScrollPosition(int line);

  std::function<void()> TextChange;
  // A key typed into the field, as the text it types (Return is CR);
  // returning true keeps the key from the field. Keys that type no text
  // (arrows, modifiers alone) do not raise it.
  std::function<bool(const std::string& key)> KeyDown;

  QTextEdit* QtArea() const;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The text area, its document made from a text kept while hidden.
  TextArea* Area() const;
  QString QtText() const;
  void Select(int start, int length);
  void MergeSelectionFormat(const QTextCharFormat& format);
  QTextCharFormat SelectionFormat() const;

  QLineEdit* line_ = nullptr;
  TextArea* area_ = nullptr;
  mutable std::optional<std::string> pendingText_;  // set while hidden, not yet in the document
  int limit_ = 0;
  std::string mask_;
};

}  // namespace Platform
