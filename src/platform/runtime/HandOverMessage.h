// The message by which a later launch of the program hands its documents to
// the program already running: "QMHO", then the number of paths, then each
// path as its length and its bytes (numbers as 4 bytes, most significant
// first). Lengths are explicit, so any byte a name may hold is safe. A
// message that is not exactly of this form, names anything but an absolute
// path, or exceeds the limits below is refused whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::HandOverMessage {

inline constexpr std::size_t kMaxPaths = 65536;
inline constexpr std::size_t kMaxPathLength = 4096;
inline constexpr std::size_t kMaxMessageLength = 16u << 20;

std::string Encode(const std::vector<std::string>& paths);

enum class Parse { Complete, Incomplete, Malformed };

// Reads the message at the start of `bytes`. Incomplete: everything so far
// is well formed and more bytes are needed. Complete: `paths` holds the
// message's paths and nothing follows them.
Parse Decode(std::string_view bytes, std::vector<std::string>& paths);

}  // namespace Platform::HandOverMessage
