// The squeezers and the comment remover over the scripts and style sheets
// of the corpus, file by file, and over all of them joined into one text
// several times over, and over texts made to be hard for them at 1, 2, 4
// and 8 MB: bytes per second must not fall as the text grows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>
#include <vector>

#include "../tests/optimizers/PrefsStandIn.h"
#include "CorpusFiles.h"
#include "optimizers/CommentRemover.h"
#include "optimizers/Squeezers.h"
#include "platform/text/Strings.h"

namespace {

// The files as the page optimizer hands them over, with CR line ends.
using CodeFile = TestSupport::CorpusText;

const std::vector<CodeFile>& Scripts() {
  static const std::vector<CodeFile> files = TestSupport::CorpusTexts({".js"});
  return files;
}

const std::vector<CodeFile>& StyleSheets() {
  static const std::vector<CodeFile> files = TestSupport::CorpusTexts({".css"});
  return files;
}

using Squeezer = std::string (*)(std::string_view, std::string_view);

void SqueezeEachFile(benchmark::State& state, Squeezer squeeze, const std::vector<CodeFile>& files) {
  std::int64_t bytes = 0;
  for (auto _ : state) {
    for (const CodeFile& file : files) {
      benchmark::DoNotOptimize(squeeze(file.text, file.name));
      bytes += static_cast<std::int64_t>(file.text.size());
    }
  }
  state.SetBytesProcessed(bytes);
}

// Every file joined into one text, state.range(0) times over.
void SqueezeJoined(benchmark::State& state, Squeezer squeeze, const std::vector<CodeFile>& files,
                   std::string_view name) {
  std::string joined;
  for (std::int64_t copy = 0; copy < state.range(0); ++copy)
    for (const CodeFile& file : files) joined += file.text + "\r";
  for (auto _ : state) benchmark::DoNotOptimize(squeeze(joined, name));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(joined.size()));
}

void BM_ScriptSqueezerCorpusScripts(benchmark::State& state) {
  SqueezeEachFile(state, OptimizeModule::OptimizeScript, Scripts());
}
BENCHMARK(BM_ScriptSqueezerCorpusScripts)->Unit(benchmark::kMillisecond);

void BM_ServerCodeSqueezerCorpusScripts(benchmark::State& state) {
  SqueezeEachFile(state, OptimizeModule::OptimizePHP, Scripts());
}
BENCHMARK(BM_ServerCodeSqueezerCorpusScripts)->Unit(benchmark::kMillisecond);

void BM_StyleSheetSqueezerCorpusStyleSheets(benchmark::State& state) {
  SqueezeEachFile(state, OptimizeModule::OptimizeCSS, StyleSheets());
}
BENCHMARK(BM_StyleSheetSqueezerCorpusStyleSheets)->Unit(benchmark::kMillisecond);

void BM_ScriptSqueezerJoinedScripts(benchmark::State& state) {
  SqueezeJoined(state, OptimizeModule::OptimizeScript, Scripts(), "all.js");
}
BENCHMARK(BM_ScriptSqueezerJoinedScripts)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_StyleSheetSqueezerJoinedStyleSheets(benchmark::State& state) {
  SqueezeJoined(state, OptimizeModule::OptimizeCSS, StyleSheets(), "all.css");
}
BENCHMARK(BM_StyleSheetSqueezerJoinedStyleSheets)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_CommentRemoverCorpusScripts(benchmark::State& state) {
  SqueezeEachFile(
      state,
      [](std::string_view code, std::string_view name) {
        return OptimizeModule::RemoveScriptComments(std::string(code), name);
      },
      Scripts());
}
BENCHMARK(BM_CommentRemoverCorpusScripts)->Unit(benchmark::kMillisecond);

// `line` repeated to state.range(0) MB, with or without its line ends.
std::string Repeated(std::string_view line, std::int64_t megabytes) {
  std::string text;
  const auto size = static_cast<std::size_t>(megabytes) << 20;
  text.reserve(size + line.size());
  while (text.size() < size) text += line;
  return text;
}

void RunOn(benchmark::State& state, Squeezer squeeze, const std::string& text, std::string_view name) {
  for (auto _ : state) benchmark::DoNotOptimize(squeeze(text, name));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

std::string RemoveComments(std::string_view code, std::string_view name) {
  return OptimizeModule::RemoveScriptComments(std::string(code), name);
}

// Many comments; one long line of openings inside quoted texts; one long
// ASP line of apostrophes; many block comments; long runs of slashes.
void BM_CommentRemoverManyComments(benchmark::State& state) {
  RunOn(state, RemoveComments, Repeated("x = 1; // note\r", state.range(0)), "a.js");
}
void BM_CommentRemoverOneLineOfQuotedOpenings(benchmark::State& state) {
  RunOn(state, RemoveComments, Repeated("a=' // b';", state.range(0)), "a.js");
}
void BM_CommentRemoverOneAspLineOfApostrophes(benchmark::State& state) {
  RunOn(state, RemoveComments, Repeated("x = 'a' & 'b' ", state.range(0)), "a.asp");
}
void BM_CommentRemoverBlockComments(benchmark::State& state) {
  RunOn(state, RemoveComments, Repeated("a /* b */ c /*d\r", state.range(0)), "a.js");
}
void BM_CommentRemoverHashComments(benchmark::State& state) {
  RunOn(state, RemoveComments, Repeated("$a = 1; # { note\r", state.range(0)), "a.php");
}
BENCHMARK(BM_CommentRemoverManyComments)->RangeMultiplier(2)->Range(1, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommentRemoverOneLineOfQuotedOpenings)->RangeMultiplier(2)->Range(1, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommentRemoverOneAspLineOfApostrophes)->RangeMultiplier(2)->Range(1, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommentRemoverBlockComments)->RangeMultiplier(2)->Range(1, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommentRemoverHashComments)->RangeMultiplier(2)->Range(1, 8)->Unit(benchmark::kMillisecond);

// Lines the squeezers' joins and literal scans work hardest on.
void BM_ScriptSqueezerHardLines(benchmark::State& state) {
  RunOn(state, OptimizeModule::OptimizeScript,
        Repeated("if (a) {\r  s = \"x ; y\" + / +/.source;\r}\r", state.range(0)), "a.js");
}
void BM_StyleSheetSqueezerHardLines(benchmark::State& state) {
  RunOn(state, OptimizeModule::OptimizeCSS, Repeated(".a :hover , b { c : \"d ; e\" ; }\r", state.range(0)), "a.css");
}
void BM_ServerCodeSqueezerHardLines(benchmark::State& state) {
  RunOn(state, OptimizeModule::OptimizePHP, Repeated("} # }\r}\r    $a = 1; \r", state.range(0)), "a.php");
}
BENCHMARK(BM_ScriptSqueezerHardLines)->RangeMultiplier(2)->Range(1, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StyleSheetSqueezerHardLines)->RangeMultiplier(2)->Range(1, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerCodeSqueezerHardLines)->RangeMultiplier(2)->Range(1, 8)->Unit(benchmark::kMillisecond);

}  // namespace

// The squeezers read their settings from a Preferences window, which
// needs an application object; the factory settings apply.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const OptimizerTesting::PrefsStandIn prefs;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
