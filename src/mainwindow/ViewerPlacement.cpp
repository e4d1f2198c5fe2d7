/*
 * Moves viewer windows to stored places and sizes the image viewer. Its caller passes the screen
 * area less the window's frame.
 */
#include "mainwindow/ViewerPlacement.h"

namespace ViewerPlacement {

namespace {

constexpr int kPathBarHeight = 54;
constexpr Size kSmallest{500, 350};
constexpr int kScreenMargin = 20;
constexpr int kLeftOffScreen = 350;
constexpr int kTopOffScreen = 100;

}  // namespace

void MoveTo(Platform::Window& window, int left, int top) {
  window.SetLeft(left);
  // The left is read back after it is set, so the window's own result is checked, not the stored
  // value.
  if (window.Left() < 0) window.SetLeft(kLeftOffScreen);
  window.SetTop(top);
  if (window.Top() < 0) window.SetTop(kTopOffScreen);
}

Size ImageWindowSize(Size picture, Size available) {
  // For example, a 1500 by 1000 picture on 1280 by 760 available gives 1260 by 740, since the
  // height of 1054 exceeds 760.
  Size size{picture.width, picture.height + kPathBarHeight};
  if (size.width < kSmallest.width) size.width = kSmallest.width;
  if (size.height < kSmallest.height) size.height = kSmallest.height;
  if (available.width < size.width) size.width = available.width - kScreenMargin;
  if (available.height < size.height) size.height = available.height - kScreenMargin;
  return size;
}

}  // namespace ViewerPlacement
