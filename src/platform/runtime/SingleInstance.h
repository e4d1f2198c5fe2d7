// One running program per preferences file. The first launch takes a lock
// in a private folder of the user's and listens on a local socket beside
// it; a later launch finds the lock taken and hands its documents to the
// running program over that socket instead of starting a second program on
// the same preferences. The lock goes with the process that holds it, so a
// lock left by a program that died is taken over by the next launch.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLocalServer;

namespace Platform {

class SingleInstance {
 public:
  // `folder` must be a folder only this user can enter (the private
  // temporary folder); `identity` names what makes two launches one
  // program (the preferences folder's path).
  SingleInstance(std::string folder, const std::string& identity);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  enum class Claim {
    First,       // this launch holds the lock and listens: it is the program
    HandedOver,  // the running program took the documents: this launch ends
    NoAnswer,    // a program holds the lock but did not answer in time
  };

  // Takes the first place, or hands `documents` (absolute paths) and an
  // activation to the program in it, waiting up to `patience` for it to
  // answer.
  Claim ClaimOrHandOver(const std::vector<std::string>& documents,
                        std::chrono::milliseconds patience = std::chrono::seconds(5));

  // The first instance's handler of a later launch's request: its
  // documents, in order, possibly none. Called on the event loop, once per
  // well-formed request from a process of this user; anything else is
  // dropped unread.
  void SetRequestHandler(std::function<void(const std::vector<std::string>&)> handler);

  const std::string& SocketPath() const { return socketPath_; }
  const std::string& LockPath() const { return lockPath_; }

 private:
  bool tryLock();
  bool listen();
  void acceptConnections();

  std::string socketPath_;
  std::string lockPath_;
  int lockFile_ = -1;
  std::unique_ptr<QLocalServer> server_;
  std::function<void(const std::vector<std::string>&)> handler_;
};

}  // namespace Platform
