// A framework window: a class per window with its controls as named
// members. The window builds its controls from its layout table, in
// order, before any handler is bound; Open then runs every control's Open
// handler in creation order and the window's own Event_Open last.
// A quit of the application asks every window that is not closed yet,
// hidden ones too, through Event_CancelClose(true).
// Geometry (Left, Top, Width, Height and the limits) is that of the content
// area below the menu bar, in pixels. Events are virtual methods named as
// the framework names them.
#pragma once

#include "platform/text/NameHash.h"
#include "platform/ui/Control.h"
#include "platform/ui/ControlSpec.h"

#include <QObject>
#include <QSize>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QEventLoop;
class QMainWindow;
class QWidget;

namespace Platform {

class MenuBar;
class MenuItem;
class PushButton;

enum class WindowKind { Document, ModalDialog, MovableModal, Floating };
enum class Placement { Default, MainScreenCentre, ParentWindow };

struct WindowSettings {
  // The window's class name ("PrefsWindow"), by which code that may not
  // include the window's header reaches it and its controls.
  std::string className{};
  std::string title{};
  WindowKind kind = WindowKind::Document;
  int width = 400;  // content area
  int height = 300;
  int minWidth = 0;
  int minHeight = 0;
  int maxWidth = 32000;
  int maxHeight = 32000;
  bool resizable = true;
  bool closeBox = true;
  bool minimizeBox = true;
  bool zoomBox = true;
  Placement placement = Placement::MainScreenCentre;
  // The window's own menu bar; none: the application's menu bar, if any.
  MenuBar* menuBar = nullptr;
};

class Window : public QObject {
 public:
  Window(const WindowSettings& settings, std::span<const ControlSpec> layout);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Runs the Open handlers once: the controls' in creation order, then Event_Open.
  void Open();
  bool IsOpen() const { return opened_; }

  const std::string& ClassName() const { return className_; }
  std::string Title() const;
  void SetTitle(const std::string& title);
  WindowKind Kind() const { return kind_; }

  void Show();
  // Shows the window modal to the whole application and returns once it is
  // hidden or closed.
  void ShowModal();
  // The same, modal to `parent` only.
  void ShowModalWithin(Window& parent);
  void Hide();
  // Asks Event_CancelClose, then runs Event_Close and hides the window for
  // good. Returns false when the close was cancelled.
  bool Close();
  bool Visible() const;
  bool IsClosed() const { return closed_; }

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  int MinWidth() const;
  int MinHeight() const;
  int MaxWidth() const;
  int MaxHeight() const;
  void SetMinSize(int width, int height);
  void SetMaxSize(int width, int height);
  bool Resizable() const { return resizable_; }
  void CenterOnMainScreen();

  // Lets files and folders of the named file type be dropped on the
  // window; each drop raises Event_DropObject with the accepted items.
  void AcceptFileDrop(const std::string& typeName);

  // Controls by name; a missing name or another kind throws std::out_of_range.
  Control& Find(const std::string& name) const;
  template <class T>
  T& Find(const std::string& name) const {
    return OfKind<T>(Find(name), name);
  }
  template <class T>
  static T& OfKind(Control& control, std::string_view name) {
    if (auto* typed = dynamic_cast<T*>(&control)) return *typed;
    throw std::out_of_range("control " + std::string(name) + " is of another kind");
  }
  bool Has(const std::string& name) const;
  // The control of that name, or nullptr: one look-up for callers that
  // would otherwise ask Has and then Find.
  Control* ControlNamed(std::string_view name) const;
  const std::vector<Control*>& Controls() const { return order_; }
  int ControlCount() const { return static_cast<int>(order_.size()); }
  Control& ControlAt(int index) const { return *order_.at(static_cast<size_t>(index)); }

  // The bar this window shows: its own, else the application's.
  MenuBar* ShownMenuBar() const;
  void SetMenuBar(MenuBar* bar);
  // The item of that name in the bar shown; throws std::out_of_range.
  MenuItem& MenuBarItem(const std::string& name) const;
  // Binds a menu command to this window: it runs while this window is in front.
  void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
  const std::function<bool()>* MenuHandler(const std::string& itemName) const;

  QMainWindow* QtWindow() const { return frame_; }
  QWidget* QtContent() const { return content_; }

  // Puts every control on or off screen after a change of a Visible flag
  // or of a panel's page.
  void RefreshVisibility();

  static Window* OfWidget(const QWidget* widget);
  static const std::vector<Window*>& All();
  // The live window of that class; null when none exists.
  static Window* Named(std::string_view className);
  // Changes whenever a window is built, closed, destroyed or brought to the
  // front, that is whenever Named may answer differently.
  static std::uint64_t RosterGeneration();
  // The active window, else the most recently shown visible one.
  static Window* Frontmost();

 protected:
  virtual void Event_Open() {}
  virtual void Event_Activate() {}
  virtual void Event_Deactivate() {}
  virtual void Event_Moved() {}
  virtual void Event_Resized() {}
  virtual bool Event_MouseDown(int x, int y);
  virtual void Event_MouseUp(int x, int y);
  // True keeps the window open. `appQuitting` tells whether a quit asks.
  virtual bool Event_CancelClose(bool appQuitting);
  virtual void Event_Close() {}
  virtual void Event_EnableMenuItems() {}
  virtual void Event_DropObject(const DroppedItems& /*items*/, int /*action*/) {}
  // Runs after Event_Close, for owners that release a closed window.
  virtual void Closed() {}

 private:
  friend class WindowFrame;
  friend class MenuCommands;

  void AddControl(const ControlSpec& controlSpec);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FollowContentSize();
  bool PressButton(bool defaultButton);
  bool CloseAsked(bool appQuitting);
  bool CloseForQuit();
  void RunModal();
  int MenuBarHeight() const;
  void ResizeContent(int width, int height);

  std::string className_;
  QMainWindow* frame_;
  QWidget* content_;
  WindowKind kind_;
  bool resizable_;
  Placement placement_;
  bool opened_ = false;
  bool closed_ = false;
  bool mouseTaken_ = false;
  QSize lastContentSize_;
  MenuBar* menuBar_ = nullptr;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> order_;
  // Hashed, and searched by a name's view: the settings are read by name
  // many times a file, without making a string each time.
  std::unordered_map<std::string, Control*, NameHash, std::equal_to<>> byName_;
  std::map<std::string, std::function<bool()>> menuHandlers_;
  QEventLoop* modalLoop_ = nullptr;
  int quitHandler_ = 0;
  FileDropTarget* dropTarget_ = nullptr;  // owned by the content area
};

}  // namespace Platform
