// The built pictures against the real descriptions: the loader only reads headers at start-up,
// so a picture that passes it but does not decode would show as an empty scene in play.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "screens/loader.h"

namespace {

namespace fs = std::filesystem;

// Both tests read the built pictures from this folder under the build directory, not from the
// sources.
const std::string kAssets = std::string(ORVO_BUILD_DIR) + "/assets";

// alpha comes from the decoded pixel format. The two pixel flags record whether any pixel has an
// alpha of exactly 0 or exactly 0xFF after conversion to ARGB8888.
struct Decoded {
  int width = 0, height = 0;
  bool alpha = false;
  bool transparentPixel = false, opaquePixel = false;
};

// Decodes with SDL_image, as the game does, and frees the picture again.
std::optional<Decoded> decode(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return std::nullopt;
  // The aggregate sets width, height and alpha. The pixel flags stay false if the conversion below
  // fails.
  Decoded d{loaded->w, loaded->h, SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) != 0};
  if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0)) {
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
      // Rows are stepped by pitch, not by width times four, because a row may be padded. In
      // ARGB8888 each pixel is one Uint32 with alpha in the top byte.
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
      for (int x = 0; x < argb->w; ++x) {
        const Uint32 a = row[x] >> 24;
        d.transparentPixel |= a == 0;
        d.opaquePixel |= a == 0xFF;
      }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
  }
  SDL_FreeSurface(loaded);
  return d;
}

// Collects every folder under the source screens directory that holds a window file. They are
// sorted because directory_iterator gives no fixed order, which keeps the traces and failures in a
// stable order.
std::vector<std::string> realDescriptions() {
  std::vector<std::string> paths;
  for (const auto& entry : fs::directory_iterator(fs::path(ORVO_SOURCE_DIR) / "screens")) {
    if (fs::is_regular_file(entry.path() / screens::kWindowFile)) paths.push_back(entry.path().string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(Assets, EveryDescribedPictureLoadsAndDecodesAtItsSize) {
  const std::vector<std::string> paths = realDescriptions();
  ASSERT_FALSE(paths.empty());
  int pictures = 0;
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const screens::Loaded loaded = screens::loadWindow(path, kAssets);
    // A loader problem fails the test, but the pictures that did load are still decoded.
    for (const screens::Problem& p : loaded.problems) ADD_FAILURE() << p.text();

    std::vector<runtime::PictureRef> refs;
    if (loaded.description.window.icon) refs.push_back(*loaded.description.window.icon);
    for (const runtime::ControlRecord& c : loaded.description.controls) {
      if (c.picture) refs.push_back(*c.picture);
    }
    // Every picture ref, the window's icon and each control's picture, must decode at exactly the
    // width and height recorded in the description.
    for (const runtime::PictureRef& ref : refs) {
      ++pictures;
      const auto decoded = decode(kAssets + "/" + ref.file);
      ASSERT_TRUE(decoded) << ref.file << ": " << IMG_GetError();
      EXPECT_EQ(decoded->width, ref.width) << ref.file;
      EXPECT_EQ(decoded->height, ref.height) << ref.file;
    }
  }
  // Guards against a pass in which no picture was checked at all.
  EXPECT_GT(pictures, 0);
}

// Each cursor except Arrow must have a 32 by 32 icon with an alpha format, holding at least one
// fully transparent and one fully opaque pixel.
TEST(Assets, CursorIconsAre32PixelsWithTransparency) {
  for (const auto& [cursor, name] : runtime::kCursorNames) {
    if (cursor == runtime::Cursor::Arrow) continue;  // the system's own
    const std::string file = std::string(name) + ".ico";
    const auto decoded = decode(kAssets + "/" + file);
    ASSERT_TRUE(decoded) << file << ": " << IMG_GetError();
    EXPECT_EQ(decoded->width, 32) << file;
    EXPECT_EQ(decoded->height, 32) << file;
    EXPECT_TRUE(decoded->alpha) << file;
    EXPECT_TRUE(decoded->transparentPixel && decoded->opaquePixel) << file << ": a cursor needs a shape";
  }
}

}  // namespace
