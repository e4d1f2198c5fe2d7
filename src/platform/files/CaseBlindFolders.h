// Tests stand on file systems that tell letter case apart. One that ignores
// it refuses to make an item under a name that another item of its folder
// bears in other letter case (EEXIST). The exact-name items of
// TreeCopying.h ask here first, so that a test can have the folders below a
// place refuse such names as that file system does, and the code above meet
// the refusal it meets there.
#pragma once

#include <string>

namespace Platform::Testing {

// EEXIST when `folder` lies inside the place a ScopedCaseBlindFolders names
// and holds an entry that bears `name` in other letter case; else 0.
int CaseBlindRefusal(const std::string& folder, const std::string& name);

// Folders at and below `place` refuse names as a file system that ignores
// letter case does, for the object's lifetime.
class ScopedCaseBlindFolders {
 public:
  explicit ScopedCaseBlindFolders(std::string place);
  ~ScopedCaseBlindFolders();
  ScopedCaseBlindFolders(const ScopedCaseBlindFolders&) = delete;
  ScopedCaseBlindFolders& operator=(const ScopedCaseBlindFolders&) = delete;

 private:
  std::string previous_;
};

}  // namespace Platform::Testing
