#pragma once

// Block protection written the slow, literal way: every opening and
// closing marked with Chr(11) by a find-and-replace loop, the fields read
// one by one with NthField, every placeholder replaced by searching the
// page from its start. The tests hold the fast implementation to exactly
// its results. Like the program, it does not cut a kind whose marks do not
// alternate from an opening to a closing.

#include <array>
#include <string>

namespace LiteralBlockProtection {

// The module's state for the nine cut kinds, in cutting order: server,
// script, applet, style, pre, noop, PHP, ASP, cfscript.
struct Blocks {
  std::array<std::string, 9> stores;
  std::array<int, 9> counts{};
  std::array<bool, 9> balanced{};
  std::array<std::string, 9> tags;
  bool corrupt = false;
};

std::string Separation(const std::string& page, const std::string& relativePath, const std::string& pageName,
                       Blocks& blocks);

std::string Recombination(const std::string& page, Blocks& blocks);

}  // namespace LiteralBlockProtection
