// The image stand-ins over the corpus's PNGs and JPEGs, beside the Debian
// tools they are measured against (optipng, zopflipng, jpegoptim,
// libjpeg-turbo's djpeg and cjpeg). Each benchmark handles the whole set
// once per iteration and reports the total size written ("bytes") next to
// the input's ("input").
#include "CorpusFiles.h"
#include "ExternalTool.h"
#include "TemporaryTree.h"

#include "platform/images/JPEGExporterMBS.h"
#include "platform/images/JPEGImporterMBS.h"
#include "platform/images/PNGOptimizerMBS.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

// Runs `writeOne` for every file, then reports sizes. An output that was
// not written counts as a copy of its input, as the program would keep it.
template <typename WriteOne>
void OverFiles(benchmark::State& state, const std::vector<fs::path>& files, const char* extension, WriteOne writeOne) {
  const TestSupport::TemporaryTree scratch;
  std::uintmax_t input = 0, output = 0;
  for (auto _ : state) {
    input = output = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
      const fs::path target = scratch.PathOf(std::to_string(i) + extension);
      fs::remove(target);
      const bool written = writeOne(files[i], target);
      input += fs::file_size(files[i]);
      output += written && fs::exists(target) ? std::min(fs::file_size(target), fs::file_size(files[i]))
                                              : fs::file_size(files[i]);
    }
  }
  state.counters["input"] = static_cast<double>(input);
  state.counters["bytes"] = static_cast<double>(output);
  state.counters["files"] = static_cast<double>(files.size());
}

void PngOptimizer(benchmark::State& state) {
  OverFiles(state, CorpusPngs(), ".png", [&](const fs::path& source, const fs::path& target) {
    Platform::PNGOptimizerMBS optimizer;
    optimizer.InputFile = source.string();
    optimizer.OutputFile = target.string();
    optimizer.OptimizationLevel = static_cast<int>(state.range(0));
    optimizer.YieldTicks = 10;
    return optimizer.Optimize();
  });
}

void SkipWithout(benchmark::State& state, const char* program) {
  if (!Bench::ToolInstalled(program)) state.SkipWithError((std::string(program) + " is not installed").c_str());
}

void Optipng(benchmark::State& state) {
  SkipWithout(state, "optipng");
  const std::string level = "-o" + std::to_string(state.range(0));
  OverFiles(state, CorpusPngs(), ".png", [&](const fs::path& source, const fs::path& target) {
    return Bench::Run({"optipng", "-quiet", level, "-strip", "all", "-out", target.string(), source.string()});
  });
}

void Zopflipng(benchmark::State& state) {
  SkipWithout(state, "zopflipng");
  OverFiles(state, CorpusPngs(), ".png", [&](const fs::path& source, const fs::path& target) {
    return Bench::Run({"zopflipng", "-y", source.string(), target.string()});
  });
}

// The image optimizer's JPEG road: decode step by step, encode again.
void JpegReencode(benchmark::State& state) {
  const int quality = static_cast<int>(state.range(0));
  OverFiles(state, CorpusJpegs(), ".jpg", [&](const fs::path& source, const fs::path& target) {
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
  });
}

void DjpegCjpeg(benchmark::State& state) {
  SkipWithout(state, "cjpeg");
  const std::string quality = std::to_string(state.range(0));
  const bool optimize = state.range(1) != 0;
  OverFiles(state, CorpusJpegs(), ".jpg", [&](const fs::path& source, const fs::path& target) {
    Bench::Command encode = {"cjpeg", "-quality", quality};
    if (optimize) encode.push_back("-optimize");
    return Bench::RunPiped({"djpeg", source.string()}, encode, target.string());
  });
}

void Jpegoptim(benchmark::State& state) {
  SkipWithout(state, "jpegoptim");
  const std::string quality = "-m" + std::to_string(state.range(0));
  OverFiles(state, CorpusJpegs(), ".jpg", [&](const fs::path& source, const fs::path& target) {
    fs::copy_file(source, target, fs::copy_options::overwrite_existing);
    return Bench::Run({"jpegoptim", "-q", "--force", quality, target.string()});
  });
}

}  // namespace

BENCHMARK(PngOptimizer)
    ->ArgName("level")
    ->DenseRange(0, 2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Optipng)->ArgName("o")->Arg(2)->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Zopflipng)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(JpegReencode)->ArgName("quality")->Arg(69)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DjpegCjpeg)
    ->ArgNames({"quality", "optimize"})
    ->Args({69, 0})
    ->Args({69, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Jpegoptim)->ArgName("quality")->Arg(69)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
