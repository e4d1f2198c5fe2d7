// A label: plain text, one line or several (CR between lines), with the
// framework's colour, alignment and underline. Mouse events and file drops
// (AcceptFileDrop, DropObject) come from the base.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/PendingApply.h"

class QLabel;

namespace Platform {

class StaticText : public Control {
 public:
  StaticText(Window& window, const ControlSpec& controlSpec);

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  // Takes the text at once (Text() returns it) and hands it to the label
  // when events are next processed, once for any number of calls before
  // then: for a status line that changes many times between two repaints,
  // where the user only ever sees the latest text.
  void SetTextBeforeRepaint(const std::string& text);
  Alignment TextAlignment() const { return Style().alignment; }
  void SetTextAlignment(Alignment alignment);
  bool MultiLine() const;
  // Puts the lines of a multi-line label `pixels` apart, whatever the
  // font's own line height, so that lines stand where clicks are taken by
  // fixed bands. 0: the font's line height.
  int LineHeight() const { return lineHeight_; }
  void SetLineHeight(int pixels);

 private:
  QLabel* label_;
  std::string text_;
  int lineHeight_ = 0;
  PendingApply labelUpdate_;
};

// Qt's horizontal alignment for the framework's; Default is left.
Qt::Alignment ToQtAlignment(Alignment alignment);

}  // namespace Platform
