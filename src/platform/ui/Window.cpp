/*
 * Each framework window is built here as a WindowFrame holding a content widget, and its controls
 * are made from the layout table. The window's geometry, showing, modality and closing are mapped
 * onto Qt calls. A file-wide stack lists every live window, front first: construction appends a
 * window, Show moves it to the front and destruction removes it. Each of these changes, and each
 * close, bumps a generation counter so callers can tell when Named may answer differently.
 * Geometry speaks of the content area, so Top and SetTop add or subtract the menu bar's height.
 * Content resizes and clicks arrive through the event filter, while keys and window-manager events
 * arrive through WindowFrame.
 */
#include "platform/ui/Window.h"

#include "platform/runtime/Application.h"
#include "platform/ui/ApplicationEvents.h"
#include "platform/ui/ApplicationMenus.h"
#include "platform/ui/ControlFactory.h"
#include "platform/ui/MenuCommands.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/QtText.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/WindowFrame.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <utility>

namespace Platform {

namespace {

// Every live window, the front one first.
std::vector<Window*>& Stack() {
  // A function-local static, so the stack exists before the first window's constructor uses it; it
  // holds raw pointers that each destructor removes.
  static std::vector<Window*> windows;
  return windows;
}

// Readers only compare a saved value with the current one, so relaxed increments and loads are
// enough.
std::atomic<std::uint64_t> rosterGeneration{0};

void RosterChanged() { rosterGeneration.fetch_add(1, std::memory_order_relaxed); }

void BringToFront(Window* window) {
  auto& stack = Stack();
  // Removing first keeps each window listed once; a window not yet listed is simply inserted at
  // the front.
  stack.erase(std::remove(stack.begin(), stack.end(), window), stack.end());
  stack.insert(stack.begin(), window);
  RosterChanged();
}

// True only while CloseForQuit runs, so a Close made from a close handler during a quit also
// passes appQuitting as true.
bool closingForQuit = false;

// Only a document window can be minimised or zoomed, and a modal dialog
// has no close box.
FrameControls ControlsFor(const WindowSettings& settings) {
  // For example, a resizable Floating window asking for every box gets close and resize but
  // neither minimize nor zoom; zoom also needs the window to be resizable.
  const bool document = settings.kind == WindowKind::Document;
  return {.close = settings.closeBox && settings.kind != WindowKind::ModalDialog,
          .resize = settings.resizable,
          .minimize = document && settings.minimizeBox,
          .zoom = document && settings.zoomBox && settings.resizable};
}

Qt::WindowFlags FlagsFor(WindowKind kind, const FrameControls& controls) {
  // CustomizeWindowHint turns off Qt's default title-bar buttons, so only the button hints added
  // below appear.
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  switch (kind) {
    case WindowKind::Document:
      flags |= Qt::Window | Qt::WindowSystemMenuHint;
      break;
    case WindowKind::ModalDialog:
    case WindowKind::MovableModal:
      flags |= Qt::Dialog;
      break;
    case WindowKind::Floating:
      flags |= Qt::Tool;
      break;
  }
  if (controls.minimize) flags |= Qt::WindowMinimizeButtonHint;
  if (controls.zoom) flags |= Qt::WindowMaximizeButtonHint;
  if (controls.close) flags |= Qt::WindowCloseButtonHint;
  return flags;
}

}  // namespace

Window::Window(const WindowSettings& settings, std::span<const ControlSpec> layout)
    : className_(settings.className),
      frame_(new WindowFrame(*this, ControlsFor(settings))),
      content_(new QWidget),
      kind_(settings.kind),
      resizable_(settings.resizable),
      placement_(settings.placement) {
  // Each construction calls this; the name suggests repeat calls are harmless, so install nothing
  // else here.
  ApplicationEvents::EnsureInstalled();
  frame_->setWindowFlags(FlagsFor(settings.kind, ControlsFor(settings)));
  frame_->setCentralWidget(content_);
  // Routes the content's resizes and mouse clicks to eventFilter below.
  content_->installEventFilter(this);
  SetTitle(settings.title);
  // The bar is set before ResizeContent, so the frame's height already counts it; with no controls
  // yet, SetMenuBar skips its own resize.
  SetMenuBar(settings.menuBar);
  // Limits are set only for resizable windows; a fixed window is pinned to its exact size in
  // ResizeContent instead.
  if (resizable_) {
    SetMinSize(settings.minWidth, settings.minHeight);
    SetMaxSize(settings.maxWidth, settings.maxHeight);
  }
  ResizeContent(settings.width, settings.height);
  // Sizing comes first, so centring uses the final outer size.
  if (placement_ == Placement::MainScreenCentre) CenterOnMainScreen();
  Stack().push_back(this);
  RosterChanged();
  if (Application* application = Application::Instance()) {
    // The id is kept so the destructor can remove the handler before the window dies; the handler
    // closes this window with appQuitting true.
    quitHandler_ = application->AddQuitHandler([this] { return CloseForQuit(); });
  }
  // Controls are built in table order, which is the order Open, RefreshVisibility and PressButton
  // walk.
  for (const ControlSpec& controlSpec : layout) AddControl(controlSpec);
}

Window::~Window() {
  if (Application* application = Application::Instance(); application != nullptr && quitHandler_ != 0) {
    application->RemoveQuitHandler(quitHandler_);
  }
  auto& stack = Stack();
  // Unlisting before the frame is deleted keeps Named, All and Frontmost from handing out a window
  // being destroyed.
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
  RosterChanged();
  // The widgets go first, while the controls they report to still exist.
  delete frame_;
}

void Window::AddControl(const ControlSpec& controlSpec) {
  // A repeated name throws before anything is added, so controls_, order_ and byName_ stay in
  // step.
  if (byName_.count(controlSpec.name) != 0) throw std::invalid_argument("two controls named " + controlSpec.name);
  controls_.push_back(MakeControl(*this, controlSpec));
  order_.push_back(controls_.back().get());
  byName_[controlSpec.name] = order_.back();
}

void Window::Open() {
  // Show calls Open every time, so this guard runs the handlers only on the first show.
  if (opened_) return;
  opened_ = true;
  for (Control* control : order_) {
    if (control->Open) control->Open();
  }
  Event_Open();
}

std::string Window::Title() const { return FromQt(frame_->windowTitle()); }

void Window::SetTitle(const std::string& title) { frame_->setWindowTitle(ToQt(title)); }

void Window::Show() {
  if (closed_) return;
  Open();
  // Centres on the front window only when not yet visible; e.g. a front window at left 100 and
  // width 600 with this window 200 wide gives left 100 + (600 − 200) / 2 = 300.
  if (placement_ == Placement::ParentWindow && !frame_->isVisible()) {
    Window* front = Frontmost();
    if (front != nullptr && front != this) {
      SetLeft(front->Left() + (front->Width() - Width()) / 2);
      SetTop(front->Top() + (front->Height() - Height()) / 2);
    }
  }
  KeepOnScreen(*this);
  // Read before show() changes it, so only a window that was already up gets raised.
  const bool wasVisible = frame_->isVisible();
  // A minimised window counts as visible: it is brought back too.
  frame_->setWindowState(frame_->windowState() & ~Qt::WindowMinimized);
  frame_->show();
  // A window system that has framed the window already tells its frame now.
  KeepOnScreen(*this, true);
  if (wasVisible) frame_->raise();
  frame_->activateWindow();
  BringToFront(this);
}

void Window::ShowModal() {
  if (closed_) return;
  // Qt applies modality only when a window is shown, so it is set before Show.
  frame_->setWindowModality(Qt::ApplicationModal);
  Show();
  RunModal();
}

void Window::ShowModalWithin(Window& parent) {
  if (closed_) return;
  const Qt::WindowFlags flags = frame_->windowFlags();
  // setParent without flags would reset them to a child widget's, so the frame's own flags are
  // passed along; as a child of the parent's frame it is modal to that window only.
  frame_->setParent(parent.frame_, flags);
  frame_->setWindowModality(Qt::WindowModal);
  Show();
  RunModal();
  // Kept as the parent's child, the frame would die with the parent's widgets.
  frame_->setParent(nullptr, flags);
}

void Window::RunModal() {
  QEventLoop loop;
  modalLoop_ = &loop;
  // The loop ends when WindowFrame's hideEvent quits it, on Hide or Close; if the frame is not
  // visible, exec is skipped because no hide would ever end the loop.
  if (frame_->isVisible()) loop.exec();
  modalLoop_ = nullptr;
  // Cleared so a later plain Show is not modal.
  frame_->setWindowModality(Qt::NonModal);
}

void Window::Hide() { frame_->hide(); }

bool Window::Visible() const { return frame_->isVisible(); }

bool Window::Close() { return CloseAsked(closingForQuit); }

bool Window::CloseAsked(bool appQuitting) {
  // A second close succeeds at once without asking the handler again.
  if (closed_) return true;
  if (Event_CancelClose(appQuitting)) return false;
  // closed_ is set before Event_Close so a Close made from inside the handler returns at once;
  // hiding afterwards also ends a running modal loop, and Closed runs last.
  closed_ = true;
  RosterChanged();
  Event_Close();
  frame_->hide();
  Closed();
  return true;
}

// Windows that a window closes from its own close handler during a quit
// are told that the application is quitting too.
bool Window::CloseForQuit() {
  // exchange returns the old value, so only the outermost call, the one that found the flag false,
  // clears it again; nested closes leave it set.
  const bool outer = !std::exchange(closingForQuit, true);
  const bool closed = CloseAsked(true);
  if (outer) closingForQuit = false;
  return closed;
}

bool Window::Event_MouseDown(int, int) { return false; }
void Window::Event_MouseUp(int, int) {}

void Window::AcceptFileDrop(const std::string& typeName) {
  // Built on the first call; later calls only add more accepted type names.
  if (dropTarget_ == nullptr) {
    dropTarget_ = new FileDropTarget(
        *content_, [this](const DroppedItems& items, int action) { Event_DropObject(items, action); });
  }
  dropTarget_->Accept(typeName);
}
bool Window::Event_CancelClose(bool) { return false; }

int Window::MenuBarHeight() const {
  const QWidget* bar = frame_->menuWidget();
  return bar != nullptr ? bar->sizeHint().height() : 0;
}

int Window::Left() const { return frame_->geometry().x(); }
// The content's top, e.g. a frame at y 40 with a 22-pixel menu bar gives 62.
int Window::Top() const { return frame_->geometry().y() + MenuBarHeight(); }
int Window::Width() const { return content_->width(); }
int Window::Height() const { return content_->height(); }

void Window::SetLeft(int left) { frame_->setGeometry(QRect(QPoint(left, frame_->geometry().y()), frame_->size())); }

void Window::SetTop(int top) {
  // Inverse of Top: the frame goes a bar's height above the requested content top.
  frame_->setGeometry(QRect(QPoint(frame_->geometry().x(), top - MenuBarHeight()), frame_->size()));
}

void Window::SetWidth(int width) { ResizeContent(width, Height()); }
void Window::SetHeight(int height) { ResizeContent(Width(), height); }

// The frame's layout places the content only once it is shown, so both are
// sized here and the content's size is right from the start.
void Window::ResizeContent(int width, int height) {
  // A fixed window takes the size as given and is pinned to it; a resizable one is clamped, with
  // max raised to min so clamp's range stays valid, e.g. min 200 and max 100 turn a width of 500
  // into 200.
  if (!resizable_) {
    content_->setFixedSize(width, height);
  } else {
    width = std::clamp(width, MinWidth(), std::max(MinWidth(), MaxWidth()));
    height = std::clamp(height, MinHeight(), std::max(MinHeight(), MaxHeight()));
  }
  frame_->resize(width, height + MenuBarHeight());
  content_->resize(width, height);
  // Called directly because the content's Resize event may not arrive before it is shown.
  FollowContentSize();
}

int Window::MinWidth() const { return content_->minimumWidth(); }
int Window::MinHeight() const { return content_->minimumHeight(); }
int Window::MaxWidth() const { return content_->maximumWidth(); }
int Window::MaxHeight() const { return content_->maximumHeight(); }

void Window::SetMinSize(int width, int height) {
  if (resizable_) content_->setMinimumSize(width, height);
}

void Window::SetMaxSize(int width, int height) {
  if (resizable_) content_->setMaximumSize(width, height);
}

void Window::CenterOnMainScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // The outer size includes the menu bar; e.g. an area of 1920×1040 at the origin and an outer
  // size of 400×322 put the frame at (760, 359).
  const QSize outer(Width(), Height() + MenuBarHeight());
  frame_->setGeometry(
      QRect(area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2), outer));
}

Control& Window::Find(const std::string& name) const {
  const auto found = byName_.find(name);
  if (found == byName_.end()) throw std::out_of_range("no control named " + name);
  return *found->second;
}

bool Window::Has(const std::string& name) const { return byName_.count(name) != 0; }

Control* Window::ControlNamed(std::string_view name) const {
  // byName_'s transparent hash and equality let a string_view search without building a string.
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

void Window::RefreshVisibility() {
  for (Control* control : order_) control->ShowIfOnScreen();
}

MenuBar* Window::ShownMenuBar() const { return menuBar_ != nullptr ? menuBar_ : ApplicationMenus::Bar(); }

void Window::SetMenuBar(MenuBar* bar) {
  // Saved first because adding or swapping a bar changes MenuBarHeight; ResizeContent then regrows
  // the frame so the content keeps its size.
  const int width = Width();
  const int height = Height();
  menuBar_ = bar;
  MenuBar* shown = ShownMenuBar();
  if (shown != nullptr) {
    frame_->setMenuBar(MenuCommands::BuildQtMenuBar(*this, *shown));
  } else if (frame_->menuWidget() != nullptr) {
    frame_->setMenuWidget(nullptr);
  }
  // Skipped while controls_ is empty, as during construction, where the constructor resizes right
  // after.
  if (!controls_.empty()) ResizeContent(width, height);
}

MenuItem& Window::MenuBarItem(const std::string& name) const {
  MenuBar* bar = ShownMenuBar();
  if (bar == nullptr) throw std::out_of_range("window has no menu bar");
  return bar->Item(name);
}

void Window::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
  menuHandlers_[itemName] = std::move(handler);
}

const std::function<bool()>* Window::MenuHandler(const std::string& itemName) const {
  const auto found = menuHandlers_.find(itemName);
  return found == menuHandlers_.end() ? nullptr : &found->second;
}

bool Window::PressButton(bool defaultButton) {
  for (Control* control : order_) {
    auto* button = dynamic_cast<PushButton*>(control);
    // Takes the first shown, enabled button in creation order that is the default one (Return) or
    // the cancel one (Escape); false lets the key go on to Qt.
    if (button == nullptr || !button->IsShown() || !button->Enabled()) continue;
    if (defaultButton ? button->IsDefault() : button->IsCancel()) {
      button->Push();
      return true;
    }
  }
  return false;
}

void Window::FollowContentSize() {
  const QSize size = content_->size();
  // Both the Resize event and ResizeContent call this; the saved size keeps a repeat of the same
  // size from notifying controls and Event_Resized twice.
  if (size == lastContentSize_) return;
  lastContentSize_ = size;
  for (Control* control : order_) control->FollowContentSize(size);
  Event_Resized();
}

// Clicks that reach the content itself fell on no control: they are the
// window's own MouseDown and MouseUp.
bool Window::eventFilter(QObject* watched, QEvent* event) {
  if (watched != content_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::Resize:
      FollowContentSize();
      break;
    case QEvent::MouseButtonPress: {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      // Only a press that hits no child widget goes to the window, and its return value decides
      // whether the matching release is reported.
      if (content_->childAt(at) == nullptr) mouseTaken_ = Event_MouseDown(at.x(), at.y());
      break;
    }
    case QEvent::MouseButtonRelease:
      if (mouseTaken_) {
        mouseTaken_ = false;
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        Event_MouseUp(at.x(), at.y());
      }
      break;
    default:
      break;
  }
  // Nothing is consumed here; Qt goes on handling every event as usual.
  return QObject::eventFilter(watched, event);
}

Window* Window::OfWidget(const QWidget* widget) {
  if (widget == nullptr) return nullptr;
  // window() gives the top-level widget, and only a WindowFrame leads back to its Window.
  auto* frame = dynamic_cast<const WindowFrame*>(widget->window());
  return frame != nullptr ? &frame->Owner() : nullptr;
}

const std::vector<Window*>& Window::All() { return Stack(); }

std::uint64_t Window::RosterGeneration() { return rosterGeneration.load(std::memory_order_relaxed); }

Window* Window::Named(std::string_view className) {
  for (Window* window : Stack()) {
    // Closed windows stay listed until destroyed, so they are skipped.
    if (!window->IsClosed() && window->ClassName() == className) return window;
  }
  return nullptr;
}

Window* Window::Frontmost() {
  // The active Qt window wins if it belongs to a framework window; otherwise the stack's
  // front-first order picks the first visible one.
  if (Window* active = OfWidget(QApplication::activeWindow())) return active;
  for (Window* window : Stack()) {
    if (window->Visible()) return window;
  }
  return nullptr;
}

}  // namespace Platform
