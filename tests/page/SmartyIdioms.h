// The Smarty templates of the idiom generator (".tpl" pages, and ".js.tpl"
// and ".css.tpl" files read as code), as templates of Serendipity, Piwigo
// or PrestaShop write them. Smarty reads a "{" followed by a blank, a TAB
// or a line end as text ("auto literal"), so inline scripts, style sheets
// and event handlers write their blocks with a blank or a line end behind
// each "{", on one line or across lines, and text writes "{ $x }" to show
// it; any other "{" opens a tag: variables with modifiers, if and foreach
// blocks (with strings holding blank runs and e-mail addresses), tags in
// attribute values and among a tag's attributes, template comments
// ("{* *}", across lines too), "{ldelim}" and "{rdelim}", and tags between
// words on lines of their own, whose line ends show as blanks. Code drawn
// by the other generators (whose braces hug what follows) stands inside
// "{literal}" ... "{/literal}", which Smarty reads as text.
//
// A tag in a script or style sheet stands where a word keeps it parsing
// (SmartyTemplateCheck.js reads each as one): a value, a string, a
// selector's name.
#pragma once

#include "IdiomCode.h"

#include <string>

namespace PageTesting {

// A body item of a template page: an inline script or style element with
// auto-literal blocks, an if or foreach block, a literal block, tags
// between words across lines, a template comment.
std::string SmartyBodyItem(IdiomContext& idioms);
// Words with tags in them, or "{ $x }" written as text.
std::string SmartyInText(IdiomContext& idioms);
// An attribute whose value holds a tag, an event handler with blocks, or
// tags among a tag's attributes; led by a blank or by nothing.
std::string SmartyAttribute(IdiomContext& idioms);
// `code` as Smarty reads it as text: inside "{literal}" ... "{/literal}"
// in a template, on lines of their own, as it stands in any other file.
std::string Literal(IdiomContext& idioms, const std::string& code);

// A ".js.tpl" file and a ".css.tpl" file.
std::string SmartyScriptFile(IdiomContext& idioms);
std::string SmartyStyleSheetFile(IdiomContext& idioms);

}  // namespace PageTesting
