#include "page/EmailEncoding.h"

#include "optimizers/EmailEntities.h"
#include "page/BlockSeparation.h"
#include "page/StatusLine.h"
#include "platform/text/CharacterClasses.h"
#include "platform/text/Fields.h"
#include "platform/text/RegEx.h"
#include "platform/text/Strings.h"
#include "settings/PrefsSettings.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace OptimizeModule {
namespace {

constexpr std::size_t kLongestEncoded = 47;

// The bytes an address can hold. An address, and so every replacement,
// lies inside one stretch of them; a reference written in its place holds
// "&", which ends a stretch.
bool InDomain(char c) { return Platform::IsASCIILetterOrDigit(c) || c == '.' || c == '-'; }

bool InAddress(char c) { return InDomain(c) || c == '_' || c == '%' || c == '@'; }

class Encoding {
 public:
  explicit Encoding(const std::string& entityList) {
    const std::vector<std::string> items = Platform::Split(entityList, ",");
    for (std::size_t i = 0; i < items.size() && 64 + i < table_.size(); ++i) table_[64 + i] = items[i];
  }

  std::string Of(const std::string& address) const {
    std::string encoded;
    for (char c : address) {
      const std::string& item = table_[static_cast<unsigned char>(c)];
      if (item.empty())
        encoded += c;
      else
        encoded += item;
    }
    return encoded;
  }

 private:
  std::array<std::string, 256> table_{};
};

// The addresses replaced so far, in the order they were found.
class FoundAddresses {
 public:
  void Add(const std::string& address, const std::string& encoded) {
    index_.emplace(address, list_.size());
    list_.emplace_back(address, encoded);
    shapes_.emplace(address.find('@'), address.size());
  }

  // What the replacements made so far, each over the whole text in its turn,
  // make of a stretch: the addresses that occur in it, replaced in the order
  // they were found. A replacement only takes bytes away from later ones, so
  // the addresses that occur in the stretch as it stands are all there are.
  std::string ApplyTo(std::string stretch) const {
    std::set<std::size_t> occurring;
    for (std::size_t at = stretch.find('@'); at != std::string::npos; at = stretch.find('@', at + 1)) {
      for (const auto& [before, length] : shapes_) {
        if (at < before || at - before + length > stretch.size()) continue;
        const auto it = index_.find(stretch.substr(at - before, length));
        if (it != index_.end()) occurring.insert(it->second);
      }
    }
    for (std::size_t i : occurring)
      stretch = Platform::ReplaceAllB(std::move(stretch), list_[i].first, list_[i].second);
    return stretch;
  }

 private:
  std::vector<std::pair<std::string, std::string>> list_;
  std::unordered_map<std::string, std::size_t> index_;
  std::set<std::pair<std::size_t, std::size_t>> shapes_;  // where the "@" stands, and the length
};

// Whether the bytes after the "@" at `at` begin as the pattern's domain
// does: one or more domain bytes, then "." and two letters.
bool HasDomainAfter(const std::string& stretch, std::size_t at) {
  for (std::size_t i = at + 2; i + 2 < stretch.size() && InDomain(stretch[i - 1]); ++i) {
    if (stretch[i] == '.' && Platform::IsASCIILetter(stretch[i + 1]) && Platform::IsASCIILetter(stretch[i + 2]))
      return true;
  }
  return false;
}

const Platform::RegEx& AddressPattern() {
  static const Platform::RegEx pattern = [] {
    Platform::RegEx regEx;
    regEx.SearchPattern = "[A-Z0-9._%-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}";
    regEx.Options.CaseSensitive = false;
    return regEx;
  }();
  return pattern;
}

// The addresses of one stretch, in order; each search starts just after the
// text the previous address became. An address that is replaced is
// replaced at once wherever it stands in the stretch.
std::string EncodeStretch(std::string stretch, const Encoding& encoding, FoundAddresses& found) {
  std::size_t from = 0;
  for (;;) {
    // A match holds the first "@" after its start. An "@" with no letter,
    // digit or ".", "_", "%", "-" before it (after `from`) or without a
    // domain after it is in none, so the search starts after it, rather than
    // at every byte of a long run before it.
    const std::size_t at = stretch.find('@', from);
    if (at == std::string::npos) break;
    if (at == from || !HasDomainAfter(stretch, at)) {
      from = at + 1;
      continue;
    }
    const std::optional<Platform::RegExMatch> match = AddressPattern().Search(stretch, from);
    if (!match) break;
    const std::string& address = match->SubExpressionString(0);
    const std::size_t start = static_cast<std::size_t>(match->SubExpressionStartB(0));
    if (address.size() > kLongestEncoded) {
      from = start + address.size();
      continue;
    }
    const std::string encoded = encoding.Of(address);
    found.Add(address, encoded);
    // The whole stretch: the address may also stand in a longer one left
    // plain before it, and one standing there across the match's start is
    // the occurrence replaced.
    from = Platform::ReplaceAllB(std::string_view(stretch).substr(0, start), address, encoded).size() + encoded.size();
    stretch = Platform::ReplaceAllB(std::move(stretch), address, encoded);
  }
  return stretch;
}

}  // namespace

// As specified, each address found is replaced over the whole text at
// once. Here the text is walked once, stretch by stretch of address bytes
// around an "@": a stretch first takes the replacements of the addresses
// found before it, then gives its own addresses. A stretch that still holds
// an "@" (an address too long to encode, a stray "@") takes the
// replacements of the addresses found after it at the end.
std::string EncodeEmailAddresses(const std::string& text, const std::string& entityList) {
  const Encoding encoding(entityList);
  FoundAddresses found;
  std::vector<std::string> pieces;
  std::vector<std::size_t> plainStretches;
  std::size_t read = 0;
  for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', read)) {
    std::size_t start = at;
    while (start > read && InAddress(text[start - 1])) --start;
    std::size_t end = at + 1;
    while (end < text.size() && InAddress(text[end])) ++end;
    pieces.push_back(text.substr(read, start - read));
    pieces.push_back(EncodeStretch(found.ApplyTo(text.substr(start, end - start)), encoding, found));
    if (pieces.back().find('@') != std::string::npos) plainStretches.push_back(pieces.size() - 1);
    read = end;
  }
  if (pieces.empty()) return text;
  for (std::size_t i : plainStretches) pieces[i] = found.ApplyTo(std::move(pieces[i]));
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (const std::string& piece : pieces) out += piece;
  out.append(text, read);
  return out;
}

std::string RunEmailEncoding(std::string text, const PageCall& call) {
  if (!isSeparated || !PrefsSettings::IsOn("EncodeEmail") || !PrefsSettings::IsEnabled("EncodeEmail")) return text;
  ShowStepStatus(call, "Encoding email addresses");
  return EncodeEmailAddresses(text, ASCIIChars64to122());
}

}  // namespace OptimizeModule
