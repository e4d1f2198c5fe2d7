// The application's one version-check socket (`App.vs`). It lives here,
// below the main window, because the main window's stop operation and its
// retry timer close, reconnect and drop it; the update check creates it
// and may drop it inside the socket's own event.
#pragma once

#include "platform/net/TCPSocket.h"

#include <memory>

namespace VersionSocketSlot {

// None until the first check; dropped after a check that completed.
extern std::unique_ptr<Platform::TCPSocket> vs;

}  // namespace VersionSocketSlot
