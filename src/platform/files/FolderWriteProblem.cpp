// Telling a folder that takes no file from a file that failed; see
// FolderWriteProblem.h.
#include "platform/files/FolderWriteProblem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/files/PosixPath.h"

namespace Platform {

std::string NearestExistingFolder(const std::string& folderPath) {
  std::string folder = folderPath;
  struct stat status {};
  while (folder != "/" && (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))) {
    std::string parent = ParentPath(folder);
    if (parent.empty() || parent == folder) return "/";
    folder = std::move(parent);
  }
  return folder;
}

FolderWriteProblem ProblemOfFolder(const std::string& folderPath, int writeError) {
  if (writeError == ENOSPC || writeError == EDQUOT) return FolderWriteProblem::Full;
  if (writeError == EROFS) return FolderWriteProblem::ReadOnly;
  const std::string folder = NearestExistingFolder(folderPath);
  struct statvfs fileSystem {};
  if (statvfs(folder.c_str(), &fileSystem) == 0 && (fileSystem.f_flag & ST_RDONLY) != 0) {
    return FolderWriteProblem::ReadOnly;
  }
  // Access is asked with the effective ids, those that the writes use.
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS)) {
    return FolderWriteProblem::ReadOnly;
  }
  return FolderWriteProblem::None;
}

}  // namespace Platform
