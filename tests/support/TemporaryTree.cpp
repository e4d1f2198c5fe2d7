// Temporary folder trees built by tests; see TemporaryTree.h.
#include "TemporaryTree.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "TestFiles.h"

namespace TestSupport {

namespace fs = std::filesystem;

TemporaryTree::TemporaryTree() {
  // mkdtemp replaces the XXXXXX in place and creates the folder, so `pattern` becomes the root's
  // path.
  std::string pattern = (fs::temp_directory_path() / "quillmere-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  root_ = pattern;
}

TemporaryTree::~TemporaryTree() {
  // Give locked items their write permission back so that they can go.
  std::error_code ignored;
  // Errors are only collected, never thrown, so that a destructor never throws. An item the test
  // made unreadable is made readable again so that remove_all can enter it.
  for (auto it = fs::recursive_directory_iterator(root_, ignored); it != fs::recursive_directory_iterator();
       it.increment(ignored)) {
    // Links are skipped because fs::permissions follows a link and would change its target, which
    // may lie outside the tree.
    if (!it->is_symlink()) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(root_, ignored);
}

std::string TemporaryTree::PathOf(const std::string& relative) const {
  // "a/b" gives the root followed by "/a/b"; "" gives the root itself.
  return relative.empty() ? root_ : root_ + "/" + relative;
}

void TemporaryTree::MakeFile(const std::string& relative, const std::string& contents) const {
  WriteFile(PathOf(relative), contents);
}

void TemporaryTree::MakeFolder(const std::string& relative) const { fs::create_directories(PathOf(relative)); }

// The target is stored as given, so a relative target is resolved from the link's folder. Making a
// link that already exists throws.
void TemporaryTree::MakeLink(const std::string& relative, const std::string& target) const {
  const fs::path path = PathOf(relative);
  fs::create_directories(path.parent_path());
  fs::create_symlink(target, path);
}

Platform::FolderItemPtr TemporaryTree::Item(const std::string& relative) const {
  return Platform::FolderItem::FromPath(PathOf(relative));
}

std::string TemporaryTree::Contents(const std::string& relative) const { return ReadFile(PathOf(relative)); }

std::string TemporaryTree::Names(const std::string& relative) const {
  std::set<std::string> names;
  // The set sorts the names and drops duplicates, so "b" and "a" are joined as "a,b". It throws if
  // the folder is missing.
  for (const auto& entry : fs::directory_iterator(PathOf(relative))) names.insert(entry.path().filename().string());
  std::string joined;
  for (const auto& name : names) joined += (joined.empty() ? "" : ",") + name;
  return joined;
}

// `saved_` stays empty when the variable was unset, so the destructor can tell unset from
// set-to-empty. Only the name's pointer is kept, so the caller's string must outlive this object.
ScopedEnvironment::ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
  if (const char* old = std::getenv(name)) saved_ = old;
  setenv(name, value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment() {
  if (saved_)
    setenv(name_, saved_->c_str(), 1);
  else
    unsetenv(name_);
}

}  // namespace TestSupport
