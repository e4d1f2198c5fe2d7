/*
 * Checks the text MakerContact builds for support mail: the system version written from a
 * hex-coded number, and a mailto link to the support address whose only query item is a subject.
 * The fixture sets the program version before each test and parses each link strictly with Qt, so
 * a subject that decodes back unchanged shows the user name survived the link.
 */
#include "core/MakerContact.h"

#include "core/GlobalThings.h"
#include "platform/system/SystemVersion.h"

#include <gtest/gtest.h>
#include <QUrl>
#include <QUrlQuery>

#include <optional>
#include <string>

namespace {

TEST(MakerContact, SystemVersionTextReadsTheHexDigits) {
  struct Case {
    std::optional<int> version;
    const char* text;
  };
  // Each hex digit is read as written: 0x1039 gives 10.3.9, 4153 is the same number in decimal,
  // 0x104B keeps its B, and the five digits of 0x10411 give 10.4.11.
  const Case cases[] = {
      {0x1039, "10.3.9"}, {4153, "10.3.9"},     {0x1049, "10.4.9"},
      {0x104B, "10.4.B"}, {0x10411, "10.4.11"}, {std::nullopt, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MakerContact::SystemVersionText(c.version), c.text);
}

class MailLinkTest : public ::testing::Test {
 protected:
  void SetUp() override { GlobalThings::thisVersionNumber = "10.8"; }
  // The link's subject, decoded, after checking that the link is a valid
  // URL to the support address with nothing but a subject.
  static std::string SubjectOf(const std::string& link) {
    const QUrl url(QString::fromStdString(link), QUrl::StrictMode);
    EXPECT_TRUE(url.isValid()) << link;
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path().toStdString(), MakerContact::kSupportMailAddress);
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItems().size(), 1) << link;
    return query.queryItemValue("subject", QUrl::FullyDecoded).toStdString();
  }
};

TEST_F(MailLinkTest, SubjectSurvivesAnyUserName) {
  Platform::ScopedSystemVersion system(0x1048);
  // Unescaped, characters such as &, =, %, + or # would add query items or change the decoded
  // subject.
  for (const std::string name :
       {"admin", "anna berg", "a&subject=spam&cc=x@y.example", "<root>", "z\xC3\xB6\xC3\xAB", "100%", "a+b#c"}) {
    GlobalThings::theUserName = name;
    EXPECT_EQ(SubjectOf(MakerContact::SupportMailLink("Support")), "Support QM 10.8 Mac OS X 10.4.8 <" + name + ">");
  }
}

// No system version is set here, so the subject holds an empty version between two blanks.
TEST_F(MailLinkTest, FailedSystemQueryLeavesTwoBlanks) {
  GlobalThings::theUserName = "anna";
  EXPECT_EQ(SubjectOf(MakerContact::SupportMailLink("Info")), "Info QM 10.8 Mac OS X  <anna>");
}

}  // namespace
