// List boxes: heading clicks that handlers may refuse, bold cells that move
// with their rows, rows dragged out as text, single and multiple selection
// with the Change event and the enabling binding, the scroll position by
// row, the contextual menu, and a list of 100,000 rows.
#include "ListWindow.h"

#include "platform/ui/MenuItem.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace ListTest;
using Events = std::vector<std::string>;

namespace {

// Each test gets a shown ListWindow whose Log holds the three kRows with all three cells filled,
// so every expectation below starts from the order b.html, A.css, c.js.
class ListBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    window.Show();
    // The row is appended first and its other cells are then set through LastIndex, which at this
    // point is the row just appended.
    for (const auto& [file, saved, percent] : kRows) {
      window.Log.AddRow(file);
      window.Log.SetCell(window.Log.LastIndex(), 1, saved);
      window.Log.SetCell(window.Log.LastIndex(), 2, percent);
    }
    // Clearing after the rows are filled keeps any events noted during setup out of the event
    // lists the tests compare.
    window.events.clear();
  }

  // The tests reach the header, viewport and model by treating the list's Qt widget as a
  // QTreeView.
  QTreeView& View(ListBox& list) { return static_cast<QTreeView&>(*list.QtWidget()); }

  void ClickHeading(int column) {
    QHeaderView* header = View(window.Log).header();
    // The click lands in the middle of the section; sectionViewportPosition is in the header
    // viewport's coordinates, which is why the click goes to header->viewport(). For a section at
    // 0 that is 320 wide, x is 160.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  }

  // Gives the centre of the row's first cell in viewport coordinates, the place mouse clicks on
  // the viewport expect.
  QPoint RowCentre(ListBox& list, int row) { return View(list).visualRect(View(list).model()->index(row, 0)).center(); }

  // Reads cells through the ListBox rather than the Qt model, so order checks see the list's own
  // rows.
  std::vector<std::string> Column(int column) {
    std::vector<std::string> cells;
    for (int row = 0; row < window.Log.ListCount(); ++row) cells.push_back(window.Log.Cell(row, column));
    return cells;
  }

  struct LogRow {
    std::string file, saved, percent;
  };
  // The saved sizes are padded to six characters so that text order equals numeric order, and the
  // names differ in letter case to test the case-insensitive sort.
  static inline const LogRow kRows[] = {
      {"Site/b.html", "   512", "12"},
      {"Site/A.css", "  2500", "25"},
      {"Site/c.js", "    40", "3"},
  };

  ListWindow window;
};

}  // namespace

// HeaderPressed returning true refuses the click: rows keep their added order, HeadingIndex and
// SortedColumn stay -1, no sort indicator appears, and SortColumn is never called.
TEST_F(ListBoxes, HeaderPressedRefusalLeavesRowsAndSortMarkAlone) {
  window.refuseHeaderPress = true;
  ClickHeading(0);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"Site/b.html", "Site/A.css", "Site/c.js"}));
  EXPECT_EQ(window.Log.HeadingIndex(), -1);
  EXPECT_EQ(window.Log.SortedColumn(), -1);
  EXPECT_FALSE(View(window.Log).header()->isSortIndicatorShown());
  EXPECT_EQ(window.events, (Events{"Log_HeaderPressed 0"})) << "SortColumn is not asked after a refusal";
}

// Here HeaderPressed lets the click through but SortColumn refuses, so both handlers are noted and
// column 1 keeps its added order.
TEST_F(ListBoxes, SortColumnRefusalKeepsTheOrder) {
  window.refuseSort = true;
  ClickHeading(1);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"   512", "  2500", "    40"}));
  EXPECT_EQ(window.Log.HeadingIndex(), -1);
  EXPECT_EQ(window.events, (Events{"Log_HeaderPressed 1", "Log_SortColumn 1"}));
}

// The direction set for a column is used by its first click, and a second click on the same
// heading turns it to ascending.
TEST_F(ListBoxes, HeadingClickSortsInTheColumnsDirectionAndASecondClickTurnsItRound) {
  window.Log.SetColumnSortDirection(1, ListBox::SortDirection::Descending);
  ClickHeading(1);
  // Padded numbers sort by their text, as the log pads them: the largest first.
  EXPECT_EQ(Column(1), (std::vector<std::string>{"  2500", "   512", "    40"}));
  EXPECT_EQ(window.Log.HeadingIndex(), 1);
  EXPECT_EQ(View(window.Log).header()->sortIndicatorSection(), 1);
  ClickHeading(1);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"    40", "   512", "  2500"}));
  EXPECT_EQ(window.Log.ColumnSortDirection(1), ListBox::SortDirection::Ascending);

  ClickHeading(0);  // letter case ignored, ascending by default
  EXPECT_EQ(Column(0), (std::vector<std::string>{"Site/A.css", "Site/b.html", "Site/c.js"}));
  // The percent cells 25, 12, 3 follow A.css, b.html, c.js, showing each row moved as a whole.
  EXPECT_EQ(Column(2), (std::vector<std::string>{"25", "12", "3"})) << "whole rows move";
}

// The added "site/a.css" equals "Site/A.css" apart from case, so the sort keeps them in the order
// they were added; Site/c.js, selected at 2, moves to 3 because the new row sorts before it.
TEST_F(ListBoxes, SortKeepsEqualRowsInOrderAndTheSelectedRowSelected) {
  window.Log.AddRow("site/a.css");
  window.Log.SetListIndex(2);  // Site/c.js
  // Events are cleared after selecting so that the final check shows Sort itself raises no Change.
  window.events.clear();
  window.Log.SetSortedColumn(0);
  window.Log.Sort();
  EXPECT_EQ(Column(0), (std::vector<std::string>{"Site/A.css", "site/a.css", "Site/b.html", "Site/c.js"}));
  EXPECT_EQ(window.Log.ListIndex(), 3);
  EXPECT_TRUE(window.events.empty());
}

TEST_F(ListBoxes, BoldCellsAreDrawnBoldAndMoveWithTheirRows) {
  window.Log.SetCellBold(2, 0, true);
  EXPECT_TRUE(window.Log.CellBold(2, 0));
  EXPECT_FALSE(window.Log.CellBold(2, 1));
  EXPECT_FALSE(window.Log.CellBold(0, 0));
  // The list has three rows, so row 7 reports not bold and setting it is ignored.
  EXPECT_FALSE(window.Log.CellBold(7, 0)) << "a missing row is not bold";
  window.Log.SetCellBold(7, 0, true);  // does nothing

  // Sorting by file gives A.css, b.html, c.js, so c.js stays at 2 and the bold check covers both
  // the ListBox flag and the model's FontRole.
  window.Log.SetSortedColumn(0);
  window.Log.Sort();
  ASSERT_EQ(window.Log.Cell(2, 0), "Site/c.js");
  EXPECT_TRUE(window.Log.CellBold(2, 0));
  const QAbstractItemModel* model = View(window.Log).model();
  EXPECT_TRUE(model->index(2, 0).data(Qt::FontRole).value<QFont>().bold());
  // A plain cell has no FontRole value at all, leaving the view to use its own font.
  EXPECT_FALSE(model->index(0, 0).data(Qt::FontRole).isValid()) << "plain cells use the list's own font";

  window.Log.SetCellBold(2, 0, false);
  EXPECT_FALSE(window.Log.CellBold(2, 0));
}

// DraggedText is nullopt without a DragRow handler, the handler's text when it returns true, and
// nullopt when it returns false even though it set the text.
TEST_F(ListBoxes, DragCarriesTheHandlersTextOrNothingWhenRefused) {
  EXPECT_EQ(window.Log.DraggedText(0), std::nullopt) << "no handler, no drag";
  int draggedRow = -1;
  window.Log.DragRow = [&](ListBox::DragItem& drag, int row) {
    draggedRow = row;
    drag.text = window.Log.Cell(row, 0) + "    " + window.Log.Cell(row, 1);
    return true;
  };
  // Row 1 is "Site/A.css" with "  2500", joined by four spaces into "Site/A.css" + "    " + "
  // 2500".
  EXPECT_EQ(window.Log.DraggedText(1), "Site/A.css      2500");
  EXPECT_EQ(draggedRow, 1);
  window.Log.DragRow = [](ListBox::DragItem& drag, int) {
    drag.text = "ignored";
    return false;
  };
  EXPECT_EQ(window.Log.DraggedText(1), std::nullopt);
}

TEST_F(ListBoxes, SingleSelectionChangesOnClicksCodeAndRemovalOfTheSelectedRow) {
  QTest::mouseClick(View(window.Log).viewport(), Qt::LeftButton, {}, RowCentre(window.Log, 1));
  EXPECT_EQ(window.Log.ListIndex(), 1);
  window.Log.SetSelected(2, true);  // replaces in a single-selection list
  EXPECT_EQ(window.Log.SelCount(), 1);
  EXPECT_TRUE(window.Log.Selected(2));
  window.Log.SetListIndex(2);      // no change
  window.Log.InsertRow(0, "new");  // the same row stays selected
  EXPECT_EQ(window.Log.ListIndex(), 3);
  // LastIndex is the row most recently added or inserted, here 0 rather than the end of the list.
  EXPECT_EQ(window.Log.LastIndex(), 0);
  window.Log.RemoveRow(1);
  window.Log.RemoveRow(2);  // the selected row
  EXPECT_EQ(window.Log.ListIndex(), -1);
  window.Log.RemoveRow(9);  // nothing
  window.Log.SetListIndex(0);
  window.Log.DeleteAllRows();
  EXPECT_EQ(window.Log.ListCount(), 0);
  window.Log.DeleteAllRows();  // nothing was selected
  // Five Changes: the click, SetSelected(2), removing the selected row, SetListIndex(0) and the
  // first DeleteAllRows; re-selecting row 2, the shift from the insert and removing rows 1 and 9
  // raise none.
  EXPECT_EQ(window.events, (Events{"Log_Change", "Log_Change", "Log_Change", "Log_Change", "Log_Change"}));
}

// Names holds index.html, images and notes.txt; the button is bound through EnableWhileSelected,
// so it follows whether any row is selected.
TEST_F(ListBoxes, MultipleSelectionRemovedFromTheLastRowUpKeepsTheButtonBound) {
  ListBox& names = window.Names;
  ASSERT_EQ(names.ListCount(), 3);
  EXPECT_FALSE(window.RemoveButton.Enabled());
  names.SetSelected(0, true);
  EXPECT_TRUE(window.RemoveButton.Enabled());
  QTest::mouseClick(View(names).viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(names, 2));
  EXPECT_EQ(names.SelCount(), 2);
  // With rows 0 and 2 selected, ListIndex reports the first of them.
  EXPECT_EQ(names.ListIndex(), 0);
  EXPECT_FALSE(names.Selected(1));
  // Going from the last row up, removing a row only shifts rows already visited, so no selected
  // row is skipped.
  for (int row = names.ListCount() - 1; row >= 0; --row) {
    if (names.Selected(row)) names.RemoveRow(row);
  }
  EXPECT_EQ(names.ListCount(), 1);
  EXPECT_EQ(names.List(0), "images");
  EXPECT_EQ(names.SelCount(), 0);
  EXPECT_FALSE(window.RemoveButton.Enabled());
  // Four Changes: SetSelected, the control-click and one for each removed selected row.
  EXPECT_EQ(window.events, (Events{"Names_Change", "Names_Change", "Names_Change", "Names_Change"}));
}

TEST_F(ListBoxes, DoubleClickRunsAfterTheRowIsSelected) {
  // -2 tells "never called" apart from -1, no selection.
  int selectedAtDoubleClick = -2;
  window.Log.DoubleClick = [&] { selectedAtDoubleClick = window.Log.ListIndex(); };
  QTest::mouseDClick(View(window.Log).viewport(), Qt::LeftButton, {}, RowCentre(window.Log, 2));
  EXPECT_EQ(selectedAtDoubleClick, 2);
}

TEST_F(ListBoxes, ScrollPositionIsTheTopRowClampedToTheEnd) {
  for (int row = 0; row < 1000; ++row) window.Log.AddRow("row " + std::to_string(row));
  window.Log.SetScrollPosition(50000);  // before the new rows are laid out
  // The list now has 1003 rows, so the clamped top is past 900 but below the count, with the last
  // row in view.
  const int top = window.Log.ScrollPosition();
  EXPECT_GT(top, 900);
  EXPECT_LT(top, window.Log.ListCount());
  const QModelIndex last = View(window.Log).model()->index(window.Log.ListCount() - 1, 0);
  EXPECT_TRUE(View(window.Log).viewport()->rect().contains(View(window.Log).visualRect(last)));
  window.Log.SetScrollPosition(-5);
  // A negative position is clamped to the first row.
  EXPECT_EQ(window.Log.ScrollPosition(), 0);
  window.Log.SetScrollPosition(10);
  EXPECT_EQ(window.Log.ScrollPosition(), 10);
}

TEST_F(ListBoxes, ColumnsFollowTheListsWidthAndTheHeadingsAreShown) {
  const QHeaderView* header = View(window.Log).header();
  EXPECT_FALSE(header->isHidden());
  EXPECT_EQ(window.Log.Heading(1), "Bytes Saved");
  const int width = View(window.Log).viewport()->width();
  // The column widths 80%, 14% and 6% add up to 100, so the sections fill the viewport exactly,
  // and they are recomputed when the list is resized.
  EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2), width);
  EXPECT_NEAR(header->sectionSize(0), width * 0.8, 1);
  window.Log.SetWidth(600);
  EXPECT_NEAR(header->sectionSize(0), View(window.Log).viewport()->width() * 0.8, 1);
  // Names has no headings, so its header is hidden.
  EXPECT_TRUE(View(window.Names).isHeaderHidden());
}

TEST_F(ListBoxes, ContextualMenuOffersTheHandlersItemsAndReportsTheChosenOne) {
  window.Log.SetListIndex(0);
  std::string chosen;
  window.Log.ConstructContextualMenu = [&](MenuItem& base, int, int) {
    // The handler adds an item only when exactly one row is selected, and returning false means no
    // menu.
    if (window.Log.SelCount() != 1) return false;
    base.Append("ViewPage", "View Page", {}, true);
    return true;
  };
  window.Log.ContextualMenuAction = [&](MenuItem& hit) {
    chosen = hit.Caption();
    return false;
  };
  // The zero-delay timer fires on the next event-loop pass, which happens while the menu is open;
  // Down highlights its only item and Return chooses it.
  QTimer::singleShot(0, [] {
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  // The expectation right after the emit relies on the menu having been chosen from and closed by
  // the time the emit returns.
  emit View(window.Log).customContextMenuRequested(RowCentre(window.Log, 0));
  EXPECT_EQ(chosen, "View Page");

  window.Log.SetListIndex(-1);  // the handler refuses: no menu, nothing chosen
  chosen.clear();
  emit View(window.Log).customContextMenuRequested(RowCentre(window.Log, 0));
  EXPECT_EQ(chosen, "");
  // No popup is left open after the refusal.
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(ListBoxes, AHundredThousandRowsAddedOneByOneAreAllThereAndSort) {
  ListBox& log = window.Log;
  log.DeleteAllRows();
  constexpr int kRowCount = 100000;
  for (int row = 0; row < kRowCount; ++row) {
    // Names count down from "file 100000" to "file 1", so the added order is the reverse of the
    // sorted one.
    log.AddRow("file " + std::to_string(kRowCount - row));
    log.SetCell(log.LastIndex(), 1, std::to_string(row));
    // Letting events run every 1000 rows gives the view 100 chances to catch up during the loop.
    if (row % 1000 == 0) QApplication::processEvents();
  }
  log.SetScrollPosition(50000);
  EXPECT_EQ(log.ListCount(), kRowCount);
  EXPECT_EQ(log.Cell(kRowCount - 1, 0), "file 1");
  log.SetSortedColumn(0);
  log.Sort();
  // The sort is by text, so "file 1" is followed by "file 10", not "file 2".
  EXPECT_EQ(log.Cell(0, 0), "file 1");
  EXPECT_EQ(log.Cell(1, 0), "file 10");
  // "file 1" was added when row was kRowCount - 1, so its second cell is "99999".
  EXPECT_EQ(log.Cell(0, 1), std::to_string(kRowCount - 1));
}

namespace {

// The rightmost column of the row's pixels in `column` that differs from
// the list's background.
int RightmostInk(QTreeView& view, int row, int column) {
  // The viewport is grabbed as an image and the pixel just inside the cell's top-left corner is
  // taken as the background; columns are scanned from the right edge leftwards and the first
  // holding any other colour is returned, or -1 when the cell is blank.
  const QRect cell = view.visualRect(view.model()->index(row, column));
  const QImage image = view.viewport()->grab().toImage();
  const QRgb background = image.pixel(cell.left() + 1, cell.top() + 1);
  for (int x = cell.right(); x >= cell.left(); --x) {
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
      if (image.pixel(x, y) != background) return x;
    }
  }
  return -1;
}

}  // namespace

TEST_F(ListBoxes, AlignmentOffsetMovesTheTextOfItsColumn) {
  window.Log.SetColumnAlignment(1, Alignment::Right);
  EXPECT_EQ(View(window.Log).model()->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
  const int plain = RightmostInk(View(window.Log), 0, 1);
  // A positive value shows text was found before the offset is compared.
  ASSERT_GT(plain, 0);
  window.Log.SetColumnAlignmentOffset(1, -3);
  EXPECT_EQ(window.Log.ColumnAlignmentOffset(1), -3);
  // An offset of -3 moves the right-aligned text three pixels to the left.
  EXPECT_EQ(RightmostInk(View(window.Log), 0, 1), plain - 3);
}
