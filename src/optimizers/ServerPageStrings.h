#pragma once

// Where the strings of an ASP, JSP, ColdFusion or Lasso page's server code
// lie (CfmlStrings.h for ColdFusion, LassoStrings.h for Lasso). What a
// string holds is data: no pass may squeeze its blanks, break its line or
// cut a tag written in it out of the page. The server reads a block from
// "<%" to the first "%>", which ends it even inside a string; a JSP
// comment, from "<%--" to "--%>", holds no code. ASP code is VBScript
// (VBScriptLiterals.h) unless the page's directive names another language
// ("<%@ Language=JScript %>"), read as JScript; JSP code is Java. A page is taken as ASP or JSP by its
// name, as block protection cuts its blocks: one that holds ".asp" or
// ".jsp"; as a ColdFusion page when it holds ".cfm" or ".cfc"; as a Lasso
// page when it holds ".las" and none of those.

#include <string_view>
#include <vector>

#include "optimizers/CodeLiterals.h"

namespace SqueezerPasses {

enum class ServerPage { None, Asp, Jsp, Cfml, Lasso };

// The kind of server page the page named `name` is.
ServerPage ServerPageOf(std::string_view name);

// Strings and character literals with backslash escapes, ending at their
// line's end at the latest, and text blocks in """; comments ("//", "/* */")
// hold none, and are listed in `comments` when it is given.
std::vector<LiteralDelimiters> FindJavaStrings(std::string_view code, std::vector<CommentSpan>* comments);

// The strings of the server code that `text` holds, written as a page
// holds it ("<%" ... "%>", ColdFusion tags), for the page named `name`;
// none for a page of none of these kinds.
std::vector<LiteralDelimiters> FindServerPageStrings(std::string_view text, std::string_view name);

// `literals`, found in `text` by the scan of another language, joined with
// the strings of the server blocks `text` holds (JoinLiterals).
std::vector<LiteralDelimiters> WithServerPageStrings(std::vector<LiteralDelimiters> literals, std::string_view text,
                                                     std::string_view name);

// The store of a page's cut-out ASP or JSP blocks with the strings of each
// block, read on its own as code from its first byte, hidden.
ProtectedCode ProtectAspStoreStrings(std::string_view store, std::string_view name);

}  // namespace SqueezerPasses
