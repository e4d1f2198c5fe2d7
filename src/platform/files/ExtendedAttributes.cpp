// Extended attributes for type, creator and resource fork; see
// ExtendedAttributes.h.
#include "platform/files/ExtendedAttributes.h"

#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>

namespace Platform {
namespace {

// Absent, or not possible here: the attribute reads as empty.
bool MeansNoAttribute(int error) {
  return error == ENODATA || error == ENOTSUP || error == EOPNOTSUPP || error == EPERM;
}

}  // namespace

std::optional<std::size_t> AttributeLength(const std::string& path, const char* attribute) {
  const ssize_t length = lgetxattr(path.c_str(), attribute, nullptr, 0);
  if (length >= 0) return static_cast<std::size_t>(length);
  if (MeansNoAttribute(errno)) return 0;
  return std::nullopt;
}

std::optional<std::string> ReadAttribute(const std::string& path, const char* attribute) {
  // The value may change between asking its length and reading it.
  for (;;) {
    const std::optional<std::size_t> length = AttributeLength(path, attribute);
    if (!length) return std::nullopt;
    std::string value(*length, '\0');
    if (value.empty()) return value;
    const ssize_t read = lgetxattr(path.c_str(), attribute, value.data(), value.size());
    if (read >= 0) {
      value.resize(static_cast<std::size_t>(read));
      return value;
    }
    if (errno == ERANGE) continue;
    if (MeansNoAttribute(errno)) return std::string();
    return std::nullopt;
  }
}

std::optional<CreatorAndFork> CreatorAndForkOf(const std::string& path) {
  // Most lists are empty or hold a few short names; a longer one is not
  // read, and each attribute is asked for instead.
  char names[1024];
  const ssize_t length = llistxattr(path.c_str(), names, sizeof names);
  if (length < 0 && !MeansNoAttribute(errno) && errno != ERANGE) return std::nullopt;
  bool bearsCreator = length < 0 && errno == ERANGE;
  bool bearsFork = bearsCreator;
  for (std::string_view list(names, static_cast<std::size_t>(std::max<ssize_t>(length, 0))); !list.empty();) {
    const std::string_view name = list.substr(0, list.find('\0'));
    bearsCreator = bearsCreator || name == kCreatorAttribute;
    bearsFork = bearsFork || name == kResourceForkAttribute;
    list.remove_prefix(std::min(list.size(), name.size() + 1));
  }
  CreatorAndFork found;
  if (bearsCreator) {
    std::optional<std::string> creator = ReadAttribute(path, kCreatorAttribute);
    if (!creator) return std::nullopt;
    found.creator = std::move(*creator);
  }
  if (bearsFork) {
    const std::optional<std::size_t> forkLength = AttributeLength(path, kResourceForkAttribute);
    if (!forkLength) return std::nullopt;
    found.forkLength = *forkLength;
  }
  return found;
}

bool BearsAttribute(const std::string& path, const char* attribute) {
  // A short value fits at once; a longer one refuses the buffer (ERANGE),
  // which tells as much.
  char value[16];
  const ssize_t length = lgetxattr(path.c_str(), attribute, value, sizeof value);
  return length > 0 || (length < 0 && errno == ERANGE);
}

int WriteAttribute(const std::string& path, const char* attribute, std::string_view value) {
  const int result = value.empty() ? lremovexattr(path.c_str(), attribute)
                                   : lsetxattr(path.c_str(), attribute, value.data(), value.size(), 0);
  if (result == 0 || MeansNoAttribute(errno)) return 0;
  return errno;
}

int WriteAttributeOn(int descriptor, const char* attribute, std::string_view value) {
  if (fsetxattr(descriptor, attribute, value.data(), value.size(), 0) == 0 || MeansNoAttribute(errno)) return 0;
  return errno;
}

void CopyAttributes(int fromDescriptor, int toDescriptor) {
  // Most files bear no attribute at all: one look at the list spares asking
  // for each.
  if (flistxattr(fromDescriptor, nullptr, 0) == 0) return;
  for (const char* attribute : {kTypeAttribute, kCreatorAttribute, kResourceForkAttribute}) {
    const ssize_t length = fgetxattr(fromDescriptor, attribute, nullptr, 0);
    if (length <= 0) continue;
    std::string value(static_cast<std::size_t>(length), '\0');
    const ssize_t read = fgetxattr(fromDescriptor, attribute, value.data(), value.size());
    if (read > 0) fsetxattr(toDescriptor, attribute, value.data(), static_cast<std::size_t>(read), 0);
  }
}

}  // namespace Platform
