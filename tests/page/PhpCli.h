// Running a PHP file with php-cli, as the server runs it, to compare what
// it writes before and after optimizing.
#pragma once

#include <QString>

#include <string>

namespace PageTesting {

// php-cli's path; empty when it is missing (scripts/install-deps installs it).
QString PhpCli();

// What php-cli, without a php.ini, writes for the file at `path`; a run that
// fails or does not end is a test failure.
std::string RunPhp(const QString& php, const std::string& path);

}  // namespace PageTesting
