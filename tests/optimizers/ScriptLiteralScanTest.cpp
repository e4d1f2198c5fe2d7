// The script literal scan finds the literals that reading each one from
// its opening to its end finds: a reading that ended unclosed is read again
// from every later opening, however far it has to go.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "optimizers/CodeLiterals.h"
#include "optimizers/ServerCodeStrings.h"
#include "optimizers/VBScriptLiterals.h"

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Letters, digits, underscore, dollar and any byte from 0x80 up count as name bytes. The cast to
// unsigned char keeps std::isalnum defined for bytes above 0x7F.
bool IsNameByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return std::isalnum(byte) != 0 || c == '_' || c == '$' || byte >= 0x80;
}

// Returns the index of the next byte equal to the opening quote, skipping the byte after each
// backslash. For 'a\'b' it skips the quote at 3 and returns 5. A CR ends the string unclosed with
// npos. A backslash before a CR skips that CR, so the string goes on past it.
std::size_t StringEnd(std::string_view code, std::size_t opening) {
  for (std::size_t at = opening + 1; at < code.size(); ++at) {
    if (code[at] == '\r') return npos;
    if (code[at] == code[opening]) return at;
    if (code[at] == '\\') ++at;
  }
  return npos;
}

// A slash closes the expression only outside a bracket class: in /[/ ]+/ the second slash is
// passed over. '[' opens the class and ']' closes it. A CR, or a backslash before a CR, leaves the
// expression unclosed.
std::size_t RegexEnd(std::string_view code, std::size_t opening) {
  bool inClass = false;
  for (std::size_t at = opening + 1; at < code.size(); ++at) {
    if (code[at] == '\r' || (code[at] == '\\' && at + 1 < code.size() && code[at + 1] == '\r')) return npos;
    if (code[at] == '\\')
      ++at;
    else if (code[at] == '[' || code[at] == ']')
      inClass = code[at] == '[';
    else if (code[at] == '/' && !inClass)
      return at;
  }
  return npos;
}

// Each "${" opens an expression to its matching "}", which may hold
// strings and templates of its own.
std::size_t TemplateEnd(std::string_view code, std::size_t opening) {
  // A depth of -1 marks template text; a depth of 0 or more counts the braces opened inside a "${"
  // expression. For "`a${{b}}`" the stack runs [-1], [-1,0], [-1,1], [-1,0], [-1], and the last
  // backtick empties it, so 8 is returned.
  std::vector<int> depths{-1};  // -1 for a template's text
  for (std::size_t at = opening + 1; at < code.size(); ++at) {
    const char c = code[at];
    if (depths.back() < 0) {
      if (c == '\\')
        ++at;
      else if (c == '`' && (depths.pop_back(), depths.empty()))
        return at;
      else if (c == '$' && code.substr(at, 2) == "${")
        depths.push_back(0), ++at;
    } else if (c == '{' || c == '}') {
      // A brace closing at depth 0 ends the expression and returns to the enclosing template's
      // text.
      if (c == '}' && depths.back() == 0)
        depths.pop_back();
      else
        depths.back() += c == '{' ? 1 : -1;
    } else if (c == '`') {
      // A backtick inside an expression opens a nested template, which must close before the
      // expression can.
      depths.push_back(-1);
    } else if ((c == '\'' || c == '"') && StringEnd(code, at) != npos) {
      // An unclosed quote inside an expression is passed over as an ordinary byte instead of
      // ending the scan.
      at = StringEnd(code, at);
    }
  }
  return npos;
}

// After these keywords a slash opens a regular expression; after any other name it divides.
bool SlashDividesAfter(std::string_view word) {
  for (const char* keyword : {"in", "of", "do", "new", "void", "case", "else", "throw", "yield", "await", "return",
                              "typeof", "delete", "instanceof"})
    if (word == keyword) return false;
  return true;
}

// Reference scan from left to right. slashDivides says whether a '/' at this point divides: names
// set it by keyword, a found literal sets it true, and other non-blank bytes set it as the final
// branch decides. Comments are skipped and yield no literal.
std::vector<SqueezerPasses::LiteralDelimiters> LiteralsReadOneByOne(std::string_view code) {
  std::vector<SqueezerPasses::LiteralDelimiters> literals;
  bool slashDivides = false;
  for (std::size_t at = 0; at < code.size();) {
    const char c = code[at];
    std::size_t end = npos;
    if (IsNameByte(c)) {
      const std::size_t start = at;
      while (at < code.size() && IsNameByte(code[at])) ++at;
      slashDivides = SlashDividesAfter(code.substr(start, at - start));
      continue;
    }
    if (code.substr(at, 2) == "//" || code.substr(at, 4) == "<!--") {
      // A line comment or "<!--" runs to the next CR. With no CR, std::min turns npos into the end
      // of the code.
      at = std::min(code.find('\r', at), code.size());
      continue;
    }
    if (code.substr(at, 2) == "/*") {
      at = std::min(code.find("*/", at + 2), code.size() - 2) + 2;
      continue;
    }
    if (c == '\'' || c == '"') end = StringEnd(code, at);
    if (c == '`') end = TemplateEnd(code, at);
    if (c == '/' && !slashDivides) end = RegexEnd(code, at);
    // An unclosed opener gives npos and falls through. It is then read as an ordinary byte, so
    // each later opener inside it gets its own reading.
    if (end != npos) {
      literals.push_back({at, end});
      slashDivides = true;
      at = end + 1;
      continue;
    }
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
      slashDivides =
          std::string_view(")]}.").find(c) != npos || ((c == '+' || c == '-') && at > 0 && code[at - 1] == c);
    ++at;
  }
  return literals;
}

// Shows CR and byte 0x01 as escapes so failure messages can be read.
std::string Visible(std::string_view text) {
  std::string shown;
  for (const char c : text)
    shown += c == '\r' ? std::string("\\r") : c == '\x01' ? std::string("\\1") : std::string(1, c);
  return shown;
}

// The real scan must give the same protected code and the same literal list as ProtectLiterals
// does over the reference literals. The ASSERTs make a mismatch a fatal failure.
void ExpectTheLiteralsReadOneByOne(const std::string& code) {
  SCOPED_TRACE(Visible(code));
  const SqueezerPasses::ProtectedCode expected = SqueezerPasses::ProtectLiterals(code, LiteralsReadOneByOne(code));
  const SqueezerPasses::ProtectedCode scanned = SqueezerPasses::ProtectScriptLiterals(code);
  ASSERT_EQ(Visible(scanned.code), Visible(expected.code));
  ASSERT_EQ(scanned.literals, expected.literals);
}

// "/" and "`" appear twice, so they are drawn twice as often as each other piece. The pieces
// include escapes, comment delimiters, CR and "\x01".
const std::vector<std::string> kTokens{"/",  "/",      "[",  "]",  "\\", "`",  "`",   "${",  "{",
                                       "}",  "'",      "\"", "x",  " ",  "(",  ")",   "=",   "\r",
                                       "++", "return", ".",  "/*", "*/", "//", "\\/", "\\`", "\x01"};

// Draws between 0 and most pieces, inclusive.
std::string RandomCode(std::mt19937& random, int most) {
  std::uniform_int_distribution<std::size_t> pick(0, kTokens.size() - 1);
  std::string code;
  for (int n = std::uniform_int_distribution<int>(0, most)(random); n > 0; --n) code += kTokens[pick(random)];
  return code;
}

TEST(ScriptLiteralScan, FindsTheLiteralsEachReadOnItsOwnFinds) {
  // The fixed seed draws the same codes on every run, so a failure can be reproduced.
  std::mt19937 random(20261213);
  for (int round = 0; round < 20000; ++round) {
    ExpectTheLiteralsReadOneByOne(RandomCode(random, 40));
    // Stops at the first mismatch instead of reporting up to 20000.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// After a literal that never closes, every later opener inside it is read
// again from the earlier readings' answers: those answers must be the ones
// a reading of its own would give, at every depth of templates.
TEST(ScriptLiteralScan, OpenersAfterAnUnclosedLiteralFindWhatTheirOwnReadingFinds) {
  // Each of these starts the code with a literal left open: templates at several nesting depths,
  // both quotes, a regular expression after "=" (once inside a class), and a template ending in a
  // backslash.
  const std::vector<std::string> unclosedOpenings{"`", "`${", "`${`", "`${x+`${", "'", "\"", "=/", "=/[", "`\\"};
  std::mt19937 random(20261214);
  for (int round = 0; round < 20000; ++round) {
    std::string code = unclosedOpenings[random() % unclosedOpenings.size()] + RandomCode(random, 60);
    // About half the rounds add a second unclosed opening after the random code.
    if (random() % 2 == 0) code += unclosedOpenings[random() % unclosedOpenings.size()] + RandomCode(random, 20);
    ExpectTheLiteralsReadOneByOne(code);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace

namespace {

// Two scans' stretches together: where one reaches into another, as a
// script in a PHP string does, they are one stretch.
TEST(JoinLiterals, TakesStretchesThatReachIntoEachOtherAsOne) {
  using SqueezerPasses::LiteralDelimiters;
  // Turns JoinLiterals' result into pairs so that EXPECT_EQ can compare and print it.
  const auto joined = [](std::vector<LiteralDelimiters> some, const std::vector<LiteralDelimiters>& others) {
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (const LiteralDelimiters& literal : SqueezerPasses::JoinLiterals(std::move(some), others))
      pairs.emplace_back(literal.opening, literal.closing);
    return pairs;
  };
  using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;
  EXPECT_EQ(joined({{0, 2}, {10, 12}}, {{4, 6}}), (Pairs{{0, 2}, {4, 6}, {10, 12}}));
  EXPECT_EQ(joined({{0, 20}}, {{4, 6}, {8, 9}}), (Pairs{{0, 20}}));
  // {0,5} and {3,9} overlap, so they become a single {0,9}.
  EXPECT_EQ(joined({{0, 5}}, {{3, 9}}), (Pairs{{0, 9}}));
  // {9,12} starts exactly where the joined {0,9} ends, and it stays a stretch of its own.
  EXPECT_EQ(joined({{3, 9}}, {{0, 5}, {9, 12}}), (Pairs{{0, 9}, {9, 12}}));
  EXPECT_EQ(joined({}, {}), Pairs{});
}

}  // namespace

namespace {

// The comments' texts that the literal scans pass over, as each language
// reads its comments: what lies between a comment's delimiters.
TEST(CommentTexts, AreWhatEachLanguageReadsAsItsComments) {
  using SqueezerPasses::CommentSpan;
  using Comments = std::vector<CommentSpan> (*)(std::string_view);
  // Each lambda runs one scanner and keeps only the comment spans it collects. The PHP lambda
  // takes the comments member of ScanServerCode's result, scanning from markup.
  const Comments script = [](std::string_view code) {
    std::vector<CommentSpan> comments;
    SqueezerPasses::FindScriptLiterals(code, &comments);
    return comments;
  };
  const Comments styleSheet = [](std::string_view code) {
    std::vector<CommentSpan> comments;
    SqueezerPasses::FindStyleSheetStrings(code, &comments);
    return comments;
  };
  const Comments vbScript = [](std::string_view code) {
    std::vector<CommentSpan> comments;
    SqueezerPasses::FindVBScriptStrings(code, &comments);
    return comments;
  };
  const Comments php = [](std::string_view code) {
    return SqueezerPasses::ScanServerCode(code, SqueezerPasses::ServerCodeStart::InMarkup).comments;
  };
  const struct {
    const char* what;
    Comments comments;
    std::string code;
    std::vector<std::string> texts;
  } cases[] = {
      {"script line comments up to the line end", script, "a; // <script src=x>\r//\tb\rc", {" <script src=x>", "\tb"}},
      {"a script's HTML-like comment", script, "<!-- a\rb", {" a"}},
      {"script block comments, one never closed", script, "/* a\r b */c/**/d /* e", {" a\r b ", "", " e"}},
      {"no comment in a script's literals", script, "'// a' + /\\/*b/ + `/* c */`", {}},
      {"VBScript comments", vbScript, "a = \"'b\" ' <c>\rd", {" <c>"}},
      {"style sheet comments", styleSheet, "a { b: 'c /* d */'; } /* <e> */ /* f", {" <e> ", " f"}},
      {"PHP comments, a line comment ending at ?>",
       php,
       "x<?php # a\r// b ?>c\r<?php /* d */ '#e';",
       {" a", " b ", " d "}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> texts;
    // A span's text lies between textBegin and textEnd and excludes the delimiters. "// <script
    // src=x>" gives " <script src=x>".
    for (const CommentSpan& comment : c.comments(c.code))
      texts.push_back(c.code.substr(comment.textBegin, comment.textEnd - comment.textBegin));
    EXPECT_EQ(texts, c.texts) << c.what;
  }
}

}  // namespace
