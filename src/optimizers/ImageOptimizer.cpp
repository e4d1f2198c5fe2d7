#include "optimizers/ImageOptimizer.h"

#include "core/GlobalThings.h"
#include "core/WebFolderLocation.h"
#include "optimizers/DuplicateWebFolderContents.h"
#include "optimizers/MyPNGOptimizerMBS.h"
#include "optimizers/PngFolder.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/SpecialFolder.h"
#include "platform/images/JPEGExporterMBS.h"
#include "platform/images/JPEGImporterMBS.h"
#include "platform/images/OpenAsPicture.h"
#include "platform/images/PNGu.h"
#include "platform/images/SaveAsJPEGMBS.h"
#include "platform/runtime/Thread.h"
#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/ProgressBar.h"
#include "settings/PrefsSettings.h"

#include <string_view>

namespace OptimizeModule {

bool isMask = false;
std::int32_t PNGtotal = 0;
bool hasPNGs = false;

namespace {

// One call's objects: every call makes its own.
struct ImageCall {
  Platform::FolderItemPtr source;
  // What the JPEG stage decodes: the source, or the temporary JPEG of a
  // converted PNG.
  Platform::FolderItemPtr jpegInput;
  Platform::FolderItemPtr webFolder;
  Platform::FolderItemPtr outputFolder;
  Platform::JPEGImporterMBS importer;
  Platform::JPEGExporterMBS exporter;
  MyPNGOptimizerMBS pngOptimizer;
};

// What the PNG branch leaves to the rest of the call.
enum class PngOutcome { GoOn, KeptOptimized, KeptUnoptimized, ConversionFailed };

Platform::FolderItemPtr OutputFile() {
  if (!GlobalThings::OptFile) throw Platform::NilObjectException("no output file");
  return GlobalThings::OptFile;
}

// A missing output of an image inside the web folder appears as an
// unchanged copy when the duplicate web folder is brought up to date.
void CheckOutput(const ImageCall& call) {
  if (GlobalThings::OptFile && GlobalThings::OptFile->Exists()) return;
  UpdateDuplicateWFContents(call.webFolder, call.outputFolder);
  Platform::ControlOf<Platform::ProgressBar>("MainWindow", "ProgressBar1").SetMaximum(GlobalThings::TotalWebFiles);
}

bool RunPngOptimizer(ImageCall& call) {
  const Platform::FolderItemPtr output = OutputFile();
  MyPNGOptimizerMBS& optimizer = call.pngOptimizer;
  optimizer.YieldTicks = 10;
  optimizer.YieldHook = Platform::Thread::Yield;
  optimizer.NoColorTypeReduction = call.source->Length() < 2000;
  optimizer.OptimizationLevel = PrefsSettings::ListIndex("PNGcompressionLevel");
  optimizer.NoBitDepthReduction = false;
  optimizer.NoPaletteReduction = false;
  optimizer.InputFile = call.source->NativePath();
  optimizer.OutputFile = output->NativePath();
  // The old output is not deleted first: the optimizer puts only a
  // complete, verified PNG in its place, and the output may be the source.
  output->SetLocked(false);
  return optimizer.Optimize();
}

PngOutcome KeepPng(ImageCall& call) {
  isMask = true;
  CheckOutput(call);
  const std::string& sourcePath = call.source->NativePath();
  // An image from outside the web folder has its output at the top of the
  // Optimizer Output folder, where this copy makes it.
  if (!GlobalThings::IsInsideWebFolder(sourcePath) && !GlobalThings::IsInsideDuplicateWebFolder(sourcePath) &&
      call.outputFolder)
    call.source->CopyFileTo(*call.outputFolder);
  if (!GlobalThings::OptFile || !GlobalThings::OptFile->Exists()) return PngOutcome::KeptUnoptimized;
  return RunPngOptimizer(call) ? PngOutcome::KeptOptimized : PngOutcome::KeptUnoptimized;
}

PngOutcome RunPngBranch(ImageCall& call) {
  Platform::FolderItem& source = *call.source;
  if (const Platform::FolderItemPtr pngFolder = PngFolder()) source.CopyFileTo(*pngFolder);
  const Platform::FolderItemPtr temporary = Platform::SpecialFolder::Temporary();
  const Platform::FolderItemPtr temporaryJpeg = temporary ? temporary->Child(source.Name()) : nullptr;

  const auto maskPicture = Platform::PNGu::OpenAsPictureWithMask(source.NativePath(), -1.0f);
  const auto plainPicture = Platform::OpenAsPicture(source.NativePath());
  if (!maskPicture || !plainPicture) return PngOutcome::GoOn;

  if (!PrefsSettings::IsOn("ConvertPNG")) return KeepPng(call);
  if (++PNGtotal > 100) hasPNGs = true;
  if (maskPicture->HasMask()) return KeepPng(call);
  isMask = false;
  if (!temporaryJpeg || !Platform::SaveAsJPEGMBS(temporaryJpeg->NativePath(), *plainPicture, 100))
    return PngOutcome::ConversionFailed;
  call.jpegInput = temporaryJpeg;
  return PngOutcome::GoOn;
}

// The slider runs from 40 to 100; 100 stays 100 so that the top setting
// loses as little as the encoder can.
int ExporterQuality(int sliderValue) { return sliderValue >= 2 && sliderValue <= 99 ? sliderValue - 1 : sliderValue; }

bool RunJpegStage(ImageCall& call) {
  Platform::JPEGImporterMBS& importer = call.importer;
  importer.File = call.jpegInput->NativePath();
  importer.AllowDamaged = true;
  importer.Mode = 0;
  if (importer.InitJPEG()) {
    do {
      Platform::Thread::Yield();
    } while (importer.LoopJPEG() == 0);
    importer.FinishJPEG();
  }
  Platform::JPEGExporterMBS& exporter = call.exporter;
  exporter.File = OutputFile()->NativePath();
  exporter.Quality = ExporterQuality(PrefsSettings::SliderValue("JPEGquality"));
  importer.FinishJPEG();
  // The exporter writes nothing when nothing was decoded.
  if (importer.CMYK())
    return exporter.ExportCMYK(importer.PictureData(), importer.Width(), importer.Height(), importer.Width() * 4);
  exporter.Picture = importer.Picture();
  return exporter.Export();
}

// True when the output holds the optimized image.
bool OptimizeImage(const Platform::FolderItemPtr& source) {
  ImageCall call;
  call.source = source;
  call.jpegInput = source;
  isMask = false;
  call.webFolder = Platform::FolderItem::FromPath(GlobalThings::thisWebFolderPath);
  call.outputFolder = Platform::FolderItem::FromPath(GlobalThings::OptimizerOutputPath);

  PngOutcome png = PngOutcome::GoOn;
  if (PrefsSettings::IsOn("OptimizePNGimages") && Platform::InStr(source->Name(), ".png") > 0) png = RunPngBranch(call);
  if (png == PngOutcome::ConversionFailed) return false;
  CheckOutput(call);
  if (isMask) return png == PngOutcome::KeptOptimized;
  return RunJpegStage(call);
}

// After a failure the output still has to stand for the image on the web
// site, so it becomes what the source is. (A second pass has the output as
// its source, which then keeps the first pass's result.)
void KeepSourceAsOutput(const Platform::FolderItemPtr& source) {
  const Platform::FolderItemPtr output = GlobalThings::OptFile;
  if (!source || !output || source->NativePath() == output->NativePath()) return;
  Platform::ReplaceWithCopyOf(source->NativePath(), output->NativePath());
}

}  // namespace

void OptimizeJPEG_PNG(const Platform::FolderItemPtr& source) {
  bool optimized = false;
  try {
    optimized = source && OptimizeImage(source);
  } catch (...) {
    // Silent by design: the image simply shows no saving in the Log.
    Platform::RethrowIfUnwinding();
  }
  if (!optimized) KeepSourceAsOutput(source);
}

}  // namespace OptimizeModule
