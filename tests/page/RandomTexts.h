// Random texts built from a pass's own literals, on which a one-scan pass
// must give exactly what its loop written as it reads gives.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace PageTesting {

using Pieces = std::vector<std::string>;
using Pass = std::function<std::string(std::string)>;

// The text with CR and the other control characters written out.
std::string Visible(const std::string& text);

// `texts` texts of up to `longest` pieces each, drawn with `seed`.
void ExpectSameOnRandomTexts(const Pieces& pieces, const Pass& pass, const Pass& literal, unsigned seed,
                             int texts = 20000, std::size_t longest = 40);

}  // namespace PageTesting
