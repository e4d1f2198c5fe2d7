// Random texts built from a pass's own literals, and a text shown with its
// control characters readable, for the tests that hold one-scan passes to
// their literal forms.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace PageTesting {

using Pieces = std::vector<std::string>;

inline std::string Visible(const std::string& text) {
  std::string shown;
  for (unsigned char c : text) {
    if (c == '\r')
      shown += "\\r";
    else if (c < 32)
      shown += "\\x" + std::to_string(c);
    else
      shown += static_cast<char>(c);
  }
  return shown;
}

// Up to `most` pieces, each picked at random.
inline std::string RandomText(std::mt19937& random, const Pieces& pieces, std::size_t most = 40) {
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  const std::size_t count = std::uniform_int_distribution<std::size_t>(0, most)(random);
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += pieces[pick(random)];
  return text;
}

}  // namespace PageTesting
