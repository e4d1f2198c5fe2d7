// Smart Handling by file size: a file is handled only when its data size
// differs from that of its copy in the backup folder "Quillmere Backup" in
// the preferences folder, which mirrors each web folder's tree (one folder
// per web folder, named like it). The decision is taken before anything
// else of the file; the copy itself is made or replaced only once the
// file's output was written, so that a file whose handling failed is taken
// again by the next run. Nothing outside the backup folder is touched: no
// link inside it is followed, and a missing or unusable backup folder
// skips the check.
#pragma once

#include "page/PageCall.h"

namespace OptimizeModule {

// The check's switch: Smart Handling on, in file-size mode, for a folder
// or web folder run (never for a single chosen file).
bool BackupSizeCheckIsOn();

// False when the file's backup copy has its data size, and the call ends.
// Otherwise true, with call.backupFolder naming where the copy goes when
// there is none or it differs. A file deeper than
// OptimizeModule::totalLevels folders, or outside the web folder (empty
// subPath), is not checked.
bool CheckBackupSize(PageCall& call);

// Once the output was written: makes the backup folders that are missing
// and puts a copy of the source in place of the old one (unlocked first).
// Failures are silent: the file is then taken again by the next run.
void UpdateBackupCopy(const PageCall& call);

}  // namespace OptimizeModule
