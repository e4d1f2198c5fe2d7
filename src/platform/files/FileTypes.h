// The program's named file types, registered once at start-up. Other code
// refers to a type by its name: an open dialog lists the types it offers,
// a drop target the types it accepts.
//
// A type with extensions stands for the files whose names end in one of
// them, ignoring case (an extension is matched as written, with or without
// its dot). A type without extensions stands for every item, folders too.
#pragma once

#include "platform/files/FolderItem.h"

#include <string>
#include <vector>

namespace Platform {

struct FileType {
  std::string name{};
  std::vector<std::string> extensions{};
  std::string macType{};  // four-character codes; empty: none
  std::string macCreator{};
};

// Replaces a type registered under the same name.
void RegisterFileType(const FileType& type);
// Null when no type of that name is registered.
const FileType* FindFileType(const std::string& name);

bool FileTypeCovers(const FileType& type, const FolderItem& item);

}  // namespace Platform
