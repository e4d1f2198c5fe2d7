// The whole run, started as the Start button starts it with "Entire Web
// Folder" chosen, over three sites: a copy of the corpus, the corpus's text
// files alone, and 10,000 generated small pages in nested folders. Each
// site is run twice over: as a first run, which makes the duplicate web
// folder (deleted before every timed run) and then optimizes into it, and
// as the usual run, over the duplicate an untimed run made before it
// ("Again"). Each is set against references timed in the same iteration:
// `cp -a` of the tree, the image optimizer over the site's images alone,
// and the page passes over its texts alone (OptimizePageText, outside any
// run). A run is timed from the Start button until its worker has ended,
// with the History Log block written; the emptying of the temporary PNG
// folder that its end arms runs 300 ms later on its own timer and is not
// counted. Each timed step begins on a synced disk, and no tree is deleted
// before the program's end (DiscardedTrees.h). Reported:
//   ratio         run ÷ (copy + images), to stay at or below 2.0;
//   per_file_ms   (run − passes − images) ÷ files handed on: what a file
//                 costs beyond its own work, to stay at or below 0.3 ms;
//   copy_per_file_ms  copy ÷ files handed on: what the disk alone costs a
//                 file, for the first runs, which write every file;
//   floor_ratio   (bare + passes + images) ÷ (copy + images), for the first
//                 runs: the ratio the run's steps would come to with nothing
//                 but their file calls (BareFileCalls.h) and their work;
//   copy_s,
//   images_s,
//   passes_s,
//   bare_s        the references, in seconds;
//   heartbeat_ms  the longest gap between the shots of a 10 ms timer on the
//                 event loop during the run, to stay at or below 100 ms;
//   stop_ms       from Stop, pressed once a second run has handed on half
//                 its files (by the progress bar), until
//                 the run's worker has ended (the clean-up of the temporary
//                 PNG folder that its end arms runs later, on its own
//                 timer), to stay at or below 500 ms;
//   stop_slowest_ms  the same, with Stop pressed as a third run reaches the
//                 file the first run spent longest on (a large image).
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <unistd.h>

#include "BareFileCalls.h"
#include "CorpusFiles.h"
#include "DiscardedTrees.h"
#include "ExternalTool.h"
#include "ProgramWindows.h"
#include "TemporaryTree.h"
#include "core/GlobalThings.h"
#include "mainwindow/MainWindow.h"
#include "optimizers/ImageOptimizer.h"
#include "optimizers/PngFolder.h"
#include "page/PagePasses.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ScopedDialogResponder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kWebFolderName = "web-folder";
// The files the references take as texts and as images.
const Bench::Extensions kTextExtensions = {".html", ".htm", ".css", ".js", ".json", ".php"};
const Bench::Extensions kImageExtensions = {".jpg", ".png"};

// Writes out what the previous steps left in memory (the deletes before a
// timed step included, and the run's own sync at its end) so that none of
// it is timed with the next step.
void SettleDisk() { ::sync(); }

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

bool IsImage(const fs::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".jpg" || extension == ".png" || extension == ".svg" || extension == ".ico" ||
         extension == ".otf";
}

void CopyCorpus(const fs::path& webFolder) {
  fs::copy(TestSupport::CorpusFolder(), webFolder, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

void CopyCorpusTextFiles(const fs::path& webFolder) {
  CopyCorpus(webFolder);
  std::vector<fs::path> images;
  for (const auto& entry : fs::recursive_directory_iterator(webFolder)) {
    if (entry.is_regular_file() && IsImage(entry.path())) images.push_back(entry.path());
  }
  for (const fs::path& image : images) fs::remove(image);
}

// 10,000 pages of about 300 bytes, 20 in each of 500 folders four levels
// deep (10 × 10 × 5).
void GeneratePages(const fs::path& webFolder) {
  for (int top = 0; top < 10; ++top) {
    for (int middle = 0; middle < 10; ++middle) {
      for (int low = 0; low < 5; ++low) {
        const fs::path folder = webFolder / ("part" + std::to_string(top)) / ("section" + std::to_string(middle)) /
                                ("topic" + std::to_string(low));
        fs::create_directories(folder);
        for (int page = 0; page < 20; ++page) {
          const std::string number = std::to_string(page);
          std::ofstream(folder / ("page" + number + ".html"))
              << "<!DOCTYPE html>\n<html>\n  <head>\n    <title>Page " << number
              << "</title>\n  </head>\n  <body>\n\n    <h1>  Page   " << number
              << "  </h1>\n    <!-- a comment -->\n    <p>  Some    text,\tand   some more   text\n      on "
                 "a second   line.  </p>\n    <p><a href=\"../index.html\">  Back  </a></p>\n\n  </body>\n</html>\n";
        }
      }
    }
  }
}

class RunPlace {
 public:
  explicit RunPlace(const std::function<void(const fs::path&)>& makeSite) {
    tree_.MakeFolder("site");
    makeSite(WebFolder());
    tree_.MakeFolder("Optimizer Output");
    tree_.MakeFolder("logs");
    GlobalThings::thisWebFolderPath = WebFolder().string() + "/";
    GlobalThings::WebFolderName = kWebFolderName;
    GlobalThings::OptimizerOutputPath = tree_.PathOf("Optimizer Output") + "/";
    GlobalThings::savePath = GlobalThings::OptimizerOutputPath;
    GlobalThings::LogPath = tree_.PathOf("logs") + "/";
  }
  ~RunPlace() {
    for (const char* folder : {"site", "Optimizer Output", "copy", "bare"}) Bench::Discard(tree_.PathOf(folder));
  }
  RunPlace(const RunPlace&) = delete;
  RunPlace& operator=(const RunPlace&) = delete;

  fs::path WebFolder() const { return tree_.PathOf("site") + "/" + kWebFolderName; }
  fs::path Duplicate() const { return fs::path(GlobalThings::OptimizerOutputPath) / kWebFolderName; }
  fs::path CopyFolder() const { return tree_.PathOf("copy"); }
  fs::path BareFolder() const { return tree_.PathOf("bare"); }

 private:
  TestSupport::TemporaryTree tree_;
};

struct RunTimes {
  double longestGapMs = 0;      // of the 10 ms heartbeat
  Clock::time_point workerEnd;  // the run's worker has ended
  std::string slowestOutput;    // the output file the run spent longest on
};

std::string CurrentOutput() { return GlobalThings::OptFile ? GlobalThings::OptFile->NativePath() : std::string(); }

// Runs the whole web folder as the Start button does and waits, with the
// event loop running, until the run and the timers it armed are done;
// `during` is called on the event loop once the run has begun.
RunTimes WholeRun(MainWindow& main, const std::function<void()>& during = {}) {
  QElapsedTimer sinceShot;
  qint64 longestGap = 0;
  std::map<std::string, qint64> timeOnOutput;
  QTimer heartbeat;
  heartbeat.setTimerType(Qt::PreciseTimer);
  QObject::connect(&heartbeat, &QTimer::timeout, [&] {
    const qint64 gap = sinceShot.restart();
    longestGap = std::max(longestGap, gap);
    timeOnOutput[CurrentOutput()] += gap;
  });
  heartbeat.start(10);
  sinceShot.start();
  main.SelectWebFolder.SetValue(true);
  main.SelectButton.Push();
  if (during) during();
  main.Worker.WaitUntilFree();
  const Clock::time_point workerEnd = Clock::now();
  // Blocks between events (the heartbeat wakes it every 10 ms): a poll
  // that returns at once would fill a profile of the run with the wait.
  while (main.Timer8.Mode() != Platform::TimerMode::Off) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  heartbeat.stop();
  timeOnOutput.erase(std::string());
  const auto slowest = std::max_element(timeOnOutput.begin(), timeOnOutput.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
  return {static_cast<double>(std::max(longestGap, sinceShot.elapsed())), workerEnd,
          slowest == timeOnOutput.end() ? std::string() : slowest->first};
}

// Milliseconds from Stop, pressed in a run as soon as `pressNow` answers
// true (asked every millisecond), until the run's worker has ended; 0 when
// the run ended first.
double StopLatency(MainWindow& main, const std::function<bool()>& pressNow) {
  Clock::time_point pressed{};
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!pressNow()) return;
    watch.stop();
    pressed = Clock::now();
    main.StopProcessButton.Push();
  });
  const RunTimes run = WholeRun(main, [&] { watch.start(1); });
  return pressed == Clock::time_point{} ? 0
                                        : std::chrono::duration<double, std::milli>(run.workerEnd - pressed).count();
}

// The reference image work: each image optimized from the web folder into
// its counterpart in the duplicate, copied there untimed first.
double OptimizeImages(const RunPlace& place) {
  const auto images = TestSupport::CorpusFilesIn(place.WebFolder().string(), kImageExtensions);
  for (const TestSupport::CorpusFile& image : images) {
    const fs::path target = place.Duplicate() / image.relativePath;
    fs::create_directories(target.parent_path());
    fs::copy_file(image.path, target, fs::copy_options::overwrite_existing);
  }
  if (!OptimizeModule::PngFolder()->Exists()) OptimizeModule::PngFolder()->CreateAsFolder();
  SettleDisk();
  const auto start = Clock::now();
  for (const TestSupport::CorpusFile& image : images) {
    GlobalThings::OptFile = Platform::FolderItem::FromPath((place.Duplicate() / image.relativePath).string());
    OptimizeModule::OptimizeJPEG_PNG(Platform::FolderItem::FromPath(image.path));
  }
  GlobalThings::OptFile = nullptr;
  return SecondsSince(start);
}

// The reference text work: the passes over every text file the run takes,
// read beforehand.
double RunPasses(const RunPlace& place) {
  const auto texts = TestSupport::CorpusTextsIn(place.WebFolder().string(), kTextExtensions);
  const auto start = Clock::now();
  for (const TestSupport::CorpusText& text : texts) {
    benchmark::DoNotOptimize(OptimizeModule::OptimizePageText(text.text, text.name));
  }
  return SecondsSince(start);
}

// Whether a timed run finds the duplicate web folder or makes it.
enum class TimedRun { MakesDuplicate, FindsDuplicate };

void WholeRunOver(benchmark::State& state, const std::function<void(const fs::path&)>& makeSite, bool needsCorpus,
                  TimedRun timedRun) {
  if (needsCorpus && TestSupport::CorpusFolder().empty()) {
    state.SkipWithError(TestSupport::CorpusMissing().c_str());
    return;
  }
  const TestSupport::TemporaryTree runtime;
  const TestSupport::ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR", runtime.PathOf(""));
  StartProgramWithWindows();
  const Platform::Application application;
  const Platform::ScopedDialogResponder dialogs;
  const RunPlace place(makeSite);
  MainWindow& main = MainWindow::instance();
  double runSeconds = 0, copySeconds = 0, imageSeconds = 0, passSeconds = 0, bareSeconds = 0, heartbeatGap = 0,
         stopLatency = 0, slowestStopLatency = 0;
  std::int64_t files = 0;
  for (auto _ : state) {
    // The references below leave a duplicate that holds the images alone.
    Bench::Discard(place.Duplicate());
    if (timedRun == TimedRun::FindsDuplicate) WholeRun(main);
    SettleDisk();
    const auto runStart = Clock::now();
    const RunTimes times = WholeRun(main);
    heartbeatGap = std::max(heartbeatGap, times.longestGapMs);
    const double run = std::chrono::duration<double>(times.workerEnd - runStart).count();
    state.SetIterationTime(run);
    runSeconds += run;
    files += GlobalThings::TotalWebFiles;

    // The stopped runs are of the same kind as the timed one.
    if (timedRun == TimedRun::MakesDuplicate) Bench::Discard(place.Duplicate());
    stopLatency = std::max(stopLatency, StopLatency(main, [&] {
                             const Platform::ProgressBar& progress = main.ProgressBar1;
                             return progress.Maximum() > 1 && progress.Value() * 2 >= progress.Maximum();
                           }));
    if (timedRun == TimedRun::MakesDuplicate) Bench::Discard(place.Duplicate());
    slowestStopLatency =
        std::max(slowestStopLatency, StopLatency(main, [&] { return CurrentOutput() == times.slowestOutput; }));

    Bench::Discard(place.CopyFolder());
    SettleDisk();
    const auto copyStart = Clock::now();
    if (!Bench::Run({"cp", "-a", place.WebFolder().string(), place.CopyFolder().string()})) {
      state.SkipWithError("cp -a failed");
      return;
    }
    copySeconds += SecondsSince(copyStart);

    if (timedRun == TimedRun::MakesDuplicate) {
      Bench::Discard(place.BareFolder());
      SettleDisk();
      bareSeconds += Bench::BareFileCalls(place.WebFolder(), place.BareFolder(), kTextExtensions, kImageExtensions);
    }

    Bench::Discard(place.Duplicate());
    imageSeconds += OptimizeImages(place);
    passSeconds += RunPasses(place);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["ratio"] = runSeconds / (copySeconds + imageSeconds);
  state.counters["per_file_ms"] =
      files > 0 ? (runSeconds - passSeconds - imageSeconds) * 1000 / static_cast<double>(files) : 0;
  state.counters["copy_per_file_ms"] = files > 0 ? copySeconds * 1000 / static_cast<double>(files) : 0;
  if (timedRun == TimedRun::MakesDuplicate) {
    state.counters["floor_ratio"] = (bareSeconds + passSeconds + imageSeconds) / (copySeconds + imageSeconds);
    state.counters["bare_s"] = bareSeconds / iterations;
  }
  state.counters["copy_s"] = copySeconds / iterations;
  state.counters["images_s"] = imageSeconds / iterations;
  state.counters["passes_s"] = passSeconds / iterations;
  state.counters["heartbeat_ms"] = heartbeatGap;
  state.counters["stop_ms"] = stopLatency;
  state.counters["stop_slowest_ms"] = slowestStopLatency;
  if (!dialogs.Requests().empty()) state.SkipWithError(("a dialog: " + dialogs.Requests().front().message).c_str());
}

void WholeWebFolderRun(benchmark::State& state) { WholeRunOver(state, CopyCorpus, true, TimedRun::MakesDuplicate); }
void TextFilesRun(benchmark::State& state) { WholeRunOver(state, CopyCorpusTextFiles, true, TimedRun::MakesDuplicate); }
void GeneratedPagesRun(benchmark::State& state) { WholeRunOver(state, GeneratePages, false, TimedRun::MakesDuplicate); }
void WholeWebFolderRunAgain(benchmark::State& state) {
  WholeRunOver(state, CopyCorpus, true, TimedRun::FindsDuplicate);
}
void TextFilesRunAgain(benchmark::State& state) {
  WholeRunOver(state, CopyCorpusTextFiles, true, TimedRun::FindsDuplicate);
}
void GeneratedPagesRunAgain(benchmark::State& state) {
  WholeRunOver(state, GeneratePages, false, TimedRun::FindsDuplicate);
}

}  // namespace

BENCHMARK(WholeWebFolderRun)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(TextFilesRun)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(GeneratedPagesRun)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(WholeWebFolderRunAgain)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(TextFilesRunAgain)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(GeneratedPagesRunAgain)->UseManualTime()->Unit(benchmark::kSecond);
