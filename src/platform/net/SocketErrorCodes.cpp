/*
 * Translates a Qt socket error into the codes above; anything unlisted becomes OpenDriverError.
 */
#include "platform/net/SocketErrorCodes.h"

namespace Platform::SocketErrorCode {

int ForSocketError(QAbstractSocket::SocketError error, bool connectionWasMade) {
  switch (error) {
    case QAbstractSocket::HostNotFoundError:
      return NameResolutionError;
    case QAbstractSocket::ConnectionRefusedError:
      return ConnectionRefused;
    case QAbstractSocket::RemoteHostClosedError:
      return LostConnection;
    case QAbstractSocket::NetworkError:
      // Timeouts and network errors count as lost only when a connection had been made, and
      // otherwise as never reached.
      return connectionWasMade ? LostConnection : HostUnreachable;
    case QAbstractSocket::SocketTimeoutError:
      return connectionWasMade ? LostConnection : ConnectTimedOut;
    case QAbstractSocket::AddressInUseError:
    case QAbstractSocket::SocketAddressNotAvailableError:
      return AddressInUseError;
    case QAbstractSocket::OperationError:
      return InvalidStateError;
    default:
      return OpenDriverError;
  }
}

}  // namespace Platform::SocketErrorCode
