#include "optimizers/SlashProtection.h"

#include <cstring>

#include "optimizers/ByteSearch.h"
#include "optimizers/CodeLiterals.h"
#include "optimizers/InPlaceReplace.h"

namespace SqueezerPasses {
namespace {

struct Protected {
  std::string_view slashes;
  char digit;
};

// In the order of protection: "// -->" is protected as "// " and "-->".
constexpr Protected kProtected[] = {{"://", '1'}, {"// ", '2'}, {"//-->", '3'}};

}  // namespace

// One scan gives what a replace-all of each in turn gives: no two of them
// can overlap but where "://" meets "// " or "//-->", and "://" comes first.
void ProtectSlashes(std::string& code) {
  std::size_t written = 0, done = 0, from = 0;
  for (std::size_t at = code.find("//"); at != std::string::npos; at = code.find("//", from)) {
    const Protected* match = nullptr;
    std::size_t start = at;
    if (at > done && code[at - 1] == ':') {
      match = &kProtected[0];
      start = at - 1;
    } else if (std::string_view(code).substr(at).starts_with(kProtected[1].slashes)) {
      match = &kProtected[1];
    } else if (std::string_view(code).substr(at).starts_with(kProtected[2].slashes)) {
      match = &kProtected[2];
    }
    if (match == nullptr) {
      from = at + 1;
      continue;
    }
    std::memmove(code.data() + written, code.data() + done, start - done);
    written += start - done;
    code[written++] = kStandInEscape;
    code[written++] = match->digit;
    done = from = start + match->slashes.size();
  }
  std::memmove(code.data() + written, code.data() + done, code.size() - done);
  code.resize(written + code.size() - done);
}

std::string_view SlashesBehind(char digit) {
  for (const Protected& each : kProtected)
    if (each.digit == digit) return each.slashes;
  return {};
}

namespace {

// ReplaceAllB of `find` by `replacement`, in the code itself, except on
// lines that hold a line comment's opening before the occurrence. Every
// occurrence holds a CR, so each one lies on a line of its own and the
// lines searched for a comment add up to the code at most once.
void JoinLinesOutside(std::string& code, std::string_view find, std::string_view replacement,
                      bool (*holdsComment)(std::string_view line)) {
  const std::string_view lineStart = find.substr(find.rfind('\r') + 1);
  std::string joined;  // one buffer for every line that begins inside an occurrence
  ReplaceEachInPlace(code, find, replacement, [&](std::size_t hit, std::size_t done, std::size_t) {
    const std::string_view read = std::string_view(code).substr(done, hit - done);
    const std::size_t lastCr = LastOf(read, '\r');
    if (lastCr != std::string_view::npos) return holdsComment(read.substr(lastCr + 1));
    if (done == 0) return holdsComment(read);
    // The line began inside the occurrence before, after its CR.
    return holdsComment(joined.assign(lineStart).append(read));
  });
}

}  // namespace

// One scan for "//" and for the stand-ins of protected slashes.
bool HoldsSlashes(std::string_view line) {
  for (std::size_t at = NextOf(line, 0, '/', kStandInEscape); at + 1 < line.size();
       at = NextOf(line, at + 1, '/', kStandInEscape)) {
    const char next = line[at + 1];
    if (line[at] == '/' ? next == '/' : !SlashesBehind(next).empty()) return true;
  }
  return false;
}

bool HoldsSlashesOrHash(std::string_view line) {
  return line.find("//") != std::string_view::npos || line.find('#') != std::string_view::npos;
}

void JoinLinesOutsideComments(std::string& code, std::string_view find, std::string_view replacement) {
  JoinLinesOutside(code, find, replacement, HoldsSlashes);
}

void JoinLinesOutsidePlainComments(std::string& code, std::string_view find, std::string_view replacement) {
  JoinLinesOutside(code, find, replacement, HoldsSlashesOrHash);
}

}  // namespace SqueezerPasses
