// Finding and reading the corpus files; see CorpusFiles.h.
#include "CorpusFiles.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "TestFiles.h"
#include "platform/text/Strings.h"

namespace TestSupport {

namespace fs = std::filesystem;

namespace {

// QUILLMERE_CORPUS, when set and not empty, overrides the build-time QUILLMERE_CORPUS_DIR, which
// is normalised before use.
std::string CorpusSetting() {
  const char* chosen = std::getenv("QUILLMERE_CORPUS");
  return chosen != nullptr && *chosen != '\0' ? chosen : fs::path(QUILLMERE_CORPUS_DIR).lexically_normal().string();
}

}  // namespace

std::string FixtureSite() { return QUILLMERE_SOURCE_DIR "/tests/fixtures/web-folder"; }

// Returns an empty string when no folder is there. It also returns empty when the check itself
// fails, since the error_code form reports failure without throwing.
std::string CorpusFolder() {
  const std::string folder = CorpusSetting();
  std::error_code error;
  return fs::is_directory(folder, error) ? folder : std::string();
}

// The message for skipping a test without a corpus, naming where the folder was looked for.
std::string CorpusMissing() {
  return "corpus not found at " + CorpusSetting() + " (set QUILLMERE_CORPUS to the shared web folder to run this test)";
}

std::vector<CorpusFile> CorpusFiles(std::initializer_list<std::string_view> extensions) {
  return CorpusFilesIn(CorpusFolder(), extensions);
}

std::vector<CorpusText> CorpusTexts(std::initializer_list<std::string_view> extensions) {
  return CorpusTextsIn(CorpusFolder(), extensions);
}

// Walks the folder and its subfolders and keeps regular files whose lowercased extension, dot
// included, equals one of the given extensions. An empty folder name gives no files. Each entry
// holds the full path, the path relative to the folder with forward slashes, and the file name.
// Sorting by full path makes the order independent of directory iteration.
std::vector<CorpusFile> CorpusFilesIn(const std::string& folder, std::initializer_list<std::string_view> extensions) {
  std::vector<CorpusFile> files;
  if (folder.empty()) return files;
  const fs::path root(folder);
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
    // Every line ending in the file becomes a carriage return, the program's own line break.
    std::string text = Platform::ReplaceLineEndings(ReadFile(file.path), "\r");
    texts.push_back({std::move(file), std::move(text)});
  }
  return texts;
}

}  // namespace TestSupport
