#include "optimizers/ColourPasses.h"

#include <cstring>

#include "optimizers/TextOperations.h"
#include "platform/runtime/Thread.h"

namespace SqueezerPasses {
namespace {

// Two equal bytes of 0, 3, 6, 9, c, f, C or F: the digits a three-digit
// colour doubles. Letter case must match ("cC" is no pair).
bool IsShortenablePair(char first, char second) {
  return first == second && std::strchr("0369cfCF", first) != nullptr && first != '\0';
}

// "#", six bytes and the terminator: the candidate ends at the first
// terminator behind its "#", and no byte of a pair is a terminator.
bool IsShortenable(std::string_view code, std::size_t hash, char terminator) {
  if (code.size() - hash < 8 || code[hash + 7] != terminator) return false;
  for (std::size_t pair = hash + 1; pair < hash + 7; pair += 2)
    if (!IsShortenablePair(code[pair], code[pair + 1])) return false;
  return true;
}

}  // namespace

// Every "#" is looked at once, from left to right, in one scan, with a
// yield after each. Positions are kept rather than marking the "#"s looked
// at in the code, so no byte of the code can be taken for a mark.
std::string ColourPass(std::string_view code, char terminator) {
  std::string result;
  result.reserve(code.size());
  std::size_t done = 0;
  for (std::size_t hash = code.find('#'); hash != std::string_view::npos; hash = code.find('#', done)) {
    result.append(code.substr(done, hash - done));
    if (IsShortenable(code, hash, terminator)) {
      result.append({'#', code[hash + 1], code[hash + 3], code[hash + 5], terminator});
      done = hash + 8;
    } else {
      result.push_back('#');
      done = hash + 1;
    }
    Platform::Thread::Yield();
  }
  result.append(code.substr(done));
  const std::string red = std::string("#f00") + terminator;
  return TextOperations::ReplaceAll(result, red, std::string("red") + terminator);
}

}  // namespace SqueezerPasses
