/*
 * Reads the current user's password entry with the reentrant lookup, growing the buffer until it
 * fits, then takes a name from it.
 */
#include "platform/system/UserName.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace Platform {
namespace {

// Calls `use` with the current user's entry, if the system has one.
template <typename Use>
std::string withPasswordEntry(Use use) {
  std::vector<char> buffer(1024);
  passwd entry{};
  passwd* found = nullptr;
  int error = 0;
  // ERANGE means the entry's strings did not fit; each retry doubles the buffer: 1024, 2048, 4096.
  while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE) {
    buffer.resize(buffer.size() * 2);
  }
  if (error != 0 || found == nullptr) return {};
  return use(*found);
}

}  // namespace

std::string UserShortName() {
  return withPasswordEntry([](const passwd& entry) { return std::string(entry.pw_name ? entry.pw_name : ""); });
}

std::string UserFullName() {
  return withPasswordEntry([](const passwd& entry) { return FullNameFromGecos(entry.pw_gecos ? entry.pw_gecos : ""); });
}

// Everything before the first comma; with none, npos keeps the whole field: "A B,12" gives "A B".
std::string FullNameFromGecos(const std::string& gecos) { return gecos.substr(0, gecos.find(',')); }

}  // namespace Platform
