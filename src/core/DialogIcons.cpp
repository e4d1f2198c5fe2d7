/*
 * Turns the icon number a dialog caller passes into the platform's icon: 1 is caution, 2 is stop,
 * and any other number is note.
 */
#include "core/DialogIcons.h"

namespace DialogIcons {

Platform::DialogIcon FromNumber(std::int32_t icon) {
  switch (icon) {
    case 1:
      return Platform::DialogIcon::Caution;
    case 2:
      return Platform::DialogIcon::Stop;
    default:
      return Platform::DialogIcon::Note;
  }
}

}  // namespace DialogIcons
