#include "optimizers/OwnMarkBytes.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "optimizers/BlockKinds.h"

namespace PrepareHandling {
namespace {

constexpr char kEscape = '\x0E';
constexpr char kStandInBit = 0x10;
constexpr char kHiddenBytes[] = {kAspMark, kFirstMark, kClosingTagMark, kEscape};

bool IsHidden(char byte) {
  return std::find(std::begin(kHiddenBytes), std::end(kHiddenBytes), byte) != std::end(kHiddenBytes);
}

}  // namespace

void HideOwnMarkBytes(std::string& page) {
  const bool holdsAny = std::any_of(std::begin(kHiddenBytes), std::end(kHiddenBytes),
                                    [&](char byte) { return std::memchr(page.data(), byte, page.size()) != nullptr; });
  if (!holdsAny) return;
  std::string hidden;
  hidden.reserve(page.size() + static_cast<std::size_t>(std::count_if(page.begin(), page.end(), IsHidden)));
  for (const char byte : page) {
    if (IsHidden(byte))
      hidden.append({kEscape, static_cast<char>(byte | kStandInBit)});
    else
      hidden.push_back(byte);
  }
  page = std::move(hidden);
}

void RestoreOwnMarkBytes(std::string& page) {
  std::size_t at = page.find(kEscape);
  if (at == std::string::npos) return;
  // Each stand-in is one byte longer than what it stands for, so the page
  // is rewritten from its front where it lies.
  std::size_t written = at;
  for (; at < page.size(); ++at) {
    char byte = page[at];
    if (byte == kEscape && at + 1 < page.size()) byte = static_cast<char>(page[++at] & ~kStandInBit);
    page[written++] = byte;
  }
  page.resize(written);
}

}  // namespace PrepareHandling
