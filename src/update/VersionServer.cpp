/*
 * Stored answers empty when no preferences store is loaded, so each value then falls back to its
 * default.
 */
#include "update/VersionServer.h"

#include "core/GlobalThings.h"
#include "core/MakerContact.h"
#include "core/PrefFileItem.h"
#include "platform/text/Numbers.h"

namespace VersionServer {

namespace {

constexpr int kHTTPPort = 80;

std::string Stored(const char* key) {
  if (GlobalThings::AppPrefs == nullptr) return {};
  return GlobalThings::AppPrefs->readItem("Update Server", key);
}

}  // namespace

std::string Host() {
  std::string host = Stored("Host");
  return host.empty() ? std::string(MakerContact::kWebHost) : host;
}

int Port() {
  const double port = Platform::Val(Stored("Port"));
  // For example, "8080" gives 8080 and "70000" gives 80; a fractional value such as 80.5 is
  // truncated to 80.
  return port >= 1 && port <= 65535 ? static_cast<int>(port) : kHTTPPort;
}

}  // namespace VersionServer
