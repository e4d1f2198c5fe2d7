// The call through which the run hands each accepted file to the page
// optimizer: the file, its whole text as read (empty for an image; handed
// over, so that a large page is not held twice), its path below the web
// folder (empty for a file outside it) and what the run learnt of the file
// as its text was read (nothing for an image). The program
// points it at OptimizeModule::OptimizeFile; tests put a recording
// stand-in in its place with ScopedPageOptimizer.
#pragma once

#include "page/SourceAsRead.h"
#include "platform/files/FolderItem.h"

#include <functional>
#include <optional>
#include <string>

namespace OptimizeModule {

using PageOptimizer = std::function<void(const Platform::FolderItemPtr& file, std::string fileText,
                                         const std::string& level, const std::optional<SourceAsRead>& asRead)>;

// The page optimizer the run calls now.
PageOptimizer& PageOptimizerCall();

// Puts another page optimizer in place for as long as it lives.
class ScopedPageOptimizer {
 public:
  explicit ScopedPageOptimizer(PageOptimizer replacement);
  ~ScopedPageOptimizer();
  ScopedPageOptimizer(const ScopedPageOptimizer&) = delete;
  ScopedPageOptimizer& operator=(const ScopedPageOptimizer&) = delete;

 private:
  PageOptimizer saved_;
};

}  // namespace OptimizeModule
