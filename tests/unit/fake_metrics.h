// Text metrics that need no font, for tests and the fuzz target.
#pragma once

#include <cmath>
#include <string_view>

#include "runtime/text_layout.h"

namespace orvo_test {

// Every character is 7 px wide and a line 13 px high at the default 8.25 pt; both grow in
// proportion with the size, so that a font change shows in an auto-sized label. Characters are
// counted here independently of the runtime's own UTF-8 splitting.
class FakeMetrics final : public runtime::TextMetrics {
 public:
  int width(std::string_view utf8, const runtime::FontSpec& font) override {
    int characters = 0;
    for (char byte : utf8) {
      if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++characters;
    }
    return characters * scaled(7, font);
  }
  int lineHeight(const runtime::FontSpec& font) override { return scaled(13, font); }

 private:
  static int scaled(int pixels, const runtime::FontSpec& font) {
    return static_cast<int>(std::lround(pixels * font.size / 8.25));
  }
};

}  // namespace orvo_test
