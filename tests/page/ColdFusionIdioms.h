// The server code of the idiom generator's ColdFusion pages, and the text
// their server reads as written: cfscript blocks and cfset tags whose
// strings run across lines with empty lines, TABs and blank runs in them
// (either quote, doubled quotes, "##", "#expressions#" holding strings of
// their own, comment marks and inline markup), with comments of both kinds
// among the statements; queries (SqlIdioms.h) passing values with
// cfqueryparam tags, a filter now and then inside a cfif; mails of every
// type, plain text or HTML, now and then in parts of either kind, with
// paragraphs, indentation, cfoutput and "#expressions#"; and cftextarea
// text. The code compares with GT and LT, never "<". A cfscript block
// writes the pieces of style and script elements now and then, which a
// browser reads from what the server writes, not from the page; the
// strings of tags hold no element whose text a browser reads raw, so that
// a browser finds the page's elements where the server does.
#pragma once

#include "IdiomCode.h"

#include <string>

namespace PageTesting {

std::string ColdFusionBodyItem(IdiomContext& idioms);

}  // namespace PageTesting
