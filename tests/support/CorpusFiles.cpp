// Finding and reading the corpus files; see CorpusFiles.h.
#include "CorpusFiles.h"

#include <algorithm>
#include <filesystem>

#include "TestFiles.h"
#include "platform/text/Strings.h"

namespace TestSupport {

namespace fs = std::filesystem;

std::vector<CorpusFile> CorpusFiles(std::initializer_list<std::string_view> extensions) {
  return CorpusFilesIn(QUILLMERE_CORPUS_DIR, extensions);
}

std::vector<CorpusText> CorpusTexts(std::initializer_list<std::string_view> extensions) {
  return CorpusTextsIn(QUILLMERE_CORPUS_DIR, extensions);
}

std::vector<CorpusFile> CorpusFilesIn(const std::string& rootPath, std::initializer_list<std::string_view> extensions) {
  const fs::path root(rootPath);
  std::vector<CorpusFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string extension = Platform::Lowercase(entry.path().extension().string());
    if (!entry.is_regular_file() || std::find(extensions.begin(), extensions.end(), extension) == extensions.end())
      continue;
    files.push_back(
        {entry.path().string(), fs::relative(entry.path(), root).generic_string(), entry.path().filename().string()});
  }
  std::sort(files.begin(), files.end(),
            [](const CorpusFile& a, const CorpusFile& b) { return fs::path(a.path) < fs::path(b.path); });
  return files;
}

std::vector<CorpusText> CorpusTextsIn(const std::string& root, std::initializer_list<std::string_view> extensions) {
  std::vector<CorpusText> texts;
  for (CorpusFile& file : CorpusFilesIn(root, extensions)) {
    std::string text = Platform::ReplaceLineEndings(ReadFile(file.path), "\r");
    texts.push_back({std::move(file), std::move(text)});
  }
  return texts;
}

}  // namespace TestSupport
