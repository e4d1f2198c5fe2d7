/*
 * Answers the Sites folder only for the user domain, and only when it is there as a folder.
 */
#include "platform/system/SitesFolder.h"

#include <filesystem>

#include "platform/files/SpecialFolder.h"

namespace Platform {

FolderItemPtr InternetSitesFolderMBS(int domain) {
  if (domain != kUserDomain) return nullptr;
  FolderItemPtr sites = SpecialFolder::Sites();
  // A non-throwing check: an error reads as no folder.
  std::error_code error;
  if (sites == nullptr || !std::filesystem::is_directory(sites->NativePath(), error)) return nullptr;
  return sites;
}

}  // namespace Platform
