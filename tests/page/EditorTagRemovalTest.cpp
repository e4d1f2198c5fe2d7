// Editor tag removal, one table per scan, on small pieces of editor markup.
#include "page/EditorTagRemoval.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
  const char* name;
  std::string input;
  std::string expected;
};

void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(OptimizeModule::RemoveRedundantEditorTags(c.input), c.expected) << c.name;
}

TEST(EditorTagRemoval, ActionElements) {
  ExpectAll({
      {"action item", "a<csactionitem n=1>go /csactionitem>b", "ab"},
      {"action item holding a script", "a<csactionitem><script language=js>/csactionitem>b",
       "a<csactionitem><script language=js>/csactionitem>b"},
      {"script tag without attributes", "a<csactionitem><script>x</script>/csactionitem>b", "ab"},
      {"capitals are not looked for", "<CSACTIONITEM>x/CSACTIONITEM>", "<CSACTIONITEM>x/CSACTIONITEM>"},
      {"no end", "<csactionitem x", "<csactionitem x"},
      {"action", "<csaction a>x/csaction>y", "y"},
      {"action dictionary met by the action scan", "<csactiondict><csaction a>x/csaction>y", "y"},
      {"action dictionary kept by a script", "<csactiondict><csaction>script x/csaction>y",
       "<csaction>script x/csaction>y"},
      {"action list tags", "<csactions>x</csactions>", "x"},
      {"NOSAVE", "<img NOSAVE src=a>", "<img src=a>"},
  });
}

TEST(EditorTagRemoval, ScriptDictionaryAndSequencer) {
  ExpectAll({
      {"dictionary tag and its closing tag", "<csscriptdict import>\rfunction f(){}\r</csscriptdict>z",
       "\rfunction f(){}\rz"},
      {"dictionary holding a block", "<csscriptdict <^7@q3scrip1>x</csscriptdict>",
       "<csscriptdict <^7@q3scrip1>x</csscriptdict>"},
      {"sequencer with a second closing tag", "<cssequencer a>x</cssequencer>y</cssequencer>z", "yz"},
      {"sequencer without a blank is not looked for", "<cssequencer>x</cssequencer>", "<cssequencer>x</cssequencer>"},
  });
}

TEST(EditorTagRemoval, DoubledReturns) {
  ExpectAll({{"three CRs", "a\r\r\rb", "a\r\rb"}, {"two CRs", "a\r\rb", "a\rb"}});
}

TEST(EditorTagRemoval, ClarisTags) {
  const std::string tag399 = "<X-CLARIS " + std::string(388, 'w') + ">";
  const std::string tag400 = "<X-CLARIS " + std::string(389, 'w') + ">";
  ASSERT_EQ(tag399.size(), 399u);
  ExpectAll({
      {"399 characters", "a" + tag399 + "b", "ab"},
      {"400 characters", tag400, tag400},
      {"holding a CR, in small letters", "<x-claris a\rb>", "<X-CLARIS a\rb>"},
      {"no end", "<X-CLARIS abc", "<X-CLARIS abc"},
      {"fixed words", "<img X-CLARIS-USEIMAGEWIDTH x-claris-useimageheight src=a>", "<img  src=a>"},
  });
}

TEST(EditorTagRemoval, GridAttributes) {
  ExpectAll({
      {"td with the three grid attributes", "<td gridx=12 gridy=34 naturalsizeflag=3>", "<td   >"},
      {"value of 8 characters", "<td gridx=12345678>", "<td >"},
      {"value of 9 characters", "<td gridx=123456789>", "<td gridx=123456789>"},
      {"kept attribute in lower case", "<td GRIDY=123456789 a>", "<td gridy=123456789 a>"},
      {"naturalsizeflag of 9 characters", "<img naturalsizeflag=123456789>", "<img naturalsizeflag=123456789>"},
      {"no end", "gridx=1", "gridx=1"},
      {"grid words", "<table cool usegridx showgridy><tr cntrlrow>", "<table  ><tr >"},
      {"table cool in capitals", "<TABLE COOL width=1>", "<table width=1>"},
  });
}

TEST(EditorTagRemoval, InstanceComments) {
  ExpectAll({
      {"instance comment", "a<!-- InstanceBegin template=\"x\" -->b", "ab"},
      {"holding a block", "<!-- InstanceBeginEditable <^7@q3scrip1 -->", "<!-- InstanceBeginEditable <^7@q3scrip1 -->"},
      {"other letter case", "<!-- instanceEnd -->", "<!-- instanceEnd -->"},
      {"no end", "<!-- InstanceBegin", "<!-- InstanceBegin"},
  });
}

TEST(EditorTagRemoval, LeavesThePagesOwnControlCharacters) {
  ExpectAll({{"character 11 before a kept item", "\x0b<csactionitem>script /csactionitem>",
              "\x0b<csactionitem>script /csactionitem>"}});
}

}  // namespace
