/*
 * Copies web files into the duplicate carrying a marking extended attribute, and tests copies for
 * that mark. A copy that is null, missing or still marked awaits a run's result.
 */
#include "core/UnoptimizedCopy.h"

#include "platform/files/ExtendedAttributes.h"
#include "platform/runtime/FileWork.h"

#include <optional>

namespace UnoptimizedCopy {
namespace {

constexpr const char* kAttribute = "user.quillmere.unoptimized";

}  // namespace

bool CopyInto(Platform::FolderItem& file, const Platform::FolderItem& folder, std::optional<std::int64_t> length,
              Platform::CopyPlacement placement, Platform::FoundBeforeCopy found) {
  // A large file, or any while the disk is slow, is copied off the
  // window's thread.
  return Platform::RunFileWork(length ? *length : file.Length(), [&file, &folder, placement, found] {
    // The attribute name and value are handed to CopyFileExactly together with the copy request.
    return Platform::CopyFileExactly(file, folder, {kAttribute, "1"}, placement, found);
  });
}

void Mark(const Platform::FolderItem& copy) { Platform::WriteAttribute(copy.NativePath(), kAttribute, "1"); }

bool Marked(const Platform::FolderItem& file) { return Platform::BearsAttribute(file.NativePath(), kAttribute); }

bool AwaitsOptimizing(const Platform::FolderItemPtr& copy) {
  if (!copy) return true;
  const Platform::StoredKind kind = Platform::LookAt(*copy).kind;
  if (kind == Platform::StoredKind::Missing) return true;
  // Folders and links never count as awaiting, even when marked; any other existing kind is judged
  // by the mark alone.
  return kind != Platform::StoredKind::Folder && kind != Platform::StoredKind::Link && Marked(*copy);
}

}  // namespace UnoptimizedCopy
