// A template page (a name holding ".tpl") is read by its template engine
// before a server or a browser sees it. The engines in use (Smarty 3 and
// later above all) read a "{" followed by white space as text ("auto
// literal": the braces of an inline script or style sheet rely on it) and a
// "{" followed by anything else as a tag that runs to its matching "}",
// quoted strings in it holding braces of their own. A tag is code: the
// engine puts its output in its place, and a blank after its "{" would
// make it text. So the page road keeps each tag as written and each such
// "{" followed by white space, as it keeps a PHP file's blocks
// (PhpFileBlocks.h). "{* ... *}" is a comment, which waits whole where it
// is not removed before (TemplateComments.h), and "{literal} ...
// {/literal}" text, in which no tag opens.
#pragma once

#include "optimizers/ServerCodeStrings.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace OptimizeModule {

// What waits on a template page: a tag, or a "{" that white space follows.
struct TemplateStretch {
  std::size_t begin, end;  // [begin, end)
  bool isTag;
};

// Whether the engine reads a "{" followed by `c` as text.
bool IsTemplateWhiteSpace(char c);

// The tags and the "{"s followed by white space of a template page, in
// page order, a comment as a tag, none inside one of `skipped` (the PHP
// code blocks, in page order and apart) or a comment. A "{" whose tag
// never closes opens none.
std::vector<TemplateStretch> FindTemplateStretches(std::string_view text,
                                                   std::span<const SqueezerPasses::Stretch> skipped);

// The tag as it comes back: the engine reads a blank before the "}" that
// ends a tag as nothing, so one goes ("{$a }" is "{$a}").
std::string TemplateTagAsWritten(std::string_view tag);

}  // namespace OptimizeModule
