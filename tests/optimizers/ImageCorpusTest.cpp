// Every JPEG and PNG of the shared web site through the image optimizer at
// the factory settings, as the page optimizer hands them over: every output
// decodes, a PNG that stays a PNG keeps its pixels and never grows. A
// re-encoded JPEG, and a PNG converted to JPEG, may come out larger: that
// is what re-encoding at the chosen quality gives, and the Log counts no
// saving for it; the test lists them.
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

  int converted = 0, grown = 0;
  for (const std::string& relative : images) {
    SCOPED_TRACE(relative);
    OptimizeAsPageOptimizerDoes(relative);
    const Bytes source = ReadBytes(WebPath(relative)), output = ReadBytes(DuplicatePath(relative));
    const auto picture = Platform::OpenAsPicture(DuplicatePath(relative));
    ASSERT_TRUE(picture.has_value());
    const QImage original(QString::fromStdString(WebPath(relative)));
    EXPECT_EQ(picture->Width(), original.width());
    EXPECT_EQ(picture->Height(), original.height());
    if (IsPng(source) && IsPng(output)) {
      EXPECT_LE(output.size(), source.size());
      ExpectSamePixels(WebPath(relative), DuplicatePath(relative));
    } else {
      EXPECT_TRUE(IsJpeg(output));
      converted += IsPng(source);
      if (output.size() > source.size()) {
        ++grown;
        std::cout << "larger as a JPEG: " << relative << " " << source.size() << " -> " << output.size() << "\n";
      }
    }
  }
  std::cout << images.size() << " images, " << converted << " PNGs converted, " << grown << " outputs larger\n";
}

}  // namespace
