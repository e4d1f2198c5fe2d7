#include "page/CallSetUp.h"

#include "core/GlobalThings.h"
#include "page/StatusLine.h"
#include "platform/text/Fields.h"
#include "platform/text/Strings.h"
#include "platform/ui/ControlLookup.h"
#include "settings/Exclusions.h"
#include "settings/PrefsSettings.h"

#include <array>
#include <optional>
#include <string_view>

namespace OptimizeModule {
namespace {

constexpr std::array<std::string_view, 5> kJpegExtensions = {".jpg", ".jpeg", ".jpe", ".jfif", ".jif"};

bool NameContains(std::string_view extension) { return Platform::InStr(GlobalThings::PageName, extension) != 0; }

// The passes read a text byte by byte; a text whose characters take two or
// four bytes would be broken by them (a line end made of its first byte).
bool IsWideText(std::string_view text) {
  return text.find('\0') != std::string_view::npos || text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

}  // namespace

void SetUpCall(PageCall& call) {
  call.doText = !PrefsSettings::IsOn("OptimizeOnlyImages");
  GlobalThings::isCorrupt = false;
  HideProgressWheel();
  // The native path's last component is the file's own name.
  GlobalThings::PageName = call.sourceFile->Name();
  call.pageText = call.fileText;
  if (!call.subPath.empty()) {
    GlobalThings::PageName =
        Platform::NthField(call.subPath, GlobalThings::sep, Platform::CountFields(call.subPath, GlobalThings::sep));
  }
  call.sourcePath = call.sourceFile->NativePath();
  GlobalThings::PageName = Platform::Trim(GlobalThings::PageName);
  Platform::WindowNamed("PrefsWindow").Hide();
}

void ClassifyFile(PageCall& call) {
  for (std::string_view extension : kJpegExtensions) call.isJPEG = call.isJPEG || NameContains(extension);
  call.isImage = call.isJPEG || NameContains(".png");
  if (call.isImage) {
    call.pageText.clear();
    call.fileText.clear();
    call.origLength = call.sourceFile->Length() + call.sourceFile->ResourceForkLength();
  } else {
    call.origLength = Platform::Len(call.pageText);
    call.notEightBitText = IsWideText(call.pageText);
  }
}

void KeepSourceAttributes(PageCall& call) {
  const Platform::FolderItem& source = *call.sourceFile;
  const std::optional<SourceAsRead>& asRead = call.sourceAsRead;
  if (const std::optional<Platform::ItemStatus> status = asRead ? asRead->status : source.Status()) {
    call.sourceSize = status->length;
    call.sourceCreated = status->created;
    call.sourceModified = status->modified;
  }
  call.sourceCreator = asRead && asRead->creator ? *asRead->creator : source.MacCreator();
}

bool TestExclusion(PageCall& call) {
  GlobalThings::noHandling =
      GlobalThings::ExcludeNestedFiles(call.sourceFile) || GlobalThings::IsExcludedName(GlobalThings::PageName);
  call.encodedPHP = Platform::InStrB(call.pageText, "$__FILE__=__FILE__;") != 0;
  if (!GlobalThings::noHandling && !call.isImage && !call.encodedPHP) return call.notEightBitText;
  ShowStepStatus(call, "Excluding file:  " + GlobalThings::PageName);
  return true;
}

}  // namespace OptimizeModule
