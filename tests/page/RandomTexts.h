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

// 20000 texts of up to 40 pieces each, drawn with `seed`.
void ExpectSameOnRandomTexts(const Pieces& pieces, const Pass& pass, const Pass& literal, unsigned seed);

}  // namespace PageTesting
