// Pictures and icons, decoded on first use and kept.
#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <string>

namespace runtime::sdl {

class PictureCache {
 public:
  explicit PictureCache(std::string assetDir);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // Null when the file is missing or damaged; that is reported once and the control shows
  // its back colour instead.
  SDL_Surface* get(const std::string& file);
  const std::string& assetDir() const { return assetDir_; }

 private:
  std::string assetDir_;
  std::map<std::string, SDL_Surface*> pictures_;
};

}  // namespace runtime::sdl
