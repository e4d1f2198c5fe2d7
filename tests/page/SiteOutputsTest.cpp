// Every text file of a site that the run hands to the page road, driven
// through it at the factory settings and with every optional pass but URL
// qualification on, its outputs kept for comparisons outside the suite:
// scripts/real-sites drives public sites this way and holds each output to
// its source with reference comparisons. QUILLMERE_SITE_OUTPUTS names the
// folder that receives them, one folder per setting, each with the driven
// files listed in driven.txt (path, TAB, the Log row's saved column, or
// "(error)" for a file that ended in an unexpected error); the site is
// QUILLMERE_PAGE_SITE's. Skipped without it: the suite drives the corpus
// elsewhere.
#include "SiteDriver.h"
#include "core/GlobalThings.h"
#include "platform/runtime/ScopedDialogResponder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class SiteOutputs : public PageTesting::SiteDriver {
 protected:
  void SetUp() override {
    if (std::getenv("QUILLMERE_SITE_OUTPUTS") == nullptr)
      GTEST_SKIP() << "set QUILLMERE_SITE_OUTPUTS to drive a site and keep its outputs (scripts/real-sites)";
    SiteDriver::SetUp();
  }

  // Unlike Drive, goes on past a file that ends in an unexpected error, so
  // that one fault does not hide the others.
  void DriveAndKeep(const std::string& setting) {
    const std::vector<std::string> files = CopySite(PageTesting::IsTextFileOfTheRun);
    ASSERT_FALSE(files.empty());
    const fs::path folder = fs::path(std::getenv("QUILLMERE_SITE_OUTPUTS")) / setting;
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream driven(folder / "driven.txt");
    Platform::ScopedDialogResponder responder;
    responder.Answer("An unexpected error occurred while optimizing.", "OK");
    for (const std::string& file : files) {
      GlobalThings::IsProcessing = true;
      Optimize(file);
      const Platform::ListBox& log = Main().LogList;
      driven << file << '\t' << (Main().SaveOptFileError ? "(error)" : log.Cell(log.ListCount() - 1, 1)) << '\n';
      EXPECT_FALSE(Main().SaveOptFileError) << file << " ended in an error";
      Main().SaveOptFileError = false;
    }
    fs::copy(DuplicatePath(""), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
};

TEST_F(SiteOutputs, AtTheFactorySettings) { DriveAndKeep("factory"); }

TEST_F(SiteOutputs, WithEveryOptionalPassButURLQualificationOn) {
  Prefs().ReplaceAmp.SetValue(true);
  Prefs().EncodeEmail.SetValue(true);
  Prefs().RemoveMacromediaComments.SetValue(true);
  Prefs().RemoveCSScomments.SetValue(true);
  DriveAndKeep("optional");
}

}  // namespace
