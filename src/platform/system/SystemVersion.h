// The system-version query of the platform the program was first written
// for. Linux has nothing that answers it, so it fails, which the program
// takes as "new enough". Tests inject a version to reach the other paths.
#pragma once

#include <optional>
#include <string>

namespace Platform {

// The encoded system version (10.3.9 is 0x1039), or nothing: the query failed.
std::optional<int> SystemVersion();

// The system the program is built for, as the user knows it: "Linux - x86_64".
std::string SystemName();

// For tests: SystemVersion answers `version` while this exists.
class ScopedSystemVersion {
 public:
  explicit ScopedSystemVersion(int version);
  ~ScopedSystemVersion();
  ScopedSystemVersion(const ScopedSystemVersion&) = delete;
  ScopedSystemVersion& operator=(const ScopedSystemVersion&) = delete;

 private:
  std::optional<int> previous_;
};

}  // namespace Platform
