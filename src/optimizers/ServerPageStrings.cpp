#include "optimizers/ServerPageStrings.h"

#include "optimizers/BlockKinds.h"
#include "optimizers/BlockLiterals.h"
#include "optimizers/ByteSearch.h"
#include "optimizers/CfmlStrings.h"
#include "optimizers/CodeReading.h"
#include "optimizers/LassoStrings.h"
#include "optimizers/VBScriptLiterals.h"
#include "platform/text/Strings.h"

namespace SqueezerPasses {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kBlockOpening = "<%", kBlockClosing = "%>";
constexpr std::string_view kCommentOpening = "<%--", kCommentClosing = "--%>";

std::size_t BlockCommentEndFrom(std::string_view code, std::size_t at) {
  const std::size_t close = code.find("*/", at);
  return close == npos ? code.size() : close + 2;
}

// The offset of the first quote of the """ that closes the text block
// whose opening """ ends at `inside`, or the code's end.
std::size_t TextBlockEnd(std::string_view code, std::size_t inside) {
  for (std::size_t at = NextOf(code, inside, '"', '\\'); at < code.size(); at = NextOf(code, at, '"', '\\')) {
    if (code[at] == '\\') {
      at += 2;
    } else if (code.substr(at, 3) == R"(""")") {
      return at;
    } else {
      ++at;
    }
  }
  return code.size();
}

std::vector<LiteralDelimiters> VBScriptStrings(std::string_view code) { return FindVBScriptStrings(code, nullptr); }
std::vector<LiteralDelimiters> JavaStrings(std::string_view code) { return FindJavaStrings(code, nullptr); }

// The strings of ASP code as the page's directive declares its language:
// VBScript unless it names another, which is read as JScript.
LiteralFinder AspStringFinder(std::string_view directiveHolder) {
  if (NamesLanguageOtherThanVBScript(directiveHolder)) return FindScriptLiterals;
  return VBScriptStrings;
}

// Adds the strings of the expressions ("${...}", "#{...}") that a JSP
// page's text holds from `from` to its end: the server writes an
// expression's value in its place, and a string in it ("${x == 'a  b'}")
// is data. A backslash before the "$" or "#" makes it text. Strings are
// quoted either way, with backslash escapes; braces nest ("${{1, 2}}").
void AddExpressionStrings(std::string_view text, std::size_t from, std::vector<LiteralDelimiters>& strings) {
  for (std::size_t at = NextOf(text, from, '$', '#'); at + 1 < text.size(); at = NextOf(text, at + 1, '$', '#')) {
    if (text[at + 1] != '{' || (at > 0 && text[at - 1] == '\\')) continue;
    int depth = 0;
    for (at = NextOf(text, at + 1, '{', '}', '"', '\''); at < text.size();
         at = NextOf(text, at + 1, '{', '}', '"', '\'')) {
      if (text[at] == '{') {
        ++depth;
      } else if (text[at] == '}') {
        if (--depth == 0) break;
      } else {
        const std::size_t end = QuotedEnd(text, at);
        strings.push_back({at, end});
        at = end;
      }
    }
  }
}

}  // namespace

ServerPage ServerPageOf(std::string_view name) {
  // Asked about each page's name several times: its dots are few, and the
  // kinds are read off the bytes behind them, whose first letter names at
  // most one kind to compare.
  bool asp = false, coldFusion = false, lasso = false;
  for (std::size_t dot = name.find('.'); dot != npos; dot = name.find('.', dot + 1)) {
    const std::string_view extension = name.substr(dot + 1, 3);
    if (extension.empty()) continue;
    constexpr char kLetterCase = 0x20;
    switch (extension[0] | kLetterCase) {
      case 'j':
        if (Platform::SameText(extension, "jsp")) return ServerPage::Jsp;
        break;
      case 'a':
        asp = asp || Platform::SameText(extension, "asp");
        break;
      case 'c':
        coldFusion = coldFusion || Platform::SameText(extension, "cfm") || Platform::SameText(extension, "cfc");
        break;
      case 'l':
        lasso = lasso || Platform::SameText(extension, "las");
        break;
      default:
        break;
    }
  }
  return asp ? ServerPage::Asp : coldFusion ? ServerPage::Cfml : lasso ? ServerPage::Lasso : ServerPage::None;
}

std::vector<LiteralDelimiters> FindJavaStrings(std::string_view code, std::vector<CommentSpan>* comments) {
  std::vector<LiteralDelimiters> found;
  for (std::size_t at = NextOf(code, 0, '"', '\'', '/'); at < code.size(); at = NextOf(code, at, '"', '\'', '/')) {
    const std::string_view rest = code.substr(at);
    if (rest.starts_with("//") || rest.starts_with("/*")) {
      const std::size_t end = rest[1] == '/' ? LineEndFrom(code, at) : BlockCommentEndFrom(code, at + 2);
      if (comments != nullptr) comments->push_back(CommentAt(code, at, end, 2));
      at = end;
    } else if (code[at] == '/') {
      ++at;
    } else if (rest.starts_with(R"(""")")) {
      const std::size_t end = TextBlockEnd(code, at + 3);
      found.push_back({at + 2, end});
      at = end + 3;
    } else {
      const std::size_t end = QuotedEnd(code, at, '\r', '\n');
      found.push_back({at, end});
      at = end + 1;
    }
  }
  return found;
}

std::vector<LiteralDelimiters> FindServerPageStrings(std::string_view text, std::string_view name) {
  const ServerPage page = ServerPageOf(name);
  if (page == ServerPage::None) return {};
  if (page == ServerPage::Cfml) return FindCfmlPageStrings(text);
  if (page == ServerPage::Lasso) return ReadLassoPage(text).strings;
  const LiteralFinder find = page == ServerPage::Jsp ? JavaStrings : AspStringFinder(text);
  std::vector<LiteralDelimiters> strings;
  // The page's own text runs from `done` to the next block.
  std::size_t done = 0;
  for (std::size_t opening = text.find(kBlockOpening);; opening = text.find(kBlockOpening, done)) {
    if (page == ServerPage::Jsp) AddExpressionStrings(text.substr(0, std::min(opening, text.size())), done, strings);
    if (opening == npos) break;
    if (page == ServerPage::Jsp && text.substr(opening).starts_with(kCommentOpening)) {
      const std::size_t closing = text.find(kCommentClosing, opening + kCommentOpening.size());
      done = closing == npos ? text.size() : closing + kCommentClosing.size();
      continue;
    }
    const std::size_t code = opening + kBlockOpening.size();
    const std::size_t closing = std::min(text.find(kBlockClosing, code), text.size());
    for (const LiteralDelimiters& string : find(text.substr(code, closing - code)))
      strings.push_back({code + string.opening, code + string.closing});
    done = std::min(closing + kBlockClosing.size(), text.size());
  }
  return strings;
}

std::vector<LiteralDelimiters> WithServerPageStrings(std::vector<LiteralDelimiters> literals, std::string_view text,
                                                     std::string_view name) {
  const std::vector<LiteralDelimiters> strings = FindServerPageStrings(text, name);
  return strings.empty() ? literals : JoinLiterals(std::move(literals), strings);
}

ProtectedCode ProtectAspStoreStrings(std::string_view store, std::string_view name) {
  if (ServerPageOf(name) == ServerPage::Jsp) return ProtectBlocksApart(store, JavaStrings);
  // The store's first block is the page's first, after its "%" and the
  // cut's mark: the directive, when it opens with "@". It is read as the
  // page wrote it.
  constexpr std::size_t kFirstBlockLead = 2;
  std::string directive;
  if (store.size() > kFirstBlockLead && store[kFirstBlockLead] == '@') {
    const std::size_t end = std::min(PrepareHandling::FindStorePlaceholder(store), store.size());
    directive.append(kBlockOpening).append(store.substr(kFirstBlockLead, end - kFirstBlockLead)).append(kBlockClosing);
  }
  return ProtectBlocksApart(store, AspStringFinder(directive));
}

}  // namespace SqueezerPasses
