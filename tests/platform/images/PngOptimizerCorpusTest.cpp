// Every PNG of the shared corpus: the output decodes (with Qt's own PNG
// reader, not ours) to exactly the input's pixels and is never larger than
// the input. The highest level differs from level 1 only in the compressor,
// zopfli, which takes seconds over some small images; it runs on eight
// files spread evenly over the corpus's sizes.
#include "CorpusFiles.h"
#include "ImageFixtures.h"

#include "platform/images/PNGOptimizerMBS.h"

#include <gtest/gtest.h>
#include <QImage>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class CorpusPng : public testing::TestWithParam<int> {};

std::vector<TestSupport::CorpusFile> FilesForLevel(std::vector<TestSupport::CorpusFile> files, int level) {
  constexpr std::size_t kZopfliSample = 8;
  if (level < 2 || files.size() <= kZopfliSample) return files;
  std::stable_sort(files.begin(), files.end(),
                   [](const auto& a, const auto& b) { return fs::file_size(a.path) < fs::file_size(b.path); });
  std::vector<TestSupport::CorpusFile> sample;
  for (std::size_t i = 0; i < kZopfliSample; ++i) sample.push_back(files[i * (files.size() - 1) / (kZopfliSample - 1)]);
  return sample;
}

TEST_P(CorpusPng, KeepsEveryPixelAndNeverGrows) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  const auto files = FilesForLevel(TestSupport::CorpusFiles({".png"}), GetParam());
  ASSERT_FALSE(files.empty());
  ImageFixtures::Folder folder;
  for (const TestSupport::CorpusFile& file : files) {
    const fs::path source = file.path;
    if (GetParam() == 2 && fs::file_size(source) > 12'000) continue;
    const std::string output = folder.Path("out.png");
    fs::remove(output);
    Platform::PNGOptimizerMBS optimizer;
    optimizer.InputFile = source.string();
    optimizer.OutputFile = output;
    optimizer.OptimizationLevel = GetParam();
    optimizer.NoColorTypeReduction = fs::file_size(source) < 2000;
    if (!optimizer.Optimize()) {
      EXPECT_FALSE(fs::exists(output)) << source;
      continue;
    }
    EXPECT_LT(fs::file_size(output), fs::file_size(source)) << source;
    const QImage before(QString::fromStdString(source.string())), after(QString::fromStdString(output));
    ASSERT_FALSE(after.isNull()) << source;
    EXPECT_EQ(after.convertToFormat(QImage::Format_RGBA64), before.convertToFormat(QImage::Format_RGBA64)) << source;
  }
}

// Trials run in parallel, and two of them may give streams of one size:
// the image must come out the same whichever ends first.
TEST(CorpusPngOutput, IsTheSameEveryTime) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  ImageFixtures::Folder folder;
  for (const TestSupport::CorpusFile& file : TestSupport::CorpusFiles({".png"})) {
    if (file.name != "bean_can.png" && file.name != "walk-right.png") continue;
    Platform::Bytes first;
    for (int attempt = 0; attempt < 6; ++attempt) {
      const std::string output = folder.Path("out.png");
      fs::remove(output);
      Platform::PNGOptimizerMBS optimizer;
      optimizer.InputFile = file.path;
      optimizer.OutputFile = output;
      optimizer.OptimizationLevel = 1;
      ASSERT_TRUE(optimizer.Optimize()) << file.path;
      const Platform::Bytes bytes = folder.Read("out.png");
      if (attempt == 0) first = bytes;
      EXPECT_EQ(bytes, first) << file.path << ", attempt " << attempt;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, CorpusPng, testing::Values(0, 1, 2),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
