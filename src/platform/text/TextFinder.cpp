#include "platform/text/TextFinder.h"

#include <algorithm>
#include <cstring>

#include "platform/text/CaseFolding.h"

namespace Platform {
namespace {

unsigned char FoldedAt(std::string_view text, std::size_t i) {
  const auto previous = i == 0 ? 0 : static_cast<unsigned char>(text[i - 1]);
  return FoldCase(previous, static_cast<unsigned char>(text[i]));
}

std::size_t FindExact(std::string_view text, std::string_view find, std::size_t from) {
  if (from > text.size() || find.size() > text.size() - from) return TextFinder::npos;
  const void* hit = memmem(text.data() + from, text.size() - from, find.data(), find.size());
  return hit == nullptr ? TextFinder::npos : static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
}

}  // namespace

TextFinder::TextFinder(std::string_view find, CaseMode mode) : find_(find), exact_(mode == CaseMode::Exact) {
  if (exact_) return;
  for (std::size_t i = 0; i < find_.size(); ++i) find_[i] = static_cast<char>(FoldedAt(find, i));
  // A search text without any byte that has another case matches exactly
  // what the byte-exact search matches, and that search is faster.
  exact_ = std::none_of(find.begin(), find.end(), [](char c) { return HasOtherCase(static_cast<unsigned char>(c)); });
  if (exact_) return;
  fallback_.assign(find_.size(), 0);
  for (std::size_t j = 1, border = 0; j < find_.size(); ++j) {
    while (border > 0 && find_[j] != find_[border]) border = fallback_[border - 1];
    if (find_[j] == find_[border]) ++border;
    fallback_[j] = border;
  }
}

std::size_t TextFinder::FindIn(std::string_view text, std::size_t from) const {
  if (find_.empty()) return npos;
  return exact_ ? FindExact(text, find_, from) : FindFolded(text, from);
}

std::size_t TextFinder::NextFirstByte(std::string_view text, std::size_t from) const {
  const auto first = static_cast<unsigned char>(find_[0]);
  const std::size_t size = text.size();
  if (first >= 'a' && first <= 'z') {
    // Only the letter itself and its capital fold to a small ASCII letter.
    while (from < size && (static_cast<unsigned char>(text[from]) | 0x20) != first) ++from;
    return from;
  }
  if (first < 0x80) {
    const void* hit = from < size ? std::memchr(text.data() + from, first, size - from) : nullptr;
    return hit == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
  }
  while (from < size && FoldedAt(text, from) != first) ++from;
  return from;
}

std::size_t TextFinder::FindFolded(std::string_view text, std::size_t from) const {
  const std::size_t length = find_.size();
  std::size_t i = from;
  std::size_t matched = 0;
  while (true) {
    if (matched == 0) {
      i = NextFirstByte(text, i);
      if (i >= text.size()) return npos;
      matched = 1;
      ++i;
    } else {
      if (i >= text.size()) return npos;
      const auto c = static_cast<char>(FoldedAt(text, i));
      while (matched > 0 && c != find_[matched]) matched = fallback_[matched - 1];
      if (c == find_[matched]) ++matched;
      ++i;
    }
    if (matched == length) return i - length;
  }
}

}  // namespace Platform
