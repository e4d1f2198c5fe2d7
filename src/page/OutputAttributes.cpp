#include "page/OutputAttributes.h"

#include "core/GlobalThings.h"
#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "platform/ui/PopupMenu.h"
#include "settings/PrefsSettings.h"

#include <optional>
#include <string>

namespace OptimizeModule {

namespace {

// An output that something new was put into.
struct FilledOutput {
  // Its date, where known: a page's write keeps the output it looked at as
  // it stood, date and all, or puts a file of its own in its place, whose
  // date is only known to be new.
  std::optional<Platform::FileTime> modified;
  // A file of the page's own, just made: it bears no attribute yet.
  bool madeNew = false;
};

// Nothing when nothing new was put into the output, or an image's output
// is gone or a folder.
std::optional<FilledOutput> FilledOutputOf(const PageCall& call) {
  const Platform::FolderItemPtr& output = GlobalThings::OptFile;
  if (call.outcome == OutputOutcome::NotSaved || !output) return std::nullopt;
  if (!call.isImage) {
    if (!call.outputStatus) return FilledOutput{.modified = std::nullopt, .madeNew = true};
    return FilledOutput{.modified = call.outputStatus->modified};
  }
  const std::optional<Platform::ItemStatus> status = output->Status();
  if (!status || status->directory) return std::nullopt;
  return FilledOutput{status->modified};
}

void NameAfterPage(Platform::FolderItem& output) {
  if (output.Name() != GlobalThings::PageName) output.SetName(GlobalThings::PageName);
}

}  // namespace

void GiveOutputPageName(const PageCall& call) {
  if (FilledOutputOf(call)) NameAfterPage(*GlobalThings::OptFile);
}

void SetOutputAttributes(const PageCall& call) {
  const std::optional<FilledOutput> filled = FilledOutputOf(call);
  if (!filled) return;
  const Platform::FolderItemPtr output = GlobalThings::OptFile;
  NameAfterPage(*output);
  // The popup's rows begin with an application's four-character code.
  const std::string creator =
      PrefsSettings::IsOn("CreatorType") && !call.isImage
          ? Platform::Left(Platform::ControlOf<Platform::PopupMenu>("PrefsWindow", "CreatorTypeList").Text(), 4)
          : call.sourceCreator;
  // An empty code removes the output's own, which a new file has not.
  if (!creator.empty() || !filled->madeNew) output->SetMacCreator(creator);
  if (call.sourceCreated) output->SetCreationDate(*call.sourceCreated);
  // An output left as it was (it held the page already) bears the date.
  if (call.sourceModified && call.sourceModified != filled->modified) {
    output->SetModificationDate(*call.sourceModified);
  }
}

}  // namespace OptimizeModule
