// Filling a shown list box row by row, the way a run fills its log: a row,
// two more cells, the scroll position set to show the end, and a pass of
// the event loop every few rows (the cooperative scheduler's time slice),
// or after every row, as a run that yields after every file does.
// A list that lays out or repaints everything per row is quadratic here;
// this one should grow linearly from 10,000 to 100,000 rows.
#include "platform/ui/ListBox.h"
#include "platform/ui/Window.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <string>

namespace {

using namespace Platform;

const ControlSpec kLayout[] = {
    {.kind = ControlKind::ListBox,
     .name = "Log",
     .bounds = {20, 20, 595, 265},
     .text = {.size = 11},
     .list = {.columnCount = 3,
              .columnWidths = "80%,14%,6%",
              .headings = {"File", "Bytes Saved", "%"},
              .scrollBarsAlwaysShown = true}},
};

void StartQt() {
  static int argc = 1;
  static char name[] = "list_box_benchmark";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
}

void FillLog(benchmark::State& state) {
  StartQt();
  Window window({.title = "Log", .width = 635, .height = 300}, kLayout);
  window.Show();
  ListBox& log = window.Find<ListBox>("Log");
  const auto rows = static_cast<int>(state.range(0));
  const auto rowsPerSlice = static_cast<int>(state.range(1));
  for (auto _ : state) {
    log.DeleteAllRows();
    for (int row = 0; row < rows; ++row) {
      log.AddRow("Site/folder/page" + std::to_string(row) + ".html");
      log.SetCell(log.LastIndex(), 1, "  " + std::to_string(row % 5000));
      log.SetCell(log.LastIndex(), 2, std::to_string(row % 100));
      log.SetScrollPosition(50000);
      if (row % rowsPerSlice == 0) QApplication::processEvents();
    }
    QApplication::processEvents();
    benchmark::DoNotOptimize(log.ScrollPosition());
  }
  state.SetItemsProcessed(state.iterations() * rows);
}

}  // namespace

BENCHMARK(FillLog)
    ->Args({10000, 200})
    ->Args({100000, 200})
    ->Args({10000, 20})
    ->Args({100000, 20})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);
