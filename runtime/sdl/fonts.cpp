/*
 * Opens the regular and bold TrueType fonts and measures text with them, keeping one font per
 * pixel size and weight. font() reads each file into memory once through fileData(), opens the
 * font from that buffer and caches the result, a null one included, so a failing file is tried and
 * reported only once. width() and lineHeight() estimate from the point size when no font opens.
 */
#include "runtime/sdl/fonts.h"

#include <cmath>
#include <fstream>
#include <iostream>

namespace runtime::sdl {

// For example, 12 points become 12 × 96 / 72 = 16 pixels, and 9 points give 12.
int pixelSize(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

FontCache::FontCache(std::string regularFile, std::string boldFile)
    : regularFile_(std::move(regularFile)), boldFile_(std::move(boldFile)) {
  // SDL_ttf counts its users: each cache takes part and gives it back, however many there are.
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) std::cerr << "warning: fonts unavailable: " << TTF_GetError() << "\n";
}

FontCache::~FontCache() {
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontCache::font(const FontSpec& style) {
  const auto key = std::make_pair(pixelSize(style.size), style.bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  const std::string& file = style.bold ? boldFile_ : regularFile_;
  TTF_Font* font = nullptr;
  if (const std::vector<char>* data = fileData(style.bold)) {
    // The font reads from memory that lives as long as this cache, which outlives the font.
    if (SDL_RWops* in = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()))) {
      // The 1 lets SDL_ttf close the memory stream together with the font.
      font = TTF_OpenFontRW(in, 1, key.first);
    }
  } else {
    TTF_SetError("the file cannot be read");
  }
  if (!font && !warned_) {
    std::cerr << "warning: cannot open the font " << file << ": " << TTF_GetError() << "; texts will not be drawn\n";
    warned_ = true;
  }
  fonts_.emplace(key, font);
  return font;
}

const std::vector<char>* FontCache::fileData(bool bold) {
  std::optional<std::vector<char>>& data = bold ? boldData_ : regularData_;
  if (!data) {
    data.emplace();
    std::ifstream in(bold ? boldFile_ : regularFile_, std::ios::binary | std::ios::ate);
    // An unreadable or empty file leaves the buffer empty, and that empty buffer is kept, so the
    // file is not read again.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size > 0) {
      data->resize(static_cast<std::size_t>(size));
      in.seekg(0);
      if (!in.read(data->data(), size)) data->clear();
    }
  }
  return data->empty() ? nullptr : &*data;
}

int FontCache::width(std::string_view utf8, const FontSpec& style) {
  TTF_Font* f = font(style);
  int w = 0, h = 0;
  if (!f || TTF_SizeUTF8(f, std::string(utf8).c_str(), &w, &h) != 0) {
    // Without a font the layout still needs a width: an average letter's.
    return static_cast<int>(utf8Characters(utf8).size()) * pixelSize(style.size) / 2;
  }
  return w;
}

int FontCache::lineHeight(const FontSpec& style) {
  TTF_Font* f = font(style);
  return f ? TTF_FontHeight(f) : pixelSize(style.size) + 2;
}

}  // namespace runtime::sdl
