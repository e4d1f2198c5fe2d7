#include "optimizers/ColourPasses.h"

#include <cstring>

#include "platform/runtime/Thread.h"

namespace SqueezerPasses {
namespace {

// Two equal bytes of 0, 3, 6, 9, c, f, C or F: the digits a three-digit
// colour doubles. Letter case must match ("cC" is no pair).
bool IsShortenablePair(char first, char second) {
  return first == second && first != '\0' && std::strchr("0369cfCF", first) != nullptr;
}

bool IsTerminator(char c) { return c == ';' || c == '}'; }

// "#", six bytes and a terminator: the candidate ends at the first
// terminator behind its "#", and no byte of a pair is a terminator.
bool IsShortenable(std::string_view code, std::size_t hash) {
  if (code.size() - hash < 8 || !IsTerminator(code[hash + 7])) return false;
  for (std::size_t pair = hash + 1; pair < hash + 7; pair += 2)
    if (!IsShortenablePair(code[pair], code[pair + 1])) return false;
  return true;
}

// "#f00" in any letter case.
bool IsRed(char first, char second, char third) { return (first | 0x20) == 'f' && second == '0' && third == '0'; }

}  // namespace

// Each pass looks at every "#" once, from left to right, and then writes
// "#f00" before its terminator as "red". Neither pass can make or change
// a candidate of the other: a pair byte is no terminator, and what a pass
// writes begins with "#" or "r", neither of them a pair byte. So both are
// done in one scan, each "#" by the pass of the terminator that follows
// its candidate. Positions are kept rather than marking the "#"s looked at
// in the code, so no byte of the code can be taken for a mark.
void ColourPasses(std::string& code) {
  std::size_t written = 0, done = 0;
  const auto keep = [&code, &written](std::string_view bytes) {
    std::memmove(code.data() + written, bytes.data(), bytes.size());
    written += bytes.size();
  };
  for (const char* at; (at = static_cast<const char*>(std::memchr(code.data() + done, '#', code.size() - done)));) {
    const std::size_t hash = static_cast<std::size_t>(at - code.data());
    keep(std::string_view(code).substr(done, hash - done));
    if (IsShortenable(code, hash)) {
      const char shortened[] = {'#', code[hash + 1], code[hash + 3], code[hash + 5], code[hash + 7]};
      keep(IsRed(shortened[1], shortened[2], shortened[3]) ? std::string_view{"red", 3}
                                                           : std::string_view(shortened, 4));
      code[written++] = code[hash + 7];
      done = hash + 8;
    } else if (code.size() - hash >= 5 && IsTerminator(code[hash + 4]) &&
               IsRed(code[hash + 1], code[hash + 2], code[hash + 3])) {
      keep("red");
      code[written++] = code[hash + 4];
      done = hash + 5;
    } else {
      code[written++] = '#';
      done = hash + 1;
    }
    Platform::Thread::Yield();
  }
  keep(std::string_view(code).substr(done));
  code.resize(written);
}

}  // namespace SqueezerPasses
