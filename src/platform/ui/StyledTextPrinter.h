// Prints a multi-line field's styled text onto a print job, block by block:
// each DrawBlock draws as many whole lines as fit into the height given,
// wrapped to the printer's width, and the caller starts a new page between
// blocks. A line taller than a whole block is drawn alone, cut off, so that
// printing always ends.
#pragma once

#include "platform/ui/Appearance.h"

#include <QColor>
#include <memory>
#include <vector>

class QTextDocument;

namespace Platform {

class EditField;
class PrintJob;

class StyledTextPrinter {
 public:
  // A copy of the field's text as it is now, laid out `width` points wide;
  // std::logic_error for a single-line field.
  StyledTextPrinter(const EditField& field, PrintJob& job, int width);
  ~StyledTextPrinter();
  StyledTextPrinter(const StyledTextPrinter&) = delete;
  StyledTextPrinter& operator=(const StyledTextPrinter&) = delete;

  // The next lines, top-left corner of the first at (x, y) of the page.
  void DrawBlock(int x, int y, int height);
  // Every line has been drawn (the framework's EOF).
  bool AtEnd() const { return next_ >= lines_.size(); }

 private:
  struct Line {
    double top;
    double bottom;
  };

  PrintJob& job_;
  std::unique_ptr<QTextDocument> document_;
  QColor textColor_;
  std::vector<Line> lines_;
  size_t next_ = 0;
};

}  // namespace Platform
