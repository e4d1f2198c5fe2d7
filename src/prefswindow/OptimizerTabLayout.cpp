// The second tab, "Optimizer": the passes the page and image optimizers
// run. The creation order is not the order on screen; each canvas comes
// before the controls that lie on it. Canvas1 and Canvas2 each hold a
// pair of radio buttons, so the two pairs are independent groups; Canvas3
// and Canvas6 lie under a check box and carry its tag while it is
// disabled.
#include "prefswindow/LayoutRows.h"
#include "prefswindow/PrefsWindowLayout.h"

namespace PrefsWindowLayout {

using namespace Platform;

namespace {

// Used by the two notes that point to the Miscellaneous tab. It is the same value as the note
// colour on that tab.
constexpr Color kDarkBlue{0, 0, 99};

// Every option is a check box in GroupBox1, the single group box of this tab. The group spans y 48
// to 439 (48 + 391), and the lowest option, ReplaceAmp at y 406, ends at 426 inside it.
ControlSpec Option(const char* name, const char* caption, Bounds bounds, int value) {
  return CheckBoxRow(name, caption, bounds, value, "GroupBox1");
}

// A canvas with no text that does not take focus. Canvas3 at {50, 261, 180, 22} begins 5 pixels
// left of and 1 above RemoveOptionalEndTags at {55, 262, 180, 20} and is 2 taller, so it lies
// around the box. Canvas6 frames RemoveQuotes the same way. Canvas1 and Canvas2 start at x 331, so
// their radio buttons at x 333 fit inside them.
ControlSpec PlainCanvas(const char* name, Bounds bounds) {
  return {.kind = ControlKind::Canvas, .name = name, .bounds = bounds, .parent = "GroupBox1", .takesFocus = false};
}

// Notes start hidden. OptimizeJPEGimages_Open and the two image boxes' Action handlers set
// StaticText28 or StaticText32 visible exactly while the matching box is checked. Each note begins
// at x 215, right of its box, which ends at 55 + 150 = 205 on the same row.
ControlSpec Note(const char* name, const char* text, Bounds bounds) {
  return {.kind = ControlKind::StaticText,
          .name = name,
          .caption = text,
          .bounds = bounds,
          .parent = "GroupBox1",
          .text = {.size = 11, .color = kDarkBlue, .alignment = Alignment::Left},
          .visible = false};
}

// The group box goes on page 1 of TabPanel1, the index for which the defaults button names
// 'Optimizer'. AllCodeXHTML starts unchecked. RemoveCSScomments and RemoveMacromediaComments start
// unchecked, though their parent boxes start checked. AllReturns and AllTabs are both 1, each the
// chosen button of its own canvas's pair. The tags set here on RemoveOptionalEndTags and
// RemoveQuotes stay with those boxes. AllCodeXHTML_Action changes only the tags of Canvas3 and
// Canvas6 beneath them, and only while HelpInfo is checked.
const ControlSpec kOptimizerTab[] = {
    GroupBoxRow("GroupBox1", "Optimization Options", {40, 48, 555, 391}, 1),
    Tagged(Option("AllCodeXHTML", "Treat all code as XHTML", {55, 70, 170, 20}, 0),
           "Treat all code as XHTML. This is useful when HTML pages are included in XHTML pages, as happens with "
           "certain template engines."),
    Option("OptimizeJS",
           "Optimize script code (JavaScript, Java, VBscript, CFscript, Lasso, CSS, ASP, JSP, PHP, TPL, CSP)",
           {55, 94, 532, 20}, 1),
    Tagged(Option("RemoveCommentsJS", "Remove single-line script comments", {55, 118, 230, 20}, 1),
           "Remove single-line script comments that start with // or # or start with {* and end with *}. Comment lines "
           "that start with # are only removed if the hash sign is followed by a space character."),
    Tagged(Option("RemoveBlockCommentsJS", "Remove multi-line script comments", {55, 142, 230, 20}, 1),
           "Remove multi-line script comments that start with /* and end with */. Note that /* must be followed by a "
           "space character and that */ must be preceded by a space character."),
    Tagged(Option("RemoveCSScomments", "Remove also /* css comments */", {333, 142, 210, 20}, 0),
           "Remove /* comments */ in css code. If the code contains certain css hacks like */*/ you should not use "
           "this option."),
    Tagged(Option("RemoveCommentsHTML", "Remove comments from (X)HTML and CF code", {55, 166, 275, 20}, 1),
           "Remove comments between <!-- and --> tags or <!--- and ---> tags. Comment-type code will not be removed "
           "from web pages whose suffix start with \"s\", for example index.shtm."),
    Tagged(Option("RemoveMacromediaComments", "Remove also <!--# comments -->", {333, 166, 220, 20}, 0),
           "Remove special comments that use the hash sign # in the begin tag. Web pages with the .spm or .spml "
           "extension are excluded from this operation."),
    PlainCanvas("Canvas3", {50, 261, 180, 22}),
    Tagged(Option("RemoveOptionalEndTags", "Remove optional end tags", {55, 262, 180, 20}, 1),
           "Remove end tags that are not strictly required. X(HT)ML code always requires end tags and is not touched."),
    Tagged(Option("RemoveReturns", "Remove returns (CRs / CRLFs / LFs)", {55, 190, 228, 20}, 1),
           "Remove carriage returns (Mac), line feeds (Unix) or both (Windows). If you find that an optimized page "
           "shows errors, you should choose \"Only waste returns\"."),
    PlainCanvas("Canvas1", {331, 187, 250, 24}),
    Tagged(
        RadioButtonRow("AllReturns", "All returns", {333, 190, 85, 20}, 1, "Canvas1"),
        "Remove all returns, resulting in maximum savings and making your code very difficult to be read by humans."),
    Tagged(RadioButtonRow("WasteReturns", "Only waste returns", {429, 190, 135, 20}, 0, "Canvas1"),
           "Remove only those returns which are considered as waste, resulting in less savings and an optimized page "
           "that is still readable to humans."),
    Tagged(Option("RemoveRedundantTags", "Remove redundant custom tags", {55, 238, 200, 20}, 1),
           "Remove custom tags introduced by GoLive, Dreamweaver and other HTML Editors."),
    Tagged(Option("RemoveSpace", "Remove waste white space and tabs", {55, 214, 228, 20}, 1),
           "Remove waste white space and tabs. If you find that an optimized page shows errors, you should choose "
           "\"Only waste tabs\"."),
    PlainCanvas("Canvas2", {331, 211, 250, 24}),
    Tagged(RadioButtonRow("AllTabs", "All tabs", {333, 214, 80, 20}, 1, "Canvas2"), "Remove all tabs."),
    Tagged(RadioButtonRow("WasteTabs", "Only waste tabs", {429, 214, 125, 20}, 0, "Canvas2"),
           "Remove only waste tabs. Waste tabs are often used for code indentation."),
    PlainCanvas("Canvas6", {50, 285, 220, 22}),
    Tagged(Option("RemoveQuotes", "Remove unneeded quotation marks", {55, 286, 220, 20}, 1),
           "Remove unneeded quotation marks from attribute values and hyperlink strings. X(HT)ML code always requires "
           "quotation marks and is not touched."),
    Tagged(Option("OptimizeJPEGimages", "Optimize JPEG images", {55, 310, 150, 20}, 1),
           "Optimize JPEG images. The default image quality is 70%."),
    Tagged(Option("OptimizePNGimages", "Optimize PNG images", {55, 334, 150, 20}, 1),
           "Optimize PNG images with and without a mask (alpha channel)."),
    Note("StaticText32", "Under the Miscellaneous tab you can specify the compression level.", {215, 334, 375, 20}),
    Tagged(Option("EncodeEmail", "Encode email addresses", {55, 358, 162, 20}, 0),
           "Protect email addresses and links like mailto:name@example.com from spam harvesters. Works only for HTML "
           "code, not script code."),
    Tagged(Option("QualifyURLS", "Qualify URLs", {55, 382, 100, 20}, 0),
           "Add a missing trailing slash to a directory URL."),
    // "&&" shows one "&": the user reads "Replace &amp; in URLs with &".
    Tagged(Option("ReplaceAmp", "Replace &&amp; in URLs with &&", {55, 406, 188, 20}, 0),
           "Replace any occurrence of \"&amp;\" in a URL with \"&\"."),
    Note("StaticText28", "Under the Miscellaneous tab you can specify the image quality.", {215, 310, 365, 20}),
};

}  // namespace

// Returns a view over the whole static table, valid for the life of the program. Its length
// follows the row count, so adding a row needs no change here.
std::span<const ControlSpec> OptimizerTab() { return kOptimizerTab; }

}  // namespace PrefsWindowLayout
