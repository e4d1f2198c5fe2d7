/*
 * Wraps realpath with a PATH_MAX buffer, giving nothing whenever the call fails.
 */
#include "platform/files/RealPath.h"

#include <climits>
#include <cstdlib>

namespace Platform {

std::optional<std::string> RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return std::nullopt;
  return std::string(resolved);
}

}  // namespace Platform
