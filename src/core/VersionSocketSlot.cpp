/*
 * Defines the shared version-check socket slot, empty at start-up.
 */
#include "core/VersionSocketSlot.h"

namespace VersionSocketSlot {

std::unique_ptr<Platform::TCPSocket> vs;

}  // namespace VersionSocketSlot
