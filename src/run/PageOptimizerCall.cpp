#include "run/PageOptimizerCall.h"

#include <utility>

namespace OptimizeModule {

PageOptimizer& PageOptimizerCall() {
  // Empty while the program has no page optimizer yet: a run that reaches
  // a file then ends in its error handler.
  static PageOptimizer call;
  return call;
}

ScopedPageOptimizer::ScopedPageOptimizer(PageOptimizer replacement)
    : saved_(std::exchange(PageOptimizerCall(), std::move(replacement))) {}

ScopedPageOptimizer::~ScopedPageOptimizer() { PageOptimizerCall() = std::move(saved_); }

}  // namespace OptimizeModule
