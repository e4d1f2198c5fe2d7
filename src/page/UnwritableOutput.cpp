#include "page/UnwritableOutput.h"

#include "core/DialogIcons.h"
#include "core/MainWindowShared.h"
#include "core/MessageModule.h"
#include "core/WebFolderLocation.h"
#include "platform/files/FolderWriteProblem.h"
#include "platform/files/PosixPath.h"

namespace OptimizeModule {

void EndRunIfOutputUnwritable(const PageCall& call) {
  MainWindowShared& window = MainWindowShared::Live();
  if (call.outcome != OutputOutcome::NotSaved || call.outputPath.empty() || window.SaveOptFileError) return;
  const std::string folder = Platform::NearestExistingFolder(Platform::ParentPath(call.outputPath));
  const Platform::FolderWriteProblem problem = Platform::ProblemOfFolder(folder, call.writeError);
  if (problem == Platform::FolderWriteProblem::None) return;
  const std::string message = problem == Platform::FolderWriteProblem::ReadOnly
                                  ? "The Optimizer Output folder \"" + folder + "\" is read-only."
                                  : "The disk \"" + GlobalThings::VolumeOf(folder) + "\" is full.";
  MessageModule::Message(message,
                         "The run has been stopped at \"" + call.logLabel +
                             "\", which could not be saved. Start the run again once the folder takes new files.",
                         "OK", DialogIcons::kStopIcon);
  window.SaveOptFileError = true;
}

}  // namespace OptimizeModule
