#include "page/XHTMLDetection.h"

#include "core/GlobalThings.h"
#include "page/BlockSeparation.h"
#include "platform/text/Strings.h"
#include "settings/PrefsSettings.h"

namespace OptimizeModule {

bool DetectXHTML(std::string_view text, std::string_view pageName, bool allCodeXHTML) {
  // "XHTML" counts only wholly inside the 150 bytes from "!DOCTYPE" on, or
  // from the start of a page without one.
  constexpr std::int64_t kDoctypeWindow = 150;
  const std::int64_t doctype = Platform::InStr(text, "!DOCTYPE");
  const std::string window =
      doctype > 0 ? Platform::Mid(text, doctype, kDoctypeWindow) : Platform::Left(text, kDoctypeWindow);
  return Platform::InStr(window, "XHTML") > 0 || Platform::InStr(text, "xmlns") > 0 || allCodeXHTML ||
         Platform::InStr(pageName, ".xml") > 0;
}

void RunXHTMLDetection(std::string_view text, PageCall& call) {
  if (isSeparated) call.isXHTML = DetectXHTML(text, GlobalThings::PageName, PrefsSettings::IsOn("AllCodeXHTML"));
}

}  // namespace OptimizeModule
