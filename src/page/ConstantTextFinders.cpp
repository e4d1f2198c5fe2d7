#include "page/ConstantTextFinders.h"

#include <deque>
#include <string>

namespace OptimizeModule {

const Platform::TextFinder& ConstantTextFinder(std::string_view constant, Platform::CaseMode mode) {
  struct Kept {
    std::string text;
    Platform::CaseMode mode;
    Platform::TextFinder finder;
  };
  // A deque never moves what it holds, so the references handed out stay
  // good; each thread keeps its own, as finders are built on first use.
  thread_local std::deque<Kept> kept;
  for (const Kept& each : kept)
    if (each.mode == mode && each.text == constant) return each.finder;
  return kept.emplace_back(Kept{std::string(constant), mode, Platform::TextFinder(constant, mode)}).finder;
}

}  // namespace OptimizeModule
