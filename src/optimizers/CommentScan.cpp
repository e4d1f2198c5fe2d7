/*
 * Runs the one left-to-right walk of the comment passes. CommentCursor moves the kept text to the
 * front of the buffer. When asked, it also tracks whether that kept text ends inside a quoted
 * text, and stores a checkpoint every 64 kept bytes so that a step back reads only a few bytes
 * again. RemoveLineComments drives the cursor from one opening to the next, while Search and
 * KeepTexts reuse their answers until the cursor's epoch rises.
 */
#include "optimizers/CommentScan.h"

#include <algorithm>
#include <cstring>

#include "optimizers/ByteSearch.h"
#include "platform/runtime/Thread.h"

namespace OptimizeModule::CommentScan {

CommentCursor::CommentCursor(std::string& code, bool tracksQuotes) : code_(code), tracksQuotes_(tracksQuotes) {}

std::size_t CommentCursor::Search::FindFrom(const CommentCursor& cursor, std::size_t from) {
  // A stored answer holds only while no step back has happened, the start has not moved back and
  // the hit is not before the new start; otherwise the search runs again.
  if (epoch_ != cursor.epoch_ || from < from_ || (found_ != npos && found_ < from)) {
    epoch_ = cursor.epoch_;
    found_ = finder_.FindIn(cursor.code_, from);
  }
  from_ = from;
  return found_;
}

void CommentCursor::KeepUpTo(std::size_t at) {
  if (tracksQuotes_) ReadQuotes(at);
  // Kept bytes never lie ahead of the cursor, so the copy runs downwards, and nothing moves while
  // nothing has been dropped.
  if (kept_ != cursor_) std::memmove(code_.data() + kept_, code_.data() + cursor_, at - cursor_);
  kept_ += at - cursor_;
  cursor_ = at;
}

std::size_t QuoteState::NextChange(std::string_view code, std::size_t from) const {
  using SqueezerPasses::NextOf;
  if (escaped) return from;
  return quote == 0 ? NextOf(code, from, '"', '\'', '`') : NextOf(code, from, '\\', quote, CR);
}

void QuoteState::ReadSpan(std::string_view code, std::size_t from, std::size_t to) {
  // Cutting the view at `to` makes NextChange return `to` once no further byte matters, which ends
  // the loop.
  code = code.substr(0, to);
  for (std::size_t at = NextChange(code, from); at < to; at = NextChange(code, at + 1)) Read(code[at]);
}

void CommentCursor::ReadQuotes(std::size_t at) {
  const std::string_view code = std::string_view(code_).substr(0, at);
  const auto keptAt = [this](std::size_t i) { return kept_ + (i - cursor_); };
  for (std::size_t i = cursor_; i < at; ++i) {
    // The checkpoints up to the byte that changes the state all take the
    // state as it is.
    const std::size_t changes = quotes_.NextChange(code, i);
    // Kept offsets from i up to the changing byte itself share the state before that byte, so
    // their checkpoints are pushed before it is read.
    const std::size_t limit = keptAt(std::min(changes + 1, at));
    while (checkpoints_.size() * kStride >= keptAt(i) && checkpoints_.size() * kStride < limit)
      checkpoints_.push_back(quotes_);
    if (changes == at) break;
    quotes_.Read(code[changes]);
    i = changes;
  }
}

void CommentCursor::StepBack(std::size_t count) {
  count = std::min(count, kept_);
  kept_ -= count;
  cursor_ -= count;
  std::memmove(code_.data() + cursor_, code_.data() + kept_, count);
  if (tracksQuotes_) {
    // Keeps only the checkpoints at offsets not past kept_: kept_ 130 stepped back by 2 becomes
    // 128, which keeps those at 0, 64 and 128 and reads nothing again.
    checkpoints_.resize(std::min(checkpoints_.size(), kept_ / kStride + 1));
    quotes_ = checkpoints_.back();
    for (std::size_t position = (checkpoints_.size() - 1) * kStride; position < kept_; ++position)
      quotes_.Read(code_[position]);
  }
  // The bytes behind the cursor have changed, so every stored search must run again.
  ++epoch_;
}

void CommentCursor::Finish() {
  // Nothing asks about quotes after the last opening: the rest is kept
  // without reading them.
  tracksQuotes_ = false;
  KeepUpTo(code_.size());
  code_.resize(kept_);
}

void RemoveLineComments(std::string& code, std::string_view opening, bool tracksQuotes,
                        const std::function<LineCommentFate(CommentCursor& cursor, std::size_t& end)>& fate) {
  const Platform::TextFinder finder(opening, Platform::CaseMode::Exact);
  CommentCursor cursor(code, tracksQuotes);
  for (std::size_t at; (at = finder.FindIn(cursor.Buffer(), cursor.Cursor())) != npos;) {
    std::size_t end = cursor.LineEnd(at);
    // The line end is searched from this opening, so when there is none here no later opening has
    // one either.
    if (end == npos) break;
    // Brings the quote state up to the opening, so that `fate` can ask Quoted().
    cursor.KeepUpTo(at);
    switch (fate(cursor, end)) {
      case LineCommentFate::Stays:
        // Keeping the opening's first byte moves the next search past it.
        cursor.KeepOne();
        break;
      case LineCommentFate::Goes:
        // The CR at `end` stays behind the cursor and is kept with the text that follows.
        cursor.DropUpTo(end);
        break;
      case LineCommentFate::GoesWithLineEnd:
        cursor.DropUpTo(end + 1);
        cursor.StepBack(2);
        break;
    }
    Platform::Thread::Yield();
  }
  cursor.Finish();
}

KeepWords::KeepWords(std::initializer_list<std::string_view> exact,
                     std::initializer_list<std::string_view> ignoringCase) {
  for (std::string_view text : exact) finders_.emplace_back(text, Platform::CaseMode::Exact);
  for (std::string_view text : ignoringCase) finders_.emplace_back(text, Platform::CaseMode::IgnoreCase);
}

bool KeepTexts::HeldBetween(const CommentCursor& cursor, std::size_t from, std::size_t to) {
  if (epoch_ != cursor.Epoch() || to != to_ || from < from_) {
    epoch_ = cursor.Epoch();
    from_ = from;
    to_ = to;
    const std::string_view text = cursor.Buffer().substr(0, to);
    for (std::size_t k = 0; k < last_.size(); ++k) {
      const Platform::TextFinder& finder = words_.finders_[k];
      last_[k] = npos;
      // Stores each word's last hit, not its first: when a later call raises only `from`, a word
      // is still in range exactly when its last hit is not before the new `from`. Hits at 10 and
      // 40 answer yes for 20 and no for 41. Cutting the view at `to` makes every hit end by then.
      for (std::size_t at = finder.FindIn(text, from); at != npos; at = finder.FindIn(text, at + 1)) last_[k] = at;
    }
  }
  return std::any_of(last_.begin(), last_.end(), [from](std::size_t last) { return last != npos && last >= from; });
}

}  // namespace OptimizeModule::CommentScan
