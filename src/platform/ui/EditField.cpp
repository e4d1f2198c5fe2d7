#include "platform/ui/EditField.h"

#include "platform/ui/QtText.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/Window.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <algorithm>

namespace Platform {

namespace {

QWidget* MakeFieldWidget(QWidget* parent, const EditFieldOptions& options) {
  if (!options.multiLine) return new QLineEdit(parent);
  auto* area = new QPlainTextEdit(parent);
  area->setVerticalScrollBarPolicy(options.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  area->setHorizontalScrollBarPolicy(options.horizontalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // Without a horizontal scroll bar long lines wrap, so nothing is out of reach.
  area->setLineWrapMode(options.horizontalScrollBar ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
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

}  // namespace

EditField::EditField(Window& window, const ControlSpec& spec)
    : Control(window, spec, MakeFieldWidget(window.QtContent(), spec.edit)) {
  if (spec.edit.multiLine) {
    area_ = static_cast<QPlainTextEdit*>(QtWidget());
    WatchMouseOf(area_->viewport());
    QObject::connect(area_, &QPlainTextEdit::textChanged, this, [this] {
      if (TextChange) TextChange();
    });
  } else {
    line_ = static_cast<QLineEdit*>(QtWidget());
    line_->setFrame(spec.edit.border);
    if (spec.edit.password) line_->setEchoMode(QLineEdit::Password);
    SetTextAlignment(spec.text.alignment);
    SetMask(spec.edit.mask);
    SetLimitText(spec.edit.maxLength);
    QObject::connect(line_, &QLineEdit::textChanged, this, [this] {
      if (TextChange) TextChange();
    });
  }
  SetReadOnly(spec.edit.readOnly);
  if (spec.backColor) SetBackColor(*spec.backColor);
  SetText(spec.caption);
}

std::string EditField::Text() const { return FromQt(area_ ? area_->toPlainText() : line_->text()); }

void EditField::SetText(const std::string& text) {
  if (area_) {
    area_->setPlainText(ToQt(text));
  } else {
    line_->setText(ToQt(text));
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

void EditField::SetTextAlignment(Alignment alignment) {
  RememberAlignment(alignment);
  if (line_) line_->setAlignment(ToQtAlignment(alignment) | Qt::AlignVCenter);
}

void EditField::SetBackColor(const Color& color) {
  QPalette palette = QtWidget()->palette();
  palette.setColor(QPalette::Base, QColor(color.red, color.green, color.blue));
  QtWidget()->setPalette(palette);
}

int EditField::SelStart() const {
  if (area_) return area_->textCursor().selectionStart();
  return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
}

int EditField::SelLength() const {
  if (area_) {
    const QTextCursor cursor = area_->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
  }
  return static_cast<int>(line_->selectedText().size());
}

void EditField::SetSelStart(int start) { Select(start, 0); }

void EditField::SetSelLength(int length) { Select(SelStart(), length); }

std::string EditField::SelText() const {
  return FromQt(area_ ? area_->textCursor().selection().toPlainText() : line_->selectedText());
}

void EditField::Select(int start, int length) {
  if (area_) {
    QTextCursor cursor = area_->textCursor();
    const int end = cursor.document()->characterCount() - 1;
    cursor.setPosition(std::clamp(start, 0, end));
    cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    area_->setTextCursor(cursor);
  } else {
    const int end = static_cast<int>(line_->text().size());
    const int from = std::clamp(start, 0, end);
    line_->setSelection(from, std::clamp(length, 0, end - from));
    if (length == 0) line_->setCursorPosition(from);
  }
}

void EditField::SetSelText(const std::string& text) {
  if (area_) {
    QTextCursor cursor = area_->textCursor();
    cursor.insertText(ToQt(text));
    area_->setTextCursor(cursor);
    return;
  }
  // Built from the parts, so a read-only field takes text from code too.
  const QString current = line_->text();
  const int start = SelStart();
  const QString inserted = ToQt(text);
  line_->setText(current.left(start) + inserted + current.mid(start + SelLength()));
  line_->setCursorPosition(start + static_cast<int>(inserted.size()));
}

}  // namespace Platform
