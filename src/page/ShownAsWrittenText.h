// The text of the elements a browser shows as written keeps every byte:
// pre, textarea, title, xmp and listing (a title's text in the window's
// tab). The page passes know markup; a title's or a text area's text is
// no markup to a browser (a "<!--", a "<br>" or a "</hr>" there is text),
// and the blanks, TABs and line ends of all of them show. So from the
// first pass of the page road to its last, the inside of each such
// element waits behind a stand-in between its tags (CodeLiterals.h),
// found as a browser and a server read the page: a tag written in an HTML
// comment, a script or style element, another such element, PHP code or a
// string of ASP, JSP or ColdFusion code opens none. A ColdFusion or JSP
// page's elements whose text its server reads as written (a query's SQL, a
// plain-text mail, ServerKeptText.h) wait the same way. A script,
// style-sheet or VBScript file is no page and holds none.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace OptimizeModule {

inline constexpr std::array<std::string_view, 5> kTextShownAsWritten = {"pre", "textarea", "title", "xmp", "listing"};

// `change` applied to the current page (GlobalThings::PageName) with the
// inside of each element shown as written behind a stand-in, and the
// insides given back after; the page as it is given when `change` lost a
// stand-in.
std::string ChangeOutsideShownText(std::string text, const std::function<std::string(std::string)>& change);

}  // namespace OptimizeModule
