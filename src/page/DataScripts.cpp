#include "page/DataScripts.h"

#include "optimizers/BlockKinds.h"
#include "page/HtmlBytes.h"
#include "platform/text/Strings.h"

#include <string>

namespace OptimizeModule {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kScriptTagName = "SCRIPT";

struct ScriptTag {
  bool typed = false, hasSource = false;
  std::string_view type;
  std::size_t end = npos;  // just behind the ">"
};

// Reads the attributes as a browser's tokenizer does: a name runs to white
// space, "/", ">" or "="; a value is quoted or runs to white space or ">";
// of two attributes of one name the first counts.
ScriptTag ReadScriptTag(std::string_view tag) {
  ScriptTag read;
  std::size_t at = 0;
  if (!tag.empty() && tag[0] == PrepareHandling::kFirstMark) ++at;
  const auto skipWhiteSpace = [&] {
    while (at < tag.size() && IsHtmlWhiteSpace(tag[at])) ++at;
  };
  const auto endsName = [&](char c) { return IsHtmlWhiteSpace(c) || c == '/' || c == '>' || c == '='; };
  for (;;) {
    while (at < tag.size() && (IsHtmlWhiteSpace(tag[at]) || tag[at] == '/')) ++at;
    if (at >= tag.size()) return read;
    if (tag[at] == '>') {
      read.end = at + 1;
      return read;
    }
    // An "=" that opens a name belongs to it.
    const std::size_t nameStart = at++;
    while (at < tag.size() && !endsName(tag[at])) ++at;
    const std::string_view name = tag.substr(nameStart, at - nameStart);
    skipWhiteSpace();
    std::string_view value;
    if (at < tag.size() && tag[at] == '=') {
      ++at;
      skipWhiteSpace();
      if (at < tag.size() && (tag[at] == '"' || tag[at] == '\'')) {
        const std::size_t close = tag.find(tag[at], at + 1);
        if (close == npos) return read;
        value = tag.substr(at + 1, close - at - 1);
        at = close + 1;
      } else {
        const std::size_t start = at;
        while (at < tag.size() && !IsHtmlWhiteSpace(tag[at]) && tag[at] != '>') ++at;
        value = tag.substr(start, at - start);
      }
    }
    if (!read.typed && Platform::SameText(name, "type")) {
      read.typed = true;
      read.type = value;
    } else if (Platform::SameText(name, "src")) {
      read.hasSource = true;
    }
  }
}

std::string_view TrimHtmlWhiteSpace(std::string_view text) {
  while (!text.empty() && IsHtmlWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsHtmlWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

// A block of the script store: its tag name ("SCRIPT" in either case) and
// attributes, behind the block's placeholder but for the first block.
bool IsDataBlock(std::string_view block, bool first) {
  std::size_t tag = 0;
  if (!first) {
    tag = PrepareHandling::kPlaceholderStart.size() + PrepareHandling::kKindCodeLength;
    while (tag < block.size() && block[tag] >= '0' && block[tag] <= '9') ++tag;
  }
  tag += kScriptTagName.size();
  return tag <= block.size() && DataScriptTextStart(block.substr(tag)) != npos;
}

}  // namespace

bool IsJavaScriptType(std::string_view type) {
  const std::string lowered = Platform::Lowercase(TrimHtmlWhiteSpace(type));
  std::string_view rest = lowered;
  if (rest.empty() || rest == "module") return true;
  if (!rest.starts_with("text/") && !rest.starts_with("application/")) return false;
  rest.remove_prefix(rest.find('/') + 1);
  if (rest.starts_with("x-")) rest.remove_prefix(2);
  if (!rest.starts_with("javascript") && !rest.starts_with("ecmascript")) return false;
  rest.remove_prefix(std::string_view("javascript").size());
  return rest.empty() || rest.front() == ';';
}

std::size_t DataScriptTextStart(std::string_view tag) {
  const ScriptTag read = ReadScriptTag(tag);
  if (read.end == npos || !read.typed || read.hasSource || IsJavaScriptType(read.type)) return npos;
  return read.end;
}

std::string ChangeScriptStoreCode(std::string store, const std::function<std::string(std::string)>& change) {
  std::string result;
  bool holdsData = false;
  std::size_t runStart = 0;
  PrepareHandling::ForEachStoreBlock(store, [&](std::size_t blockStart, std::size_t blockEnd) {
    const std::string_view block = std::string_view(store).substr(blockStart, blockEnd - blockStart);
    if (!IsDataBlock(block, blockStart == 0)) return;
    holdsData = true;
    if (runStart < blockStart) result.append(change(store.substr(runStart, blockStart - runStart)));
    result.append(block);
    runStart = blockEnd;
  });
  if (!holdsData) return change(std::move(store));
  if (runStart < store.size()) result.append(change(store.substr(runStart)));
  return result;
}

}  // namespace OptimizeModule
