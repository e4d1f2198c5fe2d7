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

constexpr Color kDarkBlue{0, 0, 99};

ControlSpec Option(const char* name, const char* caption, Bounds bounds, int value) {
  return CheckBoxRow(name, caption, bounds, value, "GroupBox1");
}

ControlSpec PlainCanvas(const char* name, Bounds bounds) {
  return {.kind = ControlKind::Canvas, .name = name, .bounds = bounds, .parent = "GroupBox1", .takesFocus = false};
}

ControlSpec Note(const char* name, const char* text, Bounds bounds) {
  return {.kind = ControlKind::StaticText,
          .name = name,
          .caption = text,
          .bounds = bounds,
          .parent = "GroupBox1",
          .text = {.size = 11, .color = kDarkBlue, .alignment = Alignment::Left},
          .visible = false};
}

const ControlSpec kOptimizerTab[] = {
    GroupBoxRow("GroupBox1", "Optimization Options", {40, 48, 555, 391}, 1),
    Option("AllCodeXHTML", "Treat all code as XHTML", {55, 70, 170, 20}, 0),
    Option("OptimizeJS",
           "Optimize script code (JavaScript, Java, VBscript, CFscript, Lasso, CSS, ASP, JSP, PHP, TPL, CSP)",
           {55, 94, 532, 20}, 1),
    Option("RemoveCommentsJS", "Remove single-line script comments", {55, 118, 230, 20}, 1),
    Option("RemoveBlockCommentsJS", "Remove multi-line script comments", {55, 142, 230, 20}, 1),
    Option("RemoveCSScomments", "Remove also /* css comments */", {333, 142, 210, 20}, 0),
    Option("RemoveCommentsHTML", "Remove comments from (X)HTML and CF code", {55, 166, 275, 20}, 1),
    Option("RemoveMacromediaComments", "Remove also <!--# comments -->", {333, 166, 220, 20}, 0),
    PlainCanvas("Canvas3", {50, 261, 180, 22}),
    Option("RemoveOptionalEndTags", "Remove optional end tags", {55, 262, 180, 20}, 1),
    Option("RemoveReturns", "Remove returns (CRs / CRLFs / LFs)", {55, 190, 228, 20}, 1),
    PlainCanvas("Canvas1", {331, 187, 250, 24}),
    RadioButtonRow("AllReturns", "All returns", {333, 190, 85, 20}, 1, "Canvas1"),
    RadioButtonRow("WasteReturns", "Only waste returns", {429, 190, 135, 20}, 0, "Canvas1"),
    Option("RemoveRedundantTags", "Remove redundant custom tags", {55, 238, 200, 20}, 1),
    Option("RemoveSpace", "Remove waste white space and tabs", {55, 214, 228, 20}, 1),
    PlainCanvas("Canvas2", {331, 211, 250, 24}),
    RadioButtonRow("AllTabs", "All tabs", {333, 214, 80, 20}, 1, "Canvas2"),
    RadioButtonRow("WasteTabs", "Only waste tabs", {429, 214, 125, 20}, 0, "Canvas2"),
    PlainCanvas("Canvas6", {50, 285, 220, 22}),
    Option("RemoveQuotes", "Remove unneeded quotation marks", {55, 286, 220, 20}, 1),
    Option("OptimizeJPEGimages", "Optimize JPEG images", {55, 310, 150, 20}, 1),
    Option("OptimizePNGimages", "Optimize PNG images", {55, 334, 150, 20}, 1),
    Note("StaticText32", "Under the Miscellaneous tab you can specify the compression level.", {215, 334, 375, 20}),
    Option("EncodeEmail", "Encode email addresses", {55, 358, 162, 20}, 0),
    Option("QualifyURLS", "Qualify URLs", {55, 382, 100, 20}, 0),
    // "&&" shows one "&": the user reads "Replace &amp; in URLs with &".
    Option("ReplaceAmp", "Replace &&amp; in URLs with &&", {55, 406, 188, 20}, 0),
    Note("StaticText28", "Under the Miscellaneous tab you can specify the image quality.", {215, 310, 365, 20}),
};

}  // namespace

std::span<const ControlSpec> OptimizerTab() { return kOptimizerTab; }

}  // namespace PrefsWindowLayout
