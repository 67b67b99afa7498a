// Pictures and icons, decoded on first use and kept while there is room: the game's pictures
// take over 50 MB decoded, far more than one scene needs, so the least recently drawn make way
// once a budget is full. A picture drawn in the frame being painted is never let go.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>

#include "runtime/records.h"

namespace runtime::sdl {

class PictureCache {
 public:
  // About fifteen full scenes: a scene, the items on it and the inventory fit many times over.
  static constexpr std::size_t kDefaultBudgetBytes = 24 * 1024 * 1024;

  explicit PictureCache(std::string assetDir, std::size_t budgetBytes = kDefaultBudgetBytes);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // Null when the file is missing, damaged or not of the size it is meant to be; that is
  // reported once and the control shows its back colour instead. The surface stays valid until
  // the next frame begins.
  SDL_Surface* get(const std::string& file, int width, int height);
  SDL_Surface* get(const PictureRef& picture) { return get(picture.file, picture.width, picture.height); }
  const std::string& assetDir() const { return assetDir_; }

  // A new frame is painted: the pictures of the frames before may make way from now on.
  void beginFrame() { ++frame_; }

  std::size_t bytes() const { return bytes_; }      // decoded pictures held now
  std::size_t decodes() const { return decodes_; }  // decodes so far, the repeated ones too

 private:
  struct Entry {
    SDL_Surface* surface;
    std::uint64_t frame;                       // the last frame it was drawn in
    std::list<std::string>::iterator recency;  // its place in recent_
  };
  void makeRoom();

  std::string assetDir_;
  std::size_t budget_;
  std::map<std::string, Entry> pictures_;
  std::list<std::string> recent_;  // most recently drawn first
  std::set<std::string> failed_;   // reported once, never tried again
  std::size_t bytes_ = 0;
  std::size_t decodes_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace runtime::sdl
