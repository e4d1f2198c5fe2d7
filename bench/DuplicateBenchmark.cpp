// The first duplicate of the web folder over a copy of the corpus, beside
// the same files copied one by one with FolderItem::CopyFileTo into the same
// folders: the walk (listing, name trimming, progress display) must cost
// little beside the copies themselves, within 1.2 times their time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CorpusFiles.h"
#include "DiscardedTrees.h"
#include "ProgramWindows.h"
#include "TemporaryTree.h"
#include "core/GlobalThings.h"
#include "duplicate/DupWebFolderThread.h"

namespace {

namespace fs = std::filesystem;

const TestSupport::TemporaryTree& CorpusCopy() {
  static const TestSupport::TemporaryTree copy;
  static const bool copied = [] {
    fs::copy(TestSupport::CorpusFolder(), copy.PathOf("site"), fs::copy_options::recursive);
    copy.MakeFolder("Optimizer Output");
    return true;
  }();
  (void)copied;
  return copy;
}

void EmptyOutputFolder(const TestSupport::TemporaryTree& site) { Bench::Discard(site.PathOf("Optimizer Output/site")); }

void DuplicateWebFolder(benchmark::State& state) {
  StartProgramWithWindows();
  const TestSupport::TemporaryTree& site = CorpusCopy();
  GlobalThings::CopyHiddenFiles = true;
  const Platform::FolderItemPtr source = site.Item("site");
  const Platform::FolderItemPtr output = site.Item("Optimizer Output");
  for (auto _ : state) {
    state.PauseTiming();
    EmptyOutputFolder(site);
    DupWebFolderThread operation;
    state.ResumeTiming();
    operation.DuplicateWebFolder(source, output);
  }
}

// The same folders made and the same files copied, from a list taken
// beforehand.
void CopyFilesOneByOne(benchmark::State& state) {
  StartProgramWithWindows();
  const TestSupport::TemporaryTree& site = CorpusCopy();
  const fs::path root = site.PathOf("site");
  std::vector<std::string> folders{""}, files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string relative = fs::relative(entry.path(), root).string();
    (entry.is_directory() ? folders : files).push_back(relative);
  }
  const std::string copy = site.PathOf("Optimizer Output/site");
  for (auto _ : state) {
    state.PauseTiming();
    EmptyOutputFolder(site);
    state.ResumeTiming();
    for (const std::string& folder : folders)
      Platform::FolderItem(folder.empty() ? copy : copy + "/" + folder).CreateAsFolder();
    for (const std::string& file : files) {
      Platform::FolderItem original((root / file).string());
      original.CopyFileTo(Platform::FolderItem((fs::path(copy) / file).parent_path().string()));
    }
  }
}

}  // namespace

BENCHMARK(DuplicateWebFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyFilesOneByOne)->Unit(benchmark::kMillisecond);
