/*
 * Turns an errno into the two texts of a copy failure: a message naming the item and the folder
 * being made, and a cause chosen by whether the item could not be read or the folder refused it.
 * Known codes get plain wording, which may name the folder. Any other code gives the system's
 * strerror text with a period added.
 */
#include "duplicate/CopyFailureText.h"

#include <cctype>
#include <cerrno>
#include <cstring>

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string ReadingCause(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "You have no permission to read it.";
    case ENOENT:
      return "It is no longer in your web folder.";
    default:
      return std::string(std::strerror(error)) + ".";
  }
}

std::string WritingCause(const std::string& folder, int error) {
  switch (error) {
    case EROFS:
      return folder + " is read-only.";
    case EACCES:
    case EPERM:
      return "You have no permission to write into " + folder + ".";
    case ENOSPC:
      return "The disk that holds " + folder + " is full.";
    case EDQUOT:
      return "Your disk quota on the disk that holds " + folder + " is used up.";
    case EFBIG:
      return "A file is larger than the disk that holds " + folder + " allows.";
    case EEXIST:
      return "Another item of the same name stands in its place in " + folder +
             " (a name that differs only in letter case counts as the same name where the disk ignores case).";
    default:
      return std::string(std::strerror(error)) + ".";
  }
}

}  // namespace

CopyFailureText DescribeCopyFailure(const std::string& folderRole, const std::string& folderPath,
                                    const std::string& itemPath, int error, bool unreadable) {
  const std::string folder = "the " + folderRole + " " + Quoted(folderPath);
  std::string cause = unreadable ? ReadingCause(error) : WritingCause(folder, error);
  // Every cause ends with a period, so front() always has a character. A writing cause can open
  // with the folder phrase: EROFS for role "Optimizer Output folder" gives "the Optimizer Output
  // folder ... is read-only.", which this turns into "The Optimizer Output folder ...".
  cause.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(cause.front())));
  return {"Could not copy " + Quoted(itemPath) + " into " + folder + ".", cause};
}
