// The maker's addresses on the network, kept here once for every window
// that reaches the maker. They lie under the reserved domain "example"
// until the maker has real ones, so the program never contacts a
// stranger's server.
#pragma once

namespace MakerAddresses {

// The maker's web server, which also answers the update check.
inline constexpr const char* kWebServer = "www.velmorra.example";

}  // namespace MakerAddresses
