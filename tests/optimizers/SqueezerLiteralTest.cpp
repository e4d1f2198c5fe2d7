// The squeezers give what their passes written one replace-all at a time
// give (LiteralSqueezers.h), on random texts built from the characters and
// words their patterns and tests look at, under every combination of the
// settings that switch passes and with names that switch contexts.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "LiteralSqueezers.h"
#include "SqueezerCases.h"
#include "optimizers/Squeezers.h"

namespace {

using namespace OptimizerTesting;

// Characters and words the passes look at, a chain of nine closing lines
// and runs of blanks long enough to reach past the blank-run rounds.
std::vector<std::string> Tokens() {
  std::vector<std::string> tokens{" ",   "  ", "   ",  "\r",    "\r", "\r\r", "\t", "{",    "}",      ";",  "=",
                                  "+",   ",",  ":",    "'",     "||", "[",    "]",  "(",    "x",      "a",  "-",
                                  "-->", "//", "://",  "//-->", "#",  "ff",   "00", "C",    "c",      "f",  "0",
                                  "3",   "8",  "; \r", "\"",    "/",  "`",    "\\", "\x01", "return", "${", "::"};
  for (const char* word : {"?php", "\"php\">", "google_", "counter", "javascript", "?LassoScript", "calc(",
                           "-webkit-calc(", ")", "/*", "*/"})
    tokens.emplace_back(word);
  tokens.emplace_back("}\r}\r}\r}\r}\r}\r}\r}\r}");
  tokens.emplace_back(60, ' ');
  tokens.emplace_back(1226, ' ');
  return tokens;
}

std::string RandomCode(std::mt19937& random) {
  static const std::vector<std::string> tokens = Tokens();
  std::uniform_int_distribution<std::size_t> pick(0, tokens.size() - 1);
  std::uniform_int_distribution<int> length(0, 30);
  std::string code;
  for (int n = length(random); n > 0; --n) code += tokens[pick(random)];
  return code;
}

TEST(Squeezers, GiveWhatTheirPassesOneByOneGive) {
  const std::vector<std::string> names{"a.js", "a.php", "a.csp", "a.css", "shop.lasso", "index.html"};
  const std::vector<std::vector<std::pair<std::string, int>>> settings{{},         kWasteReturns, kNoReturnRemoval,
                                                                       kWasteTabs, kKeepSpace,    kWasteTabsKeepSpace};
  std::mt19937 random(20261212);
  for (const auto& changed : settings) {
    PrefsStandIn prefs;
    for (const auto& [control, value] : changed) prefs.Set(control, value);
    for (int round = 0; round < 200; ++round) {
      const std::string code = RandomCode(random);
      const std::string& name = names[static_cast<std::size_t>(round) % names.size()];
      SCOPED_TRACE("[" + code + "] named " + name);
      ASSERT_EQ(OptimizeModule::OptimizeScript(code, name), LiteralSqueezers::OptimizeScript(code, name));
      ASSERT_EQ(OptimizeModule::OptimizePHP(code, name), LiteralSqueezers::OptimizePHP(code, name));
      ASSERT_EQ(OptimizeModule::OptimizeCSS(code, name), LiteralSqueezers::OptimizeCSS(code, name));
    }
  }
}

}  // namespace
