// A constant's finder is built once and handed out again, one per letter-case
// mode, so a pass asking for the same text in the other mode never gets a
// finder that reads the wrong case.
#include "page/ConstantTextFinders.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using OptimizeModule::ConstantTextFinder;
using Platform::CaseMode;

TEST(ConstantTextFinder, KeepsOneFinderPerTextAndCaseMode) {
  const Platform::TextFinder& exact = ConstantTextFinder("Copyright", CaseMode::Exact);
  const Platform::TextFinder& ignoring = ConstantTextFinder("Copyright", CaseMode::IgnoreCase);
  EXPECT_NE(&exact, &ignoring);
  EXPECT_FALSE(exact.FoundIn("(c) COPYRIGHT 2001"));
  EXPECT_EQ(ignoring.FindIn("(c) COPYRIGHT 2001"), 4u);
  // The same text from another buffer is the same constant.
  const std::string sameText = "Copyright";
  EXPECT_EQ(&ConstantTextFinder(sameText, CaseMode::Exact), &exact);
}

}  // namespace
