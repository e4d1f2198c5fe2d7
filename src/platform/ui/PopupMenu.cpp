#include "platform/ui/PopupMenu.h"

#include "platform/ui/QtText.h"
#include "platform/ui/Window.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace Platform {

PopupMenu::PopupMenu(Window& window, const ControlSpec& controlSpec)
    : Control(window, controlSpec, new QComboBox(window.QtContent())), box_(static_cast<QComboBox*>(QtWidget())) {
  for (const std::string& row : controlSpec.rows) AddRow(row);
  SetListIndex(controlSpec.value.value_or(-1));
  QObject::connect(box_, &QComboBox::currentIndexChanged, this, [this] {
    if (Change) Change();
  });
}

int PopupMenu::ListCount() const { return box_->count(); }

std::string PopupMenu::List(int row) const { return FromQt(box_->itemText(row)); }

// Qt selects the first row added to an empty box and moves the selection
// when rows are inserted before it; the framework does neither. Rows are
// edited silently, the same row stays selected, and Change runs only when
// the selected row itself went away.
void PopupMenu::EditRows(const std::function<void()>& edit, int selectionAfter, bool selectedRowGone) {
  {
    const QSignalBlocker quiet(box_);
    edit();
    box_->setCurrentIndex(selectionAfter);
  }
  if (selectedRowGone && Change) Change();
}

void PopupMenu::AddRow(const std::string& text) { InsertRow(ListCount(), text); }

void PopupMenu::InsertRow(int row, const std::string& text) {
  const int index = ListIndex();
  EditRows([&] { box_->insertItem(row, ToQt(text)); }, index >= 0 && row <= index ? index + 1 : index, false);
}

void PopupMenu::RemoveRow(int row) {
  if (row < 0 || row >= ListCount()) return;
  const int index = ListIndex();
  const bool selectedGone = row == index;
  EditRows([&] { box_->removeItem(row); }, selectedGone ? -1 : (row < index ? index - 1 : index), selectedGone);
}

void PopupMenu::DeleteAllRows() {
  const bool hadSelection = ListIndex() >= 0;
  EditRows([&] { box_->clear(); }, -1, hadSelection);
}

int PopupMenu::ListIndex() const { return box_->currentIndex(); }

void PopupMenu::SetListIndex(int index) { box_->setCurrentIndex(index >= 0 && index < ListCount() ? index : -1); }

std::string PopupMenu::Text() const { return FromQt(box_->currentText()); }

}  // namespace Platform
