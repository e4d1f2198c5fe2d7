/*
 * Polls the modal dialog from timers until its list view holds enough rows, copies the names, then
 * rejects the dialog.
 */
#include "RealFileDialogListing.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QListView>
#include <QTimer>

namespace TestSupport {

QStringList ListedByRealFileDialog(const std::function<void()>& show, int expected) {
  QStringList listed;
  QDeadlineTimer deadline(10000);
  std::function<void()> look = [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* list = dialog != nullptr ? dialog->findChild<QListView*>("listView") : nullptr;
    // The folder is read in the background; its items show up together.
    if (list == nullptr || (list->model()->rowCount(list->rootIndex()) < expected && !deadline.hasExpired())) {
      // Polls again in 10 ms until the list view exists and has `expected` rows, or the deadline
      // passes.
      QTimer::singleShot(10, look);
      return;
    }
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
      listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
    }
    // Rejecting closes the dialog, which lets `show` return.
    QMetaObject::invokeMethod(dialog, "reject");
  };
  // Queued before `show` so that it fires from inside the event loop the dialog runs.
  QTimer::singleShot(0, look);
  show();
  listed.sort();
  return listed;
}

}  // namespace TestSupport
