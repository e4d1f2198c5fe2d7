// The whole run over a copy of the corpus, started as the Start button
// starts it with "Entire Web Folder" chosen, against two references timed
// in the same iteration: a plain copy of the tree with FolderItem::CopyFileTo
// and the image optimizer over the corpus's images alone. Reported:
//   ratio         run ÷ (copy + images), to stay at or below 2.0;
//   copy_s,
//   images_s      the references, in seconds;
//   heartbeat_ms  the longest gap between the shots of a 10 ms timer on the
//                 event loop during the run (the run must leave it running).
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "CorpusFiles.h"
#include "ProgramWindows.h"
#include "TemporaryTree.h"
#include "core/GlobalThings.h"
#include "mainwindow/MainWindow.h"
#include "optimizers/ImageOptimizer.h"
#include "optimizers/PngFolder.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ScopedDialogResponder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kWebFolderName = "web-folder";

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

class RunPlace {
 public:
  RunPlace() {
    tree_.MakeFolder("site");
    fs::copy(TestSupport::CorpusFolder(), WebFolder(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    tree_.MakeFolder("Optimizer Output");
    tree_.MakeFolder("logs");
    GlobalThings::thisWebFolderPath = WebFolder().string() + "/";
    GlobalThings::WebFolderName = kWebFolderName;
    GlobalThings::OptimizerOutputPath = tree_.PathOf("Optimizer Output") + "/";
    GlobalThings::savePath = GlobalThings::OptimizerOutputPath;
    GlobalThings::LogPath = tree_.PathOf("logs") + "/";
  }

  fs::path WebFolder() const { return tree_.PathOf("site") + "/" + kWebFolderName; }
  fs::path Duplicate() const { return fs::path(GlobalThings::OptimizerOutputPath) / kWebFolderName; }
  fs::path CopyFolder() const { return tree_.PathOf("copy"); }

 private:
  TestSupport::TemporaryTree tree_;
};

// Runs the whole web folder as the Start button does and waits, with the
// event loop running, until the run and the timers it armed are done.
// Answers the longest gap of the 10 ms heartbeat, in milliseconds.
double WholeRun(MainWindow& main) {
  QElapsedTimer sinceShot;
  qint64 longestGap = 0;
  QTimer heartbeat;
  heartbeat.setTimerType(Qt::PreciseTimer);
  QObject::connect(&heartbeat, &QTimer::timeout, [&] { longestGap = std::max(longestGap, sinceShot.restart()); });
  heartbeat.start(10);
  sinceShot.start();
  main.SelectWebFolder.SetValue(true);
  main.SelectButton.Push();
  main.Worker.WaitUntilFree();
  while (main.Timer8.Mode() != Platform::TimerMode::Off) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  heartbeat.stop();
  return static_cast<double>(std::max(longestGap, sinceShot.elapsed()));
}

// The reference copy: the web folder's tree copied file by file.
void CopyTree(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / fs::relative(entry.path(), from);
    if (entry.is_symlink()) continue;
    if (entry.is_directory()) {
      fs::create_directory(target);
    } else if (entry.is_regular_file()) {
      Platform::FolderItem::FromPath(entry.path().string())
          ->CopyFileTo(*Platform::FolderItem::FromPath(target.parent_path().string()));
    }
  }
}

// The reference image work: each corpus image optimized from the web folder
// into its counterpart in the duplicate, copied there untimed first.
double OptimizeImages(const RunPlace& place) {
  const auto images = TestSupport::CorpusFilesIn(place.WebFolder().string(), {".jpg", ".png"});
  for (const TestSupport::CorpusFile& image : images) {
    const fs::path target = place.Duplicate() / image.relativePath;
    fs::create_directories(target.parent_path());
    fs::copy_file(image.path, target, fs::copy_options::overwrite_existing);
  }
  if (!OptimizeModule::PngFolder()->Exists()) OptimizeModule::PngFolder()->CreateAsFolder();
  const auto start = Clock::now();
  for (const TestSupport::CorpusFile& image : images) {
    GlobalThings::OptFile = Platform::FolderItem::FromPath((place.Duplicate() / image.relativePath).string());
    OptimizeModule::OptimizeJPEG_PNG(Platform::FolderItem::FromPath(image.path));
  }
  GlobalThings::OptFile = nullptr;
  return SecondsSince(start);
}

void WholeWebFolderRun(benchmark::State& state) {
  if (TestSupport::CorpusFolder().empty()) {
    state.SkipWithError(TestSupport::CorpusMissing().c_str());
    return;
  }
  const TestSupport::TemporaryTree runtime;
  const TestSupport::ScopedEnvironment runtimeFolder("XDG_RUNTIME_DIR", runtime.PathOf(""));
  StartProgramWithWindows();
  const Platform::Application application;
  const Platform::ScopedDialogResponder dialogs;
  const RunPlace place;
  MainWindow& main = MainWindow::instance();
  double runSeconds = 0, copySeconds = 0, imageSeconds = 0, heartbeatGap = 0;
  for (auto _ : state) {
    fs::remove_all(place.Duplicate());
    const auto runStart = Clock::now();
    heartbeatGap = std::max(heartbeatGap, WholeRun(main));
    const double run = SecondsSince(runStart);
    state.SetIterationTime(run);
    runSeconds += run;

    fs::remove_all(place.CopyFolder());
    const auto copyStart = Clock::now();
    CopyTree(place.WebFolder(), place.CopyFolder());
    copySeconds += SecondsSince(copyStart);

    fs::remove_all(place.Duplicate());
    imageSeconds += OptimizeImages(place);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["ratio"] = runSeconds / (copySeconds + imageSeconds);
  state.counters["copy_s"] = copySeconds / iterations;
  state.counters["images_s"] = imageSeconds / iterations;
  state.counters["heartbeat_ms"] = heartbeatGap;
  if (!dialogs.Requests().empty()) state.SkipWithError(("a dialog: " + dialogs.Requests().front().message).c_str());
}

}  // namespace

BENCHMARK(WholeWebFolderRun)->UseManualTime()->Unit(benchmark::kSecond);
