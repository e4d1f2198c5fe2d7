#include "LiteralVisibleBlanks.h"

#include "page/VisibleBlanks.h"

#include <algorithm>
#include <array>
#include <vector>

namespace LiteralVisibleBlanks {
namespace {

constexpr std::array<std::string_view, 6> kGuardedTags{"<img", "<IMG", "<input", "<INPUT", "<table", "<TABLE"};

// The text as the page holds it: a kept return's mark read as the return,
// and the guard mark in front of each guarded tag dropped; `offsets` gets
// each byte's place in it.
std::string PageView(std::string_view text, std::vector<std::size_t>& offsets) {
  std::string view;
  offsets.clear();
  for (std::size_t at = 0; at < text.size(); ++at) {
    offsets.push_back(view.size());
    const std::string_view rest = text.substr(at + 1);
    const bool guard =
        text[at] == kGuardMark && std::any_of(kGuardedTags.begin(), kGuardedTags.end(),
                                              [&](std::string_view tag) { return rest.starts_with(tag); });
    if (!guard) view.push_back(text[at] == kKeptReturnMark ? '\r' : text[at]);
  }
  offsets.push_back(view.size());
  return view;
}

}  // namespace

std::string ReplaceAllWhereNothingShows(std::string text, std::string_view find, std::string_view replacement,
                                        std::string_view shown, Run run) {
  std::vector<std::size_t> offsets;
  for (std::size_t at = text.find(find); at != std::string::npos;) {
    const std::string view = PageView(text, offsets);
    const bool shows =
        OptimizeModule::VisibleBlankTest(view).ShowsBlank(offsets[at + run.start], offsets[at + run.end]);
    const std::string_view chosen = shows ? shown : replacement;
    text.replace(at, find.size(), chosen);
    at = text.find(find, at + chosen.size());
  }
  return text;
}

}  // namespace LiteralVisibleBlanks
