// Passes that follow several replace-alls in one scan must give byte for
// byte what the replace-alls give in turn, with the same line-comment
// guards.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "optimizers/CodeLiterals.h"
#include "optimizers/InPlaceReplace.h"
#include "optimizers/SlashProtection.h"
#include "optimizers/SqueezerPasses.h"

namespace {

using namespace SqueezerPasses;

using LineJoin = void (*)(std::string& code, std::string_view find, std::string_view replacement);

// Chains of eight braces down to two, one replace-all each.
std::string BraceChainsInTurn(std::string code, LineJoin join) {
  for (int n = 8; n >= 2; --n) {
    std::string chain = "}";
    for (int i = 1; i < n; ++i) chain += "\r}";
    join(code, chain, std::string(static_cast<std::size_t>(n), '}'));
  }
  return code;
}

struct Guard {
  std::string title;
  CommentLine holdsComment;
  LineJoin join;
};

const std::vector<Guard>& Guards() {
  static const std::vector<Guard> guards{
      {"no comments", HoldsNoComment, ReplaceAllInPlace},
      {"script comments", HoldsSlashes, JoinLinesOutsideComments},
      {"server-code comments", HoldsSlashesOrHash, JoinLinesOutsidePlainComments},
  };
  return guards;
}

// Runs of braces and CRs, with comment openings and other bytes between.
std::string RandomBraceCode(std::mt19937& random) {
  static const std::string kPieces[] = {
      "}", "}", "}", "\r}", "\r}", "\r}", "\r", "a", "//", "/", "#", " ", std::string{kStandInEscape, '2'}};
  std::uniform_int_distribution<std::size_t> length(0, 40), piece(0, std::size(kPieces) - 1);
  std::string code;
  for (std::size_t n = length(random); n > 0; --n) code += kPieces[piece(random)];
  return code;
}

TEST(FusedPasses, BraceChainsTable) {
  struct Case {
    std::string title, code, noComments, scriptComments;
  };
  const std::string nine = "}\r}\r}\r}\r}\r}\r}\r}\r}";
  const std::vector<Case> cases{
      {"nine braces: a chain of eight, then the pair pass takes the last", "a\r" + nine, "a\r}}}}}}}}}",
       "a\r}}}}}}}}}"},
      {"after a comment the first chain stays, later ones join", "a//c" + nine, "a//c}}}}}}}}}", "a//c}\r}\r}}\r}}}}}"},
      {"two runs side by side", "}\r}}\r}\r}", "}}}}}", "}}}}}"},
      {"a comment on the line of a run that follows another", "}\r}//}\r}", "}}//}}", "}}//}\r}"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.title);
    EXPECT_EQ(BraceChainPasses(each.code, HoldsNoComment), each.noComments);
    EXPECT_EQ(BraceChainPasses(each.code, HoldsSlashes), each.scriptComments);
    for (const Guard& guard : Guards()) {
      SCOPED_TRACE(guard.title);
      EXPECT_EQ(BraceChainPasses(each.code, guard.holdsComment), BraceChainsInTurn(each.code, guard.join));
    }
  }
}

TEST(FusedPasses, BraceChainsGiveWhatTheReplaceAllsGiveOnRandomCode) {
  std::mt19937 random(6007);
  for (int i = 0; i < 20000; ++i) {
    const std::string code = RandomBraceCode(random);
    for (const Guard& guard : Guards()) {
      const std::string fused = BraceChainPasses(code, guard.holdsComment);
      const std::string inTurn = BraceChainsInTurn(code, guard.join);
      ASSERT_EQ(fused, inTurn) << guard.title << " on " << testing::PrintToString(code);
    }
  }
}

// The pattern search skips 32 and 16 bytes at a time: every occurrence
// must still be found at every place, from every start, near the text's
// end as well, where candidates crowd and where none stands for long.
TEST(ShortPatternSearch, FindsWhatAPlainSearchFinds) {
  std::mt19937 random(4099);
  const std::string_view kBytes = " ;}\r";
  const auto randomText = [&](std::size_t size) {
    std::string text;
    for (std::size_t k = 0; k < size; ++k) text.push_back(kBytes[random() % kBytes.size()]);
    return text;
  };
  for (int i = 0; i < 3000; ++i) {
    // Mostly letters, so that whole blocks hold no candidate.
    std::string text(random() % 120, 'a');
    for (char& c : text)
      if (random() % 8 == 0) c = kBytes[random() % kBytes.size()];
    const std::string find = randomText(1 + random() % 4);
    const ShortPatternFinder finder(find);
    for (std::size_t from = 0; from <= text.size(); ++from)
      ASSERT_EQ(finder.FindIn(text, from), std::string_view(text).find(find, from))
          << testing::PrintToString(find) << " from " << from << " in " << testing::PrintToString(text);
  }
}

}  // namespace
