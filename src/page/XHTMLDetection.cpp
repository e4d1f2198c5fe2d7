#include "page/XHTMLDetection.h"

#include "platform/text/Strings.h"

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

}  // namespace OptimizeModule
