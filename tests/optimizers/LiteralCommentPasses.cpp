#include "LiteralCommentPasses.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "optimizers/TextOperations.h"

namespace LiteralComments {
namespace {

using namespace TextOperations;

const std::string CR = "\r";
const std::string VT = "\x0B";
const std::string kCommentStart = "/A@&1n8h";

// Positions are 1-based, as the loops were written.
bool FollowsBlankTabOrCr(const std::string& code, std::int64_t p) {
  // The first character has nothing before it.
  if (p <= 1) return false;
  const char before = code[static_cast<std::size_t>(p - 2)];
  return before == ' ' || before == '\t' || before == '\r';
}

// Whether position p lies inside a text in double quotes, apostrophes or
// backticks opened earlier on its line (backslash escapes counted).
bool Quoted(const std::string& code, std::int64_t p) {
  const auto position = static_cast<std::size_t>(p - 1);
  // The line starts after the last CR strictly before p, or at the start of the code.
  const std::size_t lastCr = position == 0 ? std::string::npos : code.rfind('\r', position - 1);
  char quote = 0;
  for (std::size_t at = lastCr == std::string::npos ? 0 : lastCr + 1; at < position; ++at) {
    if (quote == 0) {
      if (code[at] == '"' || code[at] == '\'' || code[at] == '`') quote = code[at];
    } else if (code[at] == '\\') {
      // The escaped character is skipped. Example: in "a\"b the quote stays open, so a later
      // position counts as quoted.
      ++at;
    } else if (code[at] == quote) {
      quote = 0;
    }
  }
  return quote != 0;
}

bool HoldsKeepText(std::string_view comment, std::initializer_list<std::string_view> exact) {
  for (std::string_view keep : exact)
    if (InStrB(comment, keep) > 0) return true;
  return InStr(comment, "Copyright") > 0;
}

bool HoldsLineKeepText(std::string_view comment) { return HoldsKeepText(comment, {"?>", "%>", "->", "<^7@q3"}); }

// Whether position p lies inside the address of a "url(" on its line.
bool InsideUrl(const std::string& code, std::int64_t p) {
  const std::string before = Left(code, p - 1);
  const std::size_t lastCr = before.rfind('\r');
  const std::string line = before.substr(lastCr == std::string::npos ? 0 : lastCr + 1);
  const std::size_t opening = Platform::Lowercase(line).rfind("url(");
  // Example: on the line url(a////b with no ")" after the "url(", the slashes lie inside the
  // address. A lowercased copy also finds "URL(".
  return opening != std::string::npos && line.find(')', opening + 4) == std::string::npos;
}

std::string RestoreSlashMarks(std::string code) {
  while (InStrB(code, VT + "/") > 0) code = ReplaceAllB(code, VT + "/", "//");
  return code;
}

}  // namespace

std::string NormaliseSlashes(std::string code) {
  while (InStrB(code, "//") > 0) {
    const std::int64_t p = InStrB(code, "//");
    const bool dashFollows = Mid(code, p + 2, 1) == "-";
    // A "//" opens a comment only after a blank, tab or CR, when no "-" follows and no quote is
    // open.
    const bool opensComment = FollowsBlankTabOrCr(code, p) && !dashFollows && !Quoted(code, p);
    code = ReplaceB(code, "//", opensComment ? kCommentStart : VT + "/");
  }
  // Every kept comment start now reads "// ". For example, "x //y" becomes "x // y".
  code = ReplaceAllB(code, kCommentStart, "// ");
  return RestoreSlashMarks(code);
}

std::string RemoveSlashComments(std::string code) {
  while (InStrB(code, "// ") > 0) {
    const std::int64_t p = InStrB(code, "// ");
    const std::int64_t e = InStrB(p, code, CR);
    if (e == 0) {
      // A comment with no CR after it stays.
      code = ReplaceB(code, "//", VT + "/");
      continue;
    }
    // A comment of a script element ends at its closing tag.
    const std::int64_t closingTag = InStr(p, code, "</script");
    const bool endsAtClosingTag = closingTag > 0 && closingTag < e;
    // Because p is the first "// ", the comment's text first occurs at p, so ReplaceB below
    // removes exactly this comment.
    const std::string comment = Mid(code, p, (endsAtClosingTag ? closingTag : e) - p);
    // A comment running into the next block's placeholder stays.
    if (!Quoted(code, p) && InStrB(comment, "<^7@q3") == 0 && InStr(comment, "Apple Inc") > 0) {
      // Comments naming "Apple Inc" go wherever they stand, with their CR unless they end at a
      // closing tag. Other comments keep their line end.
      code = endsAtClosingTag ? ReplaceB(code, comment, "") : Replace(code, comment + CR, "");
    } else if (!Quoted(code, p) && FollowsBlankTabOrCr(code, p) && !HoldsLineKeepText(comment)) {
      code = ReplaceB(code, comment, "");
    } else {
      code = ReplaceB(code, "//", VT + "/");
    }
  }
  code = RestoreSlashMarks(code);
  // A run inside a quoted text or an address keeps its length: its
  // slashes wait behind Chr(11) while the other runs shrink.
  for (std::int64_t p = InStrB(code, "////"); p > 0; p = InStrB(p + 1, code, "////"))
    if (Quoted(code, p) || InsideUrl(code, p)) code = Left(code, p - 1) + VT + VT + VT + VT + Mid(code, p + 4);
  while (InStrB(code, "////") > 0) code = ReplaceAllB(code, "////", "//");
  return ReplaceAllB(code, VT, "/");
}

std::string RemoveApostropheComments(std::string code) {
  while (InStrB(code, "'") > 0) {
    const std::int64_t q = InStrB(code, "'");
    const std::int64_t e = InStrB(q, code, CR);
    const std::string before = q > 1 ? Mid(code, q - 1, 1) : "";
    // Only a comment after a tab or CR (not a blank) and followed by a CR is removed. Any other
    // apostrophe is disguised.
    if (e > 0 && (before == "\t" || before == CR) && !HoldsLineKeepText(Mid(code, q, e - q))) {
      code = ReplaceB(code, Mid(code, q, e - q), "");
    } else {
      code = ReplaceB(code, "'", VT);
    }
  }
  return ReplaceAllB(code, VT, "'");
}

std::string RemoveHashComments(std::string code) {
  for (int round = 1; round <= 10; ++round) {
    // Each round cuts every "###" to "##" while a run of four exists anywhere. A run of 8 becomes
    // 6, then 4, then 3, and then stops.
    if (InStrB(code, "####") > 0) code = ReplaceAllB(code, "###", "##");
  }
  while (InStrB(code, "# ") > 0) {
    const std::int64_t p = InStrB(code, "# ");
    const std::int64_t e = InStrB(p, code, CR);
    // Braces also keep a hash comment, besides the usual keep texts.
    if (e > 0 && FollowsBlankTabOrCr(code, p) && !Quoted(code, p) &&
        !HoldsKeepText(Mid(code, p, e - p), {"{", "}", "?>", "%>", "<^7@q3"})) {
      code = ReplaceB(code, Mid(code, p, e - p), "");
    } else {
      // Two bytes for one, so the disguised "#" no longer matches "# ".
      code = ReplaceB(code, "#", VT + "x");
    }
  }
  code = ReplaceAllB(code, VT + "x", "#");
  // Lone "#" lines and runs of hashes ending a line are dropped, keeping the CR. "###" is handled
  // before "##".
  code = ReplaceAllB(code, CR + "#" + CR, CR);
  code = ReplaceAllB(code, "\t#" + CR, CR);
  code = ReplaceAllB(code, "###" + CR, CR);
  return ReplaceAllB(code, "##" + CR, CR);
}

std::string RemoveBlockComments(std::string code) {
  while (InStrB(code, "/*") > 0) {
    const std::int64_t p = InStrB(code, "/*");
    const std::int64_t e = InStrB(p, code, "*/");
    const std::string after = Mid(code, p + 2, 1);
    const bool before = p == 1 || FollowsBlankTabOrCr(code, p);
    const bool opens = after == " " || after == CR || after == "\t" || after == "*" || after == "=";
    if (e > 0 && before && opens && InStrB(Mid(code, p, e - p + 2), "<^7@q3") == 0 && !Quoted(code, p)) {
      code = ReplaceB(code, Mid(code, p, e - p + 2), "");
    } else {
      code = ReplaceB(code, "/*", VT + "*");
    }
  }
  return ReplaceAllB(code, VT, "/");
}

std::string CompactLineEnds(std::string code) {
  // Triples first, so four CRs become one.
  code = ReplaceAllB(code, CR + CR + CR, CR);
  code = ReplaceAllB(code, CR + CR, CR);
  code = ReplaceAllB(code, CR + " " + CR, CR);
  if (Left(code, 2) == CR + CR) code = Mid(code, 3);
  return code;
}

}  // namespace LiteralComments
