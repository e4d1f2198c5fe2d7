// A file item: a handle on one absolute POSIX path, on a file system that
// is treated as the original one was, ignoring letter case and keeping it.
//
// Items are shared (FolderItemPtr) as the framework's were: renaming or
// moving an item through one handle moves it for every holder. A null
// FolderItemPtr is "no item", e.g. a path whose folders do not all exist;
// an item may also name a path where nothing exists (yet).
//
// Every operation sets LastErrorCode: 0 on success, else the errno that
// made it fail, and a failed operation changes nothing on disk.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

// A file date at the file system's full precision.
using FileTime = std::chrono::sys_time<std::chrono::nanoseconds>;

class FolderItem;
using FolderItemPtr = std::shared_ptr<FolderItem>;

// What an item's status told at one look: for a caller that asks several of
// these questions of one item at one moment, as the getters of the same
// names would answer them then.
struct ItemStatus {
  bool directory = false;
  bool alias = false;
  bool special = false;  // a pipe, socket or device: neither file, folder nor link
  bool locked = false;
  std::int64_t length = 0;  // 0 for a folder
  FileTime created{};
  FileTime modified{};
};

class FolderItem {
 public:
  // The item at an absolute path, each component matched as Child matches
  // it. Null when the path is not absolute, names "." or "..", or one of
  // its folders does not exist.
  static FolderItemPtr FromPath(const std::string& path);

  // The item at exactly this normalised absolute path (see PosixPath.h).
  explicit FolderItem(std::string normalisedPath);

  // The POSIX path, with no "/" at the end (except for the root).
  const std::string& NativePath() const { return path_; }
  // The POSIX path, ending in "/" when the item is a folder.
  std::string AbsolutePath() const;

  std::string Name() const;
  // Renames the item in its folder. Fails with EEXIST when another item
  // there bears the name, ignoring case: nothing is ever replaced.
  bool SetName(const std::string& name);

  // As stored: a symbolic link exists even when it points nowhere, is an
  // alias and never a folder.
  bool Exists() const;
  bool Directory() const;
  bool Alias() const;
  bool Visible() const;
  // A locked item's owner has no write permission; it cannot be deleted.
  bool Locked() const;
  bool SetLocked(bool locked);
  // "/" and every mount point.
  bool IsVolume() const;

  // Nothing when the item does not exist.
  std::optional<ItemStatus> Status() const;

  // The data length in bytes; 0 for a folder or a missing item.
  std::int64_t Length() const;
  std::int64_t ResourceForkLength() const;
  std::string ResourceFork() const;
  bool SetResourceFork(const std::string& bytes);
  bool RemoveResourceFork();
  // Four-character codes; empty when the item has none.
  std::string MacType() const;
  bool SetMacType(const std::string& code);
  std::string MacCreator() const;
  bool SetMacCreator(const std::string& code);

  // Nothing when the item does not exist. The creation date is the birth
  // time where the file system records one, else the modification date.
  std::optional<FileTime> CreationDate() const;
  // Linux keeps no settable birth time: this changes nothing.
  void SetCreationDate(FileTime date);
  std::optional<FileTime> ModificationDate() const;
  bool SetModificationDate(FileTime date);

  // The folder that holds the item; null for the root.
  FolderItemPtr Parent() const;
  // The entry of this folder with the exact name, else the first (in item
  // order) whose name matches ignoring case, else an item for the name
  // that does not exist. Null when this is no folder or the name is not a
  // valid name.
  FolderItemPtr Child(const std::string& name) const;
  // The same, with `exactStatus` set to the status of an entry with the
  // exact name, taken by the look that found it; nothing when no entry
  // bears the exact name.
  FolderItemPtr Child(const std::string& name, std::optional<ItemStatus>& exactStatus) const;

  // The number of items in this folder; 0 when it is no folder.
  std::int32_t Count() const;
  // The item at a 1-based position, in the order of FolderListing.h;
  // null outside 1...Count(). TrueItem takes a symbolic link as itself;
  // Item takes it as the item it points to, or as itself (with the
  // item's LastErrorCode set) when it points nowhere or into a loop.
  FolderItemPtr TrueItem(std::int32_t index) const;
  FolderItemPtr Item(std::int32_t index) const;

  // Copies this file into a folder under its own name, or onto the path of
  // a non-folder item, keeping contents, permissions, type and creator
  // codes, resource fork and modification date. Never replaces an item
  // (EEXIST, also for a name that differs only in case); a failed copy
  // leaves nothing behind.
  bool CopyFileTo(const FolderItem& destination);
  // Puts such a copy of this file at target's path in one step, replacing
  // the file (or link) there; the target's folder sees the old file until
  // the copy is complete, and a failed copy leaves it as it was. Refuses
  // a folder as target (EISDIR).
  bool CopyFileOver(const FolderItem& target);
  // Moves this item into a folder under its own name, or onto the path of
  // a non-folder item, within one file system; never replaces an item.
  bool MoveFileTo(const FolderItem& destination);
  // Deletes a file, a symbolic link (never what it points to) or an empty
  // folder; never anything inside a folder.
  bool Delete();
  bool CreateAsFolder();
  // Moves the item into the user's trash with the record that lets it be
  // put back (the freedesktop.org trash).
  bool MoveToTrash();

  int LastErrorCode() const { return lastError_; }
  // Sets LastErrorCode to the outcome of an operation on the item (0 or an
  // errno), for this layer's streams; true on success.
  bool RecordOutcome(int error) const;

 private:
  bool FailWithErrno() const;
  std::string AttributeValue(const char* attribute) const;
  FolderItemPtr EntryAt(std::int32_t index) const;
  // Where a copy or move of this item onto destination goes; empty on failure.
  std::string PlaceIn(const FolderItem& destination) const;

  std::string path_;
  mutable int lastError_ = 0;
};

}  // namespace Platform
