#include "SiteDriver.h"

#include "CorpusFiles.h"
#include "settings/FileNameTests.h"
#include "settings/SettingsCatalogue.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

namespace PageTesting {

namespace fs = std::filesystem;

bool IsTextFile(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  const auto& extensions = SettingsCatalogue::FactoryExtensions();
  const bool listed = std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
  return listed && extension != ".png" && extension.find(".j") != 0;
}

bool IsTextFileOfTheRun(const fs::path& path) {
  return GlobalThings::ThisFileOK(Platform::FolderItem::FromPath(path.string())) &&
         !IsImageName(path.filename().string());
}

namespace {

std::string SiteFolder() {
  const char* chosen = std::getenv("QUILLMERE_PAGE_SITE");
  return chosen != nullptr ? chosen : TestSupport::CorpusFolder();
}

}  // namespace

void SiteDriver::SetUp() {
  if (SiteFolder().empty()) GTEST_SKIP() << TestSupport::CorpusMissing();
  PageSite::SetUp();
}

std::vector<std::string> SiteDriver::CopySite(const std::function<bool(const fs::path&)>& drives) {
  fs::copy(SiteFolder(), WebPath(""), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(WebPath(""))) {
    const std::string relative = fs::relative(entry.path(), WebPath("")).string();
    if (entry.is_directory() && !entry.is_symlink()) fs::create_directories(DuplicatePath(relative));
    if (entry.is_regular_file() && !entry.is_symlink() && drives(entry.path())) files.push_back(relative);
  }
  std::sort(files.begin(), files.end());
  return files;
}

void SiteDriver::Drive(const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    if (Main().SaveOptFileError) return;
    Optimize(file);
  }
}

void SiteDriver::KeepWhenAsked() {
  const char* keep = std::getenv("QUILLMERE_PAGE_KEEP");
  if (keep == nullptr) return;
  fs::create_directories(keep);
  fs::copy(OutputFolderPath(""), keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::ofstream rows(fs::path(keep) / "rows.txt");
  for (const LogRow& row : Rows()) rows << row.file << '\t' << row.saved << '\t' << row.percent << '\n';
}

}  // namespace PageTesting
