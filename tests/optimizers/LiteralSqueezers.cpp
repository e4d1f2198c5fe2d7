#include "LiteralSqueezers.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <vector>

#include "optimizers/CodeLiterals.h"
#include "optimizers/LassoStrings.h"
#include "optimizers/MathFunctions.h"
#include "optimizers/ServerCodeStrings.h"
#include "optimizers/ServerPageStrings.h"
#include "optimizers/SqueezerPasses.h"
#include "optimizers/TextOperations.h"
#include "optimizers/TokenJoins.h"
#include "settings/PrefsSettings.h"

namespace LiteralSqueezers {
namespace {

using namespace TextOperations;

using Pairs = std::vector<std::pair<std::string, std::string>>;

const std::string CR = "\r";

std::string ReplaceEach(std::string code, const Pairs& pairs) {
  for (const auto& [find, replacement] : pairs) code = ReplaceAllB(code, find, replacement);
  return code;
}

std::string OperatorPass(std::string code, const Pairs& pairs) {
  for (const auto& [find, replacement] : pairs) SqueezerPasses::ReplaceAllKeepingTokensApart(code, find, replacement);
  return code;
}

// Whether `at` lies between the brackets of a math function ("calc(" and
// its kind), read from the start of the code each time.
bool InsideMathFunction(const std::string& code, std::size_t at) {
  std::size_t depth = 0;
  for (std::size_t i = 0; i < at; ++i) {
    if (code.compare(i, 2, "/*") == 0) {
      i = std::min(code.find("*/", i + 2), code.size()) + 1;
    } else if (code[i] == '(') {
      std::size_t start = i;
      while (start > 0 && (std::isalnum(static_cast<unsigned char>(code[start - 1])) != 0 || code[start - 1] == '-' ||
                           code[start - 1] == '_'))
        --start;
      if (depth > 0 || SqueezerPasses::IsMathFunctionName(code.substr(start, i - start))) ++depth;
    } else if (code[i] == ')' && depth > 0) {
      --depth;
    }
  }
  return depth > 0;
}

// " +" and "+ " lose their blank, one occurrence at a time, but where two
// tokens would join or inside a math function.
std::string StyleSheetPlusPass(std::string code) {
  for (const std::string find : {" +", "+ "}) {
    for (std::size_t from = 0, at; (at = code.find(find, from)) != std::string::npos;) {
      const bool joins = find[0] == ' ' ? at > 0 && SqueezerPasses::WouldJoin(code[at - 1], '+')
                                        : at + 2 < code.size() && SqueezerPasses::WouldJoin('+', code[at + 2]);
      if (joins || InsideMathFunction(code, at)) {
        from = at + 2;
      } else {
        code.erase(find[0] == ' ' ? at : at + 1, 1);
        from = at + 1;
      }
    }
  }
  return code;
}

bool AllReturnsMode() { return PrefsSettings::IsOn("RemoveReturns") && PrefsSettings::IsOn("AllReturns"); }

bool PhpContext(std::string_view code, std::string_view name) {
  return InStr(code, "?php") > 0 || InStr(code, "\"php\">") > 0 || InStr(name, ".php") > 0;
}

// The blank string starts at 50 blanks and loses one before each round.
std::string BlankRuns(std::string code, const std::function<Pairs(const std::string&, const std::string&)>& round) {
  if (!PrefsSettings::IsOn("RemoveSpace")) return code;
  std::string blanks(50, ' ');
  do {
    blanks = Left(blanks, Len(blanks) - 1);
    code = ReplaceEach(code, round(code, blanks));
  } while (Len(blanks) > 1);
  return code;
}

Pairs ScriptRound(const std::string& /*code*/, const std::string& b) {
  return {{b + "}", " }"}, {b + "{", " {"}, {"{" + b, "{ "},   {"}" + b, "} "}, {";" + b, "; "},
          {"=" + b, "= "}, {b + "=", " ="}, {CR + b + CR, CR}, {CR + b, CR}};
}

Pairs StyleSheetRound(bool phpContext, const std::string& b) {
  Pairs round = phpContext ? Pairs{{b + "}", " }"}, {b + "{", " { "}, {"{" + b, "{ "}, {"}" + b, "} "}}
                           : Pairs{{b + "}", "}"}, {b + "{", "{"}, {"{" + b, "{"}, {"}" + b, "}"}};
  round.insert(round.end(), {{":" + b, ":"}, {";" + b, ";"}, {CR + b + CR, CR}, {CR + b, CR}});
  return round;
}

// Every `find` replaced, left to right, but where the line before it holds
// one of `openings`: a line comment there would swallow the next line.
using Openings = std::vector<std::string>;
std::string JoinOutsideComments(std::string code, const std::string& find, const std::string& replacement,
                                const Openings& openings) {
  std::int64_t from = 1;
  for (std::int64_t p = InStrB(from, code, find); p > 0; p = InStrB(from, code, find)) {
    const std::string before = Left(code, p - 1);
    const std::size_t lastCr = before.rfind('\r');
    const std::string line = before.substr(lastCr == std::string::npos ? 0 : lastCr + 1);
    bool comment = false;
    for (const std::string& opening : openings) comment = comment || InStrB(line, opening) > 0;
    if (comment) {
      from = p + Len(find);
    } else {
      code = before + replacement + Mid(code, p + Len(find));
      from = p + Len(replacement);
    }
  }
  return code;
}

// Two slashes, plain or behind a sentinel, in scripts; "#" too in server code.
const Openings kScriptComments{"//", "@#1$%^&", "&^%$2#@", "&*3@#$^"};
const Openings kServerComments{"//", "#"};
const Openings kNoComments{};

std::string BraceChains(std::string code, const Openings& comments) {
  for (int n = 8; n >= 2; --n) {
    std::string chain = "}";
    for (int i = 1; i < n; ++i) chain += CR + "}";
    code = JoinOutsideComments(code, chain, std::string(static_cast<std::size_t>(n), '}'), comments);
  }
  return code;
}

std::string ReturnAndBraceChains(std::string code, const Openings& comments) {
  return BraceChains(ReplaceAllB(code, CR + CR, CR), comments);
}

std::string ClosingBracePairs(std::string code) {
  code = ReplaceAllB(code, "} }", "}}");
  return ReplaceAllB(code, "} }", "}}");
}

std::string ColourPass(std::string code, const std::string& terminator) {
  const std::string mark = "\x0b";
  while (InStrB(code, "#") > 0) {
    const std::int64_t p = InStrB(code, "#");
    const std::int64_t q = InStrB(p, code, terminator);
    if (q > 0 && q - p + 1 == 8) {
      const std::string candidate = Mid(code, p, 8);
      const std::string shortened = ReplaceEach(
          candidate,
          {{"00", "0"}, {"33", "3"}, {"66", "6"}, {"99", "9"}, {"cc", "c"}, {"ff", "f"}, {"CC", "C"}, {"FF", "F"}});
      if (Len(shortened) == 5) code = ReplaceB(code, candidate, shortened);
    }
    code = ReplaceB(code, "#", mark);
  }
  code = ReplaceAllB(code, mark, "#");
  return ReplaceAll(code, "#f00" + terminator, "red" + terminator);
}

}  // namespace

// Literals stay as they are: they wait behind the squeezers' own
// stand-ins, and the context tests read the code with them.
std::string OptimizeScript(const std::string& original, std::string_view name) {
  // A Lasso page's script holds the strings of its square-bracket code too.
  const SqueezerPasses::ProtectedCode literals = SqueezerPasses::ProtectLiterals(
      original, SqueezerPasses::WithServerPageStrings(SqueezerPasses::FindScriptLiterals(original), original, name));
  const auto seen = [&literals](const std::string& current) {
    return SqueezerPasses::RestoreLiterals(current, literals.literals);
  };
  std::string code = SqueezerPasses::TabPass(literals.code);
  code = ReplaceEach(code, {{"://", "@#1$%^&"}, {"// ", "&^%$2#@"}, {"//-->", "&*3@#$^"}});
  code = ScriptBlankPasses(code);
  if (!PhpContext(seen(code), name)) code = ReplaceEach(code, {{" }", "}"}, {" {", "{"}, {"{ ", "{"}});
  if (AllReturnsMode() && InStr(code, "//") == 0) {
    if (!PhpContext(seen(code), name)) {
      code = JoinOutsideComments(code, ";\r}", ";}", kScriptComments);
      code = JoinOutsideComments(code, "; \r}", ";}", kScriptComments);
    }
    code = JoinOutsideComments(code, "{\r", "{", kScriptComments);
  }
  if (AllReturnsMode()) code = ReturnAndBraceChains(code, kScriptComments);
  code = ClosingBracePairs(code);
  if (!PhpContext(seen(code), name) && InStr(name, ".csp") == 0)
    code = OperatorPass(code, {{"= ", "="},
                               {" =", "="},
                               {" +", "+"},
                               {"+ ", "+"},
                               {" ;", ";"},
                               {" }", "}"},
                               {" ,", ","},
                               {": '", ":'"},
                               {"; ", ";"},
                               {" || ", "||"}});
  code = ReplaceAll(code, CR + CR, CR);
  if (InStrB(code, CR + CR) == 1) code = ReplaceB(ReplaceB(code, CR, ""), CR, "");
  if (InStr(seen(code), "google_") == 0 && InStr(seen(code), "counter") == 0 && AllReturnsMode() &&
      InStr(code, "//") == 0) {
    if (!PhpContext(seen(code), name))
      code = ReplaceAllB(JoinOutsideComments(code, ";\r", ";", kScriptComments), ";-->", ";\r-->");
    else if (InStr(seen(code), "javascript") == 0)
      code = ReplaceAllB(code, ";  ", ";\r");
  }
  code = ReplaceEach(code, {{"@#1$%^&", "://"}, {"&^%$2#@", "// "}, {"&*3@#$^", "//-->"}});
  return SqueezerPasses::RestoreLiterals(code, literals.literals);
}

// Strings stay as they are, as in scripts, and a blank before ":" stays
// where the next of "{", ";" and "}" after it is "{": in a selector.
std::string OptimizeCSS(const std::string& original, std::string_view name) {
  const SqueezerPasses::ProtectedCode strings = SqueezerPasses::ProtectStyleSheetStrings(original);
  const auto seen = [&strings](const std::string& current) {
    return SqueezerPasses::RestoreLiterals(current, strings.literals);
  };
  std::string code = SqueezerPasses::TabPass(strings.code);
  code = BlankRuns(code, [name, &seen](const std::string& current, const std::string& b) {
    return StyleSheetRound(PhpContext(seen(current), name), b);
  });
  code = ReplaceAllB(code, CR + " ", CR);
  if (InStr(name, ".php") == 0) code = ReplaceEach(code, {{" }", "}"}, {" {", "{"}, {"} ", "}"}, {"{ ", "{"}});
  if (AllReturnsMode())
    code = BraceChains(
        ReplaceEach(code, {{";\r}", ";}"}, {"; \r}", ";}"}, {"\r{\r", "{\r"}, {"\r\r", "\r"}, {"{\r", "{"}}),
        kNoComments);
  code = OperatorPass(code, {{"= ", "="}, {" =", "="}});
  code = StyleSheetPlusPass(code);
  code =
      OperatorPass(code, {{" ]", "]"}, {"[ ", "["}, {" ,", ","}, {" ;", ";"}, {"; ", ";"}, {": ", ":"}, {", ", ","}});
  std::int64_t from = 1;
  for (std::int64_t p = InStrB(from, code, " :"); p > 0; p = InStrB(from, code, " :")) {
    const std::size_t next = code.find_first_of("{;}", static_cast<std::size_t>(p + 1));
    if (next != std::string::npos && code[next] == '{') {
      from = p + 2;
    } else {
      code = Left(code, p - 1) + ":" + Mid(code, p + 2);
      from = p + 1;
    }
  }
  code = ReplaceAllB(code, CR + CR, CR);
  code = ColourPass(ColourPass(code, ";"), "}");
  if (AllReturnsMode()) {
    code = ReplaceAllB(code, ";\r", ";");
    if (!PhpContext(seen(code), name)) code = ReplaceEach(code, {{"\r{", "{"}, {"}\r", "}"}, {";}", "}"}});
  }
  return SqueezerPasses::RestoreLiterals(code, strings.literals);
}

std::string OptimizePHP(const std::string& original, std::string_view name) {
  // The strings of a PHP file's code, and of a Lasso page's, wait behind
  // the squeezer's stand-ins.
  const bool phpFile = InStr(name, ".php") > 0;
  const bool lassoPage = !phpFile && SqueezerPasses::ServerPageOf(name) == SqueezerPasses::ServerPage::Lasso;
  SqueezerPasses::ProtectedCode strings{original, {}};
  if (phpFile) strings = SqueezerPasses::ProtectServerCodeStrings(original, SqueezerPasses::ServerCodeStart::InMarkup);
  if (lassoPage) strings = SqueezerPasses::ProtectLiterals(original, SqueezerPasses::ReadLassoPage(original).strings);
  std::string code = SqueezerPasses::TabPass(strings.code);
  code = ScriptBlankPasses(code);
  if (AllReturnsMode()) code = ReturnAndBraceChains(code, kServerComments);
  code = ClosingBracePairs(code);
  code = ReplaceAllB(code, CR + CR, CR);
  const bool lasso = InStr(name, ".las") > 0;
  if ((lasso || InStr(original, "?LassoScript") > 0) && AllReturnsMode()) {
    // The text of a Lasso page's comments waits behind stand-ins too.
    std::vector<SqueezerPasses::LiteralDelimiters> commentTexts;
    if (lassoPage)
      for (const SqueezerPasses::CommentSpan& comment : SqueezerPasses::ReadLassoPage(code).comments)
        commentTexts.push_back({comment.textBegin - 1, comment.textEnd});
    const std::string squeezed = code;
    const SqueezerPasses::ProtectedCode comments = SqueezerPasses::ProtectLiterals(squeezed, commentTexts);
    code = ReplaceAllB(JoinOutsideComments(comments.code, "; \r", ";", kServerComments), ";-->", ";\r-->");
    if (lasso) code = JoinOutsideComments(code, "]\r[", "][", kServerComments);
    code = SqueezerPasses::RestoreLiterals(code, comments.literals);
  }
  return phpFile || lassoPage ? SqueezerPasses::RestoreLiterals(code, strings.literals) : code;
}

std::string ScriptBlankPasses(std::string code) {
  return ReplaceAllB(BlankRuns(std::move(code), ScriptRound), CR + " ", CR);
}

std::string StyleSheetBlankPasses(std::string code, bool phpContext) {
  code = BlankRuns(std::move(code),
                   [phpContext](const std::string&, const std::string& b) { return StyleSheetRound(phpContext, b); });
  return ReplaceAllB(code, CR + " ", CR);
}

}  // namespace LiteralSqueezers
