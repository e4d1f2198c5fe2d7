/*
 * Decides whether a page is XHTML from four independent signs and records the answer on the
 * pipeline's call. DetectXHTML works only from its arguments, while RunXHTMLDetection supplies the
 * page name and the AllCodeXHTML switch.
 */
#include "page/XHTMLDetection.h"

#include "core/GlobalThings.h"
#include "page/BlockSeparation.h"
#include "platform/text/TextFinder.h"
#include "settings/PrefsSettings.h"

namespace OptimizeModule {

bool DetectXHTML(std::string_view text, std::string_view pageName, bool allCodeXHTML) {
  // "XHTML" counts only wholly inside the 150 bytes from "!DOCTYPE" on, or
  // from the start of a page without one.
  using Platform::CaseMode, Platform::TextFinder;
  static const TextFinder doctypeMark("!DOCTYPE", CaseMode::IgnoreCase), xhtml("XHTML", CaseMode::IgnoreCase),
      xmlns("xmlns", CaseMode::IgnoreCase), xmlExtension(".xml", CaseMode::IgnoreCase);
  constexpr std::size_t kDoctypeWindow = 150;
  const std::size_t doctype = doctypeMark.FindIn(text);
  // substr clamps the count, so a "!DOCTYPE" found at byte 300 gives bytes 300 to 449, or fewer
  // near the end; with no doctype the window is bytes 0 to 149.
  const std::string_view window = text.substr(doctype == TextFinder::npos ? 0 : doctype, kDoctypeWindow);
  // Unlike "XHTML", "xmlns" is looked for in the whole text.
  return xhtml.FoundIn(window) || xmlns.FoundIn(text) || allCodeXHTML || xmlExtension.FoundIn(pageName);
}

void RunXHTMLDetection(std::string_view text, PageCall& call) {
  static const PrefsSettings::Switch allCodeXHTML("AllCodeXHTML");
  // When isSeparated is false, call.isXHTML keeps whatever value it already had.
  if (isSeparated) call.isXHTML = DetectXHTML(text, GlobalThings::PageName, allCodeXHTML.IsOn());
}

}  // namespace OptimizeModule
