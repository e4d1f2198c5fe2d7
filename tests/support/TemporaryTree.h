// A folder tree built by a test in a fresh temporary folder and removed
// with everything in it when the test ends; and environment variables set
// for one test.
#pragma once

#include <optional>
#include <string>

#include "platform/files/FolderItem.h"

namespace TestSupport {

class TemporaryTree {
 public:
  TemporaryTree();
  ~TemporaryTree();
  TemporaryTree(const TemporaryTree&) = delete;
  TemporaryTree& operator=(const TemporaryTree&) = delete;

  // The absolute path of a path relative to the tree's root ("" for it).
  std::string PathOf(const std::string& relative) const;
  // Writes a file, making its folders.
  void MakeFile(const std::string& relative, const std::string& contents = "") const;
  void MakeFolder(const std::string& relative) const;
  void MakeLink(const std::string& relative, const std::string& target) const;
  Platform::FolderItemPtr Item(const std::string& relative) const;
  std::string Contents(const std::string& relative) const;
  // The names in a folder, sorted, hidden ones included.
  std::string Names(const std::string& relative) const;

 private:
  std::string root_;
};

class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

}  // namespace TestSupport
