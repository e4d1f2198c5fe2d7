// The page optimizer driven over a whole site as the run will drive it:
// the files one at a time, until a file fails. By default the site is a
// copy of the shared corpus (its tests skip without it);
// QUILLMERE_PAGE_SITE names another folder, and
// QUILLMERE_PAGE_KEEP a folder that receives the Optimizer Output folder
// and the rows (rows.txt).
#pragma once

#include "PageSite.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace PageTesting {

// A text file of the factory extension list.
bool IsTextFile(const std::filesystem::path& path);

// A file the run hands to the page road as text: its name passes the
// Preferences window's extension list as the run reads it (a row found in
// the name's tail, so ".js" takes "a.json" too) and names no image.
bool IsTextFileOfTheRun(const std::filesystem::path& path);

class SiteDriver : public PageSite {
 protected:
  void SetUp() override;

  // Copies the site into the web folder and its folders into the duplicate,
  // as the synchroniser would; answers the paths below it of the files
  // that `drives` picks, sorted.
  std::vector<std::string> CopySite(const std::function<bool(const std::filesystem::path&)>& drives = IsTextFile);
  void Drive(const std::vector<std::string>& files);
  void KeepWhenAsked();
};

}  // namespace PageTesting
