#include "core/DuplicateOrphans.h"

#include <utility>

namespace DuplicateOrphans {
namespace {

// Reached through a function, so an installation made while static objects
// are built finds it built.
Removal& installed() {
  static Removal removal;
  return removal;
}

}  // namespace

void Install(Removal removal) { installed() = std::move(removal); }

void RemoveFrom(const Platform::FolderItemPtr& duplicateFolder, const Platform::FolderItemPtr& webFolder) {
  if (const Removal& removal = installed()) removal(duplicateFolder, webFolder);
}

}  // namespace DuplicateOrphans
