// Every JPEG and PNG of the shared web site through the image optimizer at
// the factory settings, as the page optimizer hands them over: every output
// decodes, a PNG that stays a PNG keeps its pixels, and no output is
// larger than its source (a re-encoding that would be stays the source).
#include <QImage>

#include <algorithm>
#include <iostream>

#include "CorpusFiles.h"
#include "ImageSite.h"
#include "platform/images/OpenAsPicture.h"

namespace {

using namespace ImageTesting;

class ImageCorpus : public ImageSite {};

TEST_F(ImageCorpus, EveryImageComesOutDecodableAndNoPngGrows) {
  QUILLMERE_SKIP_WITHOUT_CORPUS();
  std::vector<std::string> images;
  for (const TestSupport::CorpusFile& file : TestSupport::CorpusFiles({".png", ".jpg", ".jpeg"})) {
    AddImage(file.relativePath, ReadBytes(file.path));
    images.push_back(file.relativePath);
  }
  std::sort(images.begin(), images.end());
  ASSERT_GT(images.size(), 100u);

  int converted = 0;
  for (const std::string& relative : images) {
    SCOPED_TRACE(relative);
    OptimizeAsPageOptimizerDoes(relative);
    const Bytes source = ReadBytes(WebPath(relative)), output = ReadBytes(DuplicatePath(relative));
    EXPECT_LE(output.size(), source.size());
    const auto picture = Platform::OpenAsPicture(DuplicatePath(relative));
    ASSERT_TRUE(picture.has_value());
    const QImage original(QString::fromStdString(WebPath(relative)));
    EXPECT_EQ(picture->Width(), original.width());
    EXPECT_EQ(picture->Height(), original.height());
    if (IsPng(source) && IsPng(output)) {
      ExpectSamePixels(WebPath(relative), DuplicatePath(relative));
    } else {
      EXPECT_TRUE(IsJpeg(output));
      converted += IsPng(source);
    }
  }
  std::cout << images.size() << " images, " << converted << " PNGs converted\n";
}

}  // namespace
