/*
 * Builds and checks the hand-over message that the header describes. Encode writes the magic, the
 * path count and each length-prefixed path. Decode reads the same fields in the same order and
 * bounds every count and length before it relies on it.
 */
#include "platform/runtime/HandOverMessage.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace Platform::HandOverMessage {
namespace {

constexpr std::string_view kMagic = "QMHO";
constexpr std::size_t kNumberLength = 4;

void AppendNumber(std::string& out, std::size_t number) {
  // Writes the low 32 bits, most significant byte first: 258 becomes 00 00 01 02.
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((number >> shift) & 0xFF);
}

// The number at `at`, moving past it; nothing when the bytes end first.
std::optional<std::size_t> ReadNumber(std::string_view bytes, std::size_t& at) {
  // at never passes bytes.size(), so this subtraction cannot wrap.
  if (bytes.size() - at < kNumberLength) return std::nullopt;
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < kNumberLength; ++i) number = (number << 8) | static_cast<unsigned char>(bytes[at + i]);
  at += kNumberLength;
  return number;
}

bool IsAcceptablePath(std::string_view path) {
  return !path.empty() && path.front() == '/' && path.find('\0') == std::string_view::npos;
}

}  // namespace

std::string Encode(const std::vector<std::string>& paths) {
  std::string message(kMagic);
  AppendNumber(message, paths.size());
  for (const std::string& path : paths) {
    AppendNumber(message, path.size());
    message += path;
  }
  return message;
}

Parse Decode(std::string_view bytes, std::vector<std::string>& paths) {
  paths.clear();
  if (bytes.size() > kMaxMessageLength) return Parse::Malformed;
  // Only as much of the magic as has arrived is compared, so a first read of "QM" is Incomplete
  // but "QX" is Malformed at once.
  const std::size_t magicSeen = std::min(bytes.size(), kMagic.size());
  if (bytes.substr(0, magicSeen) != kMagic.substr(0, magicSeen)) return Parse::Malformed;
  std::size_t at = magicSeen;
  if (magicSeen < kMagic.size()) return Parse::Incomplete;
  const std::optional<std::size_t> count = ReadNumber(bytes, at);
  if (!count) return Parse::Incomplete;
  if (*count > kMaxPaths) return Parse::Malformed;
  std::vector<std::string> read;
  for (std::size_t index = 0; index < *count; ++index) {
    const std::optional<std::size_t> length = ReadNumber(bytes, at);
    if (!length) return Parse::Incomplete;
    if (*length > kMaxPathLength) return Parse::Malformed;
    if (bytes.size() - at < *length) return Parse::Incomplete;
    const std::string_view path = bytes.substr(at, *length);
    if (!IsAcceptablePath(path)) return Parse::Malformed;
    read.emplace_back(path);
    at += *length;
  }
  // Bytes after the last path make the whole message Malformed, and paths is filled only on
  // success, so a caller never sees a partial list.
  if (at != bytes.size()) return Parse::Malformed;
  paths = std::move(read);
  return Parse::Complete;
}

}  // namespace Platform::HandOverMessage
