// The page optimizer over a site's pages at the factory settings, in bytes
// of page per second: the whole text road page by page (also with the URL
// passes and the e-mail encoding on) and over all pages joined into one,
// its parts apart (block protection, the code optimizers over the cut-out
// scripts and style sheets, the page's own markup passes, the delimiter and
// entity replacements, the white-space and return passes), and
// OptimizeFile over a copy of the site with its writes. A growth table
// times pages of hard shapes at 0.1, 1 and 10 MB (each step should cost
// about ten times the one before, no more than ~13 times), and a 50 MB
// page is set against ten pages of 5 MB. The site is the
// shared corpus, or the folder QUILLMERE_PAGE_SITE names. The real windows are built hidden, offscreen, since the
// passes read their settings and write their status there. The heap keeps
// freed memory for reuse, as the program's does.
#include <benchmark/benchmark.h>
#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "CorpusFiles.h"
#include "TemporaryTree.h"
#include "TestFiles.h"
#include "core/GlobalThings.h"
#include "core/PrefFileItem.h"
#include "mainwindow/MainWindow.h"
#include "optimizers/CommentRemover.h"
#include "optimizers/EmailEntities.h"
#include "optimizers/PrepareHandling.h"
#include "optimizers/Squeezers.h"
#include "page/AmpersandsInURLs.h"
#include "page/AttributeUnquoting.h"
#include "page/BlankRunCompaction.h"
#include "page/BlockSeparation.h"
#include "page/CodeOptimizerDispatch.h"
#include "page/DelimiterSpacing.h"
#include "page/EditorTagRemoval.h"
#include "page/EmailEncoding.h"
#include "page/EndTagRemoval.h"
#include "page/EntityNames.h"
#include "page/FinalPasses.h"
#include "page/HTMLCommentRemoval.h"
#include "page/OptimizeFile.h"
#include "page/PagePasses.h"
#include "page/RecombinedPageFixes.h"
#include "page/ReturnRemoval.h"
#include "page/StyleAttributeSpacing.h"
#include "page/TabRemoval.h"
#include "page/TagSpacing.h"
#include "page/TemplateComments.h"
#include "page/URLQualification.h"
#include "page/XHTMLDetection.h"
#include "platform/runtime/MemoryReuse.h"
#include "prefswindow/PrefsWindow.h"

namespace {

namespace fs = std::filesystem;
using Page = TestSupport::CorpusText;

std::string SiteFolder() {
  const char* chosen = std::getenv("QUILLMERE_PAGE_SITE");
  return chosen != nullptr ? chosen : TestSupport::CorpusFolder();
}

const std::vector<Page>& Pages() {
  static const std::vector<Page> pages = TestSupport::CorpusTextsIn(SiteFolder(), {".html", ".htm", ".php"});
  return pages;
}

std::int64_t TotalBytes(const std::vector<Page>& pages) {
  std::int64_t bytes = 0;
  for (const Page& page : pages) bytes += static_cast<std::int64_t>(page.text.size());
  return bytes;
}

// The bytes the text road saves over all pages, as a share of theirs.
double SavedPercent(const std::vector<Page>& pages) {
  std::int64_t saved = 0;
  for (const Page& page : pages)
    saved += static_cast<std::int64_t>(page.text.size()) -
             static_cast<std::int64_t>(OptimizeModule::OptimizePageText(page.text, page.name).size());
  return 100.0 * static_cast<double>(saved) / static_cast<double>(std::max<std::int64_t>(TotalBytes(pages), 1));
}

void BM_TextRoadCorpusPages(benchmark::State& state) {
  for (auto _ : state)
    for (const Page& page : Pages()) benchmark::DoNotOptimize(OptimizeModule::OptimizePageText(page.text, page.name));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * TotalBytes(Pages()));
  state.counters["saved_percent"] = SavedPercent(Pages());
}
BENCHMARK(BM_TextRoadCorpusPages)->Unit(benchmark::kMillisecond);

// Thousands of blocks of every kind in one page: the time must stay linear.
void BM_TextRoadOneLargePage(benchmark::State& state) {
  std::string large;
  for (const Page& page : Pages()) large += page.text;
  for (auto _ : state) benchmark::DoNotOptimize(OptimizeModule::OptimizePageText(large, "all.html"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(large.size()));
}
BENCHMARK(BM_TextRoadOneLargePage)->Unit(benchmark::kMillisecond);

// What every page pays whatever its size: two pages of about 300 bytes,
// one with a script and a style block, one of plain markup.
void BM_TextRoadTinyPages(benchmark::State& state) {
  const std::string withCode =
      "<html><head><title>Tiny</title><style>p { color: red; }</style>\r"
      "<script>var a = 1; // one\rfunction f() { return a; }</script></head>\r"
      "<body><p class=\"x\">Hello  there.</p>\r<!-- note --></body></html>\r";
  const std::string plain =
      "<html><head><title>Tiny</title></head>\r<body><h1>A heading</h1>\r"
      "<p class=\"intro\">Some text   with  blanks.</p>\r<p><a href=\"b.html\">A link</a></p>\r"
      "<!-- note --></body></html>\r";
  for (auto _ : state) {
    benchmark::DoNotOptimize(OptimizeModule::OptimizePageText(withCode, "tiny.html"));
    benchmark::DoNotOptimize(OptimizeModule::OptimizePageText(plain, "plain.html"));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(withCode.size() + plain.size()));
}
BENCHMARK(BM_TextRoadTinyPages)->Unit(benchmark::kMicrosecond);

void SetAddressPasses(bool on) {
  PrefsWindow& prefs = PrefsWindow::instance();
  for (Platform::CheckBox* box : {&prefs.QualifyURLS, &prefs.ReplaceAmp, &prefs.EncodeEmail}) box->SetValue(on);
}

// The text road with URL qualification, ampersands in URLs and e-mail
// encoding switched on.
void BM_TextRoadCorpusPagesWithAddressPasses(benchmark::State& state) {
  SetAddressPasses(true);
  BM_TextRoadCorpusPages(state);
  SetAddressPasses(false);
}
BENCHMARK(BM_TextRoadCorpusPagesWithAddressPasses)->Unit(benchmark::kMillisecond);

// The two URL passes and the e-mail encoding over all pages joined into
// one: the time must stay linear.
void BM_AddressPassesOneLargePage(benchmark::State& state) {
  std::string large;
  for (const Page& page : Pages()) large += page.text;
  SetAddressPasses(true);
  const std::string entities = OptimizeModule::ASCIIChars64to122();
  SetAddressPasses(false);
  for (auto _ : state) {
    std::string text = OptimizeModule::QualifyURLs(large);
    text = OptimizeModule::ReplaceAmpInURLs(std::move(text));
    benchmark::DoNotOptimize(OptimizeModule::EncodeEmailAddresses(text, entities));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(large.size()));
}
BENCHMARK(BM_AddressPassesOneLargePage)->Unit(benchmark::kMillisecond);

void BM_BlockProtection(benchmark::State& state) {
  for (auto _ : state) {
    for (const Page& page : Pages()) {
      GlobalThings::isCorrupt = false;
      const std::string separated = PrepareHandling::Separation(page.text, "", page.name);
      benchmark::DoNotOptimize(PrepareHandling::Recombination(separated));
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * TotalBytes(Pages()));
}
BENCHMARK(BM_BlockProtection)->Unit(benchmark::kMillisecond);

// What block protection cut out of each page, and the page around it.
struct CutPage {
  std::string name{}, separated{}, recombined{}, scripts{}, styles{};
  bool scriptsCut = false;
};

const std::vector<CutPage>& CutPages() {
  static const std::vector<CutPage> pages = [] {
    std::vector<CutPage> cut;
    for (const Page& page : Pages()) {
      GlobalThings::isCorrupt = false;
      CutPage each{.name = page.name, .separated = PrepareHandling::Separation(page.text, "", page.name)};
      each.scripts = PrepareHandling::scrStr;
      each.styles = PrepareHandling::styStr;
      each.scriptsCut = PrepareHandling::ScriptTagsBalanced;
      each.recombined = PrepareHandling::Recombination(each.separated);
      cut.push_back(std::move(each));
    }
    return cut;
  }();
  return pages;
}

void BM_CodeOptimizers(benchmark::State& state) {
  std::int64_t bytes = 0;
  for (const CutPage& page : CutPages()) bytes += static_cast<std::int64_t>(page.scripts.size() + page.styles.size());
  for (auto _ : state) {
    for (const CutPage& page : CutPages()) {
      benchmark::DoNotOptimize(
          OptimizeModule::OptimizeScript(OptimizeModule::RemoveScriptComments(page.scripts, page.name), page.name));
      benchmark::DoNotOptimize(
          OptimizeModule::OptimizeCSS(OptimizeModule::RemoveScriptComments(page.styles, page.name), page.name));
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
}
BENCHMARK(BM_CodeOptimizers)->Unit(benchmark::kMillisecond);

// The page's own passes: the damaged-page fallback over the text as read,
// the final passes over the cut page, the fixes over the whole page.
void BM_MarkupPasses(benchmark::State& state) {
  const OptimizeModule::PageCall call;
  for (auto _ : state) {
    for (std::size_t i = 0; i < Pages().size(); ++i) {
      const CutPage& page = CutPages()[i];
      GlobalThings::PageName = page.name;
      PrepareHandling::ScriptTagsBalanced = page.scriptsCut;
      benchmark::DoNotOptimize(OptimizeModule::CompactDamagedPage(Pages()[i].text, call));
      benchmark::DoNotOptimize(
          OptimizeModule::RemoveEmptyTagPairs(OptimizeModule::CompactFinalBlanks(page.separated, call)));
      benchmark::DoNotOptimize(OptimizeModule::FixRecombinedPage(page.recombined));
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * TotalBytes(Pages()));
}
BENCHMARK(BM_MarkupPasses)->Unit(benchmark::kMillisecond);

// The tag, attribute and comment passes over the cut pages, all of them
// whatever the page's name.
void BM_TagAndCommentPasses(benchmark::State& state) {
  for (auto _ : state) {
    for (const CutPage& page : CutPages()) {
      std::string text = OptimizeModule::RemoveRedundantEditorTags(page.separated);
      text = OptimizeModule::StripHTMLComments(std::move(text), {});
      text = OptimizeModule::CompactStyleAttributes(std::move(text));
      benchmark::DoNotOptimize(OptimizeModule::DetectXHTML(text, page.name, false));
      text = OptimizeModule::RemoveUnneededQuotes(std::move(text));
      benchmark::DoNotOptimize(OptimizeModule::RemoveTemplateComments(std::move(text)));
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * TotalBytes(Pages()));
}
BENCHMARK(BM_TagAndCommentPasses)->Unit(benchmark::kMillisecond);

// Blank and tab compaction, tag spacing, end tags and return removal over
// the cut pages, at the factory settings.
void BM_WhiteSpaceAndReturnPasses(benchmark::State& state) {
  for (auto _ : state) {
    for (const CutPage& page : CutPages()) {
      std::string text = OptimizeModule::CompactBlankRuns(page.separated, false);
      text = OptimizeModule::DeletePageTabs(text);
      text = OptimizeModule::StripEndTags(OptimizeModule::TightenTagSpacing(text), true);
      benchmark::DoNotOptimize(OptimizeModule::StripReturns(std::move(text), {}));
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * TotalBytes(Pages()));
}
BENCHMARK(BM_WhiteSpaceAndReturnPasses)->Unit(benchmark::kMillisecond);

// The whole-text replacements: delimiter spacing before the cut, the
// entity fixes after it.
void BM_DelimiterAndEntityPasses(benchmark::State& state) {
  for (auto _ : state) {
    for (const Page& page : Pages())
      benchmark::DoNotOptimize(
          OptimizeModule::ReplaceEntityNames(OptimizeModule::PrepareCodeDelimiters(page.text, page.name), page.name));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * TotalBytes(Pages()));
}
BENCHMARK(BM_DelimiterAndEntityPasses)->Unit(benchmark::kMillisecond);

// A copy of the site as web folder beside an Optimizer Output folder with
// its duplicate's folders, every text page of it optimized and written.
void BM_OptimizeFileOverACopyOfTheSite(benchmark::State& state) {
  const TestSupport::TemporaryTree tree;
  fs::copy(SiteFolder(), tree.PathOf("site"), fs::copy_options::recursive);
  GlobalThings::thisWebFolderPath = tree.PathOf("site") + "/";
  GlobalThings::WebFolderName = "site";
  GlobalThings::OptimizerOutputPath = tree.PathOf("out") + "/";
  MainWindow::built().SelectWebFolder.SetValue(true);
  std::vector<std::pair<Platform::FolderItemPtr, std::string>> files;
  std::int64_t bytes = 0;
  for (const TestSupport::CorpusFile& file :
       TestSupport::CorpusFilesIn(tree.PathOf("site"), {".html", ".htm", ".php"})) {
    fs::create_directories(fs::path(tree.PathOf("out/site/" + file.relativePath)).parent_path());
    files.emplace_back(Platform::FolderItem::FromPath(file.path), file.relativePath);
    bytes += static_cast<std::int64_t>(fs::file_size(file.path));
  }
  for (auto _ : state)
    for (const auto& [file, subPath] : files)
      OptimizeModule::OptimizeFile(file, TestSupport::ReadFile(file->NativePath()), subPath);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
}
BENCHMARK(BM_OptimizeFileOverACopyOfTheSite)->Unit(benchmark::kMillisecond);

// Pages made of one unit repeated, each a shape that once made a pass read
// the rest of the page again at every unit. A numbered unit is followed by
// its count, so that no two units read alike; a shape may need a page name
// (the template pass reads only ".tpl" pages) or the address passes on.
struct PageShape {
  const char* name;
  std::string_view before, unit, after;
  bool numbered = false;
  const char* page = "shape.html";
  bool addressPasses = false;
};

constexpr PageShape kPageShapes[] = {
    {"style openers, one far \">\"", "", "<div style=\"", "\">"},
    {"image openers, no \">\"", "", "<img src=", ""},
    {"image openers, one far \">\"", "", "<img src=", "\">"},
    {"sized image openers, one far \">\"", "", "<img src=a width=\"1\" ", ">"},
    {"image openers, one far kept size", "", "<img src=a ", "width=\"5%\">"},
    {"kept comments, one far end", "", "<!--[", "-->"},
    {"editor tags, no \">\"", "", "<X-CLARIS", ""},
    {"grid attributes, no end", "", "gridx=", ""},
    {"script dictionaries, closers lagging", "", "<csscriptdict script ><csscriptdict></csscriptdict></csscriptdict>",
     ""},
    {"unclosed strings, one script line", "<script>", "'\\", "</script>"},
    {"unclosed style-sheet strings", "<style>", "\"\\", "</style>"},
    {"unclosed regexes, one script line", "<script>", "=/[", "</script>"},
    {"unclosed templates, one script line", "<script>", "`${", "</script>"},
    {"addresses in one run", "<p>u0", "@h.org.u", "</p>", true, "shape.html", true},
    {"template comments", "", "{* a *}{ b }\r\r", "", false, "shape.tpl"},
    {"unclosed template comments", "", "{*", "", false, "shape.tpl"},
    {"unclosed comments", "", "<!--", ""},
    {"PHP openers, no end", "", "<?php a ", ""},
    {"script openers, no \">\"", "", "<script a ", ""},
    {"one long attribute value", "<p title=\"", "abc def ", "\">x</p>"},
    {"entities", "<p>", "&amp;&lt;&copy;& ", "</p>"},
};

std::string ShapedPage(const PageShape& shape, std::size_t bytes) {
  std::string page(shape.before);
  page.reserve(bytes + shape.after.size() + 16);
  for (std::size_t count = 1; page.size() < bytes; ++count) {
    page.append(shape.unit);
    if (shape.numbered) page += std::to_string(count);
  }
  return page.append(shape.after);
}

// Processor time, which other work on the machine leaves alone.
double SecondsToOptimize(const std::string& page, const std::string& name) {
  const std::clock_t start = std::clock();
  benchmark::DoNotOptimize(OptimizeModule::OptimizePageText(page, name));
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// A step of a shape that took longer than this is its last: where a pass
// has gone quadratic the next one would take a hundred times as long.
constexpr double kLongestStepSeconds = 10;

// Prints each shape's seconds at 0.1, 1 and 10 MB and the ratio per tenfold
// size; the time of the benchmark itself is the whole table's.
void BM_PageShapeGrowth(benchmark::State& state) {
  for (auto _ : state) {
    std::printf("%-36s %8s %10s %8s\n", "shape", "MB", "seconds", "ratio");
    for (const PageShape& shape : kPageShapes) {
      SetAddressPasses(shape.addressPasses);
      double previous = 0;
      for (std::size_t bytes : {100'000, 1'000'000, 10'000'000}) {
        if (previous > kLongestStepSeconds) break;
        const double seconds = SecondsToOptimize(ShapedPage(shape, bytes), shape.page);
        std::printf("%-36s %8.1f %10.4f %8.1f\n", shape.name, static_cast<double>(bytes) / 1e6, seconds,
                    previous > 0 ? seconds / previous : 0.0);
        std::fflush(stdout);
        previous = seconds;
      }
      SetAddressPasses(false);
    }
  }
}
BENCHMARK(BM_PageShapeGrowth)->Iterations(1)->Unit(benchmark::kSecond);

// The site's pages joined and repeated to 50 MB, against ten pages of 5 MB
// cut from it: the counter is the large page's time over the ten's.
void BM_FiftyMegabytePageAgainstTenOfFive(benchmark::State& state) {
  if (TotalBytes(Pages()) == 0) {
    state.SkipWithError("the sample site's pages were not found");
    return;
  }
  std::string large;
  while (large.size() < 50'000'000)
    for (const Page& page : Pages()) large += page.text;
  large.resize(50'000'000);
  double tenSmall = 0, oneLarge = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < 10; ++i)
      tenSmall += SecondsToOptimize(large.substr(i * 5'000'000, 5'000'000), "all.html");
    oneLarge += SecondsToOptimize(large, "all.html");
  }
  state.counters["ten_small_seconds"] = tenSmall;
  state.counters["large_seconds"] = oneLarge;
  state.counters["large_over_ten_small"] = oneLarge / tenSmall;
}
BENCHMARK(BM_FiftyMegabytePageAgainstTenOfFive)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  Platform::KeepFreedMemoryForReuse();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  PrefFileItem store;
  GlobalThings::AppPrefs = &store;
  GlobalThings::sep = "/";
  GlobalThings::brk = "\r";
  MainWindow::built();
  PrefsWindow::instance();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  GlobalThings::AppPrefs = nullptr;
  return 0;
}
