// Measuring and breaking label text. The measuring itself is the backend's; the core only
// needs widths, so that auto-size and wrapping work the same headless and on screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/records.h"

namespace runtime {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual int width(std::string_view utf8, const FontSpec& font) = 0;  // pixels
  virtual int lineHeight(const FontSpec& font) = 0;                     // pixels
};

// Where a one-line text box shows its text: scrolled left just enough to keep the caret in
// view. The painter and the pointer both use it, so a click lands where the text is drawn.
constexpr int kTextBoxPadding = 3;  // pixels between the box's edge and its text
int textBoxScroll(std::string_view utf8, std::size_t caret, const FontSpec& font, int boxWidth, TextMetrics& metrics);
// The character boundary nearest to x, in pixels from where the text is drawn.
std::size_t caretAtX(std::string_view utf8, const FontSpec& font, int x, TextMetrics& metrics);

// Breaks text into lines no wider than maxWidth pixels, at spaces where it can and inside a
// word only when the word alone is too wide. A line break in the text always breaks.
std::vector<std::string> wrapText(std::string_view text, int maxWidth, const FontSpec& font,
                                  TextMetrics& metrics);

// Splits UTF-8 text into whole characters (code points), so that Czech letters stay whole.
std::vector<std::string_view> utf8Characters(std::string_view text);
// The bytes of the character that starts at `at`, split as utf8Characters splits it.
std::size_t utf8CharacterBytes(std::string_view text, std::size_t at);
// How many characters utf8Characters would give, without building them.
std::size_t utf8Length(std::string_view text);

// What typing may put into a text box: whole, valid UTF-8 characters that print. Control
// characters and broken byte sequences are dropped.
std::string printableText(std::string_view utf8);

}  // namespace runtime
