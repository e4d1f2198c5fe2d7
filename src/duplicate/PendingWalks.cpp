// The passes of the synchronise operation, which come with the work that
// owns them. Until then a synchronise changes nothing in the duplicate.
#include "duplicate/DupWebFolderThread.h"

void DupWebFolderThread::SynchronizeDupWebFolder() {}
