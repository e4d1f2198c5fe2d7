#include "platform/ui/EditField.h"

#include "platform/ui/QtText.h"
#include "platform/ui/ShownLines.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/TextPositions.h"
#include "platform/ui/Window.h"

#include <QEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Platform {

namespace {}  // namespace

// Qt brings the caret into view when a text area is first shown. A scroll
// position set from code while the area was hidden is to hold once it
// shows, as it would have had the area been shown already.
class TextArea : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;
  std::function<void()> beforeShow;
  std::function<void()> afterShow;

 protected:
  void showEvent(QShowEvent* event) override {
    if (beforeShow) beforeShow();
    QTextEdit::showEvent(event);
    if (afterShow) std::exchange(afterShow, nullptr)();
  }
};

namespace {

QWidget* MakeFieldWidget(QWidget* parent, const EditFieldOptions& options) {
  if (!options.multiLine) return new QLineEdit(parent);
  auto* area = new TextArea(parent);
  area->setAcceptRichText(options.styled);
  area->setVerticalScrollBarPolicy(options.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  area->setHorizontalScrollBarPolicy(options.horizontalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // Without a horizontal scroll bar long lines wrap, so nothing is out of reach.
  area->setLineWrapMode(options.horizontalScrollBar ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
  area->setTabChangesFocus(!options.acceptTabs);
  if (!options.border) area->setFrameShape(QFrame::NoFrame);
  return area;
}

// A mask accepts, position by position, a digit for "#" and the character
// itself otherwise; a shorter text is accepted while it is being typed.
QString MaskPattern(const std::string& mask) {
  QString pattern;
  for (char c : mask) {
    pattern += c == '#' ? QStringLiteral("[0-9]") : QRegularExpression::escape(QString(QChar::fromLatin1(c)));
  }
  return pattern;
}

int ShownLineOf(const QTextDocument& document, int position) {
  const QTextBlock block = document.findBlock(position);
  document.documentLayout()->blockBoundingRect(block);
  const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
  const qreal middle = line.isValid() ? block.layout()->position().y() + line.y() + line.height() / 2 : 0;
  int found = 0;
  VisitShownLines(document, [&](int number, qreal, qreal bottom) {
    found = number;
    return bottom > middle;
  });
  return found;
}

}  // namespace

EditField::EditField(Window& window, const ControlSpec& controlSpec)
    : Control(window, controlSpec, MakeFieldWidget(window.QtContent(), controlSpec.edit)) {
  if (controlSpec.edit.multiLine) {
    area_ = static_cast<TextArea*>(QtWidget());
    area_->beforeShow = [this] { Area(); };
    WatchMouseOf(area_->viewport());
    QObject::connect(area_, &QTextEdit::textChanged, this, [this] {
      if (TextChange) TextChange();
    });
  } else {
    line_ = static_cast<QLineEdit*>(QtWidget());
    line_->setFrame(controlSpec.edit.border);
    if (controlSpec.edit.password) line_->setEchoMode(QLineEdit::Password);
    SetTextAlignment(controlSpec.text.alignment);
    SetMask(controlSpec.edit.mask);
    SetLimitText(controlSpec.edit.maxLength);
    QObject::connect(line_, &QLineEdit::textChanged, this, [this] {
      if (TextChange) TextChange();
    });
  }
  SetReadOnly(controlSpec.edit.readOnly);
  if (controlSpec.backColor) SetBackColor(*controlSpec.backColor);
  SetText(controlSpec.caption);
}

QTextEdit* EditField::QtArea() const { return Area(); }

TextArea* EditField::Area() const {
  if (area_ && pendingText_) {
    // No TextChange was there to hear of the text when it was set.
    const QSignalBlocker quiet(area_);
    area_->setPlainText(ToQt(*std::exchange(pendingText_, std::nullopt)));
  }
  return area_;
}

bool EditField::eventFilter(QObject* watched, QEvent* event) {
  if (watched == QtWidget() && event->type() == QEvent::KeyPress && KeyDown) {
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    if (!typed.isEmpty() && KeyDown(FromQt(typed))) return true;
  }
  return Control::eventFilter(watched, event);
}

// The raw text keeps every character as it is (a plain-text copy would turn
// no-break spaces into blanks), so positions in it match Text().
QString EditField::QtText() const { return area_ ? Area()->document()->toRawText() : line_->text(); }

std::string EditField::Text() const {
  if (area_ && pendingText_) return FromQt(ToQt(*pendingText_));
  return FromQt(QtText());
}

void EditField::SetText(const std::string& text) {
  if (line_) {
    line_->setText(ToQt(text));
  } else if (text != Text()) {
    // A hidden field that holds a text for the program (a run's whole Log)
    // builds its document only once it shows or is asked for more.
    if (!Visible() && !TextChange) {
      pendingText_ = text;
      return;
    }
    pendingText_.reset();
    area_->setPlainText(ToQt(text));
  }
}

void EditField::AppendText(const std::string& text) {
  if (line_) {
    line_->setText(line_->text() + ToQt(text));
    return;
  }
  const QTextCursor before = Area()->textCursor();
  const bool caretAtEnd = !before.hasSelection() && before.atEnd();
  const int anchor = before.anchor();
  const int position = before.position();
  QTextCursor end(Area()->document());
  end.movePosition(QTextCursor::End);
  end.insertText(ToQt(text));
  // A selection that reached the end would grow with the text.
  if (!caretAtEnd && Area()->textCursor().position() != position) {
    QTextCursor kept = Area()->textCursor();
    kept.setPosition(anchor);
    kept.setPosition(position, QTextCursor::KeepAnchor);
    Area()->setTextCursor(kept);
  }
}

bool EditField::ReadOnly() const { return area_ ? area_->isReadOnly() : line_->isReadOnly(); }

void EditField::SetReadOnly(bool readOnly) {
  if (area_) {
    area_->setReadOnly(readOnly);
  } else {
    line_->setReadOnly(readOnly);
  }
}

void EditField::SetLimitText(int limit) {
  limit_ = std::max(0, limit);
  if (line_) line_->setMaxLength(limit_ > 0 ? limit_ : 32767);
}

void EditField::SetMask(const std::string& mask) {
  mask_ = mask;
  if (!line_) return;
  line_->setValidator(mask.empty() ? nullptr
                                   : new QRegularExpressionValidator(QRegularExpression(MaskPattern(mask)), line_));
}

// A framed field centres its line in the box; a field without a frame reads
// like a label beside it, so its text starts at the top, on the labels' line.
void EditField::SetTextAlignment(Alignment alignment) {
  RememberAlignment(alignment);
  if (!line_) return;
  if (line_->hasFrame()) {
    line_->setAlignment(ToQtAlignment(alignment) | Qt::AlignVCenter);
    return;
  }
  line_->setAlignment(ToQtAlignment(alignment) | Qt::AlignTop);
  // The line edit keeps one pixel above its text; a label keeps none.
  line_->setTextMargins(0, -1, 0, 0);
}

void EditField::SetBackColor(const Color& color) {
  QPalette palette = QtWidget()->palette();
  palette.setColor(QPalette::Base, QColor(color.red, color.green, color.blue));
  QtWidget()->setPalette(palette);
}

int EditField::SelStart() const {
  if (area_) return FromQtPosition(QtText(), Area()->textCursor().selectionStart());
  return FromQtPosition(QtText(), line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition());
}

int EditField::SelLength() const {
  const QString text = QtText();
  if (area_) {
    const QTextCursor cursor = Area()->textCursor();
    return FromQtPosition(text, cursor.selectionEnd()) - FromQtPosition(text, cursor.selectionStart());
  }
  if (!line_->hasSelectedText()) return 0;
  return FromQtPosition(text, line_->selectionEnd()) - FromQtPosition(text, line_->selectionStart());
}

void EditField::SetSelStart(int start) { Select(start, 0); }

void EditField::SetSelLength(int length) { Select(SelStart(), length); }

std::string EditField::SelText() const {
  return FromQt(area_ ? Area()->textCursor().selectedText() : line_->selectedText());
}

void EditField::Select(int start, int length) {
  const QString text = QtText();
  const int from = ToQtPosition(text, start);
  const int to = ToQtPosition(text, start + std::max(0, length));
  if (area_) {
    // A selection made now decides what shows, not a scroll made before it.
    Area()->afterShow = nullptr;
    QTextCursor cursor = Area()->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    Area()->setTextCursor(cursor);
  } else if (to > from) {
    line_->setSelection(from, to - from);
  } else {
    line_->setCursorPosition(from);
  }
}

void EditField::SetSelText(const std::string& text) {
  if (area_) {
    QTextCursor cursor = Area()->textCursor();
    cursor.insertText(ToQt(text));
    Area()->setTextCursor(cursor);
    return;
  }
  // Built from the parts, so a read-only field takes text from code too.
  const QString current = line_->text();
  const int start = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
  const int end = line_->hasSelectedText() ? line_->selectionEnd() : start;
  const QString inserted = ToQt(text);
  line_->setText(current.left(start) + inserted + current.mid(end));
  line_->setCursorPosition(start + static_cast<int>(inserted.size()));
}

Platform::StyledText EditField::StyledText() const {
  if (!area_) throw std::logic_error("styled text of the single-line field " + Name());
  return Platform::StyledText(*Area());
}

// With a selection its characters take the format; without one it becomes
// the caret's, for the text inserted next.
void EditField::MergeSelectionFormat(const QTextCharFormat& format) {
  if (area_) Area()->mergeCurrentCharFormat(format);
}

QTextCharFormat EditField::SelectionFormat() const {
  return Area()->textCursor().hasSelection() ? StyledText().FormatAt(SelStart()) : Area()->currentCharFormat();
}

bool EditField::SelBold() const {
  if (!area_) return Bold();
  if (!Area()->textCursor().hasSelection()) return StyledText().IsBold(Area()->currentCharFormat());
  return StyledText().Bold(SelStart(), SelLength());
}

void EditField::SetSelBold(bool bold) { MergeSelectionFormat(Platform::StyledText::BoldFormat(bold)); }

Color EditField::SelTextColor() const {
  if (!area_) return TextColor().value_or(Color{});
  return StyledText().ColorOf(SelectionFormat());
}

void EditField::SetSelTextColor(const Color& color) { MergeSelectionFormat(Platform::StyledText::ColorFormat(color)); }

int EditField::SelTextSize() const {
  if (!area_) return QFontInfo(QtWidget()->font()).pixelSize();
  return StyledText().SizeOf(SelectionFormat());
}

void EditField::SetSelTextSize(int size) { MergeSelectionFormat(Platform::StyledText::SizeFormat(size)); }

std::string EditField::SelTextFont() const {
  if (!area_) return QtWidget()->font().family().toStdString();
  return StyledText().FontOf(SelectionFormat());
}

void EditField::SetSelTextFont(const std::string& font) {
  MergeSelectionFormat(Platform::StyledText::FontFormat(font));
}

int EditField::LineNumAtCharPos(int position) const {
  if (!area_) return 0;
  return ShownLineOf(*Area()->document(), ToQtPosition(QtText(), position));
}

// The top line is the first one that shows at least in part.
int EditField::ScrollPosition() const {
  if (!area_) return 0;
  const int top = Area()->verticalScrollBar()->value();
  int found = 0;
  VisitShownLines(*Area()->document(), [&](int number, qreal, qreal bottom) {
    found = number;
    return bottom > top;
  });
  return found;
}

// Past the last line the view goes as far down as it can; the first line
// shows the text's top margin above it too.
void EditField::SetScrollPosition(int line) {
  if (!area_) return;
  qreal top = 0;
  VisitShownLines(*Area()->document(), [&](int number, qreal lineTop, qreal) {
    top = lineTop;
    return number >= line;
  });
  Area()->verticalScrollBar()->setValue(line <= 0 ? 0 : static_cast<int>(std::ceil(top)));
  if (!Area()->isVisible()) Area()->afterShow = [this, line] { SetScrollPosition(line); };
}

}  // namespace Platform
