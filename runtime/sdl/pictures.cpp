#include "runtime/sdl/pictures.h"

#include <SDL2/SDL_image.h>

#include <iostream>

namespace runtime::sdl {

PictureCache::PictureCache(std::string assetDir) : assetDir_(std::move(assetDir)) {}

PictureCache::~PictureCache() {
  for (auto& [file, surface] : pictures_) SDL_FreeSurface(surface);
}

SDL_Surface* PictureCache::get(const std::string& file) {
  auto it = pictures_.find(file);
  if (it != pictures_.end()) return it->second;
  const std::string path = assetDir_ + "/" + file;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  SDL_Surface* picture = nullptr;
  if (!loaded) {
    std::cerr << "warning: cannot read the picture " << path << ": " << IMG_GetError() << "\n";
  } else {
    // One pixel format for everything makes every blit a plain copy or a plain blend.
    picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    const bool transparent = SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) || SDL_HasColorKey(loaded);
    SDL_FreeSurface(loaded);
    if (picture) SDL_SetSurfaceBlendMode(picture, transparent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  }
  pictures_.emplace(file, picture);
  return picture;
}

}  // namespace runtime::sdl
