// The base of every control: a thin object over one Qt widget that carries
// the framework's common properties (geometry, Enabled, Visible, HelpTag,
// text style) and mouse events. Controls are created by their window from a
// layout table row; every widget is a direct child of the window's content
// area, so geometry is always window-relative as in the layouts, and the
// framework's containment (group boxes, tab and page panels, a canvas that
// groups radio buttons) is kept by the controls themselves: a control is on
// screen only while its own Visible flag is set and its parent shows it.
#pragma once

#include "platform/ui/ControlSpec.h"
#include "platform/ui/FileDrops.h"

#include <QObject>
#include <QSize>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace Platform {

class Window;

class Control : public QObject {
 public:
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }
  Window& OwnerWindow() const { return window_; }
  Control* Parent() const { return parent_; }  // null: the window itself
  int Page() const { return page_; }

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  Bounds GetBounds() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetBounds(const Bounds& bounds);
  Anchors LockedEdges() const { return anchors_; }

  bool Enabled() const;
  void SetEnabled(bool enabled);
  // The control's own flag; whether it is on screen also depends on the
  // controls it lies in (IsShown).
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool IsShown() const;

  const std::string& HelpTag() const { return helpTag_; }
  void SetHelpTag(const std::string& tag) { helpTag_ = tag; }

  int TextSize() const { return style_.size; }
  void SetTextSize(int size);
  bool Bold() const { return style_.bold; }
  void SetBold(bool bold);
  bool Italic() const { return style_.italic; }
  void SetItalic(bool italic);
  bool Underline() const { return style_.underline; }
  void SetUnderline(bool underline);
  std::optional<Color> TextColor() const { return style_.color; }
  void SetTextColor(const Color& color);
  // Width in pixels of `text` drawn in the control's current font.
  int StringWidth(const std::string& text) const;

  void SetFocus();
  void Refresh();

  // Lets files and folders of the named file type be dropped here; each
  // drop raises DropObject with the accepted items.
  void AcceptFileDrop(const std::string& typeName);

  std::function<void()> Open;
  std::function<void()> MouseEnter;
  std::function<void()> MouseExit;
  // Returning true takes the click: the control's own handling of it is
  // skipped and MouseUp follows when the button is released.
  std::function<bool(int x, int y)> MouseDown;
  std::function<void(int x, int y)> MouseUp;
  std::function<void(int x, int y)> MouseMove;
  std::function<void(const DroppedItems& items, int action)> DropObject;

  QWidget* QtWidget() const { return widget_; }

 protected:
  Control(Window& window, const ControlSpec& controlSpec, QWidget* widget);

  // Tab and page panels show only the controls on their current page.
  virtual bool ShowsPage(int page) const;
  void RefreshWindowVisibility();
  const TextStyle& Style() const { return style_; }
  void RememberAlignment(Alignment alignment) { style_.alignment = alignment; }
  // Mouse events of fields arrive at an inner widget (a scroll area's viewport).
  void WatchMouseOf(QWidget* inner);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class Window;
  void ApplyTextStyle();
  void RememberAnchorBase();
  void FollowContentSize(QSize content);
  void ShowIfOnScreen();

  Window& window_;
  QWidget* widget_;
  std::string name_;
  ControlKind kind_;
  Control* parent_;
  int page_;
  Anchors anchors_;
  bool visible_;
  std::string helpTag_;
  TextStyle style_;
  Bounds anchorBase_;
  QSize anchorBaseContent_;
  bool mouseTaken_ = false;
  FileDropTarget* dropTarget_ = nullptr;  // owned by the widget
};

}  // namespace Platform
