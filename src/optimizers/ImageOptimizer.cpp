#include "optimizers/ImageOptimizer.h"

#include "core/GlobalThings.h"
#include "core/MainWindowShared.h"
#include "core/WebFolderLocation.h"
#include "optimizers/DuplicateWebFolderContents.h"
#include "optimizers/MyPNGOptimizerMBS.h"
#include "optimizers/PngFolder.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/SpecialFolder.h"
#include "platform/images/DecodeLimits.h"
#include "platform/images/FileBytes.h"
#include "platform/images/JPEGExporterMBS.h"
#include "platform/images/JPEGImporterMBS.h"
#include "platform/images/PNGu.h"
#include "platform/images/PngChunks.h"
#include "platform/images/SaveAsJPEGMBS.h"
#include "platform/runtime/FileWork.h"
#include "platform/runtime/OffThread.h"
#include "platform/runtime/Thread.h"
#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/ProgressBar.h"
#include "settings/PrefsSettings.h"

#include <algorithm>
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
  // The source's bytes as they were when the call began: the source, or,
  // when the source is the output itself, its copy in "pngfolder".
  Platform::FolderItemPtr original;
  // The call's temporary files, deleted when the image is done.
  Platform::FolderItemPtr pngFolderCopy;
  Platform::FolderItemPtr temporaryJpeg;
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

bool RunPngOptimizer(ImageCall& call, const Platform::FolderItem& input) {
  const Platform::FolderItemPtr output = OutputFile();
  MyPNGOptimizerMBS& optimizer = call.pngOptimizer;
  optimizer.NoColorTypeReduction = input.Length() < 2000;
  optimizer.OptimizationLevel = PrefsSettings::ListIndex("PNGcompressionLevel");
  optimizer.NoBitDepthReduction = false;
  optimizer.NoPaletteReduction = false;
  optimizer.InputFile = input.NativePath();
  optimizer.OutputFile = output->NativePath();
  // The old output is not deleted first: the optimizer puts only a
  // complete, verified PNG in its place, and the output may be the source.
  output->SetLocked(false);
  // Seconds of work for a large image: off the window's thread, and cut
  // short by Stop, after which the image is left as its source.
  return Platform::RunStoppableOffThread(
      [&optimizer](std::stop_token stop) {
        optimizer.StopToken = std::move(stop);
        return optimizer.Optimize();
      },
      MainWindowShared::StopPressed);
}

PngOutcome KeepPng(ImageCall& call) {
  isMask = true;
  CheckOutput(call);
  const std::string& sourcePath = call.source->NativePath();
  // An image from outside the web folder has its output at the top of the
  // Optimizer Output folder, where this copy makes it.
  if (!GlobalThings::IsInsideWebFolder(sourcePath) && !GlobalThings::IsInsideDuplicateWebFolder(sourcePath) &&
      call.outputFolder) {
    Platform::FolderItem& source = *call.source;
    const Platform::FolderItem& outputFolder = *call.outputFolder;
    Platform::RunFileWork(source.Length(), [&source, &outputFolder] { return source.CopyFileTo(outputFolder); });
  }
  if (!GlobalThings::OptFile || !GlobalThings::OptFile->Exists()) return PngOutcome::KeptUnoptimized;
  return RunPngOptimizer(call, *call.source) ? PngOutcome::KeptOptimized : PngOutcome::KeptUnoptimized;
}

// The copy into "pngfolder" replaces one of the same name that an earlier
// image or run left behind.
void CopyIntoPngFolder(ImageCall& call) {
  const Platform::FolderItemPtr pngFolder = PngFolder();
  if (!pngFolder) return;
  const Platform::FolderItemPtr copy = pngFolder->Child(call.source->Name());
  if (!copy) return;
  Platform::FolderItem& source = *call.source;
  const bool copied = Platform::RunFileWork(source.Length(), [&source, &pngFolder, &copy] {
    if (copy->Exists()) copy->Delete();
    if (!source.CopyFileTo(*pngFolder)) return false;
    // The copy keeps the source's permissions; a read-only one would
    // outlive the image, and every later image of its name would find it
    // in place.
    copy->SetLocked(false);
    return true;
  });
  if (!copied) return;
  call.pngFolderCopy = copy;
  if (GlobalThings::OptFile && call.source->NativePath() == GlobalThings::OptFile->NativePath()) call.original = copy;
}

// An animated PNG keeps its frames only as a PNG.
bool IsAnimatedPng(const std::string& path) {
  const auto file = Platform::ReadBoundedFile(path, Platform::DecodeLimits::kMaxFileBytes);
  const auto chunks = file ? Platform::ListPngChunks(*file) : std::nullopt;
  return chunks && std::any_of(chunks->begin(), chunks->end(), [](const auto& chunk) { return chunk.type == "acTL"; });
}

PngOutcome RunPngBranch(ImageCall& call) {
  Platform::FolderItem& source = *call.source;
  CopyIntoPngFolder(call);
  const Platform::FolderItemPtr temporary = Platform::SpecialFolder::Temporary();
  const Platform::FolderItemPtr temporaryJpeg = temporary ? temporary->Child(source.Name()) : nullptr;

  // A file the PNG reader can read is a PNG, which the framework opens as
  // the same picture: one decode, off the window's thread, serves as both.
  const std::string sourcePath = source.NativePath();
  auto picture =
      Platform::RunOffThread([&sourcePath] { return Platform::PNGu::OpenAsPictureWithMask(sourcePath, -1.0f); });
  if (!picture) return PngOutcome::GoOn;

  const bool convert = PrefsSettings::IsOn("ConvertPNG");
  if (convert && ++PNGtotal > 100) hasPNGs = true;
  if (!convert || picture->HasMask() || IsAnimatedPng(sourcePath)) {
    // The optimizer decodes the image again: the picture is let go first,
    // so that the two never take memory side by side.
    picture.reset();
    return KeepPng(call);
  }
  isMask = false;
  if (!temporaryJpeg) return PngOutcome::ConversionFailed;
  call.temporaryJpeg = temporaryJpeg;
  const std::string jpegPath = temporaryJpeg->NativePath();
  if (!Platform::RunOffThread([&] { return Platform::SaveAsJPEGMBS(jpegPath, *picture, 100); }))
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
      // A stopped run leaves the image as its source.
      if (MainWindowShared::StopPressed()) {
        importer.FinishJPEG();
        return false;
      }
    } while (importer.LoopJPEG() == 0);
    importer.FinishJPEG();
  }
  Platform::JPEGExporterMBS& exporter = call.exporter;
  exporter.File = OutputFile()->NativePath();
  exporter.Quality = ExporterQuality(PrefsSettings::SliderValue("JPEGquality"));
  importer.FinishJPEG();
  // The exporter writes nothing when nothing was decoded. The picture also
  // carries the colour profile and orientation into a CMYK export.
  exporter.Picture = importer.Picture();
  return Platform::RunOffThread([&] {
    if (importer.CMYK())
      return exporter.ExportCMYK(importer.PictureData(), importer.Width(), importer.Height(), importer.Width() * 4);
    return exporter.Export();
  });
}

// True when the output holds the optimized image.
bool OptimizeImage(ImageCall& call) {
  PngOutcome png = PngOutcome::GoOn;
  if (PrefsSettings::IsOn("OptimizePNGimages") && Platform::InStr(call.source->Name(), ".png") > 0)
    png = RunPngBranch(call);
  if (png == PngOutcome::ConversionFailed) return false;
  CheckOutput(call);
  if (isMask) return png == PngOutcome::KeptOptimized;
  return RunJpegStage(call);
}

// The output put back to the source's bytes (a second pass has the output
// as its source: its bytes are those of the copy in "pngfolder").
bool RestoreOriginal(const ImageCall& call) {
  const Platform::FolderItemPtr output = GlobalThings::OptFile;
  if (!call.original || !output) return false;
  const std::string& originalPath = call.original->NativePath();
  const std::string& outputPath = output->NativePath();
  if (originalPath == outputPath) return true;
  return Platform::RunFileWork(call.original->Length(), [&originalPath, &outputPath] {
           return Platform::ReplaceWithCopyOf(originalPath, outputPath);
         }) == 0;
}

// An optimizer that makes a file bigger has failed at its one job: the
// output becomes the source's bytes again, or, for a converted PNG, the
// optimized PNG when that is smaller than the source.
void KeepOutputNoLargerThanOriginal(ImageCall& call, std::int64_t originalLength) {
  const Platform::FolderItemPtr output = GlobalThings::OptFile;
  if (!output || !call.original || output->Length() <= originalLength) return;
  if (call.jpegInput != call.source) {
    isMask = true;
    if (RunPngOptimizer(call, *call.original) && output->Length() <= originalLength) return;
  }
  RestoreOriginal(call);
}

// Deletes the call's temporary files that are still there; each is
// deleted once.
void DeleteTemporaryFiles(ImageCall& call) {
  for (Platform::FolderItemPtr* file : {&call.pngFolderCopy, &call.temporaryJpeg}) {
    if (*file && (*file)->Exists()) (*file)->Delete();
    file->reset();
  }
}

// A deletion waits for the journal on a busy disk: as file work, it goes
// off the window's thread then.
void RemoveTemporaryFiles(ImageCall& call) {
  Platform::RunFileWork(0, [&call] { DeleteTemporaryFiles(call); });
}

// Deletes the temporary files that a call left when it did not reach its
// end: when the run's thread is unwound in the middle of an image (the
// program quits), since the temporary folder lives in memory. The
// deletion stays on the thread, as an unwinding thread waits for nothing.
class TemporaryFilesRemover {
 public:
  explicit TemporaryFilesRemover(ImageCall& call) : call_(call) {}
  ~TemporaryFilesRemover() { DeleteTemporaryFiles(call_); }
  TemporaryFilesRemover(const TemporaryFilesRemover&) = delete;
  TemporaryFilesRemover& operator=(const TemporaryFilesRemover&) = delete;

 private:
  ImageCall& call_;
};

}  // namespace

void OptimizeJPEG_PNG(const Platform::FolderItemPtr& source) {
  ImageCall call;
  const TemporaryFilesRemover remover(call);
  call.source = source;
  call.jpegInput = source;
  call.original = source;
  isMask = false;
  bool optimized = false;
  try {
    if (source) {
      const std::int64_t originalLength = source->Length();
      call.webFolder = Platform::FolderItem::FromPath(GlobalThings::thisWebFolderPath);
      call.outputFolder = Platform::FolderItem::FromPath(GlobalThings::OptimizerOutputPath);
      optimized = OptimizeImage(call);
      if (optimized) KeepOutputNoLargerThanOriginal(call, originalLength);
    }
  } catch (...) {
    // Silent by design: the image simply shows no saving in the Log.
    Platform::RethrowIfUnwinding();
  }
  // After a failure the output still has to stand for the image on the
  // web site, so it becomes what the source was.
  if (!optimized) RestoreOriginal(call);
  RemoveTemporaryFiles(call);
}

}  // namespace OptimizeModule
