/*
 * Computes the message box's geometry in pixels from measured text: the wrapped body lines, the
 * title bar, and an OK button centred below the text.
 */
#include "runtime/message_box.h"

#include <algorithm>

namespace runtime {
namespace {
constexpr int kMaxTextWidth = 460;
constexpr int kPadding = 16;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;
}  // namespace

FontSpec messageBoxFont() { return {8.25, false}; }
FontSpec messageBoxTitleFont() { return {8.25, true}; }

MessageBoxLayout layoutMessageBox(const MessageBox& box, TextMetrics& metrics) {
  MessageBoxLayout layout;
  const FontSpec font = messageBoxFont();
  layout.lines = wrapText(box.text, kMaxTextWidth, font, metrics);
  layout.lineHeight = metrics.lineHeight(font);
  int textWidth = 0;
  for (const std::string& line : layout.lines) textWidth = std::max(textWidth, metrics.width(line, font));
  const int titleWidth = metrics.width(box.title, messageBoxTitleFont()) + 2 * kPadding;

  layout.titleHeight = metrics.lineHeight(messageBoxTitleFont()) + 6;
  // The box is as wide as the widest of three values: the text plus padding, the title plus
  // padding, and 200. For example, 150 px of text gives 200.
  layout.width = std::max({textWidth + 2 * kPadding, titleWidth, 200});
  layout.textX = kPadding;
  layout.textY = layout.titleHeight + kPadding;
  const int textHeight = layout.lineHeight * static_cast<int>(layout.lines.size());
  // Centred horizontally: in a 200 px box, the 80 px button starts at x = 60.
  layout.ok = {(layout.width - kButtonWidth) / 2, layout.textY + textHeight + kPadding, kButtonWidth, kButtonHeight};
  layout.height = layout.ok.y + kButtonHeight + kPadding - 4;
  return layout;
}

}  // namespace runtime
