// Running the checkers of tests/ that read pages, scripts and style sheets
// with Node.js (SamePageCheck.js and the others) over files, with the npm
// packages that scripts/install-deps puts in build/node-tools.
#pragma once

#include <QByteArray>
#include <QJsonValue>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace PageTesting {

// Whether node and the packages parse5, acorn and css-tree are there.
bool HasNodeTools();

// The value on each line that the checker `tool` (a path below tests/)
// printed for `files`.
std::vector<QJsonValue> NodeAnswers(const std::string& tool, const std::vector<std::filesystem::path>& files);

// A page as written and as optimized, and whether a checker that compares
// the two is to find them alike.
struct PagePair {
  const char* name;
  std::string original, optimized;
  bool same;
};

// Writes each pair as two files whose names end in `extension` and expects
// the checker `tool` to find no difference in a pair exactly where it is
// to find them alike.
void ExpectPairAnswers(const std::string& tool, std::span<const PagePair> pairs, const std::string& extension);

// The value on each line of a checker's output.
std::vector<QJsonValue> AnswerLines(const QByteArray& output);

// A value as the failure messages show it: a string as it stands, an array
// or object as compact JSON.
std::string Text(const QJsonValue& value);

}  // namespace PageTesting
