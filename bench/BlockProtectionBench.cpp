// Separation and recombination over the HTML and PHP pages of the corpus,
// page by page and as one large page, in bytes of page per second.
// Separation writes its step into the main window's status line, so the
// benchmark builds the main window (hidden, offscreen) first.
#include <benchmark/benchmark.h>
#include <QApplication>

#include <string>
#include <vector>

#include "CorpusFiles.h"
#include "core/GlobalThings.h"
#include "mainwindow/MainWindow.h"
#include "optimizers/PrepareHandling.h"
#include "platform/runtime/MemoryReuse.h"
#include "platform/text/Strings.h"

namespace {

using Page = TestSupport::CorpusText;

// The pages as the page optimizer hands them over: CR line ends and a CR in
// front of every script opening, so that their scripts are cut.
const std::vector<Page>& CorpusPages() {
  static const std::vector<Page> pages = [] {
    std::vector<Page> found = TestSupport::CorpusTexts({".html", ".htm", ".php"});
    for (Page& page : found) {
      page.text = Platform::ReplaceAll(page.text, "\r<script", "<script");
      page.text = Platform::ReplaceAll(page.text, "<script", "\r<script");
    }
    return found;
  }();
  return pages;
}

void RoundTrip(const Page& page) {
  GlobalThings::isCorrupt = false;
  std::string separated = PrepareHandling::Separation(page.text, page.relativePath, page.name);
  benchmark::DoNotOptimize(PrepareHandling::Recombination(separated));
}

void BM_RoundTripCorpusPages(benchmark::State& state) {
  std::int64_t bytes = 0;
  for (auto _ : state) {
    for (const Page& page : CorpusPages()) {
      RoundTrip(page);
      bytes += static_cast<std::int64_t>(page.text.size());
    }
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_RoundTripCorpusPages)->Unit(benchmark::kMillisecond);

// Every page joined into one, with thousands of blocks of each kind: the
// time must stay linear in the page.
void BM_RoundTripOneLargePage(benchmark::State& state) {
  Page large;
  large.name = "all.html";
  for (const Page& page : CorpusPages()) large.text += page.text;
  for (auto _ : state) RoundTrip(large);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(large.text.size()));
}
BENCHMARK(BM_RoundTripOneLargePage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The heap as the program sets it up: a page-sized text freed is reused,
  // not given back and faulted in again, so the figures are the program's.
  Platform::KeepFreedMemoryForReuse();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  MainWindow::built();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
