// The fixed rounds of white-space compaction that the page passes run, each
// worked out per run of blanks, TABs or CRs in one scan of the text. The
// rounds replace a run by a shorter one and never join two runs, so a
// run's end length follows from its own length alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace OptimizeModule {

// `rounds` rounds of `byte` `byte` to `byte`: a run of n ends as n / 2 to
// the power of `rounds`, rounded up.
std::string HalveRuns(std::string_view text, char byte, int rounds);

// Ten rounds of TAB TAB to TAB, then CR CR to CR: a run of n TABs, or of
// n CRs, ends as n / 1024 rounded up.
std::string HalveTabAndReturnRuns(std::string_view text);

// For n from 50 down to 2, every run of n blanks right before "<" becomes
// one blank: runs of up to 1226 end as one blank, a run of 60 as one after
// two rounds. `next` is the byte after the text (0 when it ends the page),
// which decides for a run at its end.
std::string SqueezeBlanksBeforeTags(std::string_view text, char next = 0);

// The rounds, for n from 24 (or 49) down to 2, of every n blanks (taken
// from the left, without overlap) to one: every run of two or more blanks
// ends as one blank, whatever its length.
std::string SqueezeBlankRuns(std::string_view text);

// For n from 50 down to 1, every ">" + n blanks + "<" becomes "><": the
// blanks between two tags go, unless there are more than 50 of them or
// they show a blank between two inline things.
std::string DeleteBlanksBetweenTags(std::string_view text);

}  // namespace OptimizeModule
