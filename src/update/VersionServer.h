// Where the version server is: the host and port stored in the preferences
// store's section "Update Server" (keys "Host" and "Port"), read at every
// check and never written by the program. A missing or empty value gives
// the maker's web server on port 80; a port outside 1 to 65535 gives 80.
#pragma once

#include <string>

namespace VersionServer {

std::string Host();
int Port();

}  // namespace VersionServer
