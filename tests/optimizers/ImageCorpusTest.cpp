// Every JPEG and PNG of the shared web site through the image optimizer at
// the factory settings, as the page optimizer hands them over: every output
// decodes, a PNG that stays a PNG keeps its pixels and never grows. A
// re-encoded JPEG, and a PNG converted to JPEG, may come out larger: that
// is what re-encoding at the chosen quality gives, and the Log counts no
// saving for it; the test lists them.
#include <QImage>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "ImageSite.h"
#include "platform/images/OpenAsPicture.h"

namespace {

using namespace ImageTesting;
namespace fs = std::filesystem;

bool IsImageName(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
  return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

class ImageCorpus : public ImageSite {};

TEST_F(ImageCorpus, EveryImageComesOutDecodableAndNoPngGrows) {
  const fs::path corpus(QUILLMERE_CORPUS_DIR);
  std::vector<std::string> images;
  for (const auto& entry : fs::recursive_directory_iterator(corpus)) {
    if (!entry.is_regular_file() || !IsImageName(entry.path())) continue;
    const std::string relative = fs::relative(entry.path(), corpus).string();
    AddImage(relative, ReadBytes(entry.path().string()));
    images.push_back(relative);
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
