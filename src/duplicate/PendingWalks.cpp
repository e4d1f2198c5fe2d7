// The walks of the refresh and synchronise operations that come with the
// work that owns them. Until then they change nothing: a refresh duplicates
// over the old duplicate, leaving what it holds as it is.
#include "duplicate/DupWebFolderThread.h"

void DupWebFolderThread::RemoveDuplicateWebFolder(const Platform::FolderItemPtr&) {}

void DupWebFolderThread::DeleteResForks(const Platform::FolderItemPtr&) {}

void DupWebFolderThread::SynchronizeDupWebFolder() {}
