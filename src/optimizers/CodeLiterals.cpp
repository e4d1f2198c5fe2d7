#include "optimizers/CodeLiterals.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "optimizers/ByteSearch.h"
#include "optimizers/PlatformHeaders.h"

namespace SqueezerPasses {
namespace {

constexpr std::size_t npos = std::string_view::npos;

constexpr std::array<bool, 256> kNameBytes = [] {
  std::array<bool, 256> bytes{};
  for (int byte = 0; byte < 256; ++byte)
    bytes[static_cast<std::size_t>(byte)] = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                                            (byte >= '0' && byte <= '9') || byte == '_' || byte == '$' || byte >= 0x80;
  return bytes;
}();

bool IsNameByte(char c) { return kNameBytes[static_cast<unsigned char>(c)]; }

// The passes see CR line ends; a page written as read (a damaged one) has
// its own, LF or CR LF, which end a line of code as well.
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// What a backslash at `at` and the byte it escapes take up: a line end
// written CR LF is one.
std::size_t EscapeLength(std::string_view code, std::size_t at) { return code.substr(at + 1, 2) == "\r\n" ? 3 : 2; }

// The offset of the quote that closes the string opened at `opening`, or
// npos when a line end or the end of the code comes first; `stop` is where
// the reading ended.
std::size_t StringEnd(std::string_view code, std::size_t opening, std::size_t& stop) {
  const char quote = code[opening];
  for (std::size_t at = NextOf(code, opening + 1, '\\', quote, '\r', '\n'); at < code.size();
       at = NextOf(code, at + EscapeLength(code, at), '\\', quote, '\r', '\n')) {
    stop = at;
    if (code[at] == quote) return at;
    if (IsLineEnd(code[at])) return npos;
  }
  stop = code.size();
  return npos;
}

// The string ends of one forward scan. A string that does not close was
// read to its line's end past every quote of its kind as an escaped one;
// read from the byte after such a quote, a string opened there goes the
// same way, so it is not read again: a line of quotes that never close is
// read once, not once per quote.
class StringEnds {
 public:
  explicit StringEnds(std::string_view code) : code_(code) {}

  std::size_t Of(std::size_t opening) {
    Unclosed& unclosed = code_[opening] == '"' ? doubleQuoted_ : singleQuoted_;
    if (unclosed.opening < opening && opening < unclosed.stop) return npos;
    std::size_t stop;
    const std::size_t end = StringEnd(code_, opening, stop);
    if (end == npos) unclosed = {opening, stop};
    return end;
  }

 private:
  struct Unclosed {
    std::size_t opening = npos, stop = 0;
  };
  std::string_view code_;
  Unclosed singleQuoted_, doubleQuoted_;
};

// The template ends of one forward scan. A template's text ends at a
// backtick; each "${" opens an expression to its matching "}", which may
// hold strings, braces and templates of its own. Each is read as a frame
// of its own, and where one reading of a frame comes to a byte that an
// earlier reading of a frame of its kind read, it ends where that one
// ended. A template that does not close is read to the end of the code;
// from then on the bytes read are marked, so the backticks after it, each
// read again to the same end, are read about once in all.
//
// A mark is 32 bits: a place in the code and the kind of the frame that
// read the byte. Once a frame is closed its bytes hold its closing byte,
// and the bytes of one that never closes say so. While a frame is open its
// first byte holds the first byte of the frame around it, so a reading
// keeps no stack of frames beyond their kinds; closing a frame walks its
// bytes again, as its reading stepped, to write its end into them. A byte
// is seldom read by frames of both kinds, so it has one mark, and a second
// only where the other kind reads it too. Code of 1 GB or more is read
// without marks.
class TemplateEnds {
 public:
  TemplateEnds(std::string_view code, StringEnds& strings) : code_(code), strings_(strings) {}

  std::size_t Of(std::size_t opening) {
    const std::size_t end = Read(opening);
    if (end == npos && marks_.empty() && code_.size() < kLongestMarked) marks_.resize(code_.size());
    return end;
  }

 private:
  enum Kind : std::uint8_t { kText, kExpression };
  static constexpr std::size_t kLongestMarked = std::size_t{1} << 30;
  // As the place of a mark: the frame has not closed. As the frame around
  // an open frame: there is none.
  static constexpr std::uint32_t kNotClosed = (std::uint32_t{1} << 31) - 1;

  static std::uint32_t MarkFor(std::size_t place, Kind kind) { return static_cast<std::uint32_t>(place) << 1 | kind; }
  static std::uint32_t PlaceOf(std::uint32_t mark) { return mark >> 1; }

  // What reading one byte in a frame does: go on at `next`, close the
  // frame, or open a frame of kind `opened` whose first byte is `next`.
  struct Step {
    enum Action { kGoOn, kClose, kOpen } action;
    std::size_t next = 0;
    Kind opened = kText;
  };

  Step StepAt(Kind kind, std::size_t at) {
    const char c = code_[at];
    if (kind == kText) {
      if (c == '\\') return {Step::kGoOn, at + 2};
      if (c == '`') return {Step::kClose};
      if (c == '$' && at + 1 < code_.size() && code_[at + 1] == '{') return {Step::kOpen, at + 2, kExpression};
    } else if (c == '{') {
      return {Step::kOpen, at + 1, kExpression};
    } else if (c == '}') {
      return {Step::kClose};
    } else if (c == '`') {
      return {Step::kOpen, at + 1, kText};
    } else if (c == '\'' || c == '"') {
      const std::size_t end = strings_.Of(at);
      if (end != npos) return {Step::kGoOn, end + 1};
    }
    return {Step::kGoOn, at + 1};
  }

  // The mark of a frame of `kind` at `at`, or where one goes.
  std::uint32_t& MarkOf(Kind kind, std::size_t at) {
    std::uint32_t& first = marks_[at];
    if (first == 0 || (first & 1) == kind) return first;
    if (secondMarks_.empty()) secondMarks_.resize(code_.size());
    return secondMarks_[at];
  }

  // Marks a byte as read by the innermost frame; its first byte holds the
  // first byte of the frame around it.
  void Mark(std::uint32_t& mark, Kind kind, std::size_t at) {
    if (innermostMarked_) {
      mark = MarkFor(kNotClosed, kind);
      return;
    }
    mark = MarkFor(innermostFirst_, kind);
    innermostFirst_ = at;
    innermostMarked_ = true;
  }

  // Ends the innermost frame at `end`: the offset of the frame around it
  // that reading goes on in, or npos when it was the template's own.
  std::size_t Close(std::size_t end) {
    const Kind kind = kinds_.back();
    kinds_.pop_back();
    if (innermostMarked_) WriteEnd(kind, end);
    // The frame around marked the byte that opened this one.
    innermostMarked_ = !marks_.empty() && !kinds_.empty();
    return kinds_.empty() ? npos : end;
  }

  // Writes `end` into the marks of the innermost frame, stepping through
  // its bytes as its reading did, past the frames it opened, up to its
  // closing byte or the mark of an earlier frame its reading came to.
  void WriteEnd(Kind kind, std::size_t end) {
    const std::uint32_t closed = MarkFor(end, kind);
    std::size_t at = innermostFirst_;
    std::uint32_t& first = MarkOf(kind, at);
    innermostFirst_ = PlaceOf(first);
    first = closed;
    while (at != end) {
      const Step step = StepAt(kind, at);
      at = step.action == Step::kOpen ? PlaceOf(MarkOf(step.opened, step.next)) + 1 : step.next;
      std::uint32_t& mark = MarkOf(kind, at);
      if (mark != MarkFor(kNotClosed, kind)) break;
      mark = closed;
    }
  }

  // The reading did not close: the first bytes of its open frames say so.
  std::size_t NotClosed() {
    std::size_t depth = kinds_.size() - (innermostMarked_ ? 0 : 1);
    for (std::size_t first = innermostFirst_; first != kNotClosed;) {
      std::uint32_t& mark = MarkOf(kinds_[--depth], first);
      first = PlaceOf(mark);
      mark = MarkFor(kNotClosed, kinds_[depth]);
    }
    return npos;
  }

  std::size_t Read(std::size_t opening) {
    kinds_.assign(1, kText);
    innermostFirst_ = kNotClosed;
    innermostMarked_ = false;
    for (std::size_t at = opening + 1; at < code_.size();) {
      const Kind kind = kinds_.back();
      if (!marks_.empty()) {
        std::uint32_t& mark = MarkOf(kind, at);
        if (mark != 0) {
          const std::size_t end = PlaceOf(mark);
          if (end == kNotClosed) return NotClosed();  // an earlier reading from here did not close
          if (Close(end) == npos) return end;
          at = end + 1;
          continue;
        }
        Mark(mark, kind, at);
      }
      const Step step = StepAt(kind, at);
      if (step.action == Step::kClose) {
        if (Close(at) == npos) return at;
        ++at;
        continue;
      }
      if (step.action == Step::kOpen) {
        kinds_.push_back(step.opened);
        innermostMarked_ = false;
      }
      at = step.next;
    }
    return marks_.empty() ? npos : NotClosed();
  }

  std::string_view code_;
  StringEnds& strings_;
  std::vector<Kind> kinds_;                  // the kinds of the open frames, innermost last
  std::size_t innermostFirst_ = kNotClosed;  // the first byte of the innermost frame that marked one
  bool innermostMarked_ = false;             // whether the innermost frame marked its first byte
  std::vector<std::uint32_t> marks_;         // per byte, the first frame whose reading read it
  std::vector<std::uint32_t> secondMarks_;   // per byte, a frame of the other kind that read it too
};

// A regular expression's body read a byte at a time, from `at`: a slash
// outside a character class closes it; a line end, escaped or not, means
// the slash that opened it was no regular expression.
struct RegexReading {
  enum class Read { kInside, kClosing, kLineEnd };

  std::size_t at;
  bool inClass = false;

  // Reads the byte at `at` and, after a backslash, the one it escapes.
  Read Next(std::string_view code) {
    const char c = code[at];
    if (IsLineEnd(c)) return Read::kLineEnd;
    if (c == '\\') {
      if (at + 1 < code.size() && IsLineEnd(code[at + 1])) return Read::kLineEnd;
      at += 2;
      return Read::kInside;
    }
    if (c == '[') {
      inClass = true;
    } else if (c == ']') {
      inClass = false;
    } else if (c == '/' && !inClass) {
      return Read::kClosing;
    }
    ++at;
    return Read::kInside;
  }
};

// The regular-expression ends of one forward scan. A slash inside one that
// did not close, read from the byte after it, is read in step with it from
// there: the two read the same bytes and differ only in whether they are
// in a character class, until a bracket makes them agree; from then on the
// new one does not close either. So a line of slashes that never close is
// read about twice, not once per slash.
class RegexEnds {
 public:
  explicit RegexEnds(std::string_view code) : code_(code) {}

  std::size_t Of(std::size_t opening) {
    if (unclosed_ < opening && opening < stop_) return OfSlashInsideUnclosed(opening);
    RegexReading reading{opening + 1};
    while (reading.at < code_.size()) {
      const RegexReading::Read read = reading.Next(code_);
      if (read == RegexReading::Read::kClosing) return reading.at;
      if (read == RegexReading::Read::kLineEnd) break;
    }
    unclosed_ = opening;
    stop_ = std::min(reading.at, code_.size());
    replay_ = {opening + 1};
    agreed_ = 0;
    return npos;
  }

 private:
  std::size_t OfSlashInsideUnclosed(std::size_t opening) {
    if (opening < agreed_) return npos;
    while (replay_.at <= opening) replay_.Next(code_);
    RegexReading reading{opening + 1};
    while (reading.inClass != replay_.inClass) {
      if (reading.at >= stop_) {
        agreed_ = stop_;
        return npos;
      }
      if (reading.Next(code_) == RegexReading::Read::kClosing) return reading.at;
      replay_.Next(code_);
    }
    agreed_ = reading.at;
    return npos;
  }

  std::string_view code_;
  // The last regular expression that did not close, and where its reading stopped.
  std::size_t unclosed_ = npos, stop_ = 0;
  RegexReading replay_{0};  // that reading again, as far as a slash inside it asked
  std::size_t agreed_ = 0;  // a slash inside it before this does not close either
};

// After these words a slash begins a regular expression, not a division.
// Names are many and these words few: the length picks the few to compare.
bool IsKeywordBeforeOperand(std::string_view word) {
  switch (word.size()) {
    case 2:
      return word == "in" || word == "of" || word == "do";
    case 3:
      return word == "new";
    case 4:
      return word == "void" || word == "case" || word == "else";
    case 5:
      return word == "throw" || word == "yield" || word == "await";
    case 6:
      return word == "return" || word == "typeof" || word == "delete";
    case 10:
      return word == "instanceof";
    default:
      return false;
  }
}

// A script's white space: a form feed or vertical tab of its own too.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Whether a slash at `at` opens a regular expression or divides, as the
// token before it says. The bytes from `from` up to the slash are plain
// code: names, operators and blanks, none that opens a literal or a
// comment. With none but blanks among them, what the code before `from`
// left says (`openedBefore`). After a word, only a slash asks whether it
// is one of the few after which an operand follows: most words are never
// asked about.
bool OpensRegexAt(std::string_view code, std::size_t from, std::size_t at, bool openedBefore) {
  std::size_t end = at;
  while (end > from && IsBlank(code[end - 1])) --end;
  if (end == from) return openedBefore;
  const std::size_t last = end - 1;
  const char c = code[last];
  if (IsNameByte(c)) {
    std::size_t start = last;
    while (start > from && IsNameByte(code[start - 1])) --start;
    return IsKeywordBeforeOperand(code.substr(start, end - start));
  }
  switch (c) {
    // After ")", "]", "}", "." and "++" or "--" a slash divides.
    case ')':
    case ']':
    case '}':
    case '.':
      return false;
    case '+':
    case '-':
      return !(last > 0 && code[last - 1] == c);
    default:
      return true;
  }
}

std::size_t BlockCommentEnd(std::string_view code, std::size_t opening) {
  const std::size_t close = code.find("*/", opening + 2);
  return close == npos ? code.size() : close + 2;
}

}  // namespace

CommentSpan CommentAt(std::string_view code, std::size_t opening, std::size_t end, std::size_t markLength) {
  const std::size_t textBegin = std::min(opening + markLength, end);
  // A block comment's text ends before its "*/"; in "/*/" it is empty.
  const bool closed = code.substr(opening, 2) == "/*" && end >= opening + 3 && code.substr(end - 2, 2) == "*/";
  return {opening, textBegin, closed ? std::max(textBegin, end - 2) : end, end};
}

std::vector<LiteralDelimiters> FindScriptLiterals(std::string_view code) { return FindScriptLiterals(code, nullptr); }

std::vector<LiteralDelimiters> FindScriptLiterals(std::string_view code, std::vector<CommentSpan>* comments) {
  std::vector<LiteralDelimiters> found;
  StringEnds strings(code);
  RegexEnds regexes(code);
  TemplateEnds templates(code, strings);
  // Only the bytes that may open a literal or a comment are read one by
  // one; what lies between them is plain code, which a slash reads back
  // from where it begins (`plainFrom`), to the token before it.
  std::size_t plainFrom = 0;
  bool openedBefore = true;  // whether a slash right at `plainFrom` opens a regular expression
  for (std::size_t at = 0; (at = NextOf(code, at, '/', '<', '\'', '"', '`')) < code.size();) {
    const char c = code[at];
    const char next = at + 1 < code.size() ? code[at + 1] : '\0';
    // A comment leaves the token before it as the one that counts.
    const bool lineComment = (c == '/' && next == '/') || (c == '<' && code.substr(at, 4) == "<!--");
    if (lineComment || (c == '/' && next == '*')) {
      openedBefore = OpensRegexAt(code, plainFrom, at, openedBefore);
      const std::size_t end = lineComment ? LineEndFrom(code, at) : BlockCommentEnd(code, at);
      if (comments != nullptr) comments->push_back(CommentAt(code, at, end, c == '<' ? 4 : 2));
      at = plainFrom = end;
      continue;
    }
    std::size_t end = npos;
    if (c == '`') {
      end = templates.Of(at);
    } else if (c == '\'' || c == '"') {
      end = strings.Of(at);
    } else if (c == '/' && OpensRegexAt(code, plainFrom, at, openedBefore)) {
      end = regexes.Of(at);
    }
    if (end == npos) {
      // Not a literal: the byte is read as an operator.
      openedBefore = true;
      at = plainFrom = at + 1;
      continue;
    }
    found.push_back({at, end});
    openedBefore = false;
    at = plainFrom = end + 1;
  }
  return found;
}

std::vector<LiteralDelimiters> FindStyleSheetStrings(std::string_view code) {
  return FindStyleSheetStrings(code, nullptr);
}

std::vector<LiteralDelimiters> FindStyleSheetStrings(std::string_view code, std::vector<CommentSpan>* comments) {
  std::vector<LiteralDelimiters> found;
  StringEnds strings(code);
  for (std::size_t at = 0; (at = NextOf(code, at, '/', '\'', '"')) < code.size();) {
    const char c = code[at];
    if (c == '/' && at + 1 < code.size() && code[at + 1] == '*') {
      const std::size_t end = BlockCommentEnd(code, at);
      const CommentSpan comment = CommentAt(code, at, end, 2);
      if (HoldsPlatformHeader(code.substr(comment.textBegin, comment.textEnd - comment.textBegin)))
        found.push_back({at, end - 1});
      else if (comments != nullptr)
        comments->push_back(comment);
      at = end;
    } else if (c == '\'' || c == '"') {
      const std::size_t end = strings.Of(at);
      if (end == npos) {
        ++at;
        continue;
      }
      found.push_back({at, end});
      at = end + 1;
    } else {
      ++at;
    }
  }
  return found;
}

ProtectedCode ProtectScriptLiterals(std::string_view code) { return ProtectLiterals(code, FindScriptLiterals(code)); }

ProtectedCode ProtectStyleSheetStrings(std::string_view code) {
  return ProtectLiterals(code, FindStyleSheetStrings(code));
}

std::vector<LiteralDelimiters> JoinLiterals(std::vector<LiteralDelimiters> some,
                                            const std::vector<LiteralDelimiters>& others) {
  some.insert(some.end(), others.begin(), others.end());
  std::sort(some.begin(), some.end(),
            [](const LiteralDelimiters& a, const LiteralDelimiters& b) { return a.opening < b.opening; });
  std::vector<LiteralDelimiters> joined;
  for (const LiteralDelimiters& literal : some) {
    if (!joined.empty() && literal.opening < joined.back().closing)
      joined.back().closing = std::max(joined.back().closing, literal.closing);
    else
      joined.push_back(literal);
  }
  return joined;
}

void StandInWriter::CopyUpTo(std::size_t end) {
  for (std::size_t at = done_; at < end;) {
    const void* escape = std::memchr(code_.data() + at, kStandInEscape, end - at);
    const std::size_t stop = escape == nullptr ? end : static_cast<const char*>(escape) - code_.data();
    result_.code.append(code_.substr(at, stop - at));
    if (stop == end) break;
    result_.code.append({kStandInEscape, kEscapeItself});
    at = stop + 1;
  }
  done_ = std::max(done_, end);
}

void StandInWriter::Protect(std::size_t opening, std::size_t closing) {
  CopyUpTo(opening + 1);
  if (closing > opening + 1) {
    result_.code.append({kStandInEscape, kLiteralDigit});
    result_.literals.push_back(code_.substr(opening + 1, closing - opening - 1));
  }
  done_ = closing;
}

void StandInWriter::StandInFor(std::size_t at, char digit) {
  CopyUpTo(at);
  result_.code.append({kStandInEscape, digit});
  done_ = at + 1;
}

ProtectedCode StandInWriter::Finish() {
  CopyUpTo(code_.size());
  return std::move(result_);
}

ProtectedCode ProtectLiterals(std::string_view code, const std::vector<LiteralDelimiters>& literals) {
  StandInWriter writer(code);
  for (const LiteralDelimiters& literal : literals) writer.Protect(literal.opening, literal.closing);
  return writer.Finish();
}

std::string RestoreLiterals(std::string_view code, const std::vector<std::string_view>& literals,
                            std::string_view (*otherStandIn)(char digit)) {
  // Room for every literal, and for what the other stand-ins hold.
  std::size_t size = code.size() + code.size() / 4;
  for (const std::string_view literal : literals) size += literal.size();
  std::string result;
  result.reserve(size);
  auto literal = literals.begin();
  for (std::size_t at = 0; at < code.size();) {
    const std::size_t escape = code.find(kStandInEscape, at);
    if (escape == npos || escape + 1 >= code.size()) {
      result.append(code.substr(at));
      break;
    }
    result.append(code.substr(at, escape - at));
    const char digit = code[escape + 1];
    const std::string_view other = otherStandIn != nullptr ? otherStandIn(digit) : std::string_view();
    if (digit == kLiteralDigit && literal != literals.end())
      result.append(*literal++);
    else if (digit == kEscapeItself)
      result.push_back(kStandInEscape);
    else if (!other.empty())
      result.append(other);
    else
      result.append(code.substr(escape, 2));
    at = escape + 2;
  }
  return result;
}

}  // namespace SqueezerPasses
