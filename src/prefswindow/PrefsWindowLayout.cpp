/*
 * Joins the four tab tables into one list in creation order, built on the first call and kept for
 * the program's life.
 */
#include "prefswindow/PrefsWindowLayout.h"

#include <vector>

namespace PrefsWindowLayout {

std::span<const Platform::ControlSpec> All() {
  // Later calls return a view of this same vector, so the span stays valid.
  static const std::vector<Platform::ControlSpec> layout = [] {
    std::vector<Platform::ControlSpec> rows;
    for (auto tab : {FiltersTab(), OptimizerTab(), SmartHandlingTab(), MiscellaneousTab()})
      rows.insert(rows.end(), tab.begin(), tab.end());
    return rows;
  }();
  return layout;
}

}  // namespace PrefsWindowLayout
