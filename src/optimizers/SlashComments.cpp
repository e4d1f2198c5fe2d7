// "//" comments. Each loop goes through the openings from left to right
// exactly as a search from the start of the code that passes over the
// openings already decided would: an opening that stays is only stepped
// over, so the next search begins just after its first slash, and the
// slashes of a run of three or more are examined pair by pair.
//
// Runs of four or more slashes are shortened afterwards, except inside a
// quoted text or an address in "url(...)": base64 data holds such runs.

#include <algorithm>
#include <cstring>

#include "optimizers/ByteSearch.h"
#include "optimizers/CommentPasses.h"
#include "optimizers/CommentScan.h"
#include "platform/runtime/Thread.h"

namespace OptimizeModule::CommentPasses {

using namespace CommentScan;

namespace {

bool EndsWithUrlOpening(std::string_view text) {
  if (text.size() < 4 || text.back() != '(') return false;
  const std::string_view name = text.substr(text.size() - 4, 3);
  return (name[0] | 0x20) == 'u' && (name[1] | 0x20) == 'r' && (name[2] | 0x20) == 'l';
}

// Whether the code after code[from, to) stands in an address, as it did
// after code[0, from) (`inAddress`): a ")" or a CR ends one, "url(" begins
// one. A shortened run of slashes keeps two, so the bytes before a "(" are
// the same in the code written so far as in the code read.
bool InAddressAfter(std::string_view code, std::size_t from, std::size_t to, bool inAddress) {
  for (std::size_t at = SqueezerPasses::NextOf(code.substr(0, to), from, ')', CR, '('); at < to;
       at = SqueezerPasses::NextOf(code.substr(0, to), at + 1, ')', CR, '(')) {
    if (code[at] != '(')
      inAddress = false;
    else if (EndsWithUrlOpening(code.substr(0, at + 1)))
      inAddress = true;
  }
  return inAddress;
}

// Halving every run of four or more slashes until none is left brings an
// even run down to two and an odd one to three. One scan from run to run,
// in place: what is written never overtakes what is read. A run reads as
// one slash for the quotes: only an escaped first slash reads as more.
void ShortenSlashRuns(std::string& code) {
  static const Platform::TextFinder kRun("////", Platform::CaseMode::Exact);
  std::size_t at = kRun.FindIn(code);
  if (at == npos) return;  // no run to shorten
  QuoteState quotes;
  bool inAddress = false;
  std::size_t written = 0, done = 0;  // bytes written, bytes read
  for (; at != npos; at = kRun.FindIn(code, done)) {
    quotes.ReadSpan(code, done, at);
    inAddress = InAddressAfter(code, done, at, inAddress);
    const std::size_t end = std::min(code.find_first_not_of('/', at), code.size());
    std::size_t length = end - at;
    if (quotes.quote == 0 && !inAddress) length = length % 2 == 0 ? 2 : 3;
    quotes.Read('/');
    std::memmove(code.data() + written, code.data() + done, at - done);
    written += at - done;
    std::memset(code.data() + written, '/', length);
    written += length;
    done = end;
  }
  std::memmove(code.data() + written, code.data() + done, code.size() - done);
  code.resize(written + code.size() - done);
}

}  // namespace

void NormaliseSlashes(std::string& code) {
  if (code.find("//") == std::string::npos) return;  // no opening to look at
  std::string normalised;
  normalised.reserve(code.size() + code.size() / 16);
  std::size_t copied = 0;
  std::size_t from = 0;
  // Slashes inside a quoted text are its value, not a comment opening.
  QuoteState quotes;
  std::size_t read = 0;
  for (std::size_t at; (at = code.find("//", from)) != std::string::npos;) {
    quotes.ReadSpan(code, read, at);
    read = at;
    const bool dashFollows = at + 2 < code.size() && code[at + 2] == '-';
    if (at > 0 && IsBlankTabOrCr(code[at - 1]) && !dashFollows && quotes.quote == 0) {
      normalised.append(code, copied, at + 2 - copied).push_back(' ');
      copied = at + 2;
      from = at + 2;
    } else {
      from = at + 1;
    }
    Platform::Thread::Yield();
  }
  normalised.append(code, copied);
  code = std::move(normalised);
}

void RemoveSlashComments(std::string& code) {
  static const KeepWords kNotice({}, {"Apple Inc"});
  static const KeepWords kKeeping({"?>", "%>", "->"}, {"Copyright"});
  static const KeepWords kNextBlock({"<^7@q3"}, {});
  KeepTexts notice(kNotice);
  KeepTexts keep(kKeeping);
  KeepTexts nextBlock(kNextBlock);
  CommentCursor::Search elementEnd("</script", Platform::CaseMode::IgnoreCase);
  RemoveLineComments(code, "// ", true, [&](CommentCursor& cursor, std::size_t& end) {
    // A comment of a script element ends at the element's closing tag on
    // its line, which stays.
    const std::size_t closingTag = elementEnd.FindFrom(cursor, cursor.Cursor());
    const bool endsAtClosingTag = closingTag < end;
    if (endsAtClosingTag) end = closingTag;
    // A comment that ends its block runs up to the next block's
    // placeholder, which must stay, with its line, whatever the comment holds.
    if (cursor.Quoted() || nextBlock.HeldBetween(cursor, cursor.Cursor(), end)) return LineCommentFate::Stays;
    // The notice goes with its line end, whatever stands around it, so
    // the code before it joins the next line, which can bring two
    // slashes together again.
    if (notice.HeldBetween(cursor, cursor.Cursor(), end))
      return endsAtClosingTag ? LineCommentFate::Goes : LineCommentFate::GoesWithLineEnd;
    if (cursor.FollowsBlankTabOrCr() && !keep.HeldBetween(cursor, cursor.Cursor(), end)) return LineCommentFate::Goes;
    return LineCommentFate::Stays;
  });
  ShortenSlashRuns(code);
}

}  // namespace OptimizeModule::CommentPasses
