#include "page/OutputAttributes.h"

#include "core/GlobalThings.h"
#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/PopupMenu.h"
#include "settings/PrefsSettings.h"

#include <optional>

namespace OptimizeModule {

namespace {

// The output's status, when something new was put into it.
std::optional<Platform::ItemStatus> FilledOutputStatus(const PageCall& call) {
  const Platform::FolderItemPtr& output = GlobalThings::OptFile;
  if (call.outcome == OutputOutcome::NotSaved || !output) return std::nullopt;
  std::optional<Platform::ItemStatus> status = output->Status();
  if (status && status->directory) return std::nullopt;
  return status;
}

void NameAfterPage(Platform::FolderItem& output) {
  if (output.Name() != GlobalThings::PageName) output.SetName(GlobalThings::PageName);
}

}  // namespace

void GiveOutputPageName(const PageCall& call) {
  if (FilledOutputStatus(call)) NameAfterPage(*GlobalThings::OptFile);
}

void SetOutputAttributes(const PageCall& call) {
  const std::optional<Platform::ItemStatus> status = FilledOutputStatus(call);
  if (!status) return;
  const Platform::FolderItemPtr output = GlobalThings::OptFile;
  NameAfterPage(*output);
  // The popup's rows begin with an application's four-character code.
  output->SetMacCreator(
      PrefsSettings::IsOn("CreatorType") && !call.isImage
          ? Platform::Left(Platform::ControlOf<Platform::PopupMenu>("PrefsWindow", "CreatorTypeList").Text(), 4)
          : call.sourceCreator);
  if (call.sourceCreated) output->SetCreationDate(*call.sourceCreated);
  // An output left as it was (it held the page already) bears the date.
  if (call.sourceModified && *call.sourceModified != status->modified) {
    output->SetModificationDate(*call.sourceModified);
  }
}

}  // namespace OptimizeModule
