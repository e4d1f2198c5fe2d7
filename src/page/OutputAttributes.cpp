#include "page/OutputAttributes.h"

#include "core/GlobalThings.h"
#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/PopupMenu.h"
#include "settings/PrefsSettings.h"

namespace OptimizeModule {

namespace {

// The output, when something new was put into it.
Platform::FolderItemPtr FilledOutput(const PageCall& call) {
  const Platform::FolderItemPtr& output = GlobalThings::OptFile;
  if (call.outcome == OutputOutcome::NotSaved || !output || !output->Exists() || output->Directory()) return nullptr;
  return output;
}

void NameAfterPage(Platform::FolderItem& output) {
  if (output.Name() != GlobalThings::PageName) output.SetName(GlobalThings::PageName);
}

}  // namespace

void GiveOutputPageName(const PageCall& call) {
  if (const Platform::FolderItemPtr output = FilledOutput(call)) NameAfterPage(*output);
}

void SetOutputAttributes(const PageCall& call) {
  const Platform::FolderItemPtr output = FilledOutput(call);
  if (!output) return;
  NameAfterPage(*output);
  // The popup's rows begin with an application's four-character code.
  output->SetMacCreator(
      PrefsSettings::IsOn("CreatorType") && !call.isImage
          ? Platform::Left(Platform::ControlOf<Platform::PopupMenu>("PrefsWindow", "CreatorTypeList").Text(), 4)
          : call.sourceCreator);
  if (call.sourceCreated) output->SetCreationDate(*call.sourceCreated);
  if (call.sourceModified) output->SetModificationDate(*call.sourceModified);
}

}  // namespace OptimizeModule
