// A version server inside the test, on 127.0.0.1 and a port of the
// system's choosing, which the preferences store's "Update Server" section
// names; and a fresh start for every test: the shared flags cleared and the
// windows a check touches removed afterwards.
#pragma once

#include "core/PrefFileItem.h"

#include <gtest/gtest.h>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <string>
#include <vector>

class TestVersionServer {
 public:
  TestVersionServer();

  int Port() const { return server_.serverPort(); }
  // Every request received whole (up to its empty line), in order.
  std::vector<std::string> requests;
  // Answers each whole request; by default with `answer`, then closing.
  std::function<void(QTcpSocket& peer)> respond;
  std::string answer;
  // Stops listening: a connection is refused until Listen() again.
  void Stop() { server_.close(); }
  void Listen();

 private:
  void Accept();
  QTcpServer server_;
  int port_ = 0;
};

// An HTTP/1.0 answer carrying `body`, with its length announced.
std::string HttpAnswer(const std::string& body);
// A version page holding one record of the product and maker.
std::string VersionPage(const std::string& version, const std::string& more = "");

class VersionCheckTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Waits until `condition` holds, running the event loop; false after 5 s.
  static bool eventually(const std::function<bool()>& condition);

  PrefFileItem store;
  TestVersionServer server;
};
