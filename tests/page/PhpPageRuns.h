// Running PHP pages and their optimized copies with php-cli
// (PhpPagesCheck.php): each page must parse, run without a notice and
// write the same twice; each copy must parse where its page does, hold the
// page's PHP tokens and run without an error. What each writes goes to a
// file, for the comparisons of pages.
#pragma once

#include <QJsonValue>

#include <filesystem>
#include <vector>

namespace PageTesting {

// Whether php-cli is there.
bool HasPhp();

// For each four paths (a page, its copy, and the files that receive what
// each writes), PhpPagesCheck.php's answer: {"file", "problems",
// "differences"}. The pages run in as few PHP processes as their fatal
// errors allow.
std::vector<QJsonValue> PhpPageAnswers(const std::vector<std::filesystem::path>& paths);

}  // namespace PageTesting
