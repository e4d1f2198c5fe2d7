#include "core/PrefFileItem.h"

#include "core/GlobalThings.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/RealPath.h"
#include "platform/files/SpecialFolder.h"
#include "platform/files/TextInputStream.h"
#include "platform/text/Strings.h"

namespace {

constexpr std::string_view kCreatedByLine = "This file has been created by Quillmere from Velmorra Software.";
constexpr char kCR = '\r';

// 1-based positions throughout, as the text functions count them.
// The store ends its lines in CR; a file edited by hand elsewhere may end
// them in LF or CR LF, and those are line ends too.
bool IsLineEnd(char c) { return c == kCR || c == '\n'; }

bool AtLineStart(const std::string& text, std::int64_t position) {
  return position == 1 || IsLineEnd(text[position - 2]);
}

// The first line end at or after `start`; 0 when there is none. Of a CR LF
// pair that is its CR, so what follows a value keeps both.
std::int64_t LineEndFrom(const std::string& text, std::int64_t start) {
  const std::size_t at = text.find_first_of("\r\n", static_cast<std::size_t>(start - 1));
  return at == std::string::npos ? 0 : static_cast<std::int64_t>(at) + 1;
}

// The first occurrence of `find` at or after `start` that begins a line; 0
// when there is none.
std::int64_t FindAtLineStart(const std::string& text, std::string_view find, std::int64_t start) {
  for (std::int64_t at = Platform::InStr(start, text, find); at != 0; at = Platform::InStr(at + 1, text, find)) {
    if (AtLineStart(text, at)) return at;
  }
  return 0;
}

// Where one section lies in the text: its body runs from bodyStart (one
// past the character that ends the header line) up to the next header,
// bodyEnd (exclusive; one past the text when it is the last section).
struct SectionBody {
  std::int64_t headerEnd = 0;  // the header's "]"
  std::int64_t bodyStart = 0;
  std::int64_t bodyEnd = 0;
};

std::string Header(std::string_view section) { return "[" + Platform::Trim(section) + "]"; }

bool FindSection(const std::string& text, std::string_view section, SectionBody& found) {
  const std::string header = Header(section);
  const std::int64_t headerAt = FindAtLineStart(text, header, 1);
  if (headerAt == 0) return false;
  found.headerEnd = headerAt + static_cast<std::int64_t>(header.size()) - 1;
  found.bodyStart = found.headerEnd + 2;
  const std::int64_t textEnd = static_cast<std::int64_t>(text.size()) + 1;
  if (found.bodyStart > textEnd) found.bodyStart = textEnd;
  const std::int64_t nextHeader = FindAtLineStart(text, "[", found.bodyStart);
  found.bodyEnd = nextHeader == 0 ? textEnd : nextHeader;
  return true;
}

std::string Probe(std::string_view key) { return std::string(key) + "="; }

// A file edited elsewhere may end without a line end; a line added after
// its last line must not run on from it.
std::string WithLastLineEnded(std::string text) {
  if (!text.empty() && !IsLineEnd(text.back())) text += GlobalThings::brk;
  return text;
}

// Where the file's bytes really go: a preferences file the user linked
// elsewhere is written through the link, so the linked file is the one that
// changes. Nothing when a link leads nowhere.
std::optional<std::string> WriteTarget(const Platform::FolderItem& file) {
  if (!file.Alias()) return file.NativePath();
  return Platform::RealPath(file.NativePath());
}

}  // namespace

std::string PrefFileItem::readItem(std::string_view section, std::string_view key) const {
  SectionBody where;
  if (!FindSection(PrefText, section, where)) return {};
  const std::string body = PrefText.substr(where.bodyStart - 1, where.bodyEnd - where.bodyStart);
  const std::string probe = Probe(key);
  const std::int64_t probeAt = Platform::InStr(body, probe);
  if (probeAt == 0) return {};
  const std::int64_t valueStart = probeAt + static_cast<std::int64_t>(probe.size());
  const std::int64_t lineEnd = LineEndFrom(body, probeAt);
  const std::int64_t valueEnd = lineEnd == 0 ? static_cast<std::int64_t>(body.size()) + 1 : lineEnd;
  return Platform::Mid(body, valueStart, valueEnd - valueStart);
}

bool PrefFileItem::writeItemBoolean(std::string_view section, std::string_view key, bool value) {
  return writeItemString(section, key, value ? "true" : "false");
}

bool PrefFileItem::writeItemString(std::string_view section, std::string_view key, std::string_view value) {
  // A line end inside the value would end its line there and start
  // another, which a later read takes for a key of its own.
  if (value.find_first_of("\r\n") != std::string_view::npos) return false;
  const std::string& brk = GlobalThings::brk;
  const std::string line = std::string(key) + "=" + std::string(value) + brk;
  SectionBody where;
  if (!FindSection(PrefText, section, where)) {
    PrefText = WithLastLineEnded(PrefText) + " " + brk + Header(section) + brk + line;
    return true;
  }

  // A header at the very end of the text has no line end yet: the key line
  // must not run on from its "]".
  std::string head = PrefText.substr(0, where.bodyStart - 1);
  if (where.headerEnd == static_cast<std::int64_t>(PrefText.size())) head += brk;
  const std::string body = PrefText.substr(where.bodyStart - 1, where.bodyEnd - where.bodyStart);
  const std::string tail = PrefText.substr(where.bodyEnd - 1);

  const std::string probe = Probe(key);
  const std::int64_t probeAt = Platform::InStr(body, probe);
  std::string newBody;
  if (probeAt == 0) {
    newBody = WithLastLineEnded(body) + line;
  } else {
    // Keep everything through the matched "=" (so the stored key keeps its
    // letter case) and the rest of the body from the line's end.
    const std::int64_t lineEnd = LineEndFrom(body, probeAt);
    const std::size_t keep = static_cast<std::size_t>(probeAt - 1) + probe.size();
    newBody = body.substr(0, keep) + std::string(value) + (lineEnd == 0 ? brk : body.substr(lineEnd - 1));
  }
  PrefText = head + newBody + tail;
  return true;
}

bool PrefFileItem::getText(const std::string& fileName) {
  unreadableFile_ = false;
  const Platform::FolderItemPtr folder = Platform::SpecialFolder::Preferences();
  if (!folder) return false;
  if (!folder->Exists() && !folder->CreateAsFolder()) return false;
  fileInfo = folder->Child(fileName);
  if (!fileInfo) return false;

  if (fileInfo->Exists()) {
    const std::optional<std::string> bytes = Platform::ReadFileBytes(*fileInfo);
    if (!bytes) {
      unreadableFile_ = true;
      return false;
    }
    // The store writes one CR more than its text holds; a file that does
    // not end in CR was edited elsewhere and keeps its last character.
    PrefText = *bytes;
    if (!PrefText.empty() && PrefText.back() == kCR) PrefText.pop_back();
    const std::optional<std::string> target = WriteTarget(*fileInfo);
    readOnlyFile_ = target && Platform::FolderItem::FromPath(*target)->Locked();
    return true;
  }

  PrefText = std::string(kCreatedByLine) + GlobalThings::brk;
  putText();
  return false;
}

bool PrefFileItem::putText() {
  if (!fileInfo || unreadableFile_ || readOnlyFile_) return true;
  const std::optional<std::string> target = WriteTarget(*fileInfo);
  if (!target) return false;
  const Platform::FolderItemPtr written = Platform::FolderItem::FromPath(*target);
  // A file the user made read-only stays as it is; the first save that
  // meets it fails, so that it is said once.
  if (written->Locked()) {
    readOnlyFile_ = true;
    return false;
  }
  if (Platform::WriteFileAtomically(*target, PrefText + GlobalThings::brk) != 0) return false;
  written->SetMacCreator("Vmlq");
  written->SetMacType("TEXT");
  return true;
}

std::string ReadOnlyPreferencesNotice(const PrefFileItem& prefs) {
  const std::string place = prefs.fileInfo ? prefs.fileInfo->NativePath() : std::string();
  return "The preferences file \"" + place +
         "\" is read-only. Quillmere uses the settings it holds, but cannot save changes to them.";
}
