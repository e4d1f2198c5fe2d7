/*
 * Builds the About window from two tables, one of settings and one of controls, and keeps its two
 * views by showing and hiding controls. The constructor binds each control's events to a handler.
 * The open handlers fill in the version, notice and legal texts. The two link fields change the
 * pointer, and a release on one in the normal view opens a mail or web link and closes the window.
 * The button switches views by its caption, and activation always returns to the normal view.
 */
#include "helpwindows/AboutQM.h"

#include "core/AppResources.h"
#include "core/GlobalThings.h"
#include "core/MakerContact.h"
#include "helpwindows/HelpTexts.h"
#include "platform/system/MouseCursor.h"
#include "platform/system/OpenURL.h"
#include "platform/system/SystemVersion.h"

#include <initializer_list>
#include <string>

namespace {

using Platform::Alignment;
using Platform::Color;
using Platform::ControlKind;

// A fixed 317 by 475 window with a close box only, centred on the main screen; Event_Open clears
// its title, so the name shows in AppTitle alone.
const Platform::WindowSettings kAboutSettings = {
    .className = "AboutQM",
    .title = "Quillmere",
    .kind = Platform::WindowKind::Document,
    .width = 317,
    .height = 475,
    .resizable = false,
    .closeBox = true,
    .minimizeBox = false,
    .zoomBox = false,
    .placement = Platform::Placement::MainScreenCentre,
};

// The text colour of both link fields, MailField and URLField.
constexpr Color kLinkColor{0, 8, 255};

// The header's members look up each control by its name here through Find, so a control renamed in
// one place must be renamed in the other. InfoRect and MoreInfo start hidden, and LegalViewShown
// reads InfoRect, so the window opens in the normal view.
const Platform::ControlSpec kAboutLayout[] = {
    {.kind = ControlKind::PushButton,
     .name = "CloseButton1",
     .caption = "Close",
     .bounds = {228, 437, 69, 20},
     .text = {.size = 12},
     .defaultButton = true},
    {.kind = ControlKind::Canvas, .name = "iconCanvas", .bounds = {122, 12, 72, 72}},
    {.kind = ControlKind::StaticText,
     .name = "AppTitle",
     .caption = "Quillmere",
     .bounds = {0, 90, 317, 20},
     .text = {.size = 14, .bold = true, .alignment = Alignment::Center}},
    {.kind = ControlKind::PushButton,
     .name = "MoreButton",
     .caption = "Le&gal Stuff",
     .bounds = {20, 437, 95, 20},
     .text = {.size = 12}},
    {.kind = ControlKind::StaticText,
     .name = "VersionType",
     .bounds = {0, 120, 317, 28},
     .text = {.size = 11, .alignment = Alignment::Center},
     .multiLine = true},
    {.kind = ControlKind::StaticText,
     .name = "StaticText2",
     .bounds = {0, 218, 317, 41},
     .text = {.size = 11, .alignment = Alignment::Center},
     .multiLine = true},
    {.kind = ControlKind::Separator, .name = "Separator1", .bounds = {19, 207, 279, 4}},
    {.kind = ControlKind::Separator, .name = "Separator2", .bounds = {19, 264, 279, 4}},
    {.kind = ControlKind::StaticText,
     .name = "MailField",
     .caption = MakerContact::kSupportMailAddress,
     .bounds = {117, 363, 136, 18},
     .text = {.size = 12, .color = kLinkColor, .alignment = Alignment::Left}},
    {.kind = ControlKind::StaticText,
     .name = "StaticText6",
     .caption = "Contact:",
     .bounds = {20, 363, 61, 18},
     .text = {.size = 12, .alignment = Alignment::Left}},
    {.kind = ControlKind::Separator, .name = "Separator3", .bounds = {19, 342, 279, 4}},
    {.kind = ControlKind::Separator, .name = "Separator4", .bounds = {19, 420, 279, 4}},
    {.kind = ControlKind::StaticText,
     .name = "StaticText7",
     .caption = "Website:",
     .bounds = {19, 390, 61, 18},
     .text = {.size = 12, .alignment = Alignment::Left}},
    {.kind = ControlKind::StaticText,
     .name = "URLField",
     .caption = MakerContact::kWebHost,
     .bounds = {117, 390, 180, 18},
     .text = {.size = 12, .color = kLinkColor, .alignment = Alignment::Left}},
    {.kind = ControlKind::Rectangle,
     .name = "InfoRect",
     .bounds = {-1, 87, 319, 337},
     .visible = false,
     .backColor = Color{245, 245, 245}},
    {.kind = ControlKind::StaticText,
     .name = "MoreInfo",
     .caption = HelpTexts::kDisclaimer,
     .bounds = {20, 99, 284, 320},
     .text = {.size = 12, .alignment = Alignment::Left},
     .visible = false,
     .multiLine = true},
};

// MoreButton_Action compares the button's caption with this exact string, so MoreButton's caption
// in the table must stay equal to it; if they differed, the first press would run ShowNormalView
// and only the second would show the legal text.
const std::string kNormalViewCaption = "Le&gal Stuff";
const std::string kLegalViewCaption = "&Go Back";

}  // namespace

AboutQM::AboutQM() : SingleWindow(kAboutSettings, kAboutLayout) {
  // Each lambda captures this; the mouse handlers drop the x and y they are given.
  VersionType.Open = [this] { VersionType_Open(); };
  StaticText2.Open = [this] { StaticText2_Open(); };
  MoreInfo.Open = [this] { MoreInfo_Open(); };
  iconCanvas.Paint = [this](Platform::Graphics& g) { iconCanvas_Paint(g); };
  MoreButton.Action = [this] { MoreButton_Action(); };
  CloseButton1.Action = [this] { CloseButton1_Action(); };
  MailField.MouseEnter = [this] { MailField_MouseEnter(); };
  MailField.MouseExit = [this] { MailField_MouseExit(); };
  MailField.MouseDown = [this](int, int) { return MailField_MouseDown(); };
  MailField.MouseUp = [this](int, int) { MailField_MouseUp(); };
  URLField.MouseEnter = [this] { URLField_MouseEnter(); };
  URLField.MouseExit = [this] { URLField_MouseExit(); };
  URLField.MouseDown = [this](int, int) { return URLField_MouseDown(); };
  URLField.MouseUp = [this](int, int) { URLField_MouseUp(); };
}

// The title bar is left empty although the settings give a title. The arrow set here is the one
// LeaveLink returns to, and Event_Close puts the standard cursor back.
void AboutQM::Event_Open() {
  SetTitle("");
  Platform::SetMouseCursor(Platform::MouseCursor::Arrow);
}

// The arrow set when the window opened would otherwise stay over every
// other window's fields.
void AboutQM::Event_Close() { Platform::SetMouseCursor(Platform::MouseCursor::Standard); }

// Each time the window comes to the front it leaves the legal view, so the panel does not stay
// over the links after the user has been elsewhere.
void AboutQM::Event_Activate() {
  if (LegalViewShown()) ShowNormalView();
}

// Two lines, split by CR in the multi-line field: the version number, then the system's name.
void AboutQM::VersionType_Open() {
  VersionType.SetText("Version " + GlobalThings::thisVersionNumber + "\r" + Platform::SystemName());
  VersionType.SetTextSize(11);
}

void AboutQM::StaticText2_Open() {
  StaticText2.SetTextSize(11);
  StaticText2.SetText(HelpTexts::kMakerNotice);
}

void AboutQM::MoreInfo_Open() { MoreInfo.SetTextSize(12); }

void AboutQM::iconCanvas_Paint(Platform::Graphics& g) { g.DrawPicture(AppResources::QMicon(), 0, 0); }

// Trace: in the normal view the caption is "Le&gal Stuff", so ShowLegalView runs and the caption
// becomes "&Go Back"; the next press finds that caption and runs ShowNormalView.
void AboutQM::MoreButton_Action() {
  if (MoreButton.Caption() == kNormalViewCaption) {
    ShowLegalView();
  } else {
    ShowNormalView();
  }
}

void AboutQM::CloseButton1_Action() { Close(); }

void AboutQM::MailField_MouseEnter() { PointAtLink(); }
void AboutQM::MailField_MouseExit() { LeaveLink(); }
void AboutQM::URLField_MouseEnter() { PointAtLink(); }
void AboutQM::URLField_MouseExit() { LeaveLink(); }

// A press on a link is taken in both views, so that its release comes to
// the link wherever the button is let go.
bool AboutQM::MailField_MouseDown() { return true; }
bool AboutQM::URLField_MouseDown() { return true; }

// In the legal view the panel lies over the link, so a release there opens nothing.
void AboutQM::MailField_MouseUp() {
  if (!LegalViewShown()) FollowLink(MakerContact::SupportMailLink("Info"));
}

void AboutQM::URLField_MouseUp() {
  if (!LegalViewShown()) FollowLink(MakerContact::WebSiteURL());
}

void AboutQM::PointAtLink() {
  if (!LegalViewShown()) Platform::SetMouseCursor(Platform::MouseCursor::PointingHand);
}

void AboutQM::LeaveLink() {
  if (!LegalViewShown()) Platform::SetMouseCursor(Platform::MouseCursor::Arrow);
}

// This and ShowNormalView must set the same controls to opposite states, with the matching
// caption, because both the button and LegalViewShown read the view back from these controls.
void AboutQM::ShowLegalView() {
  InfoRect.SetVisible(true);
  MoreInfo.SetVisible(true);
  MoreButton.SetCaption(kLegalViewCaption);
  for (Platform::Separator* line : {&Separator1, &Separator2, &Separator3, &Separator4}) line->SetVisible(false);
}

void AboutQM::ShowNormalView() {
  InfoRect.SetVisible(false);
  MoreInfo.SetVisible(false);
  MoreButton.SetCaption(kNormalViewCaption);
  for (Platform::Separator* line : {&Separator1, &Separator2, &Separator3, &Separator4}) line->SetVisible(true);
}

void AboutQM::FollowLink(const std::string& url) {
  Platform::OpenURL(url);
  Close();
}
