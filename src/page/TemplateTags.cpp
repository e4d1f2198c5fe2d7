#include "page/TemplateTags.h"

#include <string>

namespace OptimizeModule {
namespace {

constexpr std::size_t npos = std::string_view::npos;
// Tags nested deeper than this in each other's strings open no tag: the
// reading keeps to a bounded stack whatever a page holds.
constexpr int kDeepestNesting = 32;

// A tag runs over a few lines at most. A "{" of a script that is no tag (a
// template of an engine that reads no such tags) may open a string that
// never closes: its reading stops here, so the page's reading stays linear.
constexpr std::size_t kLongestTag = 16 * 1024;

constexpr std::string_view kLiteralTag = "{literal}", kLiteralEnd = "{/literal}";

bool IsWhiteSpaceAt(std::string_view text, std::size_t at) {
  return at < text.size() && IsTemplateWhiteSpace(text[at]);
}

std::size_t TagEndFrom(std::string_view text, std::size_t open, int depth);

// Just past the closing quote of the string that opens at `open`, backslash
// escapes read; npos when it never closes. A double-quoted string may hold
// tags ("{$a|b:"x"}" in it), each read whole.
std::size_t StringEnd(std::string_view text, std::size_t open, int depth) {
  const char quote = text[open];
  for (std::size_t at = open + 1; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\\') {
      ++at;
    } else if (c == quote) {
      return at + 1;
    } else if (quote == '"' && c == '{' && at + 1 < text.size() && !IsWhiteSpaceAt(text, at + 1)) {
      // A "{" that closes no tag is the string's text.
      const std::size_t end = TagEndFrom(text, at, depth + 1);
      if (end != npos) at = end - 1;
    }
  }
  return npos;
}

// Just past the "}" that closes the tag opening at `open`, braces counted
// and strings read whole; npos when none does.
std::size_t TagEndFrom(std::string_view text, std::size_t open, int depth) {
  if (depth > kDeepestNesting) return npos;
  int braces = 1;
  for (std::size_t at = open + 1; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\'' || c == '"') {
      const std::size_t end = StringEnd(text, at, depth);
      if (end == npos) return npos;
      at = end - 1;
    } else if (c == '{') {
      ++braces;
    } else if (c == '}' && --braces == 0) {
      return at + 1;
    }
  }
  return npos;
}

}  // namespace

bool IsTemplateWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

std::vector<TemplateStretch> FindTemplateStretches(std::string_view text,
                                                   std::span<const SqueezerPasses::Stretch> skipped) {
  std::vector<TemplateStretch> found;
  auto nextSkipped = skipped.begin();
  bool inLiteral = false;
  for (std::size_t at = text.find('{'); at != npos; at = text.find('{', at)) {
    while (nextSkipped != skipped.end() && nextSkipped->end <= at) ++nextSkipped;
    const std::size_t skippedFrom = nextSkipped == skipped.end() ? text.size() : nextSkipped->begin;
    if (at >= skippedFrom) {
      at = nextSkipped->end;
      continue;
    }
    const std::string_view rest = text.substr(at);
    if (rest.size() < 2) break;
    if (IsTemplateWhiteSpace(rest[1])) {
      found.push_back({at, at + 1, false});
      at += 2;
      continue;
    }
    if (inLiteral) {
      // Only its end is a tag.
      if (rest.starts_with(kLiteralEnd)) {
        found.push_back({at, at + kLiteralEnd.size(), true});
        inLiteral = false;
      }
      ++at;
      continue;
    }
    if (rest[1] == '*') {
      // The closer is looked for from the "{", as the template pass looks
      // for it: "{*}" is a whole comment, which waits as a tag does. One
      // that never closes runs on to the end.
      const std::size_t close = text.find("*}", at + 1);
      if (close == npos) break;
      found.push_back({at, close + 2, true});
      at = close + 2;
      continue;
    }
    const std::size_t end = TagEndFrom(text.substr(0, at + kLongestTag), at, 0);
    if (end == npos || end > skippedFrom) {
      ++at;
      continue;
    }
    found.push_back({at, end, true});
    inLiteral = text.substr(at, end - at) == kLiteralTag;
    at = end;
  }
  return found;
}

std::string TemplateTagAsWritten(std::string_view tag) {
  if (tag.size() > 3 && tag.ends_with(" }")) return std::string(tag.substr(0, tag.size() - 2)).append("}");
  return std::string(tag);
}

}  // namespace OptimizeModule
