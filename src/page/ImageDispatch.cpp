#include "page/ImageDispatch.h"

#include "core/GlobalThings.h"
#include "optimizers/ImageOptimizer.h"
#include "page/OutputAttributes.h"
#include "page/OutputWriting.h"
#include "page/StatusLine.h"
#include "platform/files/FileStamp.h"
#include "platform/images/DecodeLimits.h"
#include "platform/images/FileBytes.h"
#include "platform/images/JpegWorkMemory.h"
#include "platform/images/PNGu.h"
#include "platform/images/PngWorkMemory.h"
#include "platform/runtime/OffThread.h"
#include "platform/text/Strings.h"
#include "settings/PrefsSettings.h"

#include <optional>
#include <string>

namespace OptimizeModule {
namespace {

constexpr int kKeptJpegQuality = 100;

bool NameHoldsPng() { return Platform::InStr(GlobalThings::PageName, ".png") != 0; }

// Only the status asks whether the name ends in ".png".
bool NameEndsInPng() { return Platform::SameText(Platform::Right(GlobalThings::PageName, 4), ".png"); }

void ShowImageStatus(const PageCall& call) {
  if (NameEndsInPng() && !call.pngOff) {
    ShowStepStatus(call, "Optimizing PNG image", StepLength::LongImage);
  } else if (call.isJPEG && !call.jpegOff) {
    ShowStepStatus(call, "Optimizing JPEG image");
  }
}

// The optimizer writes into the output and reports nothing: the output
// standing there afterwards is its result, once something was written
// there since the image's turn began (`before`). An older output that no
// write could replace (a full or read-only disk) is no result of this run.
void OptimizeImageInto(const Platform::FolderItemPtr& image, PageCall& call,
                       const std::optional<Platform::FileStamp>& before) {
  OptimizeJPEG_PNG(image);
  const auto after = Platform::StampOf(GlobalThings::OptFile->NativePath());
  call.outcome = after && after != before ? OutputOutcome::Written : OutputOutcome::NotSaved;
}

using WorkEstimate = std::optional<Platform::ImageWork> (*)(const Platform::Bytes&);

// A small file may declare an image whose optimizing would take more
// memory than one image may; such an image is judged from its header,
// before a pixel is decoded.
bool TooLargeToOptimize(const Platform::FolderItem& source, WorkEstimate estimate) {
  const std::string path = source.NativePath();
  return Platform::RunOffThread([&path, estimate] {
    const auto file = Platform::ReadBoundedFile(path, Platform::DecodeLimits::kMaxFileBytes);
    const auto work = file ? estimate(*file) : std::nullopt;
    return work && !work->FitsBudget();
  });
}

// The output becomes a copy of the source, and the Log row says why.
void CopyAsTooLarge(PageCall& call) {
  call.tooLargeToOptimize = true;
  CopySourceToOutput(call);
}

// The optimizing of an image that is not excluded; false when no branch
// took the image.
bool OptimizeByKind(PageCall& call) {
  const bool holdsPng = NameHoldsPng();
  const auto before = Platform::StampOf(GlobalThings::OptFile->NativePath());
  if (!call.jpegOff && call.isJPEG && !holdsPng) {
    if (TooLargeToOptimize(*call.sourceFile, Platform::EstimateJpegWork)) {
      CopyAsTooLarge(call);
      return true;
    }
    OptimizeImageInto(call.sourceFile, call, before);
    return true;
  }
  if (call.jpegOff && !holdsPng) {
    CopySourceToOutput(call);
    return true;
  }
  if (!call.pngOff && holdsPng && !call.isJPEG) {
    if (TooLargeToOptimize(*call.sourceFile, Platform::EstimatePngWork)) {
      CopyAsTooLarge(call);
      return true;
    }
    OptimizeImageInto(call.sourceFile, call, before);
    if (PrefsSettings::IsOn("ConvertPNG")) {
      // A full decode of a large output: off the window's thread, as the
      // optimizer's own decodes.
      const std::string outputPath = GlobalThings::OptFile->NativePath();
      const auto picture =
          Platform::RunOffThread([&outputPath] { return Platform::PNGu::OpenAsPictureWithMask(outputPath, -1.0f); });
      if (picture && !picture->HasMask()) OptimizeImageInto(GlobalThings::OptFile, call, before);
    }
    return true;
  }
  if (call.pngOff && !call.isJPEG) {
    CopySourceToOutput(call);
    return true;
  }
  return false;
}

}  // namespace

void DispatchImage(PageCall& call) {
  ShowStepStatus(call, "");
  const bool jpegOn = PrefsSettings::IsOn("OptimizeJPEGimages");
  const bool pngOn = PrefsSettings::IsOn("OptimizePNGimages");
  call.jpegOff = call.isJPEG && !jpegOn;
  call.pngOff = NameHoldsPng() && !pngOn;
  if (!GlobalThings::OptFile || GlobalThings::OptFile->Directory()) {
    call.outcome = OutputOutcome::NotSaved;
    return;
  }
  const bool keptAtFullQuality = call.isJPEG && PrefsSettings::SliderValue("JPEGquality") == kKeptJpegQuality;
  bool filled = false;
  if (!jpegOn && !pngOn) {
    CopySourceToOutput(call);
    filled = true;
  } else {
    ShowImageStatus(call);
    if (!GlobalThings::noHandling) filled = OptimizeByKind(call);
    if (keptAtFullQuality) {
      CopySourceToOutput(call);
      filled = true;
    }
  }
  // Nothing else may stand there: an older output would be measured as
  // this image's result.
  if (GlobalThings::noHandling || call.encodedPHP || !filled) CopySourceToOutput(call);
  // Nothing of the optimizer could be put in place: an unchanged copy of
  // the source takes its place, as for a page, and a copy that fails too
  // tells why, so that a folder that takes no file ends the run here.
  if (call.outcome == OutputOutcome::NotSaved) CopySourceToOutput(call);
  GiveOutputPageName(call);
  if (call.outcome != OutputOutcome::NotSaved) call.newLength = GlobalThings::OptFile->Length();
  if (keptAtFullQuality) call.newLength = call.origLength;
}

}  // namespace OptimizeModule
