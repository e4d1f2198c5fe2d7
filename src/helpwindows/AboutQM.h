// The About window: the product's icon, name and version, the systems it
// runs on, the maker's notice and two links, to the maker's support mail
// box and web site. A second view, the legal view, lays a grey panel with
// the warranty disclaimer over most of it. One window at most,
// `AboutQM::instance()`, built hidden in the normal view and shown by its
// opener; "Close", the close box or a followed link destroys it.
//
// The view lives in the controls alone: the button tells it by its
// caption, every other handler by whether `InfoRect` is visible.
#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/Separator.h"
#include "platform/ui/SingleWindow.h"
#include "platform/ui/StaticText.h"

class AboutQM : public Platform::SingleWindow<AboutQM> {
 public:
  AboutQM();

  Platform::PushButton& CloseButton1 = Find<Platform::PushButton>("CloseButton1");
  Platform::Canvas& iconCanvas = Find<Platform::Canvas>("iconCanvas");
  Platform::StaticText& AppTitle = Find<Platform::StaticText>("AppTitle");
  Platform::PushButton& MoreButton = Find<Platform::PushButton>("MoreButton");
  Platform::StaticText& VersionType = Find<Platform::StaticText>("VersionType");
  Platform::StaticText& StaticText2 = Find<Platform::StaticText>("StaticText2");
  Platform::Separator& Separator1 = Find<Platform::Separator>("Separator1");
  Platform::Separator& Separator2 = Find<Platform::Separator>("Separator2");
  Platform::StaticText& MailField = Find<Platform::StaticText>("MailField");
  Platform::StaticText& StaticText6 = Find<Platform::StaticText>("StaticText6");
  Platform::Separator& Separator3 = Find<Platform::Separator>("Separator3");
  Platform::Separator& Separator4 = Find<Platform::Separator>("Separator4");
  Platform::StaticText& StaticText7 = Find<Platform::StaticText>("StaticText7");
  Platform::StaticText& URLField = Find<Platform::StaticText>("URLField");
  Platform::Rectangle& InfoRect = Find<Platform::Rectangle>("InfoRect");
  Platform::StaticText& MoreInfo = Find<Platform::StaticText>("MoreInfo");

  void VersionType_Open();
  void StaticText2_Open();
  void MoreInfo_Open();
  void iconCanvas_Paint(Platform::Graphics& g);
  void MoreButton_Action();
  void CloseButton1_Action();
  void MailField_MouseEnter();
  void MailField_MouseExit();
  bool MailField_MouseDown();
  void MailField_MouseUp();
  void URLField_MouseEnter();
  void URLField_MouseExit();
  bool URLField_MouseDown();
  void URLField_MouseUp();

 protected:
  void Event_Open() override;
  void Event_Activate() override;
  void Event_Close() override;

 private:
  void ShowLegalView();
  void ShowNormalView();
  bool LegalViewShown() const { return InfoRect.Visible(); }
  // The pointer over the links changes in the normal view only.
  void PointAtLink();
  void LeaveLink();
  // Hands `url` to the system's URL opener and closes the window, whether
  // or not a program came up.
  void FollowLink(const std::string& url);
};
