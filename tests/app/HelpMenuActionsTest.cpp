// The Info and Help menus through the application's bound item names, with
// scripted dialogs and the desktop's URL handlers caught.
#include "AppFixture.h"
#include "UrlCatcher.h"

#include "core/Menu.h"
#include "helpwindows/AboutQM.h"
#include "helpwindows/ManualWindow.h"
#include "helpwindows/QuickStart.h"
#include "platform/runtime/ScopedDialogResponder.h"
#include "platform/system/SystemVersion.h"
#include "platform/ui/MenuCommands.h"

#include <QUrlQuery>

namespace {

// The responder matches a question by its exact text, so this must equal the Product Support
// message word for word, with "\r" between its two lines; if the wording drifts, the answer is
// never used and Support's check on Unanswered fails.
const char kSupportQuestion[] =
    "On our support page you will find a contact form and answers to frequently asked questions.\r"
    "Press the Support button to go directly to our support page.";

class HelpMenus : public AppFixture {
 protected:
  // Closes any help window a test opened, so later tests see only their own windows in Frontmost
  // and in the count of open windows.
  void TearDown() override {
    for (Platform::Window* window : {Platform::Window::Named("AboutQM"), Platform::Window::Named("QuickStart"),
                                     Platform::Window::Named("ManualWindow")}) {
      // Named gives null for a window that was never made in this test.
      if (window != nullptr) window->Close();
    }
    AppFixture::TearDown();
  }
  // Chooses Product Support and presses `button`; the URLs opened.
  std::vector<QString> Support(const std::string& button) {
    // The responder lasts only for this call, so the single request counted is the question this
    // one choice raised.
    Platform::ScopedDialogResponder dialogs;
    dialogs.Answer(kSupportQuestion, button);
    // Web and mail links are caught apart and joined web first: Support gives the page, Email
    // gives the mail link, and Cancel gives neither.
    TestSupport::UrlCatcher web(QStringLiteral("http"));
    TestSupport::UrlCatcher mail(QStringLiteral("mailto"));
    EXPECT_FALSE(app->_HelpCustomerSupport_Action());
    EXPECT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_TRUE(dialogs.Unanswered().empty());
    std::vector<QString> opened = web.opened;
    opened.insert(opened.end(), mail.opened.begin(), mail.opened.end());
    return opened;
  }
  // Decodes the subject fully, so it is compared as the user reads it, whatever escaping the link
  // uses.
  static QString Subject(const QString& mailLink) {
    return QUrlQuery(QUrl(mailLink)).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded);
  }
};

}  // namespace

TEST_F(HelpMenus, EachWindowIsMadeOnceAndBroughtForward) {
  for (const char* item : {"AppleAboutQM", "HelpQuickStart", "HelpShowManual"}) {
    SCOPED_TRACE(item);
    Platform::MenuCommands::Choose(MainWindow::built(), Menu::instance().Item(item));
    Platform::Window* first = Platform::Window::Frontmost();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Visible());
    // The second choice is made from the window the first one opened; Frontmost staying the same
    // window shows the existing window is brought forward and no second one is made.
    Platform::MenuCommands::Choose(*first, Menu::instance().Item(item));
    EXPECT_EQ(Platform::Window::Frontmost(), first);
  }
  EXPECT_NE(Platform::Window::Named("AboutQM"), nullptr);
  EXPECT_NE(Platform::Window::Named("QuickStart"), nullptr);
  EXPECT_NE(Platform::Window::Named("ManualWindow"), nullptr);
  // Counts the windows not closed: the main window plus AboutQM, QuickStart and ManualWindow make
  // 4.
  int windows = 0;
  for (Platform::Window* window : Platform::Window::All()) windows += window->IsClosed() ? 0 : 1;
  EXPECT_EQ(windows, 4) << "the main window and one of each";
}

TEST_F(HelpMenus, ProductSupportOpensThePageOrAMailWhoseSubjectStaysWhole) {
  GlobalThings::thisVersionNumber = "10.8";
  GlobalThings::theUserName = "admin";
  {
    // Within this scope the system version appears in the subject as 10.4.8; after it ends no
    // version is known and the subject has two spaces where the version would be.
    Platform::ScopedSystemVersion system(0x1048);
    const std::vector<QString> page = Support("Support");
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0], QStringLiteral("http://www.qm.example/support/"));

    const std::vector<QString> mail = Support("Email");
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_TRUE(mail[0].startsWith(QStringLiteral("mailto:support@qm.example?subject=")));
    EXPECT_EQ(Subject(mail[0]), QStringLiteral("Support QM 10.8 Mac OS X 10.4.8 <admin>"));

    // Unescaped, the "&", "=", "@" and "#" in this name would end the subject and start a cc item
    // and a fragment, so the whole name must stay inside the subject.
    GlobalThings::theUserName = "a&cc=x@y.example#z";
    const std::vector<QString> hostile = Support("Email");
    ASSERT_EQ(hostile.size(), 1u);
    EXPECT_EQ(Subject(hostile[0]), QStringLiteral("Support QM 10.8 Mac OS X 10.4.8 <a&cc=x@y.example#z>"));
    EXPECT_FALSE(QUrlQuery(QUrl(hostile[0])).hasQueryItem(QStringLiteral("cc")));

    EXPECT_TRUE(Support("Cancel").empty());
  }
  GlobalThings::theUserName = "admin";
  const std::vector<QString> unknownSystem = Support("Email");
  ASSERT_EQ(unknownSystem.size(), 1u);
  EXPECT_EQ(Subject(unknownSystem[0]), QStringLiteral("Support QM 10.8 Mac OS X  <admin>"));
}
