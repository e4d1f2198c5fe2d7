#include "page/EmailEncoding.h"

#include "optimizers/EmailEntities.h"
#include "page/AddressStretch.h"
#include "page/BlockSeparation.h"
#include "page/ElementStretches.h"
#include "page/NumberedStringSlots.h"
#include "page/StatusLine.h"
#include "platform/text/CharacterClasses.h"
#include "platform/text/Fields.h"
#include "platform/text/RegEx.h"
#include "settings/PrefsSettings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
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

  void AppendTo(std::string& out, std::string_view address) const {
    for (char c : address) {
      const std::string& item = table_[static_cast<unsigned char>(c)];
      if (item.empty())
        out += c;
      else
        out += item;
    }
  }

  std::size_t SizeOf(std::string_view address) const {
    std::size_t size = 0;
    for (char c : address) size += std::max<std::size_t>(table_[static_cast<unsigned char>(c)].size(), 1);
    return size;
  }

 private:
  std::array<std::string, 256> table_{};
};

// The addresses replaced so far, in the order they were found: each where
// it stands in the text, in eight bytes, and a table of their numbers, the
// first of those that read alike. The table takes the addresses found
// since a stretch last asked only when the next one asks: a page of one
// long run never builds it.
class FoundAddresses {
 public:
  explicit FoundAddresses(std::string_view text) : text_(text) {}

  // An address of the text, shorter than 256 bytes, as a view of it there.
  void Add(std::string_view address) {
    places_.push_back(static_cast<std::uint64_t>(address.data() - text_.data()) << 8 | address.size());
    shapes_.insert({address.find('@'), address.size()});
  }

  // What the replacements made so far, each over the whole text in its turn,
  // make of a stretch: the addresses that occur in it, replaced in the order
  // they were found. A replacement only takes bytes away from later ones, so
  // the addresses that occur in the stretch as it stands are all there are;
  // one replaced before has no occurrence left.
  void ApplyTo(AddressStretch& stretch) {
    for (; indexed_ < places_.size(); ++indexed_) {
      if (indexed_ == room_) MakeRoom();
      Index(indexed_);
    }
    const std::string_view text = stretch.Text();
    std::map<std::uint32_t, std::size_t> occurring;  // by address, the number of an "@" it is around
    for (std::size_t number : stretch.PlainAts()) {
      const std::size_t at = stretch.At(number);
      for (const auto& [before, length] : shapes_) {
        if (at < before || at - before + length > text.size()) continue;
        const std::uint32_t found = SlotOf(text.substr(at - before, length));
        if (found != NumberedStringSlots::kEmpty) occurring.emplace(found, number);
      }
    }
    for (const auto& [i, number] : occurring) stretch.Replace(number, Address(i));
  }

 private:
  std::string_view Address(std::size_t i) const { return text_.substr(places_[i] >> 8, places_[i] & 0xff); }
  std::uint32_t& SlotOf(std::string_view address) {
    return index_.SlotOf(address, [this](std::uint32_t i) { return Address(i); });
  }
  void Index(std::size_t i) {
    std::uint32_t& slot = SlotOf(Address(i));
    if (slot == NumberedStringSlots::kEmpty) slot = static_cast<std::uint32_t>(i);
  }
  // Twice the room, the addresses indexed so far in a table of that size.
  void MakeRoom() {
    if (room_ >= NumberedStringSlots::kEmpty / 2) throw std::length_error("too many e-mail addresses to index");
    room_ *= 2;
    index_ = NumberedStringSlots(room_);
    for (std::size_t i = 0; i < indexed_; ++i) Index(i);
  }

  std::string_view text_;
  std::vector<std::uint64_t> places_;  // where each address begins in the text, then its length in the low byte
  std::size_t indexed_ = 0;            // the addresses the table has taken
  std::size_t room_ = 64;
  NumberedStringSlots index_{room_};
  std::set<std::pair<std::size_t, std::size_t>> shapes_;  // where the "@" stands, and the length
};

// Whether the bytes after the "@" at `at` begin as the pattern's domain
// does: one or more domain bytes, then "." and two letters.
bool HasDomainAfter(std::string_view stretch, std::size_t at) {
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

// The addresses of one stretch, in order, each search starting just after
// the previous address. That place, in the text as the replacements left
// it, is where the previous match ended, also when an occurrence across the
// match's start was replaced in its stead. A match holds the first plain
// "@" after its start and only bytes no replacement took; the pattern reads
// only those, so that no search reads the rest of the stretch.
void EncodeStretch(AddressStretch& stretch, FoundAddresses& found) {
  const std::string_view text(stretch.Text());
  std::size_t from = 0, cursor = 0;
  while (const std::optional<AddressStretch::Reach> reach = stretch.ReachFrom(from, cursor)) {
    // An "@" with nothing before it or without a domain after it is in no
    // match: the search goes on after it.
    if (reach->begin == reach->at || !HasDomainAfter(text.substr(0, reach->end), reach->at)) {
      from = reach->at + 1;
      continue;
    }
    const std::optional<Platform::RegExMatch> match =
        AddressPattern().Search(text.substr(reach->begin, reach->end - reach->begin));
    if (!match) {
      from = reach->at + 1;
      continue;
    }
    const std::size_t start = reach->begin + static_cast<std::size_t>(match->SubExpressionStartB(0));
    const std::string_view address = text.substr(start, match->SubExpressionString(0).size());
    if (address.size() <= kLongestEncoded) {
      found.Add(address);
      stretch.Replace(cursor, address);
    }
    from = start + address.size();
  }
}

// As specified, each address found is replaced over the whole text at
// once. Here the text is walked once, stretch by stretch of address bytes
// around an "@": a stretch first takes the replacements of the addresses
// found before it, then gives its own addresses. A stretch that still holds
// an "@" (an address too long to encode, a stray "@") takes the
// replacements of the addresses found after it at the end. The stretches
// then hold what they take; the indexes that found it are let go before
// the text is written.
void TakeAddresses(const std::string& text, std::deque<AddressStretch>& stretches, std::vector<std::size_t>& starts) {
  FoundAddresses found(text);
  std::size_t read = 0;
  for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', read)) {
    std::size_t start = at;
    while (start > read && InAddress(text[start - 1])) --start;
    std::size_t end = at + 1;
    while (end < text.size() && InAddress(text[end])) ++end;
    starts.push_back(start);
    AddressStretch& stretch = stretches.emplace_back(std::string_view(text).substr(start, end - start));
    found.ApplyTo(stretch);
    EncodeStretch(stretch, found);
    read = end;
  }
  for (AddressStretch& stretch : stretches) {
    if (!stretch.PlainAts().empty()) found.ApplyTo(stretch);
    stretch.DropIndexes();
  }
}

}  // namespace

std::string EncodeEmailAddresses(const std::string& text, const std::string& entityList) {
  std::deque<AddressStretch> stretches;
  std::vector<std::size_t> starts;
  TakeAddresses(text, stretches, starts);
  if (stretches.empty()) return text;
  const Encoding encoding(entityList);
  std::size_t size = text.size();
  for (const AddressStretch& stretch : stretches) {
    stretch.ForEachPiece([&](std::string_view piece, bool taken) {
      if (taken) size += encoding.SizeOf(piece) - piece.size();
    });
  }
  std::string out;
  out.reserve(size);
  std::size_t read = 0;
  for (std::size_t i = 0; i < stretches.size(); ++i) {
    out.append(text, read, starts[i] - read);
    stretches[i].ForEachPiece([&](std::string_view piece, bool taken) {
      if (taken)
        encoding.AppendTo(out, piece);
      else
        out.append(piece);
    });
    read = starts[i] + stretches[i].Text().size();
  }
  return out.append(text, read);
}

std::string RunEmailEncoding(std::string text, const PageCall& call) {
  static const PrefsSettings::Switch encodeEmail("EncodeEmail");
  if (!isSeparated || !encodeEmail.IsOn() || !encodeEmail.IsEnabled()) return text;
  ShowStepStatus(call, "Encoding email addresses");
  const std::string entities = ASCIIChars64to122();
  // Raw text (xmp) shows a reference as written, not the letter it stands for.
  if (!HoldsElement(text, kRawTextElements)) return EncodeEmailAddresses(text, entities);
  return ChangeOutsideElements(text, kRawTextElements, [&entities](std::string_view stretch, char /*next*/) {
    return EncodeEmailAddresses(std::string(stretch), entities);
  });
}

}  // namespace OptimizeModule
