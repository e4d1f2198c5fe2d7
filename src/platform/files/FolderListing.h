// The entries of one folder in the order file items are numbered in: by
// name ignoring case, names equal but for case ordered byte by byte, so
// the order is the same on every listing of the same entries.
//
// A walk asks for the count and for each item by position, so listings
// are kept per folder and read again only when the folder changed (its
// status-change time or identity differs: unlike the modification time,
// the kernel stamps it itself from its clock, so it can be neither set
// back nor in the future). A change within the file
// system's timestamp granularity of the listing cannot be told apart from
// no change, so such a listing is trusted only once that window has passed.
//
// A folder the program fills itself changes with every file it writes, and
// reading it again after each would cost the square of its entries. So the
// program's own changes are applied to the listing it holds, in place; as
// another program's change at the same moment cannot be told apart from
// them, such a listing is taken only within that window after it was read,
// and read again after it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct FolderEntry {
  std::string name;
  std::string folded;  // FoldedName(name)
};

class FolderListing {
 public:
  // The current listing of the folder at path, or nullptr with errno set
  // when it cannot be read.
  static std::shared_ptr<const FolderListing> Of(const std::string& folderPath);
  // The same for the item at path as stored: a link there, whatever it
  // points to, gives nullptr with errno ENOTDIR. One look tells both that
  // the item is a folder and whether its listing holds.
  static std::shared_ptr<const FolderListing> OfFolderAsStored(const std::string& folderPath);

  // Brings a held listing of the folder at path up to date after this
  // program put an entry named `added` there and took one named `removed`
  // away (either may be empty).
  static void NoteOwnChange(const std::string& folderPath, std::string_view added, std::string_view removed = {});

  explicit FolderListing(std::vector<FolderEntry> entries);

  std::size_t Count() const { return entries_.size(); }
  const std::string& Name(std::size_t zeroBasedIndex) const { return entries_[zeroBasedIndex].name; }

  // The entries whose names match ignoring case, in listing order.
  std::vector<std::string> MatchesIgnoringCase(std::string_view name) const;
  // Whether an entry bears exactly this name.
  bool Holds(std::string_view name) const;

  void Add(std::string_view name);
  void Remove(std::string_view name);

 private:
  // Where the entry stands, or would stand, in listing order.
  std::vector<FolderEntry>::const_iterator PlaceOf(const FolderEntry& entry) const;

  std::vector<FolderEntry> entries_;
};

}  // namespace Platform
