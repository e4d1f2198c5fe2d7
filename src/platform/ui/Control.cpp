/*
 * A Control wraps one Qt widget and styles it from the spec. Every geometry setter goes through
 * SetBounds, which records the anchor base that FollowContentSize later offsets from. Whether a
 * control is shown is found by walking parent_ upward, and SetVisible asks the window to refresh.
 * The control filters its widget's events, and those of inner widgets it watches, to raise the
 * mouse handlers.
 */
#include "platform/ui/Control.h"

#include "platform/ui/QtText.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>
#include <algorithm>

namespace Platform {

namespace {

QRect ToRect(const Bounds& bounds) { return {bounds.left, bounds.top, bounds.width, bounds.height}; }

// Layouts name the fixed-pitch fonts of the original platform; fontconfig
// finds the nearest installed face only when told the font is fixed-pitch.
bool IsFixedPitchFamily(const std::string& family) { return family == "Courier" || family == "Monaco"; }

// The layouts' captions were measured in a narrower face than this
// platform's usual sans; at the layouts' own sizes every caption fits its
// control in this one (fonts-dejavu-extra).
constexpr const char* kInterfaceFamily = "DejaVu Sans Condensed";

}  // namespace

// The parent is looked up by name in the window during construction, so it must already exist when
// this control is built.
Control::Control(Window& window, const ControlSpec& controlSpec, QWidget* widget)
    : window_(window),
      widget_(widget),
      name_(controlSpec.name),
      kind_(controlSpec.kind),
      parent_(controlSpec.parent.empty() ? nullptr : &window.Find(controlSpec.parent)),
      page_(controlSpec.page),
      anchors_(controlSpec.anchors),
      visible_(controlSpec.visible),
      helpTag_(controlSpec.helpTag),
      style_(controlSpec.text) {
  widget_->setObjectName(QString::fromStdString(name_));
  widget_->setGeometry(ToRect(controlSpec.bounds));
  widget_->setEnabled(controlSpec.enabled);
  widget_->setMouseTracking(true);
  if (!controlSpec.takesFocus) widget_->setFocusPolicy(Qt::NoFocus);
  // The control filters its own widget's events; the mouse tracking set just above lets MouseMove
  // fire with no button pressed.
  widget_->installEventFilter(this);
  ApplyTextStyle();
  RememberAnchorBase();
  ShowIfOnScreen();
}

Control::~Control() = default;

int Control::Left() const { return widget_->x(); }
int Control::Top() const { return widget_->y(); }
int Control::Width() const { return widget_->width(); }
int Control::Height() const { return widget_->height(); }

Bounds Control::GetBounds() const { return {Left(), Top(), Width(), Height()}; }

void Control::SetLeft(int left) { SetBounds({left, Top(), Width(), Height()}); }
void Control::SetTop(int top) { SetBounds({Left(), top, Width(), Height()}); }
void Control::SetWidth(int width) { SetBounds({Left(), Top(), width, Height()}); }
void Control::SetHeight(int height) { SetBounds({Left(), Top(), Width(), height}); }

// Each single-edge setter rebuilds the full bounds and ends here, so any change made by code
// becomes the new anchor base.
void Control::SetBounds(const Bounds& bounds) {
  widget_->setGeometry(ToRect(bounds));
  RememberAnchorBase();
}

// Anchors are applied from the geometry last set by the layout or by code
// and the content size at that moment, so that shrinking a window and
// growing it again puts every control back where it was.
void Control::RememberAnchorBase() {
  anchorBase_ = GetBounds();
  anchorBaseContent_ = window_.QtContent()->size();
}

// Offsets from the anchor base, not from the current geometry: a control locked left and right,
// 100 wide, grows to 140 when the content is 40 wider than its base. Shrunk by 200 it clamps at 0,
// and it returns to 100 when the content does.
void Control::FollowContentSize(QSize content) {
  const int dw = content.width() - anchorBaseContent_.width();
  const int dh = content.height() - anchorBaseContent_.height();
  Bounds b = anchorBase_;
  // A control locked on neither side, or on the left alone, keeps its base position and width.
  if ((anchors_ & LockLeft) && (anchors_ & LockRight)) {
    b.width = std::max(0, b.width + dw);
  } else if (anchors_ & LockRight) {
    b.left += dw;
  }
  if ((anchors_ & LockTop) && (anchors_ & LockBottom)) {
    b.height = std::max(0, b.height + dh);
  } else if (anchors_ & LockBottom) {
    b.top += dh;
  }
  widget_->setGeometry(ToRect(b));
}

bool Control::Enabled() const { return widget_->isEnabled(); }
void Control::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  RefreshWindowVisibility();
}

// Each parent up the chain must have its own flag set and show the page its child is on; one
// failing parent hides the control.
bool Control::IsShown() const {
  if (!visible_) return false;
  const Control* child = this;
  for (const Control* parent = parent_; parent != nullptr; child = parent, parent = parent->parent_) {
    if (!parent->visible_ || !parent->ShowsPage(child->page_)) return false;
  }
  return true;
}

bool Control::ShowsPage(int) const { return true; }

void Control::ShowIfOnScreen() { widget_->setVisible(IsShown()); }

void Control::RefreshWindowVisibility() { window_.RefreshVisibility(); }

void Control::SetTextSize(int size) {
  style_.size = size;
  ApplyTextStyle();
}

void Control::SetBold(bool bold) {
  style_.bold = bold;
  ApplyTextStyle();
}

void Control::SetItalic(bool italic) {
  style_.italic = italic;
  ApplyTextStyle();
}

void Control::SetUnderline(bool underline) {
  style_.underline = underline;
  ApplyTextStyle();
}

void Control::SetTextColor(const Color& color) {
  style_.color = color;
  ApplyTextStyle();
}

void Control::ApplyTextStyle() {
  // Starts each time from the application's font for this widget, so a size of 0 falls back to the
  // standard size instead of keeping the last one set.
  QFont font = QApplication::font(widget_);
  if (style_.size > 0) font.setPixelSize(style_.size);
  if (style_.font.empty()) {
    font.setFamily(kInterfaceFamily);
  } else {
    font.setFamily(QString::fromStdString(style_.font));
    if (IsFixedPitchFamily(style_.font)) font.setStyleHint(QFont::TypeWriter);
  }
  font.setBold(style_.bold);
  font.setItalic(style_.italic);
  font.setUnderline(style_.underline);
  widget_->setFont(font);

  // The disabled colours stay the platform's, so a disabled text looks
  // disabled; a background colour set on the control stays.
  QPalette palette = widget_->palette();
  if (style_.color) {
    const QColor color(style_.color->red, style_.color->green, style_.color->blue);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(group, role, color);
      }
    }
  }
  widget_->setPalette(palette);
}

// Measured with the widget's current font, so the result follows the last ApplyTextStyle.
int Control::StringWidth(const std::string& text) const {
  return QFontMetrics(widget_->font()).horizontalAdvance(ToQt(text));
}

void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

void Control::Refresh() { widget_->update(); }

void Control::AcceptFileDrop(const std::string& typeName) {
  // Made on the first call and kept; later calls add type names to the same target. Its callback
  // reads DropObject at drop time, so DropObject may be set afterwards.
  if (dropTarget_ == nullptr) {
    dropTarget_ = new FileDropTarget(*widget_, [this](const DroppedItems& items, int action) {
      if (DropObject) DropObject(items, action);
    });
  }
  dropTarget_->Accept(typeName);
}

void Control::WatchMouseOf(QWidget* inner) {
  // Inner widgets report to this same filter; their points are mapped into the control's
  // coordinates, but Enter and Leave count only for the control's own widget.
  inner->setMouseTracking(true);
  inner->installEventFilter(this);
}

bool Control::eventFilter(QObject* watched, QEvent* event) {
  auto controlPoint = [&](QMouseEvent* mouse) {
    // watched is a widget here: the control's own, or an inner one passed to WatchMouseOf.
    return static_cast<QWidget*>(watched)->mapTo(widget_, mouse->position().toPoint());
  };
  switch (event->type()) {
    case QEvent::Enter:
      if (watched == widget_ && MouseEnter) MouseEnter();
      break;
    case QEvent::Leave:
      if (watched == widget_ && MouseExit) MouseExit();
      break;
    case QEvent::MouseButtonPress:
      if (MouseDown) {
        const QPoint at = controlPoint(static_cast<QMouseEvent*>(event));
        // A press that MouseDown takes is consumed and remembered, so its release goes to MouseUp
        // and is consumed too; a press it declines leaves the release to the widget.
        mouseTaken_ = MouseDown(at.x(), at.y());
        if (mouseTaken_) return true;
      }
      break;
    case QEvent::MouseButtonRelease:
      if (mouseTaken_) {
        mouseTaken_ = false;
        const QPoint at = controlPoint(static_cast<QMouseEvent*>(event));
        if (MouseUp) MouseUp(at.x(), at.y());
        return true;
      }
      break;
    case QEvent::MouseMove:
      if (MouseMove) {
        const QPoint at = controlPoint(static_cast<QMouseEvent*>(event));
        MouseMove(at.x(), at.y());
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace Platform
