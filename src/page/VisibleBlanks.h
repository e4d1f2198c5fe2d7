// Where white space between two things of a page shows. A run of white
// space between two inline things (words, inline elements, images, form
// controls, buttons) shows as one blank; beside an element that starts a
// line box of its own (div, p, li, table parts, head elements, br, hr ...)
// it shows nothing. The white-space passes take away a run only where it
// shows nothing, and shorten it to one blank elsewhere.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace OptimizeModule {

// Whether the tag that opens at `open` ("<" + name, "</" + name, or a
// block placeholder) belongs to an element that starts a line box of its
// own. Anything else there (a comment, text, an unknown name) does not.
bool StartsLineBox(std::string_view text, std::size_t open);

// Answers for runs of white space of one text. Each answer reads the tag
// before the run back to its "<" and the tags after it, so asking once at
// each run stays linear; only those bytes must stand as they came when a
// pass asks, which lets a pass rewrite the text behind them as it goes.
class VisibleBlankTest {
 public:
  explicit VisibleBlankTest(std::string_view text) : text_(text) {}

  // Whether the white space from `start` up to `end` shows as a blank: no
  // line box starts or ends beside it, and it is not followed by an inline
  // end tag behind which white space shows in its place or a line box
  // starts. The page's start and end count as line box edges.
  bool ShowsBlank(std::size_t start, std::size_t end) const;

 private:
  bool NothingShowsBefore(std::size_t start) const;
  bool NothingShowsAt(std::size_t end) const;

  std::string_view text_;
};

// Every ">" + CR + " <" and then every "> " + CR + " <": "><" where the
// white space shows nothing, "> <" where it shows a blank. A text with
// nothing to join is handed back as it came.
std::string JoinTagsAcrossBlankLines(std::string text);

}  // namespace OptimizeModule
