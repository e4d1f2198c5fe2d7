// The files of the shared web folder (QUILLMERE_CORPUS_DIR) that the
// corpus tests and benchmarks run over, found and read in one way.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

struct CorpusFile {
  std::string path;          // absolute
  std::string relativePath;  // from the corpus folder, with "/"
  std::string name;
};

// The regular files whose extension, in lower case, is one of `extensions`
// (".html"), in the order of their paths (compared folder by folder).
std::vector<CorpusFile> CorpusFiles(std::initializer_list<std::string_view> extensions);

struct CorpusText : CorpusFile {
  std::string text;
};

// The same files read whole, with CR line ends as the page optimizer hands
// a file's text to its passes.
std::vector<CorpusText> CorpusTexts(std::initializer_list<std::string_view> extensions);

// The same from another site's folder.
std::vector<CorpusFile> CorpusFilesIn(const std::string& root, std::initializer_list<std::string_view> extensions);
std::vector<CorpusText> CorpusTextsIn(const std::string& root, std::initializer_list<std::string_view> extensions);

}  // namespace TestSupport
