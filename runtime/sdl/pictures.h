// Pictures and icons, decoded on first use and kept.
#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <string>

#include "runtime/records.h"

namespace runtime::sdl {

class PictureCache {
 public:
  explicit PictureCache(std::string assetDir);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // Null when the file is missing, damaged or not of the size it is meant to be; that is
  // reported once and the control shows its back colour instead.
  SDL_Surface* get(const std::string& file, int width, int height);
  SDL_Surface* get(const PictureRef& picture) { return get(picture.file, picture.width, picture.height); }
  const std::string& assetDir() const { return assetDir_; }

 private:
  std::string assetDir_;
  std::map<std::string, SDL_Surface*> pictures_;
};

}  // namespace runtime::sdl
