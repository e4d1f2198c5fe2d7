// The least a first run's file work can cost: the walks and the calls the
// run's steps make for every file, with nothing around them. The duplicate's
// walk looks at every item and makes every folder, the counting walk looks
// at every item again, and the handling walk looks at it a third time and,
// for a text, reads it, looks for its output, writes the output beside it
// under a temporary name, renames that into place and gives it the source's
// date; any other file but an image is copied (the image optimizer's work
// is timed on its own). Set against `cp -a`, it shows what ratio the steps
// alone come to on the machine's file system, before any of the program's
// own work.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace Bench {

using Extensions = std::initializer_list<std::string_view>;

// Seconds the bare file work takes from `webFolder` into `output`, a folder
// that must not exist yet, with the sync of the output's file system a run
// ends with. `texts` and `images` are the extensions (".html") of the files
// handled as texts and of those left to the image optimizer.
double BareFileCalls(const std::filesystem::path& webFolder, const std::filesystem::path& output, Extensions texts,
                     Extensions images);

}  // namespace Bench
