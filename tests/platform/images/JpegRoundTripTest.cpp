/*
 * Round-trips photo-like JPEGs in RGB, gray and CMYK through the importer and exporter, checking
 * size, colour kind and closeness to the source. Each parameterised case writes a quality-100
 * source, decodes it stepwise, re-exports at the case's quality, decodes that again and compares
 * mean per-sample differences against the original. Further tests cover stepwise decoding of a
 * large baseline and progressive file, calls on an importer whose init failed, ExportCMYK's
 * row-length check, and SaveAsJPEGMBS replacing an existing file that holds a transparent picture.
 */
#include "ImageFixtures.h"

#include "platform/images/JPEGExporterMBS.h"
#include "platform/images/JPEGImporterMBS.h"
#include "platform/images/OpenAsPicture.h"
#include "platform/images/SaveAsJPEGMBS.h"

#include <gtest/gtest.h>

#include <QImageWriter>

#include <cstdlib>

namespace {

using namespace ImageFixtures;
using Platform::JPEGExporterMBS;
using Platform::JPEGImporterMBS;

enum class Kind { Rgb, Gray, Cmyk };

// Decodes as the image optimizer does; answers the number of LoopJPEG calls.
int DecodeStepwise(JPEGImporterMBS& importer, const std::string& path) {
  importer.File = path;
  importer.AllowDamaged = true;
  importer.Mode = 0;
  int steps = 0;
  if (importer.InitJPEG()) {
    do ++steps;
    while (importer.LoopJPEG() == 0);
    importer.FinishJPEG();
  }
  return steps;
}

// CMYK samples from a photo-like image: ink grows with darkness.
Platform::Bytes CmykOf(const QImage& rgb) {
  // Writes four bytes a pixel: red, green and blue as the first three channels and 200 + x % 56 as
  // the fourth, so the fourth runs 200 to 255 (x = 60 gives 204).
  Platform::Bytes data;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) {
      const QColor c = rgb.pixelColor(x, y);
      data.insert(data.end(), {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                               static_cast<std::uint8_t>(c.blue()), static_cast<std::uint8_t>(200 + x % 56)});
    }
  return data;
}

// Averages absolute byte differences over a.size(); b must hold at least that many bytes.
double MeanDifference(const Platform::Bytes& a, const Platform::Bytes& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(int{a[i]} - int{b[i]});
  return sum / static_cast<double>(a.size());
}

// Both images are converted to RGB888 so gray and colour results compare channel by channel; b
// must be at least as large as a.
double MeanDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB888), y = b.convertToFormat(QImage::Format_RGB888);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int i = 0; i < x.width() * 3; ++i)
      sum += std::abs(int{x.constScanLine(row)[i]} - int{y.constScanLine(row)[i]});
  return sum / (x.width() * 3.0 * x.height());
}

class JpegRoundTrip : public testing::TestWithParam<std::tuple<Kind, int>> {};

TEST_P(JpegRoundTrip, ReencodesAtTheQualityKeepingSizeAndKind) {
  const auto [kind, quality] = GetParam();
  Folder folder;
  const int width = 157, height = 203;  // not multiples of the block size
  const QImage photo = PhotoLike(width, height, kind == Kind::Gray ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
  const Platform::Bytes cmyk = CmykOf(photo);

  JPEGExporterMBS source;
  source.File = folder.Path("source.jpg");
  source.Quality = 100;
  // CMYK sources go through ExportCMYK with an unpadded row length of width * 4, 628 bytes for 157
  // pixels.
  if (kind == Kind::Cmyk)
    ASSERT_TRUE(source.ExportCMYK(cmyk, width, height, width * 4));
  else {
    source.Picture = Platform::Picture(photo);
    ASSERT_TRUE(source.Export());
  }

  JPEGImporterMBS importer;
  DecodeStepwise(importer, source.File);
  importer.FinishJPEG();  // the image optimizer finishes twice
  ASSERT_EQ(importer.Width(), width);
  ASSERT_EQ(importer.Height(), height);
  ASSERT_EQ(importer.CMYK(), kind == Kind::Cmyk);

  JPEGExporterMBS exporter;
  exporter.File = folder.Path("output.png");  // converted PNGs keep their name
  exporter.Quality = quality;
  if (importer.CMYK()) {
    // Decoded CMYK data must be unpadded four bytes a pixel: 157 * 203 * 4 = 127484 bytes.
    ASSERT_EQ(importer.PictureData().size(), static_cast<std::size_t>(width) * height * 4);
    ASSERT_TRUE(exporter.ExportCMYK(importer.PictureData(), importer.Width(), importer.Height(), importer.Width() * 4));
  } else {
    exporter.Picture = importer.Picture();
    ASSERT_TRUE(exporter.Export());
  }

  JPEGImporterMBS check;
  DecodeStepwise(check, exporter.File);
  EXPECT_EQ(check.Width(), width);
  EXPECT_EQ(check.Height(), height);
  EXPECT_EQ(check.CMYK(), kind == Kind::Cmyk);
  EXPECT_EQ(check.Picture().IsGrayscale(), kind == Kind::Gray);
  // Qualities 98 and 100 must stay within a mean of 3 levels a sample, 39 and 69 within 10.
  const double allowed = quality >= 98 ? 3 : 10;
  // CMYK is compared on raw samples against CmykOf's bytes; the other kinds compare RGB888 images
  // against the photo, so gray is checked on equal channels.
  if (kind == Kind::Cmyk)
    EXPECT_LT(MeanDifference(check.PictureData(), cmyk), allowed);
  else
    EXPECT_LT(MeanDifference(check.Picture().image(), photo), allowed);
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Kind, int>>& info) {
  // Indexed by Kind's value, so this list must follow Kind's declaration order; Cmyk at 98 becomes
  // "CmykQuality98".
  static const char* const kKinds[] = {"Rgb", "Gray", "Cmyk"};
  return std::string(kKinds[static_cast<int>(std::get<0>(info.param))]) + "Quality" +
         std::to_string(std::get<1>(info.param));
}

// Three kinds by four qualities make twelve cases.
INSTANTIATE_TEST_SUITE_P(KindsAndQualities, JpegRoundTrip,
                         testing::Combine(testing::Values(Kind::Rgb, Kind::Gray, Kind::Cmyk),
                                          testing::Values(39, 69, 98, 100)),
                         CaseName);

TEST(JpegImporter, DecodesALargeImageInSeveralSteps) {
  Folder folder;
  for (bool progressive : {false, true}) {
    const std::string path = folder.Path(progressive ? "progressive.jpg" : "baseline.jpg");
    // Qt writes progressive JPEGs when asked; libjpeg-turbo reads both.
    QImage photo = PhotoLike(300, 700, QImage::Format_RGB888);
    QImageWriter writer(QString::fromStdString(path), "jpeg");
    writer.setProgressiveScanWrite(progressive);
    ASSERT_TRUE(writer.write(photo));
    JPEGImporterMBS importer;
    // A 300 x 700 image must take more than five LoopJPEG calls, whether baseline or progressive.
    EXPECT_GT(DecodeStepwise(importer, path), 5) << path;
    EXPECT_EQ(importer.Height(), 700);
  }
}

TEST(JpegImporter, FinishAfterAFailedInitAndExportOfNothingLeaveTheFileAlone) {
  Folder folder;
  const std::string existing = folder.Write("output.jpg", {'k', 'e', 'e', 'p'});
  JPEGImporterMBS importer;
  importer.File = folder.Path("missing.jpg");
  EXPECT_FALSE(importer.InitJPEG());
  // Finishing twice after a failed InitJPEG must still leave width 0, a null picture and no data.
  importer.FinishJPEG();
  importer.FinishJPEG();
  EXPECT_EQ(importer.Width(), 0);
  EXPECT_TRUE(importer.Picture().IsNull());
  EXPECT_TRUE(importer.PictureData().empty());

  JPEGExporterMBS exporter;
  exporter.File = existing;
  exporter.Quality = 69;
  exporter.Picture = importer.Picture();
  // Exporting a null picture or empty CMYK data must fail without touching the existing bytes
  // "keep".
  EXPECT_FALSE(exporter.Export());
  EXPECT_FALSE(exporter.ExportCMYK(importer.PictureData(), importer.Width(), importer.Height(), 0));
  EXPECT_EQ(folder.Read("output.jpg"), (Platform::Bytes{'k', 'e', 'e', 'p'}));
}

TEST(ExportCMYK, RefusesARowLengthThatRunsPastTheData) {
  Folder folder;
  JPEGExporterMBS exporter;
  exporter.File = folder.Path("out.jpg");
  const Platform::Bytes data(10 * 10 * 4, 128);
  // 400 bytes hold 10 rows of 40: a row length of 44 puts the last row at 396 and needs 436 bytes,
  // 39 is shorter than a 40-byte row, and 40 fits exactly.
  EXPECT_FALSE(exporter.ExportCMYK(data, 10, 10, 44));
  EXPECT_FALSE(exporter.ExportCMYK(data, 10, 10, 39));
  EXPECT_TRUE(exporter.ExportCMYK(data, 10, 10, 40));
}

TEST(SaveAsJPEGMBS, ReplacesAnExistingFileAndFlattensAMask) {
  Folder folder;
  const std::string path = folder.Write("logo.png", {'o', 'l', 'd'});
  QImage masked(40, 30, QImage::Format_RGBA8888);
  masked.fill(QColor(0, 0, 255, 0));
  // logo.png already holds "old"; the save must replace it, and the reread picture must be 40 wide
  // with no mask.
  ASSERT_TRUE(Platform::SaveAsJPEGMBS(path, Platform::Picture(masked), 100));
  const auto picture = Platform::OpenAsPicture(path);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->Width(), 40);
  EXPECT_FALSE(picture->HasMask());
  // Fully transparent blue shows as the white page behind it.
  EXPECT_GT(picture->image().pixelColor(20, 15).red(), 240);
}

}  // namespace
