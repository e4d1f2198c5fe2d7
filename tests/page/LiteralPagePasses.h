// The markup passes written as their loops read: each round searches from
// the start of the text, a kept item is marked with character 11 and the
// marks are turned back after the loop. Slow on long pages; the tests hold
// the one-scan passes to them. They make the same departures as the passes
// (an examined item is what a removal takes; a comment holding server code
// stays; the style value alone is compacted; a value loses its quotes only
// where a browser reads it the same).
#pragma once

#include <string>

namespace LiteralPagePasses {

// Editor tag removal's elements and comments, wherever their words stand:
// the pass runs them on its text with all but markup set apart.
std::string RemoveEditorElements(std::string text);
std::string StripHTMLComments(std::string text, bool templatePage, bool removeIncludes);
std::string CompactStyleAttributes(std::string text);
std::string RemoveUnneededQuotes(std::string text);
std::string RemoveTemplateComments(std::string text);
// The delimiter spacing pass, one replace-all after the other, with what
// code says hidden as the pass hides it.
std::string PrepareCodeDelimiters(const std::string& text, const std::string& name);

}  // namespace LiteralPagePasses
