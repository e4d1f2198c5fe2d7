#include "platform/system/SystemVersion.h"

#include <utility>

namespace Platform {
namespace {

std::optional<int> injectedVersion;

}  // namespace

std::optional<int> SystemVersion() { return injectedVersion; }

ScopedSystemVersion::ScopedSystemVersion(int version) : previous_(std::exchange(injectedVersion, version)) {}

ScopedSystemVersion::~ScopedSystemVersion() { injectedVersion = previous_; }

}  // namespace Platform
