/*
 * Serves the bundled pictures, each built on first call through a function-local static and kept
 * for the run, and opens a URL given as a parameter list.
 */
#include "core/AppResources.h"

#include "core/ResourcePicture.h"
#include "platform/system/OpenURL.h"

namespace AppResources {

const Platform::Picture& resizebox() {
  static ResourcePicture picture(":/pictures/resizebox.png", true);
  return picture.Get();
}

const Platform::Picture& QMicon() {
  static ResourcePicture picture(":/pictures/QMicon.png", true);
  return picture.Get();
}

const Platform::Picture& OptHeader() {
  static ResourcePicture picture(":/pictures/OptHeader.png", false);
  return picture.Get();
}

std::string ViewURLwithSafari(const std::vector<std::string>& parameters) {
  // An empty list or an empty first entry answers "error" without calling OpenURL; entries after
  // the first are ignored.
  if (parameters.empty() || parameters.front().empty()) return "error";
  return Platform::OpenURL(parameters.front()) ? "" : "error";
}

}  // namespace AppResources
