// ReplaceAll and InStr over a real page of several megabytes, at sizes N
// and 2N: both must take twice the time on twice the text. And the searches
// a page's passes make of each page of the site, most of which find
// nothing: on pages of a few kilobytes the cost of a call counts as much as
// the bytes scanned.

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "CorpusFiles.h"
#include "TestFiles.h"
#include "platform/text/Strings.h"

namespace {

constexpr std::int64_t kMegabyte = 1 << 20;

// The corpus's HTML pages one after another, repeated up to `size` bytes,
// with CR line ends as the page passes see them.
std::string RealPage(std::int64_t size) {
  static std::map<std::int64_t, std::string> pages;
  std::string& page = pages[size];
  if (!page.empty()) return page;
  std::string corpus;
  for (const TestSupport::CorpusFile& file : TestSupport::CorpusFiles({".html", ".htm"}))
    corpus += TestSupport::ReadFile(file.path);
  corpus = Platform::ReplaceLineEndings(corpus, "\r");
  if (corpus.empty()) return page;
  while (static_cast<std::int64_t>(page.size()) < size) page.append(corpus);
  page.resize(static_cast<std::size_t>(size));
  return page;
}

template <typename Pass>
void RunOverPage(benchmark::State& state, Pass pass) {
  const std::string page = RealPage(state.range(0));
  if (page.empty()) {
    state.SkipWithError("no HTML pages in the corpus");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(pass(page));
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

void ReplaceAllEndTagsIgnoringCase(benchmark::State& state) {
  RunOverPage(state, [](const std::string& page) { return Platform::ReplaceAll(page, "</P>", ""); });
}

void ReplaceAllBDoubleReturns(benchmark::State& state) {
  RunOverPage(state, [](const std::string& page) { return Platform::ReplaceAllB(page, "\r\r", "\r"); });
}

// A pass's typical loop: every occurrence in turn, each search starting
// behind the last one.
void InStrWalkOverLinks(benchmark::State& state) {
  RunOverPage(state, [](const std::string& page) {
    std::int64_t count = 0;
    for (std::int64_t at = Platform::InStr(page, "<A "); at > 0; at = Platform::InStr(at + 1, page, "<A ")) ++count;
    return count;
  });
}

void InStrBWalkOverReturns(benchmark::State& state) {
  RunOverPage(state, [](const std::string& page) {
    std::int64_t count = 0;
    for (std::int64_t at = Platform::InStrB(page, "\r"); at > 0; at = Platform::InStrB(at + 1, page, "\r")) ++count;
    return count;
  });
}

// The corpus's pages one by one, with CR line ends.
const std::vector<std::string>& CorpusPages() {
  static const std::vector<std::string> pages = [] {
    std::vector<std::string> read;
    for (const TestSupport::CorpusFile& file : TestSupport::CorpusFiles({".html", ".htm", ".php"}))
      read.push_back(Platform::ReplaceLineEndings(TestSupport::ReadFile(file.path), "\r"));
    return read;
  }();
  return pages;
}

void SearchEachPage(benchmark::State& state, std::initializer_list<std::string_view> finds,
                    std::int64_t (*search)(std::string_view, std::string_view)) {
  std::int64_t bytes = 0;
  for (const std::string& page : CorpusPages()) bytes += static_cast<std::int64_t>(page.size());
  for (auto _ : state)
    for (const std::string& page : CorpusPages())
      for (std::string_view find : finds) benchmark::DoNotOptimize(search(page, find));
  state.SetBytesProcessed(state.iterations() * bytes * static_cast<std::int64_t>(finds.size()));
}

void InStrOverCorpusPages(benchmark::State& state) {
  SearchEachPage(state, {"<csp:", "<script", "<textarea", " nosave", "<!-- instance", "<?php", "object", "dash;"},
                 Platform::InStr);
}
BENCHMARK(InStrOverCorpusPages);

void InStrBOverCorpusPages(benchmark::State& state) {
  SearchEachPage(state, {"\r\r", "\r \r", "\v", "\f", "?> \r", "//\t", "<!--", "id=\"nav_layer\"><div style"},
                 Platform::InStrB);
}
BENCHMARK(InStrBOverCorpusPages);

#define TEXT_BENCHMARK(function) \
  BENCHMARK(function)->Arg(4 * kMegabyte)->Arg(8 * kMegabyte)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)

TEXT_BENCHMARK(ReplaceAllEndTagsIgnoringCase);
TEXT_BENCHMARK(ReplaceAllBDoubleReturns);
TEXT_BENCHMARK(InStrWalkOverLinks);
TEXT_BENCHMARK(InStrBWalkOverReturns);

}  // namespace
