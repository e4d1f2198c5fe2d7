// Shows the gallery window with a menu bar on the real display when
// QUILLMERE_SHOW_GALLERY is set, until the window is closed, so that it can
// be looked at and photographed (for example under Xvfb); OK ends it.
// Skipped otherwise.
#include "GalleryWindow.h"

#include "platform/ui/MenuItem.h"

#include <gtest/gtest.h>
#include <QEventLoop>
#include <QMainWindow>

using namespace GalleryTest;

TEST(GalleryOnScreen, StaysUpUntilOKWhenAsked) {
  if (qEnvironmentVariableIsEmpty("QUILLMERE_SHOW_GALLERY")) GTEST_SKIP() << "set QUILLMERE_SHOW_GALLERY to look";
  MenuBar bar;
  MenuItem& file = bar.Append("FileMenu", "&File");
  file.Append("FileSave", "&Save", "Cmd+S", true);
  file.Append("FileLine", "-", "", true);
  file.Append("FileQuit", "&Quit", "Cmd+Q", true);
  bar.Append("EditMenu", "&Edit").Append("EditSelectAll", "Select &All", "Cmd+A", true);
  GalleryWindow window;
  window.SetMenuBar(&bar);
  window.Show();
  QEventLoop loop;
  window.OKButton.Action = [&] { loop.quit(); };
  loop.exec();
}
