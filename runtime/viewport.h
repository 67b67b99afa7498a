// Where a window's fixed picture lies on the pixels that show it: a whole-number scale, so
// that every pixel stays a sharp square, centred when the output is larger (full screen).
#pragma once

namespace runtime {

struct Viewport {
  int scale = 1;
  int x = 0, y = 0;  // output pixels of the picture's top-left corner

  // The largest whole scale at which a logical picture fits the output, at least 1, centred.
  static Viewport fit(int logicalWidth, int logicalHeight, int outputWidth, int outputHeight);

  // An output pixel back to the logical pixel it shows. Every output pixel of one logical
  // pixel maps to it, and a point on the black margin maps outside the picture.
  int toLogicalX(int outputX) const { return floorDiv(outputX - x, scale); }
  int toLogicalY(int outputY) const { return floorDiv(outputY - y, scale); }

 private:
  static int floorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
};

inline Viewport Viewport::fit(int logicalWidth, int logicalHeight, int outputWidth, int outputHeight) {
  Viewport v;
  if (logicalWidth > 0 && logicalHeight > 0) {
    const int byWidth = outputWidth / logicalWidth, byHeight = outputHeight / logicalHeight;
    v.scale = byWidth < byHeight ? byWidth : byHeight;
    if (v.scale < 1) v.scale = 1;
  }
  v.x = (outputWidth - logicalWidth * v.scale) / 2;
  v.y = (outputHeight - logicalHeight * v.scale) / 2;
  return v;
}

}  // namespace runtime
