#include "page/ColdFusionComments.h"

#include "core/GlobalThings.h"
#include "page/PageNameTests.h"
#include "platform/text/TextFinder.h"

#include <charconv>
#include <optional>

namespace OptimizeModule {
namespace {

using Platform::CaseMode;
using Platform::TextFinder;

constexpr std::size_t npos = TextFinder::npos;
constexpr std::string_view kOpener = "<!---", kCloser = "--->";

const TextFinder& Opener() {
  static const TextFinder opener(kOpener, CaseMode::Exact);
  return opener;
}

// Where the comment that opens at `start` ends, past its "--->", or npos
// when it does not close. The server reads each "<!---" and "--->" past as
// a whole, so one that begins inside the other is none.
std::size_t CommentEnd(std::string_view text, std::size_t start) {
  static const TextFinder closer(kCloser, CaseMode::Exact);
  std::size_t depth = 1, at = start + kOpener.size();
  std::size_t opener = Opener().FindIn(text, at), closing = closer.FindIn(text, at);
  while (closing != npos) {
    if (opener < closing) {
      ++depth;
      at = opener + kOpener.size();
    } else {
      at = closing + kCloser.size();
      if (--depth == 0) return at;
    }
    if (opener < at) opener = Opener().FindIn(text, at);
    if (closing < at) closing = closer.FindIn(text, at);
  }
  return npos;
}

}  // namespace

std::string HideColdFusionComments(std::string_view text, std::vector<std::string>& insides) {
  std::string hidden;
  hidden.reserve(text.size());
  std::size_t copied = 0;
  for (std::size_t start = Opener().FindIn(text); start != npos; start = Opener().FindIn(text, copied)) {
    const std::size_t insideStart = start + kOpener.size(), end = CommentEnd(text, start);
    const std::size_t insideEnd = end == npos ? text.size() : end - kCloser.size();
    hidden.append(text, copied, start - copied).append(kColdFusionStandInStart).append(std::to_string(insides.size()));
    insides.emplace_back(text.substr(insideStart, insideEnd - insideStart));
    if (end == npos) return hidden;
    hidden.append(kCloser);
    copied = end;
  }
  return copied == 0 ? std::string(text) : hidden.append(text, copied);
}

namespace {

// The number that follows the stand-in start at `at`, and where it ends;
// nothing when no number of a hidden inside stands there.
struct StandInNumber {
  std::size_t index, end;
};

std::optional<StandInNumber> NumberAt(std::string_view text, std::size_t at, std::size_t count) {
  const char* first = text.data() + at + kColdFusionStandInStart.size();
  std::size_t index = 0;
  const auto [last, error] = std::from_chars(first, text.data() + text.size(), index);
  if (error != std::errc() || index >= count) return std::nullopt;
  return StandInNumber{index, static_cast<std::size_t>(last - text.data())};
}

}  // namespace

const std::string* HiddenColdFusionComment(std::string_view comment, const std::vector<std::string>& insides) {
  if (!comment.starts_with(kColdFusionStandInStart)) return nullptr;
  const std::optional<StandInNumber> number = NumberAt(comment, 0, insides.size());
  if (!number || comment.substr(number->end) != kCloser) return nullptr;
  return &insides[number->index];
}

std::string RestoreColdFusionComments(std::string text, const std::vector<std::string>& insides) {
  if (insides.empty()) return text;
  static const TextFinder standIn(kColdFusionStandInStart, CaseMode::Exact);
  std::string restored;
  std::size_t copied = 0;
  for (std::size_t at = standIn.FindIn(text); at != npos; at = standIn.FindIn(text, at + 1)) {
    const std::optional<StandInNumber> number = NumberAt(text, at, insides.size());
    if (!number) continue;
    restored.append(text, copied, at + kOpener.size() - copied).append(insides[number->index]);
    copied = number->end;
  }
  return copied == 0 ? text : restored.append(text, copied);
}

std::string RunColdFusionCommentHiding(std::string text, PageCall& call) {
  if (!EndsInColdFusionExtension(GlobalThings::PageName) || !Opener().FoundIn(text)) return text;
  return HideColdFusionComments(text, call.coldFusionComments);
}

}  // namespace OptimizeModule
