// The fourth tab, "Miscellaneous": seven group boxes in two columns. The
// left column holds "Starting Up", "Various Options" and "Finishing", the
// right one "Internet Connection", "Font Size of Main Window Logs", "JPEG
// Image Quality Index" and "PNG Compression Level". The captions of the
// group boxes and of their check boxes and radio buttons are the sections
// and keys of the stored values, so they are part of the preferences
// file's format.
#include "prefswindow/LayoutRows.h"
#include "prefswindow/PrefsWindowLayout.h"

namespace PrefsWindowLayout {

using namespace Platform;

namespace {

// Only the multi-line note of "PNG Compression Level" uses this colour. The quality readout sets
// its own text colour, and the other rows keep the default.
constexpr Color kDarkBlue{0, 0, 99};

// Every group box here goes on page 3 of TabPanel1, the index under which TabPanel1_Change shows
// "Set &Defaults for 'Miscellaneous'". The hidden PNGcompressionLevel popup is the one row
// parented to TabPanel1 directly, so it gives page 3 itself.
ControlSpec Group(const char* name, const char* caption, Bounds bounds) {
  return GroupBoxRow(name, caption, bounds, 3);
}

// All labels go in GroupBox14, the JPEG quality group. The four scale words sit at y 189, above
// the slider at y 209, and spread over its width. The slider runs from x 360 to 580: "Low" starts
// at 360 aligned left, and "Very High" ends at 517 + 63 = 580 aligned right. "Quality index:" is
// right-aligned and ends at 358 + 76 = 434, just left of the readout at 437.
ControlSpec Label(const char* name, const char* text, Bounds bounds, Alignment alignment) {
  return {.kind = ControlKind::StaticText,
          .name = name,
          .caption = text,
          .bounds = bounds,
          .parent = "GroupBox14",
          .text = {.size = 11, .alignment = alignment}};
}

// Bounds are window coordinates, not offsets in the parent: "Finishing" spans y 243 to 347, and
// its boxes sit at 265, 289 and 314. A value of 1 checks a box or turns a radio button on. The
// defaults agree with each other. The slider's 70 matches the readout's caption "70", whose
// three-character limit fits the maximum of 100. The slider moves 1 per line step and 10 per page
// step. FontSize11 is the size button on. CompressHigh ("Level 2") is on, and the popup's value 1
// selects its row "2", the index that CompressHigh_Action sets.
const ControlSpec kMiscellaneousTab[] = {
    Group("GroupBox10", "Various Options", {40, 108, 280, 125}),
    Tagged(CheckBoxRow("AlwaysDropRecursive", "Always handle a dropped folder recursively", {55, 178, 258, 20}, 0,
                       "GroupBox10"),
           "Always handle a folder that is being dragged to the drop spot recursively, overriding an unchecked "
           "'Recursive' checkbox on the Main Window."),
    Tagged(
        CheckBoxRow("CapDupWebFolderName", "Capitalize duplicate web folder name", {55, 154, 250, 20}, 0, "GroupBox10"),
        "Distinguish the duplicate web folder name from the original web folder name by using capitals."),
    Tagged(CheckBoxRow("ViewPageInBrowser", "View web page in Safari", {55, 130, 217, 20}, 1, "GroupBox10"),
           "If you deselect this option you will view a web page in the built-in HTML Viewer."),

    Group("GroupBox5", "Finishing", {40, 243, 280, 104}),
    Tagged(CheckBoxRow("LiveScroll", "Live-scroll listings", {55, 265, 130, 20}, 1, "GroupBox5"),
           "Get listings in the log automatically scrolled down."),
    Tagged(CheckBoxRow("WriteToHistoryLog", "Write data to the History Log", {55, 289, 187, 20}, 1, "GroupBox5"),
           "Write optimizing data to the History Log."),
    Tagged(CheckBoxRow("CreatorType", "Change creator type:", {55, 314, 140, 20}, 0, "GroupBox5"),
           "Attach a different creator type to your optimized web pages."),
    // Its rows are the applications found when the window opens.
    {.kind = ControlKind::PopupMenu,
     .name = "CreatorTypeList",
     .bounds = {213, 315, 82, 20},
     .parent = "GroupBox5",
     .text = {.size = 11},
     .helpTag = "Select a customized creator type for your processed web pages. The menu populates itself with the "
                "relevant applications currently available on your computer."},

    Group("GroupBox11", "Font Size of Main Window Logs", {345, 108, 250, 50}),
    RadioButtonRow("FontSize10", "10 Point", {359, 130, 70, 20}, 0, "GroupBox11"),
    RadioButtonRow("FontSize11", "11 Point", {435, 130, 70, 20}, 1, "GroupBox11"),
    RadioButtonRow("FontSize12", "12 Point", {512, 130, 70, 20}, 0, "GroupBox11"),

    Group("GroupBox14", "JPEG Image Quality Index", {345, 168, 250, 126}),
    {.kind = ControlKind::Slider,
     .name = "JPEGquality",
     .bounds = {360, 209, 220, 16},
     .parent = "GroupBox14",
     .value = 70,
     .minimum = 40,
     .maximum = 100,
     .lineStep = 1,
     .pageStep = 10,
     .helpTag = "Specify the image quality when optimizing JPEG images and PNG images without a mask. Default is "
                "70%. 100% Quality means no optimization."},
    Label("StaticText24", "Low", {360, 189, 40, 15}, Alignment::Left),
    Label("StaticText25", "Moderate", {398, 189, 70, 15}, Alignment::Center),
    Label("StaticText35", "High", {475, 189, 40, 15}, Alignment::Center),
    Label("StaticText26", "Very High", {517, 189, 63, 15}, Alignment::Right),
    Label("StaticText16", "Quality index:", {358, 228, 76, 18}, Alignment::Right),
    // Shows the slider's value; the user cannot edit it.
    {.kind = ControlKind::EditField,
     .name = "QualityValue",
     .caption = "70",
     .bounds = {437, 228, 26, 18},
     .parent = "GroupBox14",
     .text = {.size = 11, .color = Color{0, 0, 0}, .alignment = Alignment::Right},
     .edit = {.readOnly = true, .border = false, .maxLength = 3},
     .backColor = Color{229, 229, 229}},
    Label("StaticText27", "%", {464, 228, 13, 18}, Alignment::Left),
    Tagged(CheckBoxRow("ConvertPNG", "Convert PNGs without a mask or with a useless mask to JPEGs", {359, 254, 232, 30},
                       1, "GroupBox14"),
           "Converting PNGs without masks to JPEGs will result in higher savings in bytes. PNGs with a useless mask "
           "will also be converted. The image will keep its png extension."),

    Group("GroupBox7", "Internet Connection", {345, 48, 250, 50}),
    Tagged(CheckBoxRow("directConnect", "Cable/ADSL/VDSL/T1/T3", {360, 70, 180, 20}, 1, "GroupBox7"),
           "This checkbox must be checked if you are permanently connected to the Internet via Cable, ADSL, VDSL, T1 "
           "or T3. Do not check it if you have a dialup connection."),

    Group("GroupBox15", "PNG Compression Level", {345, 304, 250, 111}),
    // Never shown: its row is the level the PNG optimizer uses, set by the
    // radio buttons below and by other modules directly.
    {.kind = ControlKind::PopupMenu,
     .name = "PNGcompressionLevel",
     .bounds = {349, 424, 55, 20},
     .parent = "TabPanel1",
     .page = 3,
     .text = {.size = 12},
     .visible = false,
     .value = 1,
     .rows = {"1", "2", "3"}},
    {.kind = ControlKind::StaticText,
     .name = "StaticText31",
     .caption = "The higher the compression level, the more time it takes to compress but it makes the image size "
                "smaller.\rThe image quality is the same at all levels.",
     .bounds = {427, 327, 158, 82},
     .parent = "GroupBox15",
     .text = {.size = 11, .color = kDarkBlue, .alignment = Alignment::Left},
     .multiLine = true},
    RadioButtonRow("CompressLow", "Level 1", {359, 327, 62, 20}, 0, "GroupBox15"),
    RadioButtonRow("CompressHigh", "Level 2", {359, 356, 62, 20}, 1, "GroupBox15"),
    RadioButtonRow("CompressVeryHigh", "Level 3", {359, 385, 62, 20}, 0, "GroupBox15"),

    // Created late, but it lies in "Various Options".
    Tagged(CheckBoxRow("OptimizeOnlyImages", "Optimize only JPEG and PNG images", {55, 202, 235, 20}, 0, "GroupBox10"),
           "Use this option if you want to keep the code of your web pages as is. You will still get a faster loading "
           "website because your optimized images contribute most to saving bytes."),

    Group("GroupBox9", "Starting Up", {40, 48, 280, 50}),
    Tagged(CheckBoxRow("CheckUpdate", "Check for update of Quillmere", {55, 70, 255, 20}, 1, "GroupBox9"),
           "Automatically check for an update of Quillmere when you launch the program. Works only if you have a "
           "permanent Internet connection."),
};

}  // namespace

// The span views the whole static array, so it stays valid for the life of the program. Its length
// is the number of rows above, and adding a row needs no change here.
std::span<const ControlSpec> MiscellaneousTab() { return kMiscellaneousTab; }

}  // namespace PrefsWindowLayout
