// Writing a file so that it appears whole or not at all: the bytes go to a
// temporary file in the target's own folder, which is renamed onto the
// target. Until then the target (if any) is intact, and a temporary that
// is not committed is removed.
//
// A file the program cannot make again (the preferences, a file the user
// saves) is flushed to disk before the rename, so that a crash leaves the
// old file or the whole new one. A file made from another that stays (a
// copy, an optimized output) is only renamed: waiting for the disk file by
// file would cost more than the work itself, and the work that writes many
// such files syncs their file system once at its end (SyncFileSystemOf).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Platform {

class AtomicFile {
 public:
  // Replace keeps a replaced file's permissions, ReplaceWithOwnMode gives
  // the target the temporary's own.
  enum class Existing { Replace, ReplaceWithOwnMode, Refuse };
  // Whether Commit flushes the file to disk before the rename.
  enum class Durability { Synced, MadeAgainFromItsSource };

  // Opens a temporary beside targetPath; nullptr with errno set when the
  // folder does not take one.
  static std::unique_ptr<AtomicFile> Begin(const std::string& targetPath, Durability durability = Durability::Synced);

  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  int Descriptor() const { return descriptor_; }

  // Appends bytes; returns 0 or the errno of the failure.
  int Write(std::string_view bytes);

  // Flushes the temporary (when Synced) and renames it onto the target;
  // Refuse fails with EEXIST when the target exists.
  // Returns 0 or the errno of the failure, after which the temporary is gone.
  int Commit(Existing existing);

 private:
  AtomicFile(std::string targetPath, std::string temporaryPath, int descriptor, Durability durability);
  void Discard();

  std::string targetPath_;
  std::string temporaryPath_;
  int descriptor_;
  Durability durability_;
};

// Replaces (or creates) the file at path with bytes, atomically, keeping
// a replaced file's permissions as `existing` says. Returns 0 or the errno
// of the failure; on failure the file is as it was.
int WriteFileAtomically(const std::string& path, std::string_view bytes,
                        AtomicFile::Durability durability = AtomicFile::Durability::Synced,
                        AtomicFile::Existing existing = AtomicFile::Existing::Replace);
// Replaces (or creates) the file at targetPath with a copy of the file at
// sourcePath, atomically and whatever its size; the copy is not synced.
// Returns 0 or the errno of the failure; on failure the target is as it was.
int ReplaceWithCopyOf(const std::string& sourcePath, const std::string& targetPath);

// Writes everything the file system that holds path has in memory to disk,
// waiting until it is there. Returns 0 or the errno of the failure.
int SyncFileSystemOf(const std::string& path);

}  // namespace Platform
