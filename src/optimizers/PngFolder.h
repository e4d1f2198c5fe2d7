#pragma once

// "pngfolder": where every PNG the image optimizer handles is copied. It
// lies in the private temporary folder, which no other user can enter, so
// nobody can plant a link there that the copies or the emptying would
// follow. The optimizing run creates it and the main window empties it.

#include "platform/files/FolderItem.h"

namespace OptimizeModule {

// The folder's item, whether or not it exists yet; null when there is no
// private temporary folder.
Platform::FolderItemPtr PngFolder();

}  // namespace OptimizeModule
