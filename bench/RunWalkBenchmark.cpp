// The run's two walks, counting and handing on, over generated sites of
// 1,000, 10,000 and 50,000 pages (in folders of 100 and all in one folder)
// and over a copy of the corpus, with a page optimizer that does nothing.
// Time per file must stay flat as the sites grow: a walk that lists a
// folder again for every item, or rescans the Log, is quadratic here.
#include <benchmark/benchmark.h>
#include <QApplication>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "CorpusFiles.h"
#include "ProgramWindows.h"
#include "TemporaryTree.h"
#include "core/GlobalThings.h"
#include "mainwindow/MainWindow.h"
#include "optimizers/RunTotals.h"
#include "run/PageOptimizerCall.h"
#include "run/ProcessThread.h"

namespace {

namespace fs = std::filesystem;

void StartProgram() {
  if (!StartProgramWithWindows()) return;
  GlobalThings::notOptimize_Files = true;
  GlobalThings::recursiveFolder = true;
}

// A site of `pages` pages, `perFolder` to a folder, built once per shape.
const TestSupport::TemporaryTree& GeneratedSite(int pages, int perFolder) {
  static std::map<std::pair<int, int>, TestSupport::TemporaryTree> sites;
  auto [site, made] = sites.try_emplace({pages, perFolder});
  if (made) {
    for (int page = 0; page < pages; ++page) {
      site->second.MakeFile("site/folder" + std::to_string(page / perFolder) + "/page" + std::to_string(page) + ".html",
                            "<p>page " + std::to_string(page) + "</p>");
    }
  }
  return site->second;
}

const TestSupport::TemporaryTree& CorpusCopy() {
  static const TestSupport::TemporaryTree copy;
  static const bool copied = [] {
    fs::copy(TestSupport::CorpusFolder(), copy.PathOf("site"), fs::copy_options::recursive);
    return true;
  }();
  (void)copied;
  return copy;
}

void WalkSite(benchmark::State& state, const TestSupport::TemporaryTree& site) {
  GlobalThings::thisWebFolderPath = site.PathOf("site") + "/";
  GlobalThings::WebFolderName = "site";
  GlobalThings::OptimizerOutputPath = site.PathOf("Optimizer Output") + "/";
  OptimizeModule::ScopedPageOptimizer nothing([](const Platform::FolderItemPtr&, const std::string&, const std::string&,
                                                 const std::optional<OptimizeModule::SourceAsRead>&) {});
  const Platform::FolderItemPtr root = site.Item("site");
  std::int64_t files = 0;
  for (auto _ : state) {
    MainWindow::instance().LogList.DeleteAllRows();
    GlobalThings::TotalWebFiles = 0;
    OptimizeModule::totalLevels = 1;
    ProcessThread thread;
    thread.CountFiles(root);
    thread.HandleFiles(root);
    files += thread.prg;
  }
  state.SetItemsProcessed(files);
}

void GeneratedSites(benchmark::State& state) {
  StartProgram();
  WalkSite(state, GeneratedSite(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}

void Corpus(benchmark::State& state) {
  StartProgram();
  WalkSite(state, CorpusCopy());
}

}  // namespace

BENCHMARK(GeneratedSites)
    ->Args({1000, 100})
    ->Args({10000, 100})
    ->Args({50000, 100})
    ->Args({1000, 50000})
    ->Args({10000, 50000})
    ->Args({50000, 50000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Corpus)->Unit(benchmark::kMillisecond);
