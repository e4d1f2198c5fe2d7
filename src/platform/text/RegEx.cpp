/*
 * Runs the RegEx class's searches and replacements on PCRE2. Compiled owns one compiled pattern
 * together with the pattern text and flags it came from. Code builds it on first use and again
 * whenever SearchPattern or the flag-bearing options change, and keeps it in a shared_ptr that
 * copies of a RegEx share. Search and Replace each take fresh match data sized from the pattern
 * and run Compiled::Match. Search turns the offsets into a RegExMatch; Replace rebuilds the
 * string, with AppendReplacement expanding group references.
 */
#include "platform/text/RegEx.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace Platform {
namespace {

std::string ErrorText(int code) {
  PCRE2_UCHAR buffer[256];
  pcre2_get_error_message(code, buffer, sizeof buffer);
  return reinterpret_cast<const char*>(buffer);
}

std::uint32_t CompileFlags(const RegExOptions& options) {
  std::uint32_t flags = 0;
  // Each option maps to at most one PCRE2 flag. With the defaults (not case-sensitive, greedy, not
  // one line, no DotMatchAll) the result is PCRE2_CASELESS | PCRE2_MULTILINE.
  if (!options.CaseSensitive) flags |= PCRE2_CASELESS;
  if (!options.Greedy) flags |= PCRE2_UNGREEDY;
  if (!options.TreatTargetAsOneLine) flags |= PCRE2_MULTILINE;
  if (options.DotMatchAll) flags |= PCRE2_DOTALL;
  return flags;
}

struct MatchDataDeleter {
  void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};
using MatchData = std::unique_ptr<pcre2_match_data, MatchDataDeleter>;

}  // namespace

class RegEx::Compiled {
 public:
  Compiled(std::string pattern, std::uint32_t flags) : pattern_(std::move(pattern)), flags_(flags) {
    std::unique_ptr<pcre2_compile_context, decltype(&pcre2_compile_context_free)> context(
        pcre2_compile_context_create(nullptr), &pcre2_compile_context_free);
    pcre2_set_newline(context.get(), PCRE2_NEWLINE_ANYCRLF);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern_.data()), pattern_.size(), flags_, &error, &errorOffset,
                          context.get());
    // Throwing here happens before Code assigns compiled_, so the previous compile stays cached.
    if (code_ == nullptr)
      throw RegExException("The pattern does not compile at offset " + std::to_string(errorOffset) + ": " +
                           ErrorText(error));
    // Without JIT support PCRE2 interprets the pattern: slower, not wrong.
    pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE);
  }
  ~Compiled() { pcre2_code_free(code_); }
  Compiled(const Compiled&) = delete;
  Compiled& operator=(const Compiled&) = delete;

  // Code uses this to decide whether the cached compile still fits the current pattern and flags.
  bool Is(const std::string& pattern, std::uint32_t flags) const { return pattern == pattern_ && flags == flags_; }

  // Sized from the pattern, so the offset vector has a pair for the whole match and for each
  // group.
  MatchData NewMatchData() const { return MatchData(pcre2_match_data_create_from_pattern(code_, nullptr)); }

  // PCRE2's result: the number of sub-expressions set, or PCRE2_ERROR_NOMATCH.
  int Match(std::string_view target, std::size_t start, std::uint32_t options, pcre2_match_data* data) const {
    const int result =
        pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(target.data()), target.size(), start, options, data, nullptr);
    // Only "no match" returns normally. Any other negative result, such as a hit limit, throws
    // instead of passing for no match.
    if (result < 0 && result != PCRE2_ERROR_NOMATCH) throw RegExException("The search failed: " + ErrorText(result));
    return result;
  }

 private:
  std::string pattern_;
  std::uint32_t flags_;
  pcre2_code* code_ = nullptr;
};

namespace {

void AppendReplacement(std::string& out, std::string_view pattern, std::string_view target, const PCRE2_SIZE* offsets,
                       int setCount) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool reference = (pattern[i] == '\\' || pattern[i] == '$') && i + 1 < pattern.size() &&
                           pattern[i + 1] >= '0' && pattern[i + 1] <= '9';
    if (!reference) {
      out.push_back(pattern[i]);
      continue;
    }
    // Only one digit is read, so "$12" is group 1 followed by a literal '2'. A group at or past
    // setCount, or one left unset, adds nothing.
    const int group = pattern[++i] - '0';
    if (group < setCount && offsets[2 * group] != PCRE2_UNSET)
      out.append(target.substr(offsets[2 * group], offsets[2 * group + 1] - offsets[2 * group]));
  }
}

}  // namespace

const std::string& RegExMatch::SubExpressionString(int i) const {
  static const std::string none;
  // An out-of-range index gets a static empty string, so the returned reference stays valid after
  // the call.
  return i >= 0 && i < SubExpressionCount() ? subExpressions_[i].text : none;
}

std::int64_t RegExMatch::SubExpressionStartB(int i) const {
  return i >= 0 && i < SubExpressionCount() ? subExpressions_[i].start : -1;
}

const RegEx::Compiled& RegEx::Code() const {
  const std::uint32_t flags = CompileFlags(Options);
  // Recompiles when the pattern text changed or the options map to different flags. A change that
  // maps to the same flags, such as ReplaceAllMatches, keeps the existing compile.
  if (!compiled_ || !compiled_->Is(SearchPattern, flags))
    compiled_ = std::make_shared<const Compiled>(SearchPattern, flags);
  return *compiled_;
}

std::optional<RegExMatch> RegEx::Search(std::string_view target, std::size_t start) const {
  // A start past the end finds nothing. A start equal to the size can still find an empty match.
  if (start > target.size()) return std::nullopt;
  const Compiled& code = Code();
  const MatchData data = code.NewMatchData();
  const int setCount = code.Match(target, start, 0, data.get());
  if (setCount < 0) return std::nullopt;
  const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(data.get());
  RegExMatch match;
  const int groups = static_cast<int>(pcre2_get_ovector_count(data.get()));
  for (int i = 0; i < groups; ++i) {
    const PCRE2_SIZE begin = offsets[2 * i], end = offsets[2 * i + 1];
    // Groups at or past setCount, and groups PCRE2 left unset, get empty text and -1, so every
    // group of the pattern still gets an entry.
    if (i >= setCount || begin == PCRE2_UNSET)
      match.subExpressions_.push_back({std::string(), -1});
    else
      match.subExpressions_.push_back(
          {std::string(target.substr(begin, end - begin)), static_cast<std::int64_t>(begin)});
  }
  return match;
}

std::string RegEx::Replace(std::string_view target, std::size_t start) const {
  if (start > target.size()) return std::string(target);
  const Compiled& code = Code();
  const MatchData data = code.NewMatchData();
  // The pointer is taken once because it points into `data`, which each Match call below rewrites
  // in place.
  const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(data.get());
  std::string out(target.substr(0, start));
  std::size_t done = start;      // target[0, done) is in `out`
  std::size_t searchAt = start;  // where the next match may begin
  bool lastWasEmpty = false;
  // With pattern "x*", replacement "-" and all matches on "ab": an empty match at 0, a failed
  // anchored retry, a move to 1, and so on, giving "-a-b-".
  while (searchAt <= target.size()) {
    // After an empty match, the next one may not be empty at the same place,
    // or the scan would stand still.
    const std::uint32_t flags = lastWasEmpty ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0;
    const int setCount = code.Match(target, searchAt, flags, data.get());
    if (setCount < 0) {
      if (!lastWasEmpty) break;
      lastWasEmpty = false;
      ++searchAt;  // nothing non-empty starts here: move one byte on
      continue;
    }
    // The bytes between the previous match's end and this match are copied unchanged.
    out.append(target.substr(done, offsets[0] - done));
    AppendReplacement(out, ReplacementPattern, target, offsets, setCount);
    done = offsets[1];
    searchAt = offsets[1];
    lastWasEmpty = offsets[0] == offsets[1];
    if (!Options.ReplaceAllMatches) break;
  }
  // The tail after the last match ends the result; when nothing matched, this is the whole rest of
  // the text.
  out.append(target.substr(done));
  return out;
}

}  // namespace Platform
