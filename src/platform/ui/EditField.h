// An edit field: one line (with an optional length limit and digit mask) or
// several lines of plain text (CR between lines). Its TextChange runs on
// every change of the text, also from code. Selection positions are
// 0-based characters.
#pragma once

#include "platform/ui/Control.h"

#include <functional>

class QLineEdit;
class QPlainTextEdit;

namespace Platform {

class EditField : public Control {
 public:
  EditField(Window& window, const ControlSpec& spec);

  std::string Text() const;
  void SetText(const std::string& text);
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
  // Replaces the selection (or inserts at the caret) and leaves the caret after it.
  void SetSelText(const std::string& text);

  std::function<void()> TextChange;

 private:
  void Select(int start, int length);

  QLineEdit* line_ = nullptr;
  QPlainTextEdit* area_ = nullptr;
  int limit_ = 0;
  std::string mask_;
};

}  // namespace Platform
