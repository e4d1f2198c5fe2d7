/*
 * Tests the About window: it opens hidden in the normal view, toggles between the normal and legal
 * views through MoreButton, opens a mail or web link and closes itself, turns the pointer into a
 * hand over a link, and closes on Return. The helpers work by observation alone. ViewOf snapshots
 * the visibility of every control plus the button caption, and ExpectNormalView and
 * ExpectLegalView check the caption, InfoRect, MoreInfo and the four separators. ClickLink, Enter
 * and Leave drive the link widgets with synthetic Qt events, and OverrideShape reads the
 * application's override cursor.
 */
#include "helpwindows/AboutQM.h"

#include "OneHelpWindow.h"
#include "UrlCatcher.h"
#include "core/MakerContact.h"
#include "helpwindows/HelpTexts.h"
#include "helpwindows/QuickStart.h"
#include "platform/system/SystemVersion.h"

#include <gtest/gtest.h>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

#include <string>
#include <vector>

namespace {

class AboutQMTest : public OneHelpWindow<AboutQM> {
 protected:
  // Closes the Quick Start window that ComingToTheFrontReturnsToTheNormalView opens, before the
  // base teardown runs, so that it does not survive into the next test.
  void TearDown() override {
    if (QuickStart::exists()) QuickStart::built().Close();
    OneHelpWindow<AboutQM>::TearDown();
  }
};

// What tells the two views apart: which controls show, and the caption.
struct View {
  // One flag per control, in the order Controls() returns them, so two views are equal only if
  // every control matches position by position.
  std::vector<bool> visible;
  std::string caption;
  friend bool operator==(const View&, const View&) = default;
};

View ViewOf(const AboutQM& window) {
  // The caption is read first and the flags are appended afterwards, so the snapshot holds the
  // state at the moment of the call.
  View view{{}, window.MoreButton.Caption()};
  for (const Platform::Control* control : window.Controls()) view.visible.push_back(control->Visible());
  return view;
}

void ExpectNormalView(const AboutQM& window) {
  EXPECT_EQ(window.MoreButton.Caption(), "Le&gal Stuff");
  EXPECT_FALSE(window.InfoRect.Visible());
  EXPECT_FALSE(window.MoreInfo.Visible());
  for (const Platform::Separator* line :
       {&window.Separator1, &window.Separator2, &window.Separator3, &window.Separator4})
    EXPECT_TRUE(line->Visible()) << line->Name();
}

void ExpectLegalView(const AboutQM& window) {
  EXPECT_EQ(window.MoreButton.Caption(), "&Go Back");
  EXPECT_TRUE(window.InfoRect.Visible());
  EXPECT_TRUE(window.MoreInfo.Visible());
  for (const Platform::Separator* line :
       {&window.Separator1, &window.Separator2, &window.Separator3, &window.Separator4})
    EXPECT_FALSE(line->Visible()) << line->Name();
}

// A press on the link, released `offset` pixels to the right of where it began.
void ClickLink(Platform::StaticText& link, int offset = 0) {
  QWidget* widget = link.QtWidget();
  const QPoint at(5, 5);
  // The press is always at (5, 5). With offset 400 the release lands at (405, 5), and the mail
  // test still expects the link to open.
  QTest::mousePress(widget, Qt::LeftButton, {}, at);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, at + QPoint(offset, 0));
}

void Enter(Platform::StaticText& link) {
  // The local, scene and global positions are all (2, 2). sendEvent delivers the event
  // synchronously, so the cursor change is visible on the very next line.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QCoreApplication::sendEvent(link.QtWidget(), &enter);
}

void Leave(Platform::StaticText& link) {
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(link.QtWidget(), &leave);
}

Qt::CursorShape OverrideShape() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor != nullptr ? cursor->shape() : Qt::BitmapCursor;  // BitmapCursor: no override
}

TEST_F(AboutQMTest, OpensInTheNormalView) {
  AboutQM& window = AboutQM::instance();
  EXPECT_FALSE(window.Visible());
  EXPECT_EQ(window.Title(), "");
  // The window has a fixed size of 317 by 475 and cannot be resized.
  EXPECT_EQ(window.Width(), 317);
  EXPECT_EQ(window.Height(), 475);
  EXPECT_FALSE(window.Resizable());
  ExpectNormalView(window);
  // The system it runs on, and no other.
  EXPECT_TRUE(window.VersionType.Text().starts_with("Version 10.8\rLinux - ")) << window.VersionType.Text();
  EXPECT_FALSE(window.Has("OtherVersions"));
  EXPECT_EQ(window.StaticText2.Text(), HelpTexts::kMakerNotice);
  EXPECT_EQ(window.AppTitle.Text(), "Quillmere");
  EXPECT_EQ(window.MailField.Text(), MakerContact::kSupportMailAddress);
  EXPECT_EQ(window.URLField.Text(), MakerContact::kWebHost);
  EXPECT_EQ(window.MoreInfo.Text(), HelpTexts::kDisclaimer);
  EXPECT_TRUE(window.CloseButton1.IsDefault());
  // The window already sets an arrow override when it opens, not only after a link has been left.
  EXPECT_EQ(OverrideShape(), Qt::ArrowCursor);
}

TEST_F(AboutQMTest, LegalStuffAndBackRestoreTheNormalViewExactly) {
  AboutQM& window = AboutQM::instance();
  window.Show();
  const View normal = ViewOf(window);
  window.MoreButton.Push();
  ExpectLegalView(window);
  window.MoreButton.Push();
  EXPECT_EQ(ViewOf(window), normal);
}

TEST_F(AboutQMTest, ComingToTheFrontReturnsToTheNormalView) {
  AboutQM& window = AboutQM::instance();
  window.Show();
  // Each step waits for activation, because the return to the normal view is tied to the window
  // coming to the front. While Quick Start is active, the About window keeps its legal view.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.QtWindow()));
  window.MoreButton.Push();
  QuickStart::instance().Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(QuickStart::built().QtWindow()));
  ExpectLegalView(window);
  AboutQM::instance().Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.QtWindow()));
  ExpectNormalView(window);
}

TEST_F(AboutQMTest, MailLinkCarriesTheSubjectAndClosesTheWindow) {
  TestSupport::UrlCatcher mail("mailto");
  Platform::ScopedSystemVersion system(0x1049);
  AboutQM::instance().Show();
  ClickLink(AboutQM::built().MailField, 400);  // released far outside the link
  ASSERT_EQ(mail.opened.size(), 1u);
  const QUrl url(mail.opened.front());
  EXPECT_EQ(url.scheme(), "mailto");
  EXPECT_EQ(url.path().toStdString(), MakerContact::kSupportMailAddress);
  // The subject is compared fully decoded, so spaces and angle brackets match literally rather
  // than percent-encoded.
  EXPECT_EQ(QUrlQuery(url).queryItemValue("subject", QUrl::FullyDecoded), "Info QM 10.8 Mac OS X 10.4.9 <anna>");
  EXPECT_FALSE(AboutQM::exists());
}

TEST_F(AboutQMTest, WebLinkOpensTheSiteAndClosesTheWindow) {
  TestSupport::UrlCatcher web("http");
  AboutQM::instance().Show();
  ClickLink(AboutQM::built().URLField);
  ASSERT_EQ(web.opened.size(), 1u);
  // The web link is the host with an http scheme and a trailing slash.
  EXPECT_EQ(web.opened.front().toStdString(), std::string("http://") + MakerContact::kWebHost + "/");
  EXPECT_FALSE(AboutQM::exists());
}

TEST_F(AboutQMTest, LinksAreInertInTheLegalView) {
  TestSupport::UrlCatcher mail("mailto");
  TestSupport::UrlCatcher web("http");
  AboutQM& window = AboutQM::instance();
  window.Show();
  window.MoreButton.Push();
  for (Platform::StaticText* link : {&window.MailField, &window.URLField}) {
    Enter(*link);
    // In the legal view, hovering keeps the arrow and a click opens nothing. Leave runs after each
    // link, so the second link starts from a clean state.
    EXPECT_EQ(OverrideShape(), Qt::ArrowCursor);
    ClickLink(*link);
    Leave(*link);
  }
  EXPECT_TRUE(mail.opened.empty());
  EXPECT_TRUE(web.opened.empty());
  ASSERT_TRUE(AboutQM::exists());
  EXPECT_TRUE(window.Visible());
}

TEST_F(AboutQMTest, PointerTurnsToAHandOverALinkAndBackOnClose) {
  AboutQM& window = AboutQM::instance();
  window.Show();
  Enter(window.MailField);
  EXPECT_EQ(OverrideShape(), Qt::PointingHandCursor);
  Leave(window.MailField);
  EXPECT_EQ(OverrideShape(), Qt::ArrowCursor);
  Enter(window.URLField);
  // The window is closed while the pointer is still over URLField. Afterwards no override cursor
  // at all may remain, not merely an arrow.
  window.CloseButton1.Push();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(AboutQMTest, ReturnPressesClose) {
  AboutQM& window = AboutQM::instance();
  window.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.QtWindow()));
  // Return triggers CloseButton1, which OpensInTheNormalView shows to be the default button.
  QTest::keyClick(window.QtWindow(), Qt::Key_Return);
  EXPECT_FALSE(AboutQM::exists());
}

TEST_F(AboutQMTest, ClosedInTheLegalViewOpensInTheNormalView) {
  // The window is switched to the legal view without ever being shown. DeleteClosedWindows makes
  // the next instance() build a new window, which must start in the normal view.
  AboutQM::instance().MoreButton.Push();
  AboutQM::built().CloseButton1.Push();
  DeleteClosedWindows();
  ExpectNormalView(AboutQM::instance());
}

}  // namespace
