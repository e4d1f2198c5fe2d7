// Writing a whole buffer, or the rest of another file, to an open
// descriptor: write() may take only part of it, or be interrupted by a
// signal before it takes anything.
#pragma once

#include <string_view>

namespace Platform {

// Writes every byte, retrying after partial and interrupted writes. Returns
// 0 or the errno of the failure.
int WriteAll(int descriptor, std::string_view bytes);
// Copies everything left to read from `from` onto `to`, in the kernel
// where the file system can. Returns 0 or the errno of the failure.
int CopyAll(int from, int to);

}  // namespace Platform
