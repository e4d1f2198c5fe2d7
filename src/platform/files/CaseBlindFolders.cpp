/*
 * A switch for tests, held in one function-local string: while a ScopedCaseBlindFolders lives,
 * CaseBlindRefusal gives EEXIST for a name whose other-case twin already sits in a folder at or
 * below the place. Scopes nest, and each restores the place it replaced.
 */
#include "platform/files/CaseBlindFolders.h"

#include <cerrno>
#include <utility>

#include "platform/files/FolderListing.h"

namespace Platform::Testing {
namespace {

// Empty while no test asks for it.
std::string& CaseBlindPlace() {
  static std::string place;
  return place;
}

bool LiesInside(const std::string& folder, const std::string& place) {
  // The byte after the prefix must be "/": place "/a" takes "/a/b" but not "/ab".
  return folder == place || (folder.starts_with(place) && folder[place.size()] == '/');
}

}  // namespace

int CaseBlindRefusal(const std::string& folder, const std::string& name) {
  const std::string& place = CaseBlindPlace();
  if (place.empty() || !LiesInside(folder, place)) return 0;
  const auto listing = FolderListing::Of(folder);
  if (listing == nullptr) return 0;
  for (const std::string& match : listing->MatchesIgnoringCase(name))
    if (match != name) return EEXIST;
  return 0;
}

ScopedCaseBlindFolders::ScopedCaseBlindFolders(std::string place) : previous_(std::move(CaseBlindPlace())) {
  while (place.size() > 1 && place.back() == '/') place.pop_back();
  CaseBlindPlace() = std::move(place);
}

ScopedCaseBlindFolders::~ScopedCaseBlindFolders() { CaseBlindPlace() = std::move(previous_); }

}  // namespace Platform::Testing
