/*
 * Keeps the run's page optimizer in a function-local static that starts as OptimizeFile;
 * ScopedPageOptimizer swaps in a replacement and restores the previous one when destroyed.
 */
#include "run/PageOptimizerCall.h"

#include "page/OptimizeFile.h"

#include <utility>

namespace OptimizeModule {

PageOptimizer& PageOptimizerCall() {
  static PageOptimizer call = OptimizeFile;
  return call;
}

ScopedPageOptimizer::ScopedPageOptimizer(PageOptimizer replacement)
    : saved_(std::exchange(PageOptimizerCall(), std::move(replacement))) {}

ScopedPageOptimizer::~ScopedPageOptimizer() { PageOptimizerCall() = std::move(saved_); }

}  // namespace OptimizeModule
