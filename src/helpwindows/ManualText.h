// The program's manual, as the manual window shows it before it stresses
// the two words of the relocation sentence (ManualWindow::Manual_Open).
#pragma once

#include <string_view>

namespace ManualText {

extern const std::string_view kText;

}  // namespace ManualText
