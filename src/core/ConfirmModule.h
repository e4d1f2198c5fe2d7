// The question every subsystem asks before an action: an icon, a message,
// an explanation, the action button (the default) and Cancel, and, while
// GlobalThings::ExtraCancelButton is set, a third button. It returns once
// the user has answered; a worker thread that calls it waits there.
//
// GlobalThings::ExtraCancelButton goes in and comes out: set, it asks for
// the three-button form, whose Cancel button always reads "Cancel" and
// whose third button carries the cancel caption. Afterwards it tells a
// caller of the three-button form which button ended a false answer:
//
//   button pressed   flag afterwards                    result
//   action           unchanged                          true
//   Cancel           true when a third button showed    false
//   third button     false                              false
//
// So a caller that sets the flag clears it again itself.
#pragma once

#include <cstdint>
#include <string>

namespace ConfirmModule {

// `icon`: 0 note, 1 caution, 2 stop. Empty captions read "OK" for the
// action and "Cancel" for the cancel button. Callers may pass a negative
// action ("Cancel") with a positive cancel caption ("Add File"): the
// result still says only whether the action button was pressed.
bool Confirm(const std::string& message, const std::string& explanation, const std::string& actionCaption,
             const std::string& cancelCaption, std::int32_t icon);

}  // namespace ConfirmModule
