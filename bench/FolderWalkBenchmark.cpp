// Walking a folder tree by position, as the system's walks do (the count
// read again before every item), must cost O(N log N) for N items: one
// sorted listing per folder, never one per item.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "FolderWalk.h"
#include "platform/files/FolderItem.h"

namespace {

constexpr int kFolders = 10;

// The generated trees by size, removed when the program ends.
struct GeneratedTrees : std::map<int, std::string> {
  ~GeneratedTrees() {
    for (const auto& [files, root] : *this) std::filesystem::remove_all(root);
  }
};

// A tree of kFolders folders sharing `files` empty files, made once per size.
std::string GeneratedTree(int files) {
  static GeneratedTrees trees;
  if (auto found = trees.find(files); found != trees.end()) return found->second;
  std::string root = (std::filesystem::temp_directory_path() / "qm-walk-bench-XXXXXX").string();
  if (mkdtemp(root.data()) == nullptr) return {};
  for (int i = 0; i < files; ++i) {
    const std::string folder = root + "/Folder " + std::to_string(i % kFolders);
    if (i < kFolders) mkdir(folder.c_str(), 0755);
    const std::string file = folder + "/Page " + std::to_string(i * 7919 % files) + ".html";
    close(open(file.c_str(), O_WRONLY | O_CREAT, 0644));
  }
  return trees[files] = root;
}

// Changes every folder, so that the walk has to list each one afresh, and
// waits out the file system's clock tick so the change is told apart.
void ChangeEveryFolder(const std::string& root) {
  for (int i = 0; i < kFolders; ++i) {
    const std::string marker = root + "/Folder " + std::to_string(i) + "/marker";
    close(open(marker.c_str(), O_WRONLY | O_CREAT, 0644));
    unlink(marker.c_str());
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(25));
}

void BM_WalkTreeByIndex(benchmark::State& state) {
  const std::string root = GeneratedTree(static_cast<int>(state.range(0)));
  const Platform::FolderItem tree(root);
  for (auto _ : state) {
    state.PauseTiming();
    ChangeEveryFolder(root);
    state.ResumeTiming();
    benchmark::DoNotOptimize(WalkByPosition(tree));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WalkTreeByIndex)
    ->Arg(5'000)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Arg(40'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

}  // namespace
