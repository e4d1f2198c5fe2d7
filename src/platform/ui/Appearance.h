// The visual attributes a layout table gives a control: colours, text
// alignment and text style. Sizes are the framework's points, which were
// pixels on the screens the layouts were drawn for, so they map to pixel
// sizes here and the text keeps its proportion to the geometry.
#pragma once

#include <optional>
#include <string>

namespace Platform {

struct Color {
  int red = 0;
  int green = 0;
  int blue = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

enum class Alignment { Default, Left, Center, Right };

struct TextStyle {
  int size = 0;        // 0: the platform's standard size
  std::string font{};  // empty: the system font
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::optional<Color> color{};  // none: the platform's text colour
  Alignment alignment = Alignment::Default;
};

}  // namespace Platform
