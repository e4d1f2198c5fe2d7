// The gallery window, every kind of control, with a menu bar; OK ends it.
#include "GalleryWindow.h"

#include "platform/ui/MenuItem.h"

#include <gtest/gtest.h>
#include <QEventLoop>
#include <QMainWindow>

using namespace GalleryTest;

TEST(GalleryOnScreen, StaysUpUntilOK) {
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
