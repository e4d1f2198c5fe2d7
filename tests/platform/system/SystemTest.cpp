// The system stand-ins.
#include "UrlCatcher.h"
#include "platform/system/BringToFront.h"
#include "platform/system/MouseCursor.h"
#include "platform/system/OpenURL.h"
#include "platform/system/SystemVersion.h"
#include "platform/system/UserName.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace {

// Reads the shape at the top of the application's override-cursor stack, or nullopt when the stack
// is empty.
std::optional<Qt::CursorShape> overrideShape() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor ? std::optional(cursor->shape()) : std::nullopt;
}

}  // namespace

TEST(UserName, FullNameIsTheCommentFieldUpToTheFirstComma) {
  const struct {
    std::string gecos, fullName;
  } cases[] = {
      {"Jane Doe,Room 4,555-1234,", "Jane Doe"},
      {"Jane Doe", "Jane Doe"},
      {",Room 4", ""},
      {"", ""},
  };
  // The full name is the text before the first comma: "Jane Doe,Room 4,…" gives "Jane Doe", text
  // with no comma is kept whole, and a leading comma gives "".
  for (const auto& c : cases) EXPECT_EQ(Platform::FullNameFromGecos(c.gecos), c.fullName) << c.gecos;
}

TEST(UserName, ShortNameIsKnown) { EXPECT_FALSE(Platform::UserShortName().empty()); }

TEST(SystemVersion, QueryFailsUnlessATestInjectsAVersion) {
  EXPECT_EQ(Platform::SystemVersion(), std::nullopt);
  {
    // Scoped versions nest: the inner one wins while it lives, the outer one returns when it ends,
    // and outside both the query answers nullopt.
    Platform::ScopedSystemVersion old(0x1038);
    EXPECT_EQ(Platform::SystemVersion(), 0x1038);
    {
      Platform::ScopedSystemVersion newer(0x1039);
      EXPECT_EQ(Platform::SystemVersion(), 0x1039);
    }
    EXPECT_EQ(Platform::SystemVersion(), 0x1038);
  }
  EXPECT_EQ(Platform::SystemVersion(), std::nullopt);
}

TEST(OpenURL, HandsTheUrlToTheDesktopAsData) {
  // The catcher handles the https scheme and records each URL handed to the desktop instead of
  // opening it.
  TestSupport::UrlCatcher catcher("https");
  // The shell metacharacters in the URL must reach the catcher unchanged, showing it is passed
  // along as data and not as a command line.
  EXPECT_TRUE(Platform::OpenURL("https://example.com/a;b&c=$(rm%20-rf)"));
  // The unclosed IPv6 bracket makes the URL invalid, so OpenURL returns false and nothing is
  // recorded.
  EXPECT_FALSE(Platform::OpenURL("https://[::1"));
  EXPECT_EQ(catcher.opened, std::vector<QString>{"https://example.com/a;b&c=$(rm%20-rf)"});
}

TEST(MouseCursor, OverridesUntilStandardAndLeavesOthersOverridesAlone) {
  // Pushes an override of its own before SetMouseCursor, to check that Standard leaves it alone.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);  // someone else's
  Platform::SetMouseCursor(Platform::MouseCursor::PointingHand);
  EXPECT_EQ(overrideShape(), Qt::PointingHandCursor);
  Platform::SetMouseCursor(Platform::MouseCursor::Arrow);
  EXPECT_EQ(overrideShape(), Qt::ArrowCursor);
  Platform::SetMouseCursor(Platform::MouseCursor::Standard);
  // Standard drops only the override SetMouseCursor pushed, uncovering WaitCursor; a second
  // Standard must not pop the WaitCursor.
  EXPECT_EQ(overrideShape(), Qt::WaitCursor);
  Platform::SetMouseCursor(Platform::MouseCursor::Standard);
  EXPECT_EQ(overrideShape(), Qt::WaitCursor);
  // Pops the test's own override, so the stack ends empty.
  QGuiApplication::restoreOverrideCursor();
  EXPECT_EQ(overrideShape(), std::nullopt);
}

TEST(BringToFront, ActivatesTheProgramsWindow) {
  QWidget window;
  window.show();
  // Waits until the window is exposed, since a window that is not yet shown cannot become active.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Platform::BringToFront();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}
