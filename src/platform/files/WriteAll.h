// Writing a whole buffer to an open descriptor: write() may take only part
// of it, or be interrupted by a signal before it takes anything.
#pragma once

#include <string_view>

namespace Platform {

// Writes every byte, retrying after partial and interrupted writes. Returns
// 0 or the errno of the failure.
int WriteAll(int descriptor, std::string_view bytes);

}  // namespace Platform
