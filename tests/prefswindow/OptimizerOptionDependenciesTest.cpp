// The Optimizer options that depend on another one follow it whenever it
// changes; "Treat all code as XHTML" unchecked gives the two HTML-only
// options back their values from the web folder's saved records.
#include "PrefsWindowFixture.h"

#include <string>
#include <vector>

namespace {

// Canvas3 and Canvas6 both carry this help tag while "Treat all code as XHTML" is checked;
// unchecking that box gives each canvas its own longer text back.
constexpr const char* kDisabledTag = "Currently disabled because 'Treat all code as XHTML' has been checked.";

// A saved record of the web folder `name`: 26 TAB-separated fields, "true"
// but for fields 12 and 20.
std::string Record(const std::string& name, const std::string& endTags, const std::string& quotes) {
  // Every field starts as "true". The name goes in field 1 (index 0), end tags in field 12 (index
  // 11) and quotes in field 20 (index 19).
  std::vector<std::string> fields(26, "true");
  fields[0] = name;
  fields[11] = endTags;
  fields[19] = quotes;
  std::string record;
  // A tab goes before each field but the first, so 26 fields give 25 tabs. Each record then ends
  // with a vertical tab (\x0b), which keeps two concatenated records apart in the cases below.
  for (const std::string& field : fields) record += (record.empty() ? "" : "\t") + field;
  return record + '\x0b';
}

class OptimizerOptionDependencies : public PrefsWindowFixture {
 protected:
  // "mysite" is the web folder name that a Record's name must match. The window pointer is taken
  // after the base SetUp has opened the main window.
  void SetUp() override {
    PrefsWindowFixture::SetUp();
    GlobalThings::WebFolderName = "mysite";
    prefs = &PrefsWindow::instance();
  }
  void TearDown() override {
    // These globals are cleared so that a later test does not see this test's folder name or
    // records.
    GlobalThings::WebFolderName.clear();
    GlobalThings::pref3Str.clear();
    PrefsWindowFixture::TearDown();
  }
  PrefsWindow* prefs = nullptr;
};

TEST_F(OptimizerOptionDependencies, ADependentCheckBoxIsDisabledAndUncheckedWithItsParent) {
  struct Pair {
    Platform::CheckBox& parent;
    Platform::CheckBox& dependent;
  };
  for (const Pair& pair : {Pair{prefs->RemoveBlockCommentsJS, prefs->RemoveCSScomments},
                           Pair{prefs->RemoveCommentsHTML, prefs->RemoveMacromediaComments}}) {
    SCOPED_TRACE(pair.dependent.Name());
    // Checking the dependent box first shows that unchecking the parent clears its value as well
    // as disabling it.
    pair.dependent.SetValue(true);
    pair.parent.SetValue(false);
    EXPECT_FALSE(pair.dependent.Enabled());
    EXPECT_FALSE(pair.dependent.Value());
    pair.parent.SetValue(true);
    EXPECT_TRUE(pair.dependent.Enabled());
    EXPECT_FALSE(pair.dependent.Value()) << "checking the parent again leaves it unchecked";
  }
}

TEST_F(OptimizerOptionDependencies, ARadioPairIsDisabledWithItsParentAndKeepsItsChoice) {
  struct Pair {
    Platform::CheckBox& parent;
    Platform::RadioButton& all;
    Platform::RadioButton& waste;
  };
  for (const Pair& pair : {Pair{prefs->RemoveReturns, prefs->AllReturns, prefs->WasteReturns},
                           Pair{prefs->RemoveSpace, prefs->AllTabs, prefs->WasteTabs}}) {
    SCOPED_TRACE(pair.parent.Name());
    // Choosing the non-default button first shows that disabling a radio pair keeps its choice,
    // unlike the dependent check boxes above.
    pair.waste.SetValue(true);
    pair.parent.SetValue(false);
    EXPECT_FALSE(pair.all.Enabled());
    EXPECT_FALSE(pair.waste.Enabled());
    EXPECT_TRUE(pair.waste.Value());
    pair.parent.SetValue(true);
    EXPECT_TRUE(pair.all.Enabled() && pair.waste.Enabled());
    EXPECT_TRUE(pair.waste.Value());
    EXPECT_FALSE(pair.all.Value());
  }
}

TEST_F(OptimizerOptionDependencies, TreatingAllCodeAsXHTMLSwitchesTheHTMLOnlyOptionsOff) {
  prefs->AllCodeXHTML.SetValue(true);
  for (Platform::CheckBox* box : {&prefs->RemoveOptionalEndTags, &prefs->RemoveQuotes}) {
    EXPECT_FALSE(box->Enabled()) << box->Name();
    EXPECT_FALSE(box->Value()) << box->Name();
  }
  EXPECT_EQ(prefs->Canvas3.HelpTag(), kDisabledTag);
  EXPECT_EQ(prefs->Canvas6.HelpTag(), kDisabledTag);
}

TEST_F(OptimizerOptionDependencies, UncheckingXHTMLRestoresTheOptionsFromEveryRecordOfTheWebFolder) {
  struct Case {
    const char* name;
    std::string records;
    bool endTags;
    bool quotes;
  };
  // A record matches the web folder by name without regard to case, and among several matches the
  // later one decides. With no match, or no records at all, both options end up unchecked; a
  // matching record whose fields are missing or empty leaves both checked.
  const Case cases[] = {
      {"matching record", Record("other", "false", "true") + Record("mysite", "true", "false"), true, false},
      {"no record", Record("other", "true", "true"), false, false},
      {"no records at all", "", false, false},
      {"name differing in case", Record("MySite", "false", "true"), false, true},
      {"two records: the later decides", Record("mysite", "true", "true") + Record("mysite", "false", "false"), false,
       false},
      {"missing fields check", "mysite\tfalse\x0b", true, true},
      {"empty fields check", Record("mysite", "", ""), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GlobalThings::pref3Str = c.records;
    // Checking and then unchecking AllCodeXHTML runs the restore each time. The check first
    // unchecks both options, so any true value seen afterwards comes from the records.
    prefs->AllCodeXHTML.SetValue(true);
    prefs->AllCodeXHTML.SetValue(false);
    EXPECT_TRUE(prefs->RemoveOptionalEndTags.Enabled());
    EXPECT_TRUE(prefs->RemoveQuotes.Enabled());
    EXPECT_EQ(prefs->RemoveOptionalEndTags.Value(), c.endTags);
    EXPECT_EQ(prefs->RemoveQuotes.Value(), c.quotes);
  }
  // After the last uncheck, both canvases carry their own longer help texts again.
  EXPECT_EQ(prefs->Canvas3.HelpTag(),
            "Remove end tags that are not strictly required. X(HT)ML code always requires end tags and is not "
            "touched.");
  EXPECT_EQ(prefs->Canvas6.HelpTag(),
            "Remove unneeded quotes from attribute values and hyperlink strings.  X(HT)ML code always requires "
            "quotes and is not touched.");
}

TEST_F(OptimizerOptionDependencies, WithHelpTagsOffTheCanvasesKeepTheirTags) {
  // With help tags switched off, toggling XHTML leaves Canvas3's help tag exactly as it was
  // before.
  prefs->HelpInfo.SetValue(false);
  const std::string endTags = prefs->Canvas3.HelpTag();
  prefs->AllCodeXHTML.SetValue(true);
  prefs->AllCodeXHTML.SetValue(false);
  EXPECT_EQ(prefs->Canvas3.HelpTag(), endTags);
}

TEST_F(OptimizerOptionDependencies, TheImageNotesFollowTheirBoxes) {
  // The layout lists StaticText28 as hidden, so it is the window's opening that shows it.
  // StaticText32 stays hidden until the PNG box is set to checked.
  EXPECT_TRUE(prefs->StaticText28.Visible()) << "the JPEG box is checked when the window is built";
  EXPECT_FALSE(prefs->StaticText32.Visible());
  // The PNG box starts checked, so unchecking it first makes the following check a real change of
  // value.
  prefs->OptimizePNGimages.SetValue(false);
  prefs->OptimizePNGimages.SetValue(true);
  EXPECT_TRUE(prefs->StaticText32.Visible());
  prefs->OptimizePNGimages.SetValue(false);
  EXPECT_FALSE(prefs->StaticText32.Visible());
  prefs->OptimizeJPEGimages.SetValue(false);
  EXPECT_FALSE(prefs->StaticText28.Visible());
}

}  // namespace
