// The update check decides by these codes whether to retry (no connection
// was made) or to end silently (a lost connection); a Qt error in the wrong
// group would retry forever or end a check without telling the user.
#include "platform/net/SocketErrorCodes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

namespace Code = Platform::SocketErrorCode;

const std::set<int> kNoConnectionWasMade = {Code::ConnectionRefused, Code::NameResolutionError, Code::HostUnreachable,
                                            Code::ConnectTimedOut};

TEST(SocketErrorCode, EveryFailureToConnectIsANoConnectionCode) {
  for (const auto error : {QAbstractSocket::HostNotFoundError, QAbstractSocket::ConnectionRefusedError,
                           QAbstractSocket::NetworkError, QAbstractSocket::SocketTimeoutError}) {
    SCOPED_TRACE(error);
    EXPECT_TRUE(kNoConnectionWasMade.contains(Code::ForSocketError(error, false)));
  }
}

TEST(SocketErrorCode, TheSameErrorsOnAnOpenConnectionMeanItWasLost) {
  for (const auto error :
       {QAbstractSocket::RemoteHostClosedError, QAbstractSocket::NetworkError, QAbstractSocket::SocketTimeoutError}) {
    SCOPED_TRACE(error);
    EXPECT_EQ(Code::ForSocketError(error, true), Code::LostConnection);
  }
}

TEST(SocketErrorCode, OtherFailuresKeepCodesOfTheirOwn) {
  for (const auto error : {QAbstractSocket::SocketAccessError, QAbstractSocket::SocketResourceError,
                           QAbstractSocket::AddressInUseError, QAbstractSocket::UnknownSocketError}) {
    SCOPED_TRACE(error);
    const int code = Code::ForSocketError(error, false);
    EXPECT_FALSE(kNoConnectionWasMade.contains(code));
    EXPECT_NE(code, Code::LostConnection);
    EXPECT_NE(code, Code::NoError);
  }
}

}  // namespace
