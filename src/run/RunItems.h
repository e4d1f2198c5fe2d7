// Pieces every part of a run uses on the items it meets.
#pragma once

#include "platform/files/FolderItem.h"

#include <string>
#include <vector>

namespace RunItems {

// A Log row for a file the run met but could not hand on: its label and,
// in the second column, what happened ("(not found)", "(not readable)").
void AddFileRow(const Platform::FolderItem& file, const std::string& outcome);

// A JPEG or PNG by its name.
bool IsImageName(const std::string& name);

}  // namespace RunItems
