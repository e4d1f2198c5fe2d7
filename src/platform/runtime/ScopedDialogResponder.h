// For tests: answers the program's dialogs by their message text while it
// exists, records every dialog asked for, and puts the previous responder
// back when it goes.
#pragma once

#include "platform/runtime/Dialogs.h"

#include <map>
#include <string>
#include <vector>

namespace Platform {

class ScopedDialogResponder {
 public:
  ScopedDialogResponder();
  ~ScopedDialogResponder();
  ScopedDialogResponder(const ScopedDialogResponder&) = delete;
  ScopedDialogResponder& operator=(const ScopedDialogResponder&) = delete;

  // The dialog whose message is `message` is answered by pressing the
  // button captioned `buttonCaption`.
  void Answer(const std::string& message, const std::string& buttonCaption);

  // Every dialog asked for, in order.
  const std::vector<DialogRequest>& Requests() const { return requests_; }
  // The messages of dialogs that had no scripted answer (or whose scripted
  // caption was not among their buttons); those were answered with their
  // cancel button, else their default button.
  const std::vector<std::string>& Unanswered() const { return unanswered_; }

 private:
  int respond(const DialogRequest& request);

  std::map<std::string, std::string> captionsByMessage_;
  std::vector<DialogRequest> requests_;
  std::vector<std::string> unanswered_;
  DialogResponder previous_;
};

}  // namespace Platform
