#include "optimizers/BlockKinds.h"

#include <algorithm>

#include "optimizers/PrepareHandling.h"

namespace PrepareHandling {
namespace {

bool IsMarkCharacter(char c) {
  return c == kAspMark || c == kFirstMark || c == kClosingTagMark || c == kFieldMark;
}

Delimiters TagDelimiters(const std::string& tag, std::string_view lead) {
  return {Platform::CaseMode::IgnoreCase,
          std::string(lead) + "<" + tag,
          tag,
          std::string(1, kFirstMark),
          "</" + tag,
          "/" + tag + kClosingTagMark,
          ""};
}

Delimiters CodeDelimiters(char delimiter, char mark, std::string_view numberMark) {
  return {Platform::CaseMode::Exact,
          std::string{'<', delimiter},
          std::string(1, delimiter),
          std::string(1, mark),
          std::string{delimiter, '>'},
          std::string{mark, '>'},
          std::string(numberMark)};
}

}  // namespace

void DeleteMarkCharacters(std::string& text) { std::erase_if(text, IsMarkCharacter); }

const std::array<BlockKind, 9>& CutKinds() {
  static const std::array<BlockKind, 9> kinds{{
      {"abcpqr", "bcdqrs", &serStr, &cntSer, &ServerTagsBalanced, &tag1, "SERVER", "", 0, 0, "", {}},
      {"cderst", "defstu", &scrStr, &cntScr, &ScriptTagsBalanced, &tag2, "SCRIPT", "\r", 0, 0, "", {}},
      {"efgtuv", "fghuvw", &appStr, &cntApp, &AppletTagsBalanced, &tag3, "APPLET", "", 0, 0, "", {}},
      {"ijkxyz", "jklyza", &styStr, &cntSty, &StyleTagsBalanced, &tag5, "STYLE", "", 0, 0, "", {}},
      {"klmzab", "lmnabc", &preStr, &cntPre, &PreTagsBalanced, &tag6, "PRE", "", 0, 0, "", {}},
      {"mnobcd", "nopcde", &nooStr, &cntNoo, &NoopTagsBalanced, &tag7, "NOOP", "", 0, 0, "", {".htm"}},
      {"pqrefg", "qrsfgh", &phpStr, &cntPhp, &PhpTagsBalanced, nullptr, "", "", '?', kFirstMark, "", {}},
      {"stuhij", "tuvijk", &aspStr, &cntAsp, &AspTagsBalanced, nullptr, "", "", '%', kAspMark, "\x06", {".asp", ".jsp"}},
      {"vwxklm", "wxylmn", &CFscrStr, &cntCFScr, &CFScriptTagsBalanced, &tag8, "CFSCRIPT", "", 0, 0, "", {}},
  }};
  return kinds;
}

const BlockKind& ObjectKind() {
  static const BlockKind object{"", "", &objStr, &cntObj, &ObjectTagsBalanced, &tag4, "OBJECT", "", 0, 0, "", {}};
  return object;
}

Delimiters DelimitersOf(const BlockKind& kind) {
  if (kind.tag != nullptr) return TagDelimiters(*kind.tag, kind.openingLead);
  return CodeDelimiters(kind.codeDelimiter, kind.codeMark, kind.numberMark);
}

std::string PagePlaceholderPrefix(const BlockKind& kind, const Delimiters& delimiters) {
  return std::string(kPlaceholderStart).append(kind.pageCode).append(delimiters.numberMark);
}

std::string StorePlaceholderPrefix(const BlockKind& kind, const Delimiters& delimiters) {
  return std::string(kPlaceholderStart).append(kind.storeCode).append(delimiters.numberMark);
}

}  // namespace PrepareHandling
