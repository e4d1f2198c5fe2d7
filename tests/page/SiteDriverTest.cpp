// The page optimizer driven over a whole site (SiteDriver.h): each text
// file of the factory extension list. QUILLMERE_SHOW_PAGE_LOG shows the
// main window with its Log afterwards, until it is closed.
#include "SiteDriver.h"
#include "TestFiles.h"
#include "core/GlobalThings.h"
#include "optimizers/RunTotals.h"
#include "platform/text/Fields.h"

#include <QEventLoop>

#include <algorithm>
#include <filesystem>

namespace {

using PageTesting::LogRow;
using PageTesting::SiteDriver;
using TestSupport::ReadFile;
namespace fs = std::filesystem;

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

TEST_F(SiteDriver, ASecondRunByFileSizeAddsNoRow) {
  const std::vector<std::string> files = CopySite();
  tree.MakeFolder("config/Quillmere Backup");
  TestSupport::ScopedEnvironment config("XDG_CONFIG_HOME", tree.PathOf("config"));
  Main().SmartHandlingOn.SetValue(true);
  Prefs().FileSize.SetValue(true);
  // As the run counts them: every folder level of the site.
  OptimizeModule::totalLevels = 1;
  for (const std::string& file : files)
    OptimizeModule::totalLevels = std::max<std::int32_t>(OptimizeModule::totalLevels,
                                                         static_cast<std::int32_t>(Platform::CountFields(file, "/")));
  Drive(files);
  EXPECT_EQ(Rows().size(), files.size());
  Drive(files);
  OptimizeModule::totalLevels = 0;
  EXPECT_FALSE(Main().SaveOptFileError);
  EXPECT_EQ(Rows().size(), files.size());
  for (const std::string& file : files)
    EXPECT_EQ(ReadFile(tree.PathOf("config/Quillmere Backup/site/" + file)), ReadFile(WebPath(file))) << file;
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
