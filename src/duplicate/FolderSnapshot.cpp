#include "duplicate/FolderSnapshot.h"

std::vector<Platform::FolderItemPtr> FolderSnapshot(const Platform::FolderItem& folder) { return folder.TrueItems(); }
