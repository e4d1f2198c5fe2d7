// The web sites the tests and benchmarks run over, found and read in one
// way: the small fixture site inside the repository, for tests that need a
// site's shape, and the whole shared corpus, which a clone of the project
// alone does not have.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

// The fixture site: a few pages, style sheets, scripts and images of the
// corpus (tests/fixtures/web-folder).
std::string FixtureSite();

// The shared corpus: the folder the environment variable QUILLMERE_CORPUS
// names, else ../shared/corpus/web-folder beside the source root. Empty
// when that folder does not exist.
std::string CorpusFolder();
// The one line with which a test that needs the corpus skips without it.
std::string CorpusMissing();

// Skips the current test, with that line, when the corpus is absent.
#define QUILLMERE_SKIP_WITHOUT_CORPUS() \
  if (TestSupport::CorpusFolder().empty()) GTEST_SKIP() << TestSupport::CorpusMissing()

struct CorpusFile {
  std::string path;          // absolute
  std::string relativePath;  // from the corpus folder, with "/"
  std::string name;
};

// The corpus's regular files whose extension, in lower case, is one of `extensions`
// (".html"), in the order of their paths (compared folder by folder).
std::vector<CorpusFile> CorpusFiles(std::initializer_list<std::string_view> extensions);

struct CorpusText : CorpusFile {
  std::string text;
};

// The same files read whole, with CR line ends as the page optimizer hands
// a file's text to its passes.
std::vector<CorpusText> CorpusTexts(std::initializer_list<std::string_view> extensions);

// The same from another site's folder; none when `root` is empty.
std::vector<CorpusFile> CorpusFilesIn(const std::string& root, std::initializer_list<std::string_view> extensions);
std::vector<CorpusText> CorpusTextsIn(const std::string& root, std::initializer_list<std::string_view> extensions);

}  // namespace TestSupport
