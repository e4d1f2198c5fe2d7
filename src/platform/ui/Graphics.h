// The drawing context a canvas hands its Paint handler.
#pragma once

#include "platform/ui/Appearance.h"
#include "platform/images/Picture.h"

#include <string>

class QPainter;

namespace Platform {

class Graphics {
 public:
  Graphics(QPainter& painter, int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetForeColor(const Color& color);
  void SetTextSize(int size);
  // Pictures are drawn at their own size, top-left corner at (x, y).
  void DrawPicture(const Picture& picture, int x, int y);
  void DrawLine(int x1, int y1, int x2, int y2);
  void DrawRect(int x, int y, int width, int height);
  void FillRect(int x, int y, int width, int height);
  // (x, y) is the left end of the text's baseline.
  void DrawString(const std::string& text, int x, int y);
  int StringWidth(const std::string& text) const;

 private:
  QPainter& painter_;
  int width_;
  int height_;
};

}  // namespace Platform
