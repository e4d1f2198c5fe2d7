#include "page/OptimizeFile.h"

#include "core/GlobalThings.h"
#include "core/MainWindowShared.h"
#include "core/RunControls.h"
#include "optimizers/DuplicateWebFolderContents.h"
#include "page/BackupSizeCheck.h"
#include "page/CallSetUp.h"
#include "page/FrameSteps.h"
#include "page/ImageDispatch.h"
#include "page/LogRow.h"
#include "page/OutputAttributes.h"
#include "page/OutputLocation.h"
#include "page/OutputWriting.h"
#include "page/PagePasses.h"
#include "page/TextEncodingDetection.h"
#include "page/UnwritableOutput.h"
#include "platform/runtime/Thread.h"
#include "platform/ui/Alert.h"

#include <utility>

namespace OptimizeModule {
namespace {

void OptimizeFileCall(PageCall call);

// A folder on the output's path is missing: the duplicate web folder's
// tree is brought up to date and the file handled once more, from its text
// as read. That call gives the file its row; should the folder still be
// missing there, its row reads "(not saved)" and nothing recurses further.
// Only a tree that came back asks for a new run (Timer11): one whose folder
// cannot be made would otherwise start run after run. A text let go while
// the folders stood (one went during the passes) cannot be handled again:
// its row, too, reads "(not saved)". A folder that the walk could not make
// because one whose name differs only in letter case stands in its place
// (a disk that ignores case) is a clash of names, reported as for files.
void RetryWithOutputFolders(PageCall& call) {
  if (call.isRetry || call.fileTextLetGo) {
    call.outcome =
        call.isRetry && OutputFolderTakenIgnoringCase(call) ? OutputOutcome::NameClash : OutputOutcome::NotSaved;
    AddLogRow(call);
    return;
  }
  UpdateDuplicateWebfolderDir(Platform::FolderItem::FromPath(GlobalThings::thisWebFolderPath),
                              Platform::FolderItem::FromPath(GlobalThings::OptimizerOutputPath));
  OptimizeFileCall({.sourceFile = call.sourceFile,
                    .sourceAsRead = call.sourceAsRead,
                    .fileText = std::move(call.fileText),
                    .subPath = call.subPath,
                    .isRetry = true});
}

// Steps 1 to 39 of one file.
void RunSteps(PageCall& call) {
  SetUpCall(call);
  ClassifyFile(call);
  KeepSourceAttributes(call);
  if (BackupSizeCheckIsOn() && !CheckBackupSize(call)) return;
  call.pageText = NormalizeLineEnds(std::move(call.pageText), call);
  if (!TestExclusion(call)) {
    call.pageText =
        call.doText ? RunPagePasses(std::move(call.pageText), call) : RepairPHPOpeners(std::move(call.pageText), call);
  }
  call.pageText = ChooseOutputText(std::move(call.pageText), call);
  ChooseOutputFile(call);
  if (!call.isImage) DetectTextEncoding(call);
  if (!GlobalThings::OptFile) {
    RetryWithOutputFolders(call);
  } else if (call.outcome == OutputOutcome::NotSaved || !ClaimOwnOutput(call)) {
    AddLogRow(call);
  } else {
    if (call.isRetry) MainWindowShared::Live().Timer11.SetMode(Platform::TimerMode::Single);
    if (call.isImage) {
      RemoveOutputResourceFork(call);
      DispatchImage(call);
    } else {
      WriteOutputText(call);
    }
    SetOutputAttributes(call);
    AddLogRow(call);
    UpdateBackupCopy(call);
  }
  EndRunIfOutputUnwritable(call);
  DeleteStrayOutput();
}

void HandleUnexpectedError() {
  Platform::MsgBox("An unexpected error occurred while optimizing.");
  MainWindowShared::Live().SaveOptFileError = true;
  GlobalThings::IsProcessing = false;
  GlobalThings::EnableControls();
}

void OptimizeFileCall(PageCall call) {
  try {
    RunSteps(call);
  } catch (...) {
    Platform::RethrowIfUnwinding();
    HandleUnexpectedError();
  }
}

}  // namespace

void OptimizeFile(const Platform::FolderItemPtr& sourceFile, std::string fileText, const std::string& subPath,
                  const std::optional<SourceAsRead>& asRead) {
  OptimizeFileCall(
      {.sourceFile = sourceFile, .sourceAsRead = asRead, .fileText = std::move(fileText), .subPath = subPath});
}

}  // namespace OptimizeModule
