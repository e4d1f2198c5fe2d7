// The e-mail entity list.
#include <gtest/gtest.h>

#include "PrefsStandIn.h"
#include "optimizers/EmailEntities.h"
#include "optimizers/TextOperations.h"

namespace {

using OptimizeModule::ASCIIChars64to122;
using namespace TextOperations;

TEST(EmailEntities, ListsTheReferencesOfCodes64To122WhileTheCheckBoxIsOn) {
  OptimizerTesting::PrefsStandIn prefs;
  EXPECT_EQ(ASCIIChars64to122(), "") << "off by default";

  prefs.Set("EncodeEmail", 1);
  const std::string list = ASCIIChars64to122();
  // Codes 64 to 99 give 36 items of five characters (180) and 100 to 122 give 23 of six (138);
  // adding 58 commas makes 376.
  EXPECT_EQ(list.size(), 376u);
  EXPECT_TRUE(list.starts_with("&#64;,&#65;,&#66;"));
  EXPECT_TRUE(list.ends_with("&#121;,&#122;"));
  ASSERT_EQ(CountFields(list, ","), 59);
  EXPECT_EQ(NthField(list, ",", 2), "&#65;");
  // Field k holds code k + 63, so field 34 is 97.
  EXPECT_EQ(NthField(list, ",", 34), "&#97;");
  for (int k = 1; k <= 59; ++k) {
    EXPECT_EQ(NthField(list, ",", k), "&#" + std::to_string(k + 63) + ";");
  }
  // Items use only &, #, digits and semicolons, joined by commas, and all of these are below 64.
  for (const unsigned char c : list) {
    EXPECT_FALSE(c >= 64 && c <= 122) << "an item holds a character it encodes: " << c;
  }

  prefs.Window().Find<Platform::CheckBox>("EncodeEmail").SetEnabled(false);
  EXPECT_EQ(ASCIIChars64to122(), list) << "the value counts, not whether the box is enabled";
  prefs.Set("EncodeEmail", 0);
  EXPECT_EQ(ASCIIChars64to122(), "");
}

}  // namespace
