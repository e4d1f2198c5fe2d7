// A long list shows the rows appended to it a moment later, together: they
// reach the view whole and in order, whatever was set, inserted or removed
// meanwhile, and a row selected or a scroll position asked for before they
// arrive is honoured.
#include "ListWindow.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QTreeView>

using namespace ListTest;

namespace {

class LongLists : public ::testing::Test {
 protected:
  void SetUp() override {
    window.Show();
    window.Log.DeleteAllRows();
  }

  QTreeView& View() { return static_cast<QTreeView&>(*window.Log.QtWidget()); }
  bool ViewHasEveryRow() { return View().model()->rowCount() == window.Log.ListCount(); }

  ListWindow window;
};

}  // namespace

TEST_F(LongLists, AppendedRowsReachTheViewWithTheirCellsAndTheEndShown) {
  ListBox& log = window.Log;
  for (int row = 0; row < 3000; ++row) {
    log.AddRow("file " + std::to_string(row));
    log.SetCell(log.LastIndex(), 1, std::to_string(row));
    log.SetScrollPosition(1000000);
    QApplication::processEvents();
  }
  log.SetCellBold(2999, 0, true);
  log.RemoveRow(2998);
  log.InsertRow(10, "inserted");
  log.AddRow("last");
  log.SetScrollPosition(1000000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ViewHasEveryRow(); }));
  QApplication::processEvents();

  const QAbstractItemModel& shown = *View().model();
  for (int row = 0; row < log.ListCount(); ++row) {
    ASSERT_EQ(shown.index(row, 0).data().toString().toStdString(), log.Cell(row, 0)) << row;
    ASSERT_EQ(shown.index(row, 1).data().toString().toStdString(), log.Cell(row, 1)) << row;
  }
  EXPECT_EQ(log.Cell(10, 0), "inserted");
  EXPECT_EQ(log.Cell(2998, 0), "file 2997");
  EXPECT_TRUE(shown.index(2999, 0).data(Qt::FontRole).isValid()) << "file 2999, bold";
  const QRect last = View().visualRect(shown.index(log.ListCount() - 1, 0));
  EXPECT_TRUE(View().viewport()->rect().contains(last)) << "the end is shown without another call";
}

TEST_F(LongLists, ARowSelectedOrScrolledToAsSoonAsItIsAddedIsSelectedAndShown) {
  ListBox& log = window.Log;
  for (int row = 0; row < 3000; ++row) log.AddRow("file " + std::to_string(row));
  log.SetListIndex(2999);
  EXPECT_EQ(log.ListIndex(), 2999);
  EXPECT_TRUE(log.Selected(2999));
  EXPECT_EQ(View().currentIndex().row(), 2999);

  for (int row = 0; row < 100; ++row) log.AddRow("more " + std::to_string(row));
  log.SetScrollPosition(3050);
  EXPECT_EQ(log.ScrollPosition(), 3050);
}
