#include "page/ImageTagReading.h"

#include "page/HtmlBytes.h"

#include <algorithm>

namespace OptimizeModule {
namespace {

using Platform::CaseMode;
constexpr std::size_t npos = GapText::npos;

// Where a place after `length` bytes at `pos` went stands now.
std::size_t Moved(std::size_t place, std::size_t pos, std::size_t length) {
  if (place <= pos) return place;
  return place >= pos + length ? place - length : pos;
}

}  // namespace

std::size_t KeptSearch::From(const GapText& text, std::size_t from) {
  if (!known_ || from < from_ || (found_ != npos && from > found_)) {
    from_ = from;
    found_ = text.Find(finder_, from);
    known_ = true;
  }
  return found_;
}

void KeptSearch::Erased(std::size_t pos, std::size_t length) {
  if (!known_) return;
  if (found_ != npos && found_ < pos + length && pos < found_ + finder_.Length()) {
    known_ = false;
    return;
  }
  if (found_ != npos) found_ = Moved(found_, pos, length);
  from_ = Moved(from_, pos, length);
}

ValueOpenings::ValueOpenings(std::string_view opener, std::string_view attribute)
    : opener_(opener, CaseMode::IgnoreCase),
      attribute_(attribute, CaseMode::IgnoreCase),
      doubleQuote_("\"", CaseMode::Exact),
      singleQuote_("'", CaseMode::Exact) {}

// A reading that passed the opener outside a value goes on; else one
// begins there, as a tag's reading begins after its "<".
void ValueOpenings::Begin(std::size_t opener, std::size_t tagEnd) {
  while (!openersInValues_.empty() && openersInValues_.front() < opener) openersInValues_.pop_front();
  const bool goesOn =
      reading_ && end_ == tagEnd && next_ > opener && (openersInValues_.empty() || openersInValues_.front() != opener);
  first_ = opener;
  if (goesOn) return;
  reading_ = true;
  end_ = tagEnd;
  next_ = opener + 1;
  lastCode_ = '\0';
  searchedTo_ = opener;
  answer_ = npos;
  keepsQuotes_ = false;
  openersInValues_.clear();
}

bool ValueOpenings::ReadTo(const GapText& text, std::size_t to) {
  // The tag holds no ">" before its end but one that may follow an opener,
  // and no reading begins at such an opener.
  while (next_ < to) {
    const char c = text.At(next_);
    if ((c == '"' || c == '\'') && lastCode_ == '=') {
      const std::size_t close = text.Find(c == '"' ? doubleQuote_ : singleQuote_, next_ + 1);
      // A value whose closing quote is not in the tag runs to its end, and
      // the reading ends there.
      const std::size_t valueEnd = close == npos || close > end_ ? end_ : close;
      NoteOpenersInside(text, next_ + 1, valueEnd);
      next_ = valueEnd + 1;
      lastCode_ = c;
      continue;
    }
    if (!IsHtmlWhiteSpace(c)) lastCode_ = c;
    ++next_;
  }
  return next_ == to;
}

void ValueOpenings::NoteOpenersInside(const GapText& text, std::size_t from, std::size_t to) {
  for (std::size_t at = text.Find(opener_, from); at != npos && at < to; at = text.Find(opener_, at + 1))
    openersInValues_.push_back(at);
}

std::size_t ValueOpenings::First(const GapText& text) {
  if (answer_ != npos && answer_ >= first_) return answer_;
  answer_ = npos;
  keepsQuotes_ = false;
  for (std::size_t at = text.Find(attribute_, std::max(searchedTo_, first_)); at != npos && at < end_;
       at = text.Find(attribute_, at + 1)) {
    const std::size_t quote = at + attribute_.Length() - 1;
    searchedTo_ = at + 1;
    if (ReadTo(text, quote) && lastCode_ == '=') {
      answer_ = at;
      ReadTo(text, quote + 1);
      return at;
    }
  }
  searchedTo_ = end_;
  return npos;
}

void ValueOpenings::Erased(std::size_t pos, std::size_t length) {
  first_ = Moved(first_, pos, length);
  end_ = Moved(end_, pos, length);
  next_ = Moved(next_, pos, length);
  searchedTo_ = Moved(searchedTo_, pos, length);
  for (std::size_t& at : openersInValues_) at = Moved(at, pos, length);
  if (answer_ == npos) return;
  if (answer_ < pos + length && pos < answer_ + attribute_.Length()) {
    answer_ = npos;
    keepsQuotes_ = false;
  } else {
    answer_ = Moved(answer_, pos, length);
  }
}

}  // namespace OptimizeModule
