// Fonts for the stored "MS Sans Serif": opened once per size and weight, and the text
// metrics the core needs for wrapping and auto-size.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/text_layout.h"

namespace runtime::sdl {

// Points are drawn at 96 dots per inch, as on the desktop the game was made for.
int pixelSize(double points);

class FontCache final : public TextMetrics {
 public:
  FontCache(std::string regularFile, std::string boldFile);
  ~FontCache() override;
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Null when the font file cannot be opened; that is reported once and text is not drawn.
  TTF_Font* font(const FontSpec& style);

  int width(std::string_view utf8, const FontSpec& font) override;
  int lineHeight(const FontSpec& font) override;

 private:
  // The font file, read whole at its first use: FreeType reading it through a file would ask
  // the system for every few kilobytes, thousands of times before the first picture.
  const std::vector<char>* fileData(bool bold);

  std::string regularFile_, boldFile_;
  std::optional<std::vector<char>> regularData_, boldData_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  bool warned_ = false;
  bool ttfStarted_ = false;
};

}  // namespace runtime::sdl
