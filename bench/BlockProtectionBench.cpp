// Separation and recombination over the HTML and PHP pages of the corpus,
// page by page and as one large page, in bytes of page per second.
// Separation writes its step into the main window's status line, so the
// benchmark builds the main window (hidden, offscreen) first.
#include <benchmark/benchmark.h>
#include <QApplication>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/GlobalThings.h"
#include "mainwindow/MainWindow.h"
#include "optimizers/PrepareHandling.h"
#include "platform/text/Strings.h"

namespace {

namespace fs = std::filesystem;

struct Page {
  std::string relativePath, name, text;
};

// The pages as the page optimizer hands them over: CR line ends and a CR in
// front of every script opening, so that their scripts are cut.
const std::vector<Page>& CorpusPages() {
  static const std::vector<Page> pages = [] {
    std::vector<Page> found;
    const fs::path root(QUILLMERE_CORPUS_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string extension = Platform::Lowercase(entry.path().extension().string());
      if (!entry.is_regular_file() || (extension != ".html" && extension != ".htm" && extension != ".php")) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      std::stringstream bytes;
      bytes << file.rdbuf();
      std::string text = Platform::ReplaceLineEndings(bytes.str(), "\r");
      text = Platform::ReplaceAll(text, "\r<script", "<script");
      text = Platform::ReplaceAll(text, "<script", "\r<script");
      found.push_back({fs::relative(entry.path(), root).generic_string(), entry.path().filename().string(), text});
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
  Page large{"", "all.html", ""};
  for (const Page& page : CorpusPages()) large.text += page.text;
  for (auto _ : state) RoundTrip(large);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(large.text.size()));
}
BENCHMARK(BM_RoundTripOneLargePage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  MainWindow::built();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
