/*
 * Describes the configuration wizard's window and the controls on its five pages, as data for the
 * platform layer to build from. Settings gives the fixed window frame, and Controls gives the
 * control table. Controls with parent PagePanel1 and a page number from 0 to 4 show only on that
 * page of the panel. The canvas, the heading, the separator and the bottom buttons sit outside the
 * panel, so they stay on screen on every page. Several captions are empty here; the wizard's Next
 * steps fill ChosenWebFolder and Settings with SetText as the user moves through the pages.
 */
#include "update/WelcomeLayout.h"

namespace WelcomeLayout {

namespace {

using namespace Platform;

// Used for the step heading and for the text that shows chosen paths and settings, so that
// filled-in values stand out from the instructions.
constexpr Color kPathBlue{0, 0, 127};
// Used only by StaticText2, the hidden dial-up note on page 3.
constexpr Color kNoteGray{51, 51, 51};
// Used only by the centred Note at the foot of page 4.
constexpr Color kFootGray{50, 50, 50};

// Page 0: what the program does, what the web folder is, and that the web
// folder itself is left alone.
const char* const kIntroduction =
    "Congratulations on deciding to make your website faster! Quillmere makes the JPEG and PNG images, the HTML "
    "pages and the JavaScript and CSS libraries of your site smaller, so that its pages load more quickly.\r\r"
    "Click the Next button to choose your web folder.\r"
    "The web folder is the folder on this computer that holds a copy of your website. Its main directory contains "
    "the Home or Index page.\r\r"
    "Quillmere never touches the pages and images in your web folder itself.\r\r"
    "If you maintain several websites (web folders), choose the main one now. You can choose the others later "
    "from the Configure menu.";

// Page 1: three empty lines under the first one leave room for the path.
const char* const kWebFolderText =
    "You have selected this web folder:  (Go back if you made a mistake)\r\r\r\r"
    "Quillmere will create a duplicate of this web folder in its Optimizer Output folder.\r\r"
    "Once you use Quillmere, the optimized pages are stored in that duplicate web folder. From there you publish "
    "them to your host.\r\r"
    "Click Next to create the Optimizer Output folder in the same place as your web folder.\r"
    "Click Browse to choose a different place for it.";

// Page 2 follows the same pattern as page 1. ChosenOutputFolder uses the same bounds as
// ChosenWebFolder (y 112, height 30), so it covers the empty lines under the first line, which
// starts at y 89.
const char* const kOutputFolderText =
    "The optimizer output path is:  (Go back if you prefer a different location)\r\r\r\r"
    "You will find your duplicate web folder in the Optimizer Output folder. Note that your web pages have not been "
    "optimized yet.";

// Start-up state matters here. PagePanel1 opens on page 0 and has one empty row for each of pages
// 0 to 4. Back starts disabled and Browse hidden; NextFromIntroduction enables Back and shows
// Browse. All three radio buttons start at 0, so none is selected, and NextFromConnectionMethod
// shows a message instead of moving on until one is chosen. The buttons share row y 368 under the
// separator at y 349. Browse runs from x 222 to 307, which ends before Back at x 320.
const ControlSpec kControls[] = {
    {.kind = ControlKind::Canvas, .name = "Canvas1", .bounds = {0, 0, 509, 36}, .takesFocus = false},
    {.kind = ControlKind::PushButton, .name = "QuitButton", .caption = "Quit", .bounds = {40, 368, 52, 20}},
    {.kind = ControlKind::PushButton,
     .name = "BackButton",
     .caption = "&Go Back",
     .bounds = {320, 368, 69, 20},
     .enabled = false},
    {.kind = ControlKind::PushButton,
     .name = "NextButton",
     .caption = "&Next",
     .bounds = {401, 368, 69, 20},
     .defaultButton = true},
    {.kind = ControlKind::Separator, .name = "Separator1", .bounds = {40, 349, 430, 4}},
    {.kind = ControlKind::PagePanel,
     .name = "PagePanel1",
     .bounds = {0, 82, 511, 270},
     .value = 0,
     .rows = {"", "", "", "", ""}},
    {.kind = ControlKind::StaticText,
     .name = "Attention",
     .caption = "This wizard will guide you through the configuration process - Step 1",
     .bounds = {20, 56, 469, 20},
     .text = {.color = kPathBlue, .alignment = Alignment::Center}},
    {.kind = ControlKind::StaticText,
     .name = "Intro1",
     .caption = kIntroduction,
     .bounds = {40, 89, 435, 239},
     .parent = "PagePanel1",
     .page = 0,
     .text = {.size = 12},
     .multiLine = true},
    {.kind = ControlKind::StaticText,
     .name = "Intro2",
     .caption = kWebFolderText,
     .bounds = {40, 89, 435, 245},
     .parent = "PagePanel1",
     .page = 1,
     .text = {.size = 12},
     .multiLine = true},
    {.kind = ControlKind::StaticText,
     .name = "ChosenWebFolder",
     .bounds = {40, 112, 440, 30},
     .parent = "PagePanel1",
     .page = 1,
     .text = {.color = kPathBlue},
     .multiLine = true},
    {.kind = ControlKind::PushButton,
     .name = "BrowseButton",
     .caption = "&Browse...",
     .bounds = {222, 368, 85, 20},
     .visible = false},
    {.kind = ControlKind::StaticText,
     .name = "Intro3",
     .caption = kOutputFolderText,
     .bounds = {40, 89, 435, 245},
     .parent = "PagePanel1",
     .page = 2,
     .text = {.size = 12},
     .multiLine = true},
    {.kind = ControlKind::StaticText,
     .name = "ChosenOutputFolder",
     .bounds = {40, 112, 440, 30},
     .parent = "PagePanel1",
     .page = 2,
     .text = {.color = kPathBlue},
     .multiLine = true},
    {.kind = ControlKind::StaticText,
     .name = "Intro4",
     .caption = "Select your internet connection method:",
     .bounds = {40, 89, 435, 30},
     .parent = "PagePanel1",
     .page = 3,
     .multiLine = true},
    {.kind = ControlKind::RadioButton,
     .name = "RadioButton1",
     .caption = "&Permanent connection (Cable/ADSL/VDSL/T1/T3)",
     .bounds = {100, 120, 375, 20},
     .parent = "PagePanel1",
     .page = 3,
     .value = 0},
    {.kind = ControlKind::RadioButton,
     .name = "RadioButton2",
     .caption = "&Dialup connection (56K modem/128K ISDN modem)",
     .bounds = {100, 145, 375, 20},
     .parent = "PagePanel1",
     .page = 3,
     .value = 0},
    {.kind = ControlKind::RadioButton,
     .name = "RadioButton3",
     .caption = "N&one",
     .bounds = {100, 170, 65, 20},
     .parent = "PagePanel1",
     .page = 3,
     .value = 0},
    {.kind = ControlKind::StaticText,
     .name = "Intro5",
     .caption = "You have successfully configured Quillmere.\r\rThese are your settings:",
     .bounds = {40, 89, 435, 50},
     .parent = "PagePanel1",
     .page = 4,
     .text = {.size = 12},
     .multiLine = true},
    {.kind = ControlKind::StaticText,
     .name = "Settings",
     .bounds = {40, 145, 435, 100},
     .parent = "PagePanel1",
     .page = 4,
     .text = {.color = kPathBlue},
     .multiLine = true},
    {.kind = ControlKind::StaticText,
     .name = "ExitWizard",
     .bounds = {40, 240, 435, 68},
     .parent = "PagePanel1",
     .page = 4,
     .text = {.size = 12},
     .multiLine = true},
    {.kind = ControlKind::StaticText,
     .name = "Note",
     .caption = "All settings from this wizard can be changed from within the application.",
     .bounds = {25, 325, 460, 19},
     .parent = "PagePanel1",
     .page = 4,
     .text = {.color = kFootGray, .alignment = Alignment::Center},
     .multiLine = true},
    {.kind = ControlKind::StaticText,
     .name = "StaticText2",
     .caption = "Quillmere does not automatically start dialing.\rYou should have made an Internet connection "
                "yourself before checking for updates.",
     .bounds = {120, 203, 350, 73},
     .parent = "PagePanel1",
     .page = 3,
     .text = {.size = 12, .color = kNoteGray},
     .visible = false,
     .multiLine = true},
};

}  // namespace

// The returned reference points to a function-local static. It is built once on the first call and
// stays valid for the rest of the program.
const WindowSettings& Settings() {
  // Min and max both equal the size (509 by 410), and resizable is false, so the frame cannot
  // change size. The close, minimise and zoom boxes are all off, so the wizard is left only
  // through its own buttons.
  static const WindowSettings settings{
      .className = "Welcome",
      .title = "Welcome to Quillmere!",
      .kind = WindowKind::Document,
      .width = 509,
      .height = 410,
      .minWidth = 509,
      .minHeight = 410,
      .maxWidth = 509,
      .maxHeight = 410,
      .resizable = false,
      .closeBox = false,
      .minimizeBox = false,
      .zoomBox = false,
      .placement = Placement::MainScreenCentre,
  };
  return settings;
}

// The array converts to a span covering all of its entries. Because the array has static storage,
// the span never dangles.
std::span<const ControlSpec> Controls() { return kControls; }

}  // namespace WelcomeLayout
