// Making the items of a copy of a folder tree. A copy's items take their
// originals' names exactly, so that two names that differ only in letter
// case, which a folder on this system may hold, both get theirs: only the
// very name refuses (EEXIST), where FolderItem's own copies refuse a name
// taken ignoring case. Links are copied as links, and what is neither a
// file, a folder nor a link is told apart so that nothing opens it. Each
// records its outcome in the item's LastErrorCode. A test may have a place
// refuse names as a disk that ignores case does (CaseBlindFolders.h).
#pragma once

#include "platform/files/FolderItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// What an item is as stored, a link as itself. Special: neither a regular
// file, a folder nor a link, but a named pipe, a socket or a device.
enum class StoredKind { Missing, File, Folder, Link, Special };

// An item's kind and data length (0 but for a file), from one look at it:
// a walk that copies an item asks once, not once per question.
struct StoredLook {
  StoredKind kind = StoredKind::Missing;
  std::int64_t length = 0;
};
StoredLook LookAt(const FolderItem& item);
// The same, from an item's status as just looked at (nothing: missing).
StoredLook LookOf(const std::optional<ItemStatus>& status);

bool IsSpecialFile(const FolderItem& item);

// Where a link points, as stored; nothing for an item that is no link.
std::optional<std::string> LinkTarget(const FolderItem& item);

// An extended attribute a copy is given besides those of its original.
struct CopyMark {
  const char* attribute = nullptr;
  std::string_view value;
};

// How a copy reaches its name.
enum class CopyPlacement {
  // Written beside it and renamed onto it once whole, so that nothing ever
  // finds the copy in part.
  RenamedIntoPlace,
  // Written at its name: only for a folder built under a working name and
  // put in place once whole, where nothing looks meanwhile. A failed copy
  // is deleted.
  WrittenInPlace,
};

// What a walk found just before it copies a file, nothing that could change
// it done since, so that the copy does not look again: the file a regular
// file itself (not a link to one), the folder a real folder (no link).
struct FoundBeforeCopy {
  bool regularFile = false;
  bool realFolder = false;
};

// Copies the file into the folder under its own name, keeping what
// FolderItem::CopyFileTo keeps; a failed copy leaves nothing behind. The
// mark, when given, is set on the copy before its permissions, so that a
// read-only copy bears it too; a copy that cannot take it fails, unless
// the folder's file system holds no such attributes at all.
bool CopyFileExactly(FolderItem& file, const FolderItem& folder, const CopyMark& mark = {},
                     CopyPlacement placement = CopyPlacement::RenamedIntoPlace, FoundBeforeCopy found = {});

// Makes a link that points where `link` points, into the folder under its
// own name, with the link's modification date; what it points to is never
// read. EINVAL when `link` is no link.
bool CopyLinkExactly(FolderItem& link, const FolderItem& folder);

// Makes the folder at the item's path.
bool CreateFolderExactly(FolderItem& folder);

}  // namespace Platform
