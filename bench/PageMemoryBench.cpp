// The peak memory of one large page's whole road: read as the run reads
// it, through the page optimizer, written into the duplicate web folder.
// The page is the site's pages joined and repeated to the size asked for
// (the shared corpus, or the folder QUILLMERE_PAGE_SITE names), at the
// factory settings. A damaged page is the same page with CRLF line ends,
// cut off inside a script, so that block protection refuses it and the
// page takes the damaged page's road. Each page runs in a child process of its own, which
// builds the windows the passes read and then reports the growth of its
// resident memory from before the read to its peak, against what one page
// may take: three times its size and 64 MB.
#include <benchmark/benchmark.h>
#include <QApplication>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "CorpusFiles.h"
#include "MeasuredInChild.h"
#include "TemporaryTree.h"
#include "TestFiles.h"
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "mainwindow/MainWindow.h"
#include "page/OptimizeFile.h"
#include "platform/files/TextInputStream.h"
#include "platform/runtime/MemoryReuse.h"
#include "prefswindow/PrefsWindow.h"

namespace {

namespace fs = std::filesystem;

constexpr double kAllowance = 64.0 * (1 << 20);

std::string SiteFolder() {
  const char* chosen = std::getenv("QUILLMERE_PAGE_SITE");
  return chosen != nullptr ? chosen : TestSupport::CorpusFolder();
}

enum class PageState { Whole, Damaged };

constexpr std::string_view kScriptCutOff = "\r\n<script>\r\nvar cutOff = 1;\r\n";

std::string WithCRLF(const std::string& text) {
  std::string crlf;
  crlf.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return crlf;
}

// Written a page at a time, so that this process never holds the whole.
void WriteJoinedPages(const std::string& path, std::uintmax_t bytes, PageState state) {
  const bool damaged = state == PageState::Damaged;
  const std::uintmax_t joined = damaged ? bytes - kScriptCutOff.size() : bytes;
  std::ofstream out(path, std::ios::binary);
  std::uintmax_t written = 0;
  const auto pages = TestSupport::CorpusFilesIn(SiteFolder(), {".html", ".htm"});
  while (written < joined && !pages.empty()) {
    for (const TestSupport::CorpusFile& page : pages) {
      const std::string text = damaged ? WithCRLF(TestSupport::ReadFile(page.path)) : TestSupport::ReadFile(page.path);
      out << text;
      written += text.size();
    }
  }
  out.close();
  fs::resize_file(path, joined);
  if (damaged) std::ofstream(path, std::ios::binary | std::ios::app) << kScriptCutOff;
}

double ResidentBytes() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024;
}

struct OnePageFigures {
  double peakGrowth = 0;
  bool foundDamaged = false;
};

// In the child: the program's setting-up, then the page's whole road.
OnePageFigures MeasureOnePageInChild(const TestSupport::TemporaryTree& tree) {
  Platform::KeepFreedMemoryForReuse();
  int argc = 1;
  char name[] = "page_memory_bench";
  char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  PrefFileItem store;
  GlobalThings::AppPrefs = &store;
  GlobalThings::sep = "/";
  GlobalThings::brk = "\r";
  GlobalThings::thisWebFolderPath = tree.PathOf("site") + "/";
  GlobalThings::WebFolderName = "site";
  GlobalThings::OptimizerOutputPath = tree.PathOf("out") + "/";
  MainWindow::built().SelectWebFolder.SetValue(true);
  PrefsWindow::instance();

  const double before = ResidentBytes();
  const Platform::FolderItemPtr page = Platform::FolderItem::FromPath(tree.PathOf("site/page.html"));
  std::string text = Platform::TextInputStream::Open(*page)->ReadAll();
  OptimizeModule::OptimizeFile(page, std::move(text), "page.html");
  return {PeakResidentBytes() - before, GlobalThings::isCorrupt};
}

void MeasureOnePage(benchmark::State& state, PageState pageState) {
  const auto bytes = static_cast<std::uintmax_t>(state.range(0)) << 20;
  const TestSupport::TemporaryTree tree;
  tree.MakeFolder("site");
  tree.MakeFolder("out/site");
  WriteJoinedPages(tree.PathOf("site/page.html"), bytes, pageState);
  double growth = 0;
  for (auto _ : state) {
    const auto measured = Bench::MeasuredInChild([&] { return MeasureOnePageInChild(tree); });
    if (!measured) return state.SkipWithError("the child process failed");
    if (measured->foundDamaged != (pageState == PageState::Damaged))
      return state.SkipWithError("block protection did not judge the page as expected");
    growth = measured->peakGrowth;
  }
  const double budget = 3.0 * static_cast<double>(bytes) + kAllowance;
  state.counters["page_bytes"] = static_cast<double>(bytes);
  state.counters["peak_growth_bytes"] = growth;
  state.counters["budget_bytes"] = budget;
  state.counters["growth_over_page"] = growth / static_cast<double>(bytes);
  state.counters["within_budget"] = growth <= budget ? 1 : 0;
}

void BM_OnePagePeakMemory(benchmark::State& state) { MeasureOnePage(state, PageState::Whole); }
BENCHMARK(BM_OnePagePeakMemory)->ArgName("MB")->Arg(50)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

void BM_OneDamagedPagePeakMemory(benchmark::State& state) { MeasureOnePage(state, PageState::Damaged); }
BENCHMARK(BM_OneDamagedPagePeakMemory)->ArgName("MB")->Arg(50)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
