// The elements of a ColdFusion or JSP page whose text its server, not a
// browser, reads as written: the SQL of a query, in which a blank run in
// a literal, a "--" comment's line end and every line count
// ("<cfquery>", JSTL's "<sql:query>" and "<sql:update>"); the text of a
// plain-text mail, sent as it stands ("<cfmail>" and "<cfmailpart>" of
// any type but HTML: a mail without a type, or whose type an expression
// gives, is sent as plain text, the server's default); and the text that
// a "<cftextarea>" puts into the text area it writes. Everything between
// such an element's tags, the server's tags and "#expressions#" in it
// included, comes out byte for byte (ShownAsWrittenText.h hides it).
#pragma once

#include <array>
#include <string_view>

namespace OptimizeModule {

inline constexpr std::array<std::string_view, 4> kColdFusionKeptText = {"cfquery", "cfmail", "cfmailpart",
                                                                        "cftextarea"};
inline constexpr std::array<std::string_view, 2> kJspKeptText = {"sql:query", "sql:update"};

// Whether the element named `element` (one of the above) whose start tag
// is `tag` ("<" to ">") keeps its text: a mail or a mail's part unless its
// type is HTML; the others always.
bool KeepsItsText(std::string_view element, std::string_view tag);

// Whether the current page (GlobalThings::PageName) is a ColdFusion page
// that its server sends as another kind of text than a page: plain text,
// CSV, JSON, a script ("<cfcontent type=\"text/plain\">", also in one
// branch of the page). No browser reads it as markup: its blanks and line
// ends are data. A type given by an expression may name a page, the
// server's default, and says nothing.
bool IsSentAsOtherText(std::string_view page);

}  // namespace OptimizeModule
