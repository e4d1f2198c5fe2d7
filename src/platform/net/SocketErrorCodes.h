// The numeric codes a socket's LastErrorCode reports, and how Qt's socket
// errors map onto them. The system's code tells these codes apart by
// number: 101, 103, -3264 and -3205 all mean that no connection was made
// (the update check then retries or gives up), 102 that an open connection
// was lost (never reported to the user); every other code is shown as it is.
#pragma once

#include <QAbstractSocket>

namespace Platform::SocketErrorCode {

inline constexpr int NoError = 0;
// The system's socket layer failed in a way none of the codes below names.
inline constexpr int OpenDriverError = 100;
// The host answered, but nothing listens on the port.
inline constexpr int ConnectionRefused = 101;
inline constexpr int LostConnection = 102;
inline constexpr int NameResolutionError = 103;
inline constexpr int AddressInUseError = 105;
// Asked of a socket whose state does not allow it (a write while unconnected).
inline constexpr int InvalidStateError = 106;
inline constexpr int InvalidPortError = 107;
// No route to the host or its network.
inline constexpr int HostUnreachable = -3264;
// The host did not answer the connection attempt in time.
inline constexpr int ConnectTimedOut = -3205;

// The code for a Qt socket error. The same Qt error means "no connection
// was made" before the connection was up and "lost" after it.
int ForSocketError(QAbstractSocket::SocketError error, bool connectionWasMade);

}  // namespace Platform::SocketErrorCode
