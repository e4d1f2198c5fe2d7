// Writing a page's output file. The old output is never deleted first: the
// new text replaces it only once it is wholly written, so a failure keeps
// what stood there. A file that cannot be written is tried once more after
// a short wait; then an unchanged copy of the source takes its place, put
// there as a whole too. An output item that is a folder is left alone.
#pragma once

#include "page/PageCall.h"

#include <functional>
#include <optional>
#include <string_view>

namespace OptimizeModule {

// Removes the output's resource fork, as the call's outputStatus finds
// it; not for a folder, nor where nothing stands. An image's output loses
// it before it is filled; a page's write takes care of it itself.
void RemoveOutputResourceFork(const PageCall& call);

// Writes the call's pageText into GlobalThings::OptFile, byte for byte,
// and records the outcome in the call (with the errno of a failure),
// judging the output by the call's outputStatus. An output that holds
// these bytes already is kept as it stands, and so is its status; any
// output that is not replaced loses its resource fork.
void WriteOutputText(PageCall& call);

// Puts an unchanged copy of the source in place of the output, and takes
// the output's length as the call's newLength.
void CopySourceToOutput(PageCall& call);

namespace Testing {

// The two ways of filling the output, replaceable so that tests can make
// them fail where permissions do not (as root). Each answers 0 when the
// output was replaced, else the errno of the failure. The text writer
// judges the output by `lookedAt`, its status as the call last looked at
// it, and empties it once a new file takes the output's place.
struct OutputFillers {
  std::function<int(const Platform::FolderItem& output, std::string_view text,
                    std::optional<Platform::ItemStatus>& lookedAt)>
      writeText;
  std::function<int(const Platform::FolderItem& source, const Platform::FolderItem& output)> copySource;
};

// The real fillers.
OutputFillers StandardOutputFillers();

// Puts other fillers in place for its lifetime.
class ScopedOutputFillers {
 public:
  explicit ScopedOutputFillers(OutputFillers fillers);
  ~ScopedOutputFillers();
  ScopedOutputFillers(const ScopedOutputFillers&) = delete;
  ScopedOutputFillers& operator=(const ScopedOutputFillers&) = delete;

 private:
  OutputFillers previous_;
};

}  // namespace Testing
}  // namespace OptimizeModule
