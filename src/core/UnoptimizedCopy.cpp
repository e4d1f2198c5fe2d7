#include "core/UnoptimizedCopy.h"

#include "platform/files/ExtendedAttributes.h"
#include "platform/runtime/FileWork.h"

#include <optional>
#include <string>

namespace UnoptimizedCopy {
namespace {

constexpr const char* kAttribute = "user.quillmere.unoptimized";

}  // namespace

bool CopyInto(Platform::FolderItem& file, const Platform::FolderItem& folder, std::optional<std::int64_t> length,
              Platform::CopyPlacement placement) {
  // A large file, or any while the disk is slow, is copied off the
  // window's thread.
  return Platform::RunFileWork(length ? *length : file.Length(), [&file, &folder, placement] {
    return Platform::CopyFileExactly(file, folder, {kAttribute, "1"}, placement);
  });
}

void Mark(const Platform::FolderItem& copy) { Platform::WriteAttribute(copy.NativePath(), kAttribute, "1"); }

bool Marked(const Platform::FolderItem& file) {
  const std::optional<std::string> mark = Platform::ReadAttribute(file.NativePath(), kAttribute);
  return mark && !mark->empty();
}

bool AwaitsOptimizing(const Platform::FolderItemPtr& copy) {
  if (!copy || !copy->Exists()) return true;
  if (copy->Alias() || copy->Directory()) return false;
  return Marked(*copy);
}

}  // namespace UnoptimizedCopy
