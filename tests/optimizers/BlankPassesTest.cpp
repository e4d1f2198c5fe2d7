// The blank-run pass follows each run of blanks through its 49 rounds in
// one scan; it must give byte for byte what the rounds of replace-alls
// give (LiteralSqueezers.h), also where blank lines share their CRs and
// where a rule puts a blank after "{".
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "LiteralSqueezers.h"
#include "PrefsStandIn.h"
#include "optimizers/SqueezerPasses.h"

namespace {

using namespace SqueezerPasses;

struct Round {
  std::string title;
  std::span<const BlankRule> rules;
  std::function<std::string(std::string)> literal;
};

std::vector<Round> Rounds() {
  return {
      {"script", kScriptBlankRound, LiteralSqueezers::ScriptBlankPasses},
      {"style sheet", kStyleSheetBlankRound,
       [](std::string code) { return LiteralSqueezers::StyleSheetBlankPasses(std::move(code), false); }},
      {"style sheet in PHP context", kPhpStyleSheetBlankRound,
       [](std::string code) { return LiteralSqueezers::StyleSheetBlankPasses(std::move(code), true); }},
  };
}

TEST(BlankPasses, TableOfRunsBesideBytesAndBlankLines) {
  const OptimizerTesting::PrefsStandIn prefs;
  struct Case {
    std::string title, code, script, styleSheet, phpStyleSheet;
  };
  const std::string sixty(60, ' ');
  const std::vector<Case> cases{
      {"a blank line", "a\r  \rb", "a\rb", "a\rb", "a\rb"},
      {"two blank lines share a CR: only the first is taken whole", "a\r  \r  \rb", "a\r\rb", "a\r\rb", "a\r\rb"},
      {"three blank lines: the first and the third", "a\r  \r  \r  \rb", "a\r\rb", "a\r\rb", "a\r\rb"},
      {"blank lines of different lengths", "a\r   \r  \r \rb", "a\rb", "a\rb", "a\rb"},
      {"a long run before a brace", "x      }", "x }", "x}", "x }"},
      {"blanks on both sides of a brace", "x   {   y", "x { y", "x{y", "x {  y"},
      {"a brace after an opening brace", "a   {b", "a {b", "a{b", "a {  b"},
      {"sixty blanks at a line start", "a\r" + sixty + "x", "a\rx", "a\rx", "a\rx"},
      {"after ; = and :", "a;    b =    c    = d:    e", "a; b = c = d:    e", "a;b =    c    = d:e",
       "a;b =    c    = d:e"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.title);
    const std::vector<Round> rounds = Rounds();
    const std::string expected[] = {each.script, each.styleSheet, each.phpStyleSheet};
    for (std::size_t kind = 0; kind < rounds.size(); ++kind) {
      SCOPED_TRACE(rounds[kind].title);
      EXPECT_EQ(BlankPasses(each.code, rounds[kind].rules), expected[kind]);
      EXPECT_EQ(rounds[kind].literal(each.code), expected[kind]);
    }
  }
}

std::string RandomBlankyCode(std::mt19937& random) {
  static const std::vector<std::string> tokens{
      "\r", "\r", "\r", "{", "}", ";", "=", ":", "x", "\r\r", "{{", "}\r", "\r{",
  };
  std::uniform_int_distribution<std::size_t> pick(0, tokens.size() - 1);
  // Blank runs mostly of equal lengths, so that blank lines share CRs in
  // the same round, now and then long enough to pass 49.
  std::uniform_int_distribution<int> kind(0, 9), shortRun(1, 4), longRun(1, 120), count(0, 40);
  const int sameLength = shortRun(random);
  std::string code;
  for (int n = count(random); n > 0; --n) {
    const int k = kind(random);
    if (k < 4)
      code.append(static_cast<std::size_t>(sameLength), ' ');
    else if (k == 4)
      code.append(static_cast<std::size_t>(longRun(random)), ' ');
    else if (k == 5)
      code.append(static_cast<std::size_t>(shortRun(random)), ' ');
    else
      code += tokens[pick(random)];
  }
  return code;
}

// The code with its CRs shown as "\r" and its runs of blanks as their
// length in brackets.
std::string Shown(const std::string& code) {
  std::string shown;
  for (std::size_t at = 0; at < code.size();) {
    if (code[at] == ' ') {
      const std::size_t end = std::min(code.find_first_not_of(' ', at), code.size());
      shown += "[" + std::to_string(end - at) + "]";
      at = end;
    } else {
      shown += code[at] == '\r' ? std::string("\\r") : std::string(1, code[at]);
      ++at;
    }
  }
  return shown;
}

TEST(BlankPasses, GiveWhatTheRoundsOfReplaceAllsGiveOnRandomCode) {
  const OptimizerTesting::PrefsStandIn prefs;
  std::mt19937 random(4913);
  for (const Round& round : Rounds()) {
    for (int n = 0; n < 5000; ++n) {
      const std::string code = RandomBlankyCode(random);
      SCOPED_TRACE(round.title + ": [" + Shown(code) + "]");
      ASSERT_EQ(Shown(BlankPasses(code, round.rules)), Shown(round.literal(code)));
    }
  }
}

// Long code is followed a piece at a time; the pieces must join up
// exactly, wherever they end.
TEST(BlankPasses, GiveWhatTheRoundsGiveOnCodeOfManyPieces) {
  const OptimizerTesting::PrefsStandIn prefs;
  std::mt19937 random(1217);
  for (const Round& round : Rounds()) {
    std::string code;
    while (code.size() < 400000) code += RandomBlankyCode(random);
    SCOPED_TRACE(round.title);
    EXPECT_TRUE(BlankPasses(code, round.rules) == round.literal(code));
  }
}

}  // namespace
