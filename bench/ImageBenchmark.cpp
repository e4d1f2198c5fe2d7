// The image stand-ins over the corpus's PNGs and JPEGs, beside the Debian
// tools they are measured against (optipng, zopflipng, jpegoptim,
// libjpeg-turbo's djpeg and cjpeg). Each benchmark handles the whole set
// once per iteration and reports the total size written ("bytes") next to
// the input's ("input"). The PNG rows run the optimizer and its reference
// tool on the same files in the same run and report their ratios: the
// middle level against `optipng -o2 -strip all` (bytes and time, on the
// corpus and on each class of generated palette image), the top level
// against `zopflipng` at its defaults and keeping the colour chunks the
// optimizer keeps (on the corpus). The large-image rows measure the peak
// memory and the time of one large image's whole work (a 1-bit PNG's, an
// RGB JPEG's), each in a child process of its own, against the memory one
// image may take.
#include "BlankPng.h"
#include "CorpusFiles.h"
#include "ExternalTool.h"
#include "MeasuredInChild.h"
#include "PaletteImages.h"
#include "TemporaryTree.h"
#include "TestFiles.h"

#include "platform/images/JPEGExporterMBS.h"
#include "platform/images/JPEGImporterMBS.h"
#include "platform/images/JpegWorkMemory.h"
#include "platform/images/JpegWriter.h"
#include "platform/images/PNGOptimizerMBS.h"
#include "platform/images/PNGu.h"
#include "platform/images/PngWorkMemory.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> CorpusPaths(std::initializer_list<std::string_view> extensions) {
  std::vector<fs::path> paths;
  for (const TestSupport::CorpusFile& file : TestSupport::CorpusFiles(extensions)) paths.emplace_back(file.path);
  return paths;
}

const std::vector<fs::path>& CorpusPngs() {
  static const auto files = CorpusPaths({".png"});
  return files;
}

const std::vector<fs::path>& CorpusJpegs() {
  static const auto files = CorpusPaths({".jpg", ".jpeg"});
  return files;
}

struct Totals {
  std::uintmax_t input = 0;
  std::uintmax_t output = 0;
  double wallSeconds = 0;
  // This process's threads and the tools it waited for.
  double cpuSeconds = 0;
};

double CpuSeconds() {
  double seconds = 0;
  for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
    rusage usage{};
    getrusage(who, &usage);
    for (const timeval& time : {usage.ru_utime, usage.ru_stime}) seconds += time.tv_sec + time.tv_usec / 1e6;
  }
  return seconds;
}

// Runs `writeOne` for every file. An output that was not written counts as
// a copy of its input, as the program would keep it.
template <typename WriteOne>
Totals WriteAll(const std::vector<fs::path>& files, const char* extension, WriteOne writeOne) {
  const TestSupport::TemporaryTree scratch;
  Totals totals;
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = CpuSeconds();
  for (std::size_t i = 0; i < files.size(); ++i) {
    const fs::path target = scratch.PathOf(std::to_string(i) + extension);
    const bool written = writeOne(files[i], target);
    totals.input += fs::file_size(files[i]);
    totals.output += written && fs::exists(target) ? std::min(fs::file_size(target), fs::file_size(files[i]))
                                                   : fs::file_size(files[i]);
  }
  totals.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  totals.cpuSeconds = CpuSeconds() - cpuStart;
  return totals;
}

template <typename WriteOne>
void OverFiles(benchmark::State& state, const std::vector<fs::path>& files, const char* extension, WriteOne writeOne) {
  Totals totals;
  for (auto _ : state) totals = WriteAll(files, extension, writeOne);
  state.counters["input"] = static_cast<double>(totals.input);
  state.counters["bytes"] = static_cast<double>(totals.output);
  state.counters["files"] = static_cast<double>(files.size());
}

bool OptimizePngAtLevel(int level, const fs::path& source, const fs::path& target) {
  Platform::PNGOptimizerMBS optimizer;
  optimizer.InputFile = source.string();
  optimizer.OutputFile = target.string();
  optimizer.OptimizationLevel = level;
  optimizer.YieldTicks = 10;
  return optimizer.Optimize();
}

void PngOptimizer(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  OverFiles(state, CorpusPngs(), ".png",
            [&](const fs::path& source, const fs::path& target) { return OptimizePngAtLevel(level, source, target); });
}

// True when the tool is there; otherwise marks the benchmark skipped.
bool RequireTool(benchmark::State& state, const char* program) {
  if (Bench::ToolInstalled(program)) return true;
  state.SkipWithError((std::string(program) + " is not installed").c_str());
  return false;
}

bool Optipng(const fs::path& source, const fs::path& target) {
  return Bench::Run({"optipng", "-quiet", "-o2", "-strip", "all", "-out", target.string(), source.string()});
}

bool Zopflipng(const fs::path& source, const fs::path& target) {
  return Bench::Run({"zopflipng", "-y", source.string(), target.string()});
}

// zopflipng drops every ancillary chunk by default, colour profiles too;
// the optimizer keeps the ones that change how the image looks. This run
// keeps the same ones, to compare the image data alone.
bool ZopflipngKeepingColour(const fs::path& source, const fs::path& target) {
  return Bench::Run({"zopflipng", "-y", "--keepchunks=gAMA,cHRM,sRGB,iCCP", source.string(), target.string()});
}

// One optimizer level against one reference tool over one set of PNGs;
// the ratios are the optimizer's figure over the tool's.
void PngAgainstTool(benchmark::State& state, const std::vector<fs::path>& files, int level, const char* tool,
                    bool (*runTool)(const fs::path&, const fs::path&)) {
  if (!RequireTool(state, tool)) return;
  Totals ours, theirs;
  for (auto _ : state) {
    ours = WriteAll(files, ".png", [&](const fs::path& source, const fs::path& target) {
      return OptimizePngAtLevel(level, source, target);
    });
    theirs = WriteAll(files, ".png", runTool);
  }
  state.counters["input"] = static_cast<double>(ours.input);
  state.counters["bytes"] = static_cast<double>(ours.output);
  state.counters["tool_bytes"] = static_cast<double>(theirs.output);
  state.counters["size_ratio"] = static_cast<double>(ours.output) / static_cast<double>(theirs.output);
  state.counters["time_ratio"] = ours.wallSeconds / theirs.wallSeconds;
  state.counters["cpu_ratio"] = ours.cpuSeconds / theirs.cpuSeconds;
  state.counters["seconds"] = ours.wallSeconds;
  state.counters["tool_seconds"] = theirs.wallSeconds;
}

const fs::path& GeneratedFolder() {
  static const TestSupport::TemporaryTree folder;
  static const fs::path path = folder.PathOf("");
  return path;
}

const bool kPngComparisonsRegistered = [] {
  auto add = [](const std::string& name, const std::vector<fs::path>& files, int level, const char* tool,
                bool (*runTool)(const fs::path&, const fs::path&)) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [=](benchmark::State& state) { PngAgainstTool(state, files, level, tool, runTool); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  };
  add("Level1VsOptipng/corpus", CorpusPngs(), 1, "optipng", Optipng);
  for (const Bench::PaletteImageClass& images : Bench::PaletteImageClasses(GeneratedFolder()))
    add("Level1VsOptipng/" + images.name, images.files, 1, "optipng", Optipng);
  add("Level2VsZopflipng/corpus", CorpusPngs(), 2, "zopflipng", Zopflipng);
  add("Level2VsZopflipngKeepingColour/corpus", CorpusPngs(), 2, "zopflipng", ZopflipngKeepingColour);
  return true;
}();

fs::path BlankGrayPngFile(std::uint32_t side) {
  const fs::path path = GeneratedFolder() / ("blank-" + std::to_string(side) + ".png");
  if (!fs::exists(path)) TestSupport::WriteBytes(path.string(), TestSupport::BlankGrayPng(side, side));
  return path;
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

struct WorkFigures {
  double seconds = 0;
  double peakBytes = 0;
  double budgetBytes = 0;
  double optimized = 0;
};

// The image optimizer's JPEG road: decode step by step, encode again.
bool ReencodeJpeg(const fs::path& source, const fs::path& target, int quality) {
  Platform::JPEGImporterMBS importer;
  importer.File = source.string();
  importer.AllowDamaged = true;
  if (importer.InitJPEG()) {
    while (importer.LoopJPEG() == 0) {
    }
  }
  importer.FinishJPEG();
  Platform::JPEGExporterMBS exporter;
  exporter.File = target.string();
  exporter.Quality = quality;
  if (importer.CMYK())
    return exporter.ExportCMYK(importer.PictureData(), importer.Width(), importer.Height(), importer.Width() * 4);
  exporter.Picture = importer.Picture();
  return exporter.Export();
}

// One image's work as the image dispatch does it: judged from its header,
// then worked on; or, when `judged` is false, worked on whatever its size.
template <typename Estimate, typename Work>
WorkFigures JudgedWork(const fs::path& source, bool judged, Estimate estimate, Work work) {
  WorkFigures figures;
  const long before = PeakKilobytes();
  const auto start = std::chrono::steady_clock::now();
  const auto file = Platform::ReadBoundedFile(source.string(), 1ull << 30);
  const auto judgement = file ? estimate(*file) : std::nullopt;
  if (judgement) figures.budgetBytes = static_cast<double>(judgement->budget);
  if (!judged || !judgement || judgement->FitsBudget()) figures.optimized = work() ? 1 : 0;
  figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  figures.peakBytes = static_cast<double>(PeakKilobytes() - before) * 1024;
  return figures;
}

// The PNG work: the picture read for the mask test, then the optimizer.
WorkFigures PngWork(const fs::path& source, const fs::path& target, bool judged) {
  return JudgedWork(source, judged, Platform::EstimatePngWork, [&] {
    Platform::PNGu::OpenAsPictureWithMask(source.string());
    return OptimizePngAtLevel(1, source, target);
  });
}

WorkFigures JpegWork(const fs::path& source, const fs::path& target, bool judged) {
  return JudgedWork(source, judged, Platform::EstimateJpegWork, [&] { return ReencodeJpeg(source, target, 69); });
}

using ImageWorkRun = WorkFigures (*)(const fs::path& source, const fs::path& target, bool judged);

// Runs the work in a child process, so that its peak memory is its own.
void LargeImageWork(benchmark::State& state, const fs::path& source, const fs::path& target, ImageWorkRun run) {
  const bool judged = state.range(1) != 0;
  WorkFigures figures;
  for (auto _ : state) {
    const auto measured = Bench::MeasuredInChild([&] { return run(source, target, judged); });
    if (!measured) return state.SkipWithError("the child process failed");
    figures = *measured;
  }
  state.counters["input"] = static_cast<double>(fs::file_size(source));
  state.counters["seconds"] = figures.seconds;
  state.counters["peak_bytes"] = figures.peakBytes;
  state.counters["budget_bytes"] = figures.budgetBytes;
  state.counters["optimized"] = figures.optimized;
}

void LargeImage(benchmark::State& state) {
  const auto side = static_cast<std::uint32_t>(state.range(0));
  LargeImageWork(state, BlankGrayPngFile(side), GeneratedFolder() / "large-output.png", PngWork);
}

// A photo-sized JPEG of one colour, RGB, baseline. It is written by a child
// process: a child starts from its parent's peak memory, so the pixels
// must never have been held here.
fs::path BlankJpegFile(int side) {
  const fs::path path = GeneratedFolder() / ("blank-" + std::to_string(side) + ".jpg");
  if (fs::exists(path)) return path;
  const pid_t child = fork();
  if (child == 0) {
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side * 3, 200);
    Platform::JpegRows rows;
    rows.data = pixels.data();
    rows.rowBytes = static_cast<std::size_t>(side) * 3;
    rows.width = side;
    rows.height = side;
    _exit(Platform::WriteJpeg(path.string(), rows, 90) ? 0 : 1);
  }
  if (child > 0) waitpid(child, nullptr, 0);
  return path;
}

void LargeJpeg(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  LargeImageWork(state, BlankJpegFile(side), GeneratedFolder() / "large-output.jpg", JpegWork);
}

void JpegReencode(benchmark::State& state) {
  const int quality = static_cast<int>(state.range(0));
  OverFiles(state, CorpusJpegs(), ".jpg",
            [&](const fs::path& source, const fs::path& target) { return ReencodeJpeg(source, target, quality); });
}

void DjpegCjpeg(benchmark::State& state) {
  if (!RequireTool(state, "cjpeg")) return;
  const std::string quality = std::to_string(state.range(0));
  const bool optimize = state.range(1) != 0;
  OverFiles(state, CorpusJpegs(), ".jpg", [&](const fs::path& source, const fs::path& target) {
    Bench::Command encode = {"cjpeg", "-quality", quality};
    if (optimize) encode.push_back("-optimize");
    return Bench::RunPiped({"djpeg", source.string()}, encode, target.string());
  });
}

void Jpegoptim(benchmark::State& state) {
  if (!RequireTool(state, "jpegoptim")) return;
  const std::string quality = "-m" + std::to_string(state.range(0));
  OverFiles(state, CorpusJpegs(), ".jpg", [&](const fs::path& source, const fs::path& target) {
    fs::copy_file(source, target, fs::copy_options::overwrite_existing);
    return Bench::Run({"jpegoptim", "-q", "--force", quality, target.string()});
  });
}

}  // namespace

BENCHMARK(PngOptimizer)->ArgName("level")->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(JpegReencode)->ArgName("quality")->Arg(69)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DjpegCjpeg)
    ->ArgNames({"quality", "optimize"})
    ->Args({69, 0})
    ->Args({69, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Jpegoptim)->ArgName("quality")->Arg(69)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
// 10,000 x 10,000 passes the budget and is copied; 4,000 x 4,000 is
// optimized within it. judged=0 shows what the work would take.
BENCHMARK(LargeImage)
    ->ArgNames({"side", "judged"})
    ->Args({10000, 1})
    ->Args({10000, 0})
    ->Args({4000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// 8,000 x 8,000 RGB passes the budget and is copied; 3,000 x 3,000 is
// re-encoded within it. judged=0 shows what the work would take.
BENCHMARK(LargeJpeg)
    ->ArgNames({"side", "judged"})
    ->Args({8000, 1})
    ->Args({8000, 0})
    ->Args({3000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
