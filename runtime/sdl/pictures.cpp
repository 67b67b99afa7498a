#include "runtime/sdl/pictures.h"

#include <SDL2/SDL_image.h>

#include <iostream>

#include "runtime/image_file.h"

namespace runtime::sdl {

PictureCache::PictureCache(std::string assetDir, std::size_t budgetBytes)
    : assetDir_(std::move(assetDir)), budget_(budgetBytes) {}

PictureCache::~PictureCache() {
  for (auto& [file, entry] : pictures_) SDL_FreeSurface(entry.surface);
}

namespace {

// The file is inspected before the decoder sees it, so that a damaged header can never make
// the decoder allocate for a picture far larger than the file; and the decoded picture must
// be the size that was asked for, or it is not drawn at all.
SDL_Surface* decode(const std::string& path, int width, int height) {
  const ImageCheck check = inspectImage(path);
  if (!check.header) {
    std::cerr << "warning: the picture " << path << " " << check.problem << "; it is not drawn\n";
    return nullptr;
  }
  if (check.header->width != width || check.header->height != height) {
    std::cerr << "warning: the picture " << path << " is " << check.header->width << " x " << check.header->height
              << " px, not " << width << " x " << height << "; it is not drawn\n";
    return nullptr;
  }
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    std::cerr << "warning: cannot read the picture " << path << ": " << IMG_GetError() << "\n";
    return nullptr;
  }
  if (loaded->w != width || loaded->h != height) {
    std::cerr << "warning: the picture " << path << " decodes to " << loaded->w << " x " << loaded->h
              << " px, not " << width << " x " << height << "; it is not drawn\n";
    SDL_FreeSurface(loaded);
    return nullptr;
  }
  return loaded;
}

}  // namespace

namespace {

std::size_t sizeOf(const SDL_Surface* s) { return static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h); }

}  // namespace

SDL_Surface* PictureCache::get(const std::string& file, int width, int height) {
  if (auto it = pictures_.find(file); it != pictures_.end()) {
    Entry& entry = it->second;
    entry.frame = frame_;
    recent_.splice(recent_.begin(), recent_, entry.recency);
    return entry.surface;
  }
  if (failed_.contains(file)) return nullptr;
  SDL_Surface* loaded = decode(assetDir_ + "/" + file, width, height);
  SDL_Surface* picture = nullptr;
  if (loaded) {
    // One pixel format for everything makes every blit a plain copy or a plain blend.
    picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    const bool transparent = SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) || SDL_HasColorKey(loaded);
    SDL_FreeSurface(loaded);
    if (picture) SDL_SetSurfaceBlendMode(picture, transparent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  }
  if (!picture) {
    failed_.insert(file);
    return nullptr;
  }
  ++decodes_;
  recent_.push_front(file);
  pictures_.emplace(file, Entry{picture, frame_, recent_.begin()});
  bytes_ += sizeOf(picture);
  makeRoom();
  return picture;
}

// The least recently drawn go first; a frame that alone needs more than the budget keeps all it
// draws, and the next frame gives the surplus back.
void PictureCache::makeRoom() {
  while (bytes_ > budget_ && !recent_.empty()) {
    auto it = pictures_.find(recent_.back());
    if (it->second.frame == frame_) break;
    bytes_ -= sizeOf(it->second.surface);
    SDL_FreeSurface(it->second.surface);
    pictures_.erase(it);
    recent_.pop_back();
  }
}

}  // namespace runtime::sdl
