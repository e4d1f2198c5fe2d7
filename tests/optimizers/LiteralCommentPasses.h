#pragma once

// The comment passes written as their loops were first described: every
// iteration searches the whole code from its start, and an opening that
// stays is hidden behind a mark written into the code ("/A@&1n8h" for a
// comment start, Chr(11) in place of a first character), turned back when
// the loop ends. Every mark is turned back, also in runs of three or more
// slashes. The tests hold the cursor-based passes to these on texts that
// hold neither mark.

#include <string>

namespace LiteralComments {

std::string NormaliseSlashes(std::string code);
std::string RemoveSlashComments(std::string code);
std::string RemoveApostropheComments(std::string code);
std::string RemoveHashComments(std::string code);
std::string RemoveBlockComments(std::string code);
std::string CompactLineEnds(std::string code);

}  // namespace LiteralComments
