// The text with two gaps reads, finds and changes as a plain string does,
// whichever gap each deletion moves and wherever the gaps stand.
#include "page/GapText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using OptimizeModule::GapText;
using Platform::CaseMode;
using Platform::TextFinder;

// Deletions at random places and of random lengths, also across both gaps,
// each followed by reads, searches, views, writes and marks checked against
// the same changes made to a string; a mark goes with its byte.
TEST(GapText, EveryChangeReadsAsOnAString) {
  std::mt19937 random(211);
  const std::string needles[] = {"a", "ab", "ba", "aab", "abba", "bbbab"};
  for (int round = 0; round < 2000; ++round) {
    std::string plain;
    for (std::size_t i = random() % 80; i > 0; --i) plain += "ab"[random() % 2];
    GapText gapped(plain);
    std::vector<bool> marked(plain.size());
    for (int step = 0; step < 30 && !plain.empty(); ++step) {
      const std::size_t pos = random() % plain.size();
      const std::size_t length = random() % (plain.size() - pos + 1);
      gapped.Erase(pos, length);
      plain.erase(pos, length);
      marked.erase(marked.begin() + static_cast<std::ptrdiff_t>(pos),
                   marked.begin() + static_cast<std::ptrdiff_t>(pos + length));
      ASSERT_EQ(gapped.Size(), plain.size());
      for (std::size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(gapped.At(i), plain[i]) << i;
      for (const std::string& needle : needles) {
        const TextFinder finder(needle, CaseMode::Exact);
        for (std::size_t from = 0; from <= plain.size(); ++from)
          ASSERT_EQ(gapped.Find(finder, from), plain.find(needle, from)) << needle << " from " << from;
      }
      if (plain.empty()) break;
      const std::size_t from = random() % plain.size();
      const std::size_t to = from + random() % (plain.size() - from + 1);
      ASSERT_EQ(gapped.View(from, to), plain.substr(from, to - from));
      const std::size_t at = random() % plain.size();
      gapped.Overwrite(at, "B");
      plain[at] = 'B';
      if (random() % 2 == 0) continue;
      gapped.Mark(at);
      marked[at] = true;
    }
    for (std::size_t i = 0; i < plain.size(); ++i)
      if (marked[i]) plain[i] = 'M';
    ASSERT_EQ(std::move(gapped).Take('M'), plain);
  }
}

}  // namespace
