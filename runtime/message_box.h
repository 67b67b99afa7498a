// The modal message box with one OK button: its text and the layout that both the painter
// and the pointer use.
#pragma once

#include <string>
#include <vector>

#include "runtime/text_layout.h"

namespace runtime {

struct BoxRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

struct MessageBox {
  std::string title;
  std::string text;
};

struct MessageBoxLayout {
  int width = 0, height = 0;  // pixels of the whole box
  int titleHeight = 0;
  std::vector<std::string> lines;
  int textX = 0, textY = 0, lineHeight = 0;
  BoxRect ok;
};

FontSpec messageBoxFont();
FontSpec messageBoxTitleFont();
MessageBoxLayout layoutMessageBox(const MessageBox& box, TextMetrics& metrics);

}  // namespace runtime
