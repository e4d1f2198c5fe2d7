/*
 * Puts its own respond in place as the dialog responder when constructed, and puts the saved
 * responder back when destroyed.
 */
#include "platform/runtime/ScopedDialogResponder.h"

#include <algorithm>

namespace Platform {

ScopedDialogResponder::ScopedDialogResponder()
    : previous_(SetDialogResponder([this](const DialogRequest& request) { return respond(request); })) {}

ScopedDialogResponder::~ScopedDialogResponder() { SetDialogResponder(std::move(previous_)); }

void ScopedDialogResponder::Answer(const std::string& message, const std::string& buttonCaption) {
  // A later Answer for the same message replaces the earlier caption.
  captionsByMessage_[message] = buttonCaption;
}

int ScopedDialogResponder::respond(const DialogRequest& request) {
  requests_.push_back(request);
  const auto answer = captionsByMessage_.find(request.message);
  if (answer != captionsByMessage_.end()) {
    const auto button = std::find(request.buttons.begin(), request.buttons.end(), answer->second);
    // The answer is the button's index in request.buttons.
    if (button != request.buttons.end()) return static_cast<int>(button - request.buttons.begin());
  }
  unanswered_.push_back(request.message);
  // An unmatched dialog gets its cancel button when one is set (an index of 0 or more), else its
  // default button.
  return request.cancelButton >= 0 ? request.cancelButton : request.defaultButton;
}

}  // namespace Platform
