// The third tab, "Smart Handling": the four modes that choose which files
// a run takes, each above the text that explains it, and the date of the
// "Since:" mode. Nothing of this tab is stored.
#include "prefswindow/LayoutRows.h"
#include "prefswindow/PrefsWindowLayout.h"
#include "settings/SmartHandlingDate.h"

#include <string>
#include <vector>

namespace PrefsWindowLayout {

using namespace Platform;

namespace {

// Text colour of the explanations, the hidden date field and the year field.
constexpr Color kBlack{0, 0, 0};
// Locked to the left, top and right edges, so the group box and every explanation keep their top
// and side margins and stretch sideways as the window is resized.
constexpr Anchors kLeftAndRight = LockLeft | LockTop | LockRight;

// Builds one multi-line explanation inside GroupBox6, with 11-point black text aligned left and
// the same anchors as the group box. The caller gives the name, the text and the bounds. The texts
// break their paragraphs with carriage returns, and fields not set here keep their ControlSpec
// defaults.
ControlSpec Explanation(const char* name, const char* text, Bounds bounds) {
  return {.kind = ControlKind::StaticText,
          .name = name,
          .caption = text,
          .bounds = bounds,
          .anchors = kLeftAndRight,
          .parent = "GroupBox6",
          .text = {.size = 11, .color = kBlack, .alignment = Alignment::Left},
          .multiLine = true};
}

// Rows of the DateDay popup, one per day from 1 to 31 whatever month is chosen, each made by
// SmartHandlingDate::DayRow. The row index is the day minus one, so the layout's value 0 shows day
// 1 and row 30 is day 31.
std::vector<std::string> DaysOfTheMonth() {
  std::vector<std::string> days;
  for (int day = 1; day <= 31; ++day) days.push_back(SmartHandlingDate::DayRow(day));
  return days;
}

// The tab's controls in order. The group box comes first and sits on page 2 of TabPanel1, the
// third page counting from 0, and every other entry names it as parent. Of the four mode buttons
// only DateTime starts with value 1, so Date + Time is the mode the layout selects. The Since
// controls start disabled, showing January, day 1 and the year 2005; the year is held to four
// digits by its length and mask. RealDateField is created hidden.
const ControlSpec kSmartHandlingTab[] = {
    {.kind = ControlKind::GroupBox,
     .name = "GroupBox6",
     .caption = "Smart Handling",
     .bounds = {40, 48, 555, 391},
     .anchors = kLeftAndRight,
     .parent = "TabPanel1",
     .page = 2,
     .text = {.size = 12}},
    Explanation(
        "StaticText4",
        "Smart Handling enables you to optimize only your modified files.\rThere are four modes:", {56, 70, 360, 28}),
    RadioButtonRow("DateTime", "Date + Time", {96, 100, 100, 20}, 1, "GroupBox6"),
    Explanation("StaticText5",
                "In 'Date + Time' mode the modification date and time are compared between the original files and "
                "the duplicate (optimized) files. This mode is most used in practice.\r"
                "In this mode a file is handled only if the original file was changed at a later date, or at a later "
                "time on the same date, as the duplicate (optimized) file.  New files are always handled.\r"
                "Once a file has been handled, it will not be handled again, until you change it.",
                {56, 125, 530, 70}),
    RadioButtonRow("DateToday", "Today", {96, 195, 70, 20}, 0, "GroupBox6"),
    // Never shown: it carries the "Since" date as text for the other modules.
    {.kind = ControlKind::StaticText,
     .name = "RealDateField",
     .bounds = {253, 191, 120, 20},
     .parent = "GroupBox6",
     .text = {.size = 10, .color = kBlack, .alignment = Alignment::Left},
     .visible = false},
    Explanation("StaticText6",
                "In 'Today' mode a file can be handled more than once. Only files that have been changed or created "
                "today are handled.",
                {56, 222, 520, 30}),
    RadioButtonRow("DateDefined", "Since:", {96, 255, 55, 20}, 0, "GroupBox6"),
    {.kind = ControlKind::PopupMenu,
     .name = "DateMonth",
     .bounds = {159, 256, 100, 20},
     .parent = "GroupBox6",
     .text = {.size = 12},
     .enabled = false,
     .value = 0,
     .rows = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
              "November", "December"}},
    {.kind = ControlKind::PopupMenu,
     .name = "DateDay",
     .bounds = {274, 256, 55, 20},
     .parent = "GroupBox6",
     .text = {.size = 12},
     .enabled = false,
     .value = 0,
     .rows = DaysOfTheMonth()},
    {.kind = ControlKind::EditField,
     .name = "DateYear",
     .caption = "2005",
     .bounds = {344, 254, 45, 20},
     .parent = "GroupBox6",
     .text = {.size = 12, .color = kBlack, .alignment = Alignment::Center},
     .enabled = false,
     .edit = {.maxLength = 4, .mask = "####"},
     .backColor = Color{255, 255, 255}},
    Explanation("StaticText7",
                "In 'Since <date>' mode a file can be handled more than once if it has been created or changed either "
                "today or since the date specified by you.\r"
                "The default date for the 'Since <date>' mode is yesterday.",
                {56, 285, 520, 43}),
    RadioButtonRow("FileSize", "File Size", {96, 330, 72, 20}, 0, "GroupBox6"),
    Explanation("StaticText33",
                "In 'File Size' mode the size of a web page or a jpeg/png image is compared between the original file "
                "currently being processed and the same file processed in a previous session.\r"
                "This means that only those web pages and jpeg/png images which actually increased or decreased in "
                "size are handled.\r"
                "The 'File Size' mode is not available for non-optimized files like GIFs, PDFs, MOVs, MP3s, etc.",
                {56, 357, 520, 67}),
    {.kind = ControlKind::PushButton,
     .name = "FAQs",
     .caption = "Questions and Answers",
     .bounds = {424, 80, 150, 18},
     .parent = "GroupBox6",
     .text = {.size = 11}},
};

}  // namespace

// The span views the namespace-scope array, which lives until the program ends, so callers may
// keep it. The array, and with it DaysOfTheMonth's rows, is built once during static
// initialisation, not on each call.
std::span<const ControlSpec> SmartHandlingTab() { return kSmartHandlingTab; }

}  // namespace PrefsWindowLayout
