// The URL passes and the e-mail encoding written as their loops read: the
// ampersand pass marks each handled "://" with character 11 and searches
// from the start again; the e-mail pass replaces each address over the
// whole text in its turn. Slow on long pages; the tests hold the one-scan
// passes to them. They make the same departures as the passes ("&amp;"
// goes only before a query's "name="; a "://" that no quote of a kind
// follows has no value of that kind).
#pragma once

#include <string>

namespace LiteralAddressPasses {

std::string QualifyURLs(std::string text);
std::string ReplaceAmpInURLs(std::string text);
std::string EncodeEmailAddresses(std::string text, const std::string& entityList);

}  // namespace LiteralAddressPasses
