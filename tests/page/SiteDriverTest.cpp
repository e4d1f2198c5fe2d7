// The page optimizer driven over a whole site as the run will drive it:
// each text file of the factory extension list, one at a time, until a
// file fails. By default the site is a copy of the shared corpus;
// QUILLMERE_PAGE_SITE names another folder, QUILLMERE_PAGE_KEEP a folder
// that receives the Optimizer Output folder and the rows (rows.txt), and
// QUILLMERE_SHOW_PAGE_LOG shows the main window with its Log afterwards,
// until it is closed.
#include "CorpusFiles.h"
#include "PageSite.h"
#include "TestFiles.h"
#include "core/GlobalThings.h"
#include "settings/SettingsCatalogue.h"

#include <QEventLoop>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using PageTesting::LogRow;
using PageTesting::PageSite;
using TestSupport::ReadFile;
namespace fs = std::filesystem;

bool IsTextFile(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  const auto& extensions = SettingsCatalogue::FactoryExtensions();
  const bool listed = std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
  return listed && extension != ".png" && extension.find(".j") != 0;
}

class SiteDriver : public PageSite {
 protected:
  // Copies the site into the web folder and its folders into the duplicate,
  // as the synchroniser would; answers the text files' paths below it.
  std::vector<std::string> CopySite() {
    const char* chosen = std::getenv("QUILLMERE_PAGE_SITE");
    const fs::path source = chosen != nullptr ? fs::path(chosen) : fs::path(TestSupport::CorpusFolder());
    fs::copy(source, WebPath(""), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(WebPath(""))) {
      const std::string relative = fs::relative(entry.path(), WebPath("")).string();
      if (entry.is_directory() && !entry.is_symlink()) fs::create_directories(DuplicatePath(relative));
      if (entry.is_regular_file() && !entry.is_symlink() && IsTextFile(entry.path())) files.push_back(relative);
    }
    std::sort(files.begin(), files.end());
    return files;
  }

  void Drive(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
      if (Main().SaveOptFileError) return;
      Optimize(file);
    }
  }

  void KeepWhenAsked() {
    const char* keep = std::getenv("QUILLMERE_PAGE_KEEP");
    if (keep == nullptr) return;
    fs::create_directories(keep);
    fs::copy(OutputFolderPath(""), keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ofstream rows(fs::path(keep) / "rows.txt");
    for (const LogRow& row : Rows()) rows << row.file << '\t' << row.saved << '\t' << row.percent << '\n';
  }
};

TEST_F(SiteDriver, EveryPageGetsOneRowAndItsOutputWhileTheWebFolderStaysAsItWas) {
  const std::vector<std::string> files = CopySite();
  ASSERT_FALSE(files.empty());
  std::vector<std::string> before;
  for (const std::string& file : files) before.push_back(ReadFile(WebPath(file)));
  // One folder excluded, so that its pages (and, with nested folders on,
  // those of its sub-folders) take the excluded road.
  const std::string excludedFolder = fs::path(files.front()).parent_path().filename().string();
  GlobalThings::ExcludedFilesFolders = excludedFolder;

  Drive(files);
  KeepWhenAsked();

  EXPECT_FALSE(Main().SaveOptFileError);
  const std::vector<LogRow> rows = Rows();
  ASSERT_EQ(rows.size(), files.size());
  for (std::size_t index = 0; index < files.size(); ++index) {
    SCOPED_TRACE(files[index]);
    EXPECT_EQ(ReadFile(WebPath(files[index])), before[index]);
    EXPECT_EQ(rows[index].file, "site/" + files[index]);
    ASSERT_TRUE(fs::is_regular_file(DuplicatePath(files[index])));
    if (rows[index].saved == "(excluded)") {
      const fs::path folder = fs::path(files[index]).parent_path();
      EXPECT_NE(std::find(folder.begin(), folder.end(), excludedFolder), folder.end());
      EXPECT_EQ(ReadFile(DuplicatePath(files[index])), before[index].empty() ? "\r" : before[index]);
    }
  }
}

TEST_F(SiteDriver, InImagesOnlyModeEveryOutputEqualsItsSource) {
  const std::vector<std::string> files = CopySite();
  Prefs().OptimizeOnlyImages.SetValue(true);
  Drive(files);
  ASSERT_EQ(Rows().size(), files.size());
  for (const std::string& file : files) {
    const std::string source = ReadFile(WebPath(file));
    EXPECT_EQ(ReadFile(DuplicatePath(file)), source.empty() ? "\r" : source) << file;
  }
  for (const LogRow& row : Rows()) EXPECT_EQ(row.saved, "(cancelled)") << row.file;
}

TEST_F(SiteDriver, ShowsTheLogWhenAsked) {
  if (qEnvironmentVariableIsEmpty("QUILLMERE_SHOW_PAGE_LOG")) GTEST_SKIP() << "set QUILLMERE_SHOW_PAGE_LOG to look";
  std::vector<std::string> files = CopySite();
  GlobalThings::ExcludedFilesFolders = "box-model";
  Drive(files);
  QEventLoop loop;
  QObject::connect(&Main(), &QObject::destroyed, &loop, &QEventLoop::quit);
  Main().Show();
  loop.exec();
}

}  // namespace
