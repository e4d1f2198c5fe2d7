// Editor tag removal, one table per scan, on small pieces of editor markup.
#include "page/EditorTagRemoval.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// name labels a failure, input is handed to RemoveRedundantEditorTags, and expected is the exact
// string it must return.
struct Case {
  const char* name;
  std::string input;
  std::string expected;
};

// EXPECT_EQ rather than ASSERT_EQ, so every case runs and each failing case is reported by its
// name.
void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(OptimizeModule::RemoveRedundantEditorTags(c.input), c.expected) << c.name;
}

TEST(EditorTagRemoval, ActionElements) {
  // Only lower-case action tags are matched. An item whose text holds "<script" with attributes
  // stays whole, while a bare "<script>" does not save it. A tag that never ends stays. The
  // dictionary tag goes together with an action that follows it. When that action holds "script",
  // the action survives and only the dictionary tag goes.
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
  // The dictionary's tags go and its text stays. A dictionary that holds a "<^7@q3scrip1" marker
  // is kept whole. A sequencer goes with its text, and a second closing tag goes as well, so
  // "<cssequencer a>x</cssequencer>y</cssequencer>z" gives "yz". A sequencer tag without a blank
  // after its name is not matched.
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
  // Each run of CRs loses one CR: three become two, and two become one. In the third case the
  // doubled CRs inside the title value, the pre and the script's template come back doubled, and
  // only those between the elements shrink.
  ExpectAll({
      {"three CRs", "a\r\r\rb", "a\r\rb"},
      {"two CRs", "a\r\rb", "a\rb"},
      {"a value's, a pre's and a script's lines on a page read as one text",
       "<p title=\"a\r\rb\">\r\r<pre>a\r\rb</pre>\r\r<script>x=`\r\r`</script>",
       "<p title=\"a\r\rb\">\r<pre>a\r\rb</pre>\r<script>x=`\r\r`</script>"},
  });
}

// Tags of up to 399 characters are removed and longer ones stay. A lower-case tag that holds a CR
// is not removed, but its name comes back in capitals. The two fixed words are matched in any case
// and leave behind the blanks around them.
TEST(EditorTagRemoval, ClarisTags) {
  const std::string tag399 = "<X-CLARIS " + std::string(388, 'w') + ">";
  const std::string tag400 = "<X-CLARIS " + std::string(389, 'w') + ">";
  // 10 characters of "<X-CLARIS ", plus 388 w's, plus ">" make 399. The assertion stops the test
  // if this arithmetic ever slips, since the 399 and 400 rows depend on it.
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
  // Grid values of up to 8 characters go: "gridx=12345678" is removed, but a 9-character value
  // keeps the attribute, as written. The blank before a removed attribute stays, which is why "<td
  // >" has three blanks. "COOL" right after "<TABLE" takes its blank with it.
  ExpectAll({
      {"td with the three grid attributes", "<td gridx=12 gridy=34 naturalsizeflag=3>", "<td   >"},
      {"value of 8 characters", "<td gridx=12345678>", "<td >"},
      {"value of 9 characters", "<td gridx=123456789>", "<td gridx=123456789>"},
      {"kept attribute as written", "<td GRIDY=123456789 a>", "<td GRIDY=123456789 a>"},
      {"naturalsizeflag of 9 characters", "<img naturalsizeflag=123456789>", "<img naturalsizeflag=123456789>"},
      {"no end", "gridx=1", "gridx=1"},
      {"grid words", "<table cool usegridx showgridy><tr cntrlrow>", "<table  ><tr >"},
      {"table cool in capitals", "<TABLE COOL width=1>", "<TABLE width=1>"},
  });
}

// The attributes are read as a browser reads a start tag: a name, then an
// optional "=" and a value, quoted or not.
TEST(EditorTagRemoval, LeftoverAttributesGoAsAttributesOfStartTags) {
  // Attributes are read as whole name and value pairs, so a quoted value with blanks goes whole,
  // and a ">" inside quotes does not end the tag. Only exact names without a value match:
  // NOSAVE=1, NOSAVED and gridxy stay. "cool" counts only right after "table", "cntrlrow" only
  // when last, and the X-CLARIS words only as a pair. End tags, ColdFusion and prefixed tags, and
  // tags whose values hold server code or a \x01 block come back unchanged.
  ExpectAll({
      {"grid positions among others", "<td gridx=12 gridy=3 width=5>", "<td   width=5>"},
      {"quoted values with blanks", "<td gridx=\"1 2\" gridy='3'>x", "<td  >x"},
      {"a grid word after a quoted value", "<table width=\"a>b\" usegridx>", "<table width=\"a>b\" >"},
      {"NOSAVE before the slash of an empty tag", "<img src=a.gif NOSAVE/>", "<img src=a.gif/>"},
      {"NOSAVE with a value", "<img src=a.gif NOSAVE=1>", "<img src=a.gif NOSAVE=1>"},
      {"a longer name", "<img NOSAVED gridxy=1>", "<img NOSAVED gridxy=1>"},
      {"cool further on", "<table width=1 cool>", "<table width=1 cool>"},
      {"cool of another tag", "<tablex cool>", "<tablex cool>"},
      {"cntrlrow before another attribute", "<tr cntrlrow height=2>", "<tr cntrlrow height=2>"},
      {"the X-CLARIS pair with its own blanks", "<img X-CLARIS-USEIMAGEWIDTH X-CLARIS-USEIMAGEHEIGHT src=a.gif>",
       "<img  src=a.gif>"},
      {"one of the pair alone", "<img X-CLARIS-USEIMAGEWIDTH src=a.gif>", "<img X-CLARIS-USEIMAGEWIDTH src=a.gif>"},
      {"an end tag", "</td gridx=1 usegridx>", "</td gridx=1 usegridx>"},
      {"a ColdFusion tag sets a variable", "<cfset gridx=3><CFPARAM name=\"a\" gridy=1>",
       "<cfset gridx=3><CFPARAM name=\"a\" gridy=1>"},
      {"a prefixed server tag", "<asp:Panel gridx=1 runat=server>", "<asp:Panel gridx=1 runat=server>"},
      {"a value that holds server code", "<td gridx=<?php echo $x; ?> gridy=<%= y %>>",
       "<td gridx=<?php echo $x; ?> gridy=<%= y %>>"},
      {"a value that holds a hidden block",
       "<td gridx=<\x01"
       "4?>>",
       "<td gridx=<\x01"
       "4?>>"},
  });
}

// The same words in the reader's text, a value, a title, a text area, a
// preformatted text, a comment that is no editor's or server code: what
// an editor never wrote as markup stays.
TEST(EditorTagRemoval, WordsOutsideTheMarkupStay) {
  // Each text is a piece of a page in which an editor's words are content, not markup: prose,
  // values, a title, text areas, pre, xmp and listing elements, script and style strings,
  // comments, and ASP or PHP code.
  const std::vector<std::string> texts = {
      "<code>gridx=0</code>. The leading edge",
      "<p>Grid at gridx=0 and gridy=1.</p>",
      "<div onclick=\"gridx=0; gridy=1; redraw()\">",
      "<button onclick=\"gridx=<?php echo $gridx; ?>; go()\">",
      "<p>Set showgridx, usegridy, naturalsizeflag=3, NOSAVE, cntrlrow> or X-CLARIS-USEIMAGEWIDTH "
      "X-CLARIS-USEIMAGEHEIGHT; &lt;table cool&gt;.</p>",
      "<p title=\"<csactions><csaction a>x/csaction>\">",
      "<title>The <csaction a>x/csaction> element and <X-CLARIS a></title>",
      "<textarea><!-- InstanceBegin --><td gridx=1></textarea>",
      "<pre><csactions>\r\r<table cool></pre>",
      "<xmp><X-CLARIS a></xmp><LISTING><csactionitem>i/csactionitem></LISTING>",
      "<script>var s = \"<csactionitem>i/csactionitem>\";</script>",
      "<style>p::after { content: \"<X-CLARIS a>\" }</style>",
      "<!-- <csactions> and <X-CLARIS a> -->",
      "<% s = \"<csactions><X-CLARIS a>\" %><? $a = '<cssequencer x>y</cssequencer>'; ?>",
  };
  // Each text is a separate input, and the text itself is the failure label.
  for (const std::string& text : texts) EXPECT_EQ(OptimizeModule::RemoveRedundantEditorTags(text), text) << text;
}

TEST(EditorTagRemoval, ElementsGoFromTheMarkupAroundKeptText) {
  // Removal works around kept text: the word inside the title stays, while the action after it
  // goes. An action whose value holds "<cs" or a PHP block stays. In the third case the CR runs
  // outside the value shrink, the value's doubled CR stays, and the action list tag goes. An
  // instance comment with hidden code stays.
  ExpectAll({
      {"an action beside a title", "<title>csaction</title><csaction a>x/csaction>y", "<title>csaction</title>y"},
      {"an action holding a value with a trace", "<csaction a=\"<cs\">x/csaction>y",
       "<csaction a=\"<cs\">x/csaction>y"},
      {"an empty line of a value", "a\r\r<p title=\"b\r\rc\">\r\r<csactions>", "a\r<p title=\"b\r\rc\">\r"},
      {"an instance comment beside another comment", "<!-- <csactions> --><!-- InstanceEnd -->",
       "<!-- <csactions> -->"},
      {"an action holding a PHP block in a value", "<csaction a=\"<?0?>\">x/csaction>y",
       "<csaction a=\"<?0?>\">x/csaction>y"},
      {"an instance comment holding hidden code",
       "<!-- InstanceBegin <\x01"
       "4?> -->",
       "<!-- InstanceBegin <\x01"
       "4?> -->"},
  });
}

TEST(EditorTagRemoval, InstanceComments) {
  // Only the exact "InstanceBegin" spelling is matched, and the whole comment goes. "instanceEnd",
  // a comment holding a block marker, and a comment with no "-->" all stay.
  ExpectAll({
      {"instance comment", "a<!-- InstanceBegin template=\"x\" -->b", "ab"},
      {"holding a block", "<!-- InstanceBeginEditable <^7@q3scrip1 -->", "<!-- InstanceBeginEditable <^7@q3scrip1 -->"},
      {"other letter case", "<!-- instanceEnd -->", "<!-- instanceEnd -->"},
      {"no end", "<!-- InstanceBegin", "<!-- InstanceBegin"},
  });
}

TEST(EditorTagRemoval, LeavesThePagesOwnControlCharacters) {
  // The \x0b byte at the start comes back, and the item after it stays because it holds "script".
  ExpectAll({{"character 11 before a kept item", "\x0b<csactionitem>script /csactionitem>",
              "\x0b<csactionitem>script /csactionitem>"}});
}

}  // namespace
