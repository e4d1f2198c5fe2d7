// Plain text on the clipboard: CR inside the system, "\n" outside.
#include "platform/ui/Clipboard.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>

namespace Clipboard = Platform::Clipboard;

// SetText turns each CR into a newline for the system clipboard. Text turns newlines back into CR
// and keeps UTF-8 bytes as they are. With the clipboard cleared, HasText is false and Text gives
// the empty text.
TEST(Clipboard, LinesAreCrInsideAndNewlinesOutside) {
  Clipboard::SetText("File:  Site/index.html\rBytes Saved:  512\rPercentage Saved:  12%");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "File:  Site/index.html\nBytes Saved:  512\nPercentage Saved:  12%");
  QGuiApplication::clipboard()->setText(QString::fromUtf8("one\ntwo \xC3\xA9"));
  EXPECT_TRUE(Clipboard::HasText());
  EXPECT_EQ(Clipboard::Text(), "one\rtwo \xC3\xA9");
  QGuiApplication::clipboard()->clear();
  EXPECT_FALSE(Clipboard::HasText());
  EXPECT_EQ(Clipboard::Text(), "");
}
