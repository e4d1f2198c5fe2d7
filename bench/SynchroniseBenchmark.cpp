// A synchronise with nothing to do, over a copy of the corpus and its
// duplicate and over generated trees of 1,000 to 100,000 files, beside as
// many plain walks by position of the same two trees as it makes (one per
// pass, the depth and item counts, and the resource-fork removal). The
// synchronise must stay within 3 times those walks, and its time per item
// flat across sizes. The counters give the items and the walks.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "CorpusFiles.h"
#include "FolderWalk.h"
#include "ProgramWindows.h"
#include "TemporaryTree.h"
#include "core/GlobalThings.h"
#include "duplicate/DupWebFolderThread.h"
#include "platform/files/FolderItem.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFolders = 20;

// A web folder "site" and its duplicate in "Optimizer Output", made once.
struct SiteWithDuplicate {
  TestSupport::TemporaryTree tree;
  std::int64_t items = 0;
};

void Duplicate(SiteWithDuplicate& site) {
  StartProgramWithWindows();
  site.tree.MakeFolder("Optimizer Output");
  DupWebFolderThread operation;
  GlobalThings::CopyHiddenFiles = true;
  operation.DuplicateWebFolder(site.tree.Item("site"), site.tree.Item("Optimizer Output"));
  for ([[maybe_unused]] const auto& entry : fs::recursive_directory_iterator(site.tree.PathOf("site"))) ++site.items;
}

SiteWithDuplicate& Corpus() {
  static SiteWithDuplicate site;
  static const bool made = [] {
    fs::copy(TestSupport::CorpusFolder(), site.tree.PathOf("site"), fs::copy_options::recursive);
    Duplicate(site);
    return true;
  }();
  (void)made;
  return site;
}

SiteWithDuplicate& Generated(int files) {
  static std::map<int, SiteWithDuplicate> sites;
  if (auto found = sites.find(files); found != sites.end()) return found->second;
  SiteWithDuplicate& site = sites[files];
  site.tree.MakeFolder("site");
  for (int i = 0; i < files; ++i) {
    const std::string folder = site.tree.PathOf("site/Folder " + std::to_string(i % kFolders));
    if (i < kFolders) mkdir(folder.c_str(), 0755);
    const std::string file = folder + "/Page " + std::to_string(i * 7919 % files) + ".html";
    close(open(file.c_str(), O_WRONLY | O_CREAT, 0644));
  }
  Duplicate(site);
  return site;
}

void UseSite(const SiteWithDuplicate& site) {
  GlobalThings::thisWebFolderPath = site.tree.PathOf("site") + "/";
  GlobalThings::OptimizerOutputPath = site.tree.PathOf("Optimizer Output") + "/";
  GlobalThings::WebFolderName = "site";
}

void Synchronise(benchmark::State& state, SiteWithDuplicate& site) {
  UseSite(site);
  for (auto _ : state) {
    DupWebFolderThread operation;
    operation.f2 = site.tree.Item("site");
    operation.dest1 = site.tree.Item("Optimizer Output");
    operation.dest2 = site.tree.Item("Optimizer Output/site");
    operation.SynchronizeDupWebFolder();
    operation.DeleteResForks(operation.dest2);
  }
  state.counters["items"] = static_cast<double>(site.items);
  state.SetItemsProcessed(state.iterations() * site.items);
  state.SetComplexityN(site.items);
}

// The folder levels below a folder.
int Depth(const Platform::FolderItem& folder) {
  int depth = 0;
  for (std::int32_t i = 1; i <= folder.Count(); ++i) {
    const auto item = folder.TrueItem(i);
    if (item->Directory()) depth = std::max(depth, 1 + Depth(*item));
  }
  return depth;
}

// The walks a synchronise with nothing to do makes: of the web folder its
// depth, its items, pass 1 and its files twice (5); of the duplicate its
// depth, its items twice, pass 2, one folder pass per level (at least
// one), its files and the fork removal.
void PlainWalks(benchmark::State& state, SiteWithDuplicate& site) {
  const Platform::FolderItem web(site.tree.PathOf("site"));
  const Platform::FolderItem duplicate(site.tree.PathOf("Optimizer Output/site"));
  const int duplicateWalks = 6 + std::max(1, Depth(duplicate));
  for (auto _ : state) {
    for (int walk = 0; walk < 5; ++walk) benchmark::DoNotOptimize(WalkByPosition(web));
    for (int walk = 0; walk < duplicateWalks; ++walk) benchmark::DoNotOptimize(WalkByPosition(duplicate));
  }
  state.counters["walks"] = 5 + duplicateWalks;
  state.SetItemsProcessed(state.iterations() * site.items);
}

void BM_SynchroniseCorpus(benchmark::State& state) { Synchronise(state, Corpus()); }
void BM_PlainWalksCorpus(benchmark::State& state) { PlainWalks(state, Corpus()); }
void BM_SynchroniseGenerated(benchmark::State& state) {
  Synchronise(state, Generated(static_cast<int>(state.range(0))));
}
void BM_PlainWalksGenerated(benchmark::State& state) { PlainWalks(state, Generated(static_cast<int>(state.range(0)))); }

}  // namespace

BENCHMARK(BM_SynchroniseCorpus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWalksCorpus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SynchroniseGenerated)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_PlainWalksGenerated)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
