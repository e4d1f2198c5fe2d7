#pragma once

// Block protection written the slow, literal way: every opening and
// closing marked by a find-and-replace loop, the fields read
// one by one with NthField, every placeholder replaced by searching the
// page from its start. The tests hold the fast implementation to exactly
// its results. Like the program, it does not cut a kind whose marks do not
// alternate from an opening to a closing, reads no tag written in a
// string of ASP or JSP code, and no script tag that a comment holds
// without its end tag.

#include <array>
#include <string>

namespace LiteralBlockProtection {

inline constexpr int kKindCount = 10;

// The module's state for the cut kinds, in cutting order: server, script,
// applet, style, pre, textarea, noop, PHP, ASP, cfscript.
struct Blocks {
  std::array<std::string, kKindCount> stores;
  std::array<int, kKindCount> counts{};
  std::array<bool, kKindCount> balanced{};
  std::array<std::string, kKindCount> tags;
  bool corrupt = false;
};

std::string Separation(const std::string& page, const std::string& relativePath, const std::string& pageName,
                       Blocks& blocks);

std::string Recombination(const std::string& page, Blocks& blocks);

}  // namespace LiteralBlockProtection
