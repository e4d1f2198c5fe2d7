// The pictures the program carries, and the script that shows a page in
// the browser.
#include "core/AppResources.h"
#include "core/ResourcePicture.h"

#include "TemporaryTree.h"
#include "UrlCatcher.h"

#include <gtest/gtest.h>
#include <QImage>

#include <vector>

namespace {

// Transparent means the pixel's alpha is 0.
bool Transparent(const Platform::Picture& picture, int x, int y) { return qAlpha(picture.Image().pixel(x, y)) == 0; }

}  // namespace

// White becomes transparent in the grip and the icon, while the header has no mask and keeps its
// white.
TEST(AppResources, PicturesAreCompiledInWithWhiteTransparentWhereAsked) {
  const Platform::Picture& grip = AppResources::resizebox();
  ASSERT_FALSE(grip.IsNull());
  EXPECT_EQ(grip.Width(), 14);
  EXPECT_TRUE(Transparent(grip, 0, 0)) << "white corner";
  EXPECT_FALSE(Transparent(grip, 13, 13)) << "the grip's ridge";

  const Platform::Picture& icon = AppResources::QMicon();
  ASSERT_FALSE(icon.IsNull());
  EXPECT_TRUE(Transparent(icon, 0, 0));
  EXPECT_FALSE(Transparent(icon, 32, 32));

  const Platform::Picture& header = AppResources::OptHeader();
  ASSERT_FALSE(header.IsNull());
  EXPECT_EQ(header.Width(), 509);
  EXPECT_EQ(header.Height(), 36);
  EXPECT_FALSE(header.HasMask());

  // The same address on a second call shows the picture is kept, not loaded again.
  EXPECT_EQ(&AppResources::resizebox(), &grip) << "kept, not read again";
}

// A failed load is not kept: the first Get finds no file and gives null, and the next Get, after
// the file is written, loads it.
TEST(AppResources, AMissingPictureIsNullAndTriedAgain) {
  TestSupport::TemporaryTree tree;
  const QString path = QString::fromStdString(tree.PathOf("later.png"));
  // With true, white turns transparent: the white (0,0) is transparent, the black (3,1) is not.
  ResourcePicture picture(path, true);
  EXPECT_TRUE(picture.Get().IsNull());

  QImage drawn(4, 2, QImage::Format_RGB32);
  drawn.fill(Qt::white);
  drawn.setPixel(3, 1, qRgb(0, 0, 0));
  ASSERT_TRUE(drawn.save(path));
  const Platform::Picture& loaded = picture.Get();
  ASSERT_FALSE(loaded.IsNull());
  EXPECT_TRUE(Transparent(loaded, 0, 0));
  EXPECT_FALSE(Transparent(loaded, 3, 1));
}

// The one URL goes to the desktop unchanged, spaces and semicolon included; an empty list, an
// empty string or text that is not a URL each give "error" and open nothing.
TEST(ViewURLwithSafari, HandsItsOneUrlToTheDesktopAndAnswersErrorOnFailure) {
  TestSupport::UrlCatcher catcher("file");
  // An empty answer means the URL was handed on.
  EXPECT_EQ(AppResources::ViewURLwithSafari({"file:///home/ann/www/a%20b;%20rm%20-rf.html"}), "");
  EXPECT_EQ(AppResources::ViewURLwithSafari({}), "error");
  EXPECT_EQ(AppResources::ViewURLwithSafari({""}), "error");
  EXPECT_EQ(AppResources::ViewURLwithSafari({"https://[::1"}), "error") << "not a URL";
  EXPECT_EQ(catcher.opened, std::vector<QString>{"file:///home/ann/www/a%20b;%20rm%20-rf.html"});
}
