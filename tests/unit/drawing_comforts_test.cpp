// What the painter adds for the player: the triangles of the strip's scroll controls and the
// see-through item that goes with a drag.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "runtime/sdl/painter.h"
#include "runtime_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace orvo_test;
using runtime::Cursor;
using runtime::Kind;

Uint32 pixel(SDL_Surface* s, int x, int y) {
  return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
}

class Drawing : public ::testing::Test {
 protected:
  Drawing() {
    // A plain red item, 20 × 10 pixels.
    SDL_Surface* item = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_XRGB8888);
    SDL_FillRect(item, nullptr, SDL_MapRGB(item->format, 255, 0, 0));
    IMG_SaveJPG(item, (folder / "item.jpg").c_str(), 100);
    SDL_FreeSurface(item);
  }
  ~Drawing() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  SDL_Surface* paint(runtime::Window& w) {
    SDL_Surface* canvas = runtime::sdl::createCanvas(w.pixelWidth(), w.pixelHeight());
    painter.paintWindow(t.app, w, canvas);
    return canvas;
  }

  static fs::path makeFolder() {
    char pattern[] = "/tmp/orvo3-drawing.XXXXXX";
    return mkdtemp(pattern);
  }

  fs::path folder = makeFolder();  // before the picture cache that reads from it
  TestApp t;
  runtime::sdl::FontCache fonts{ORVO_FONT_REGULAR, ORVO_FONT_BOLD};
  runtime::sdl::PictureCache pictures{folder.string()};
  runtime::sdl::Painter painter{fonts, pictures};
};

// The tip of a triangle is one pixel high, its flat side the highest column.
int markedHeight(SDL_Surface* canvas, int x, int top, int bottom, Uint32 back) {
  int n = 0;
  for (int y = top; y < bottom; ++y) n += pixel(canvas, x, y) != back;
  return n;
}

TEST_F(Drawing, ScrollControlsPointWhereTheirArrowCursorPoints) {
  runtime::Window& w = t.app.addWindow(windowOf(100, 60, {
      Rec(Kind::PictureBox, "right").at(0, 0, 25, 60).cursor(Cursor::LeftArrow),
      Rec(Kind::PictureBox, "left").at(70, 0, 30, 60).cursor(Cursor::RightArrow),
      Rec(Kind::PictureBox, "plain").at(30, 0, 30, 60),
  }));
  t.app.show(w);
  SDL_Surface* canvas = paint(w);
  const Uint32 back = pixel(canvas, 1, 1);
  auto columns = [&](int from, int to) {
    std::vector<int> heights;
    for (int x = from; x < to; ++x) {
      if (int h = markedHeight(canvas, x, 0, 60, back)) heights.push_back(h);
    }
    return heights;
  };
  const std::vector<int> leftPointing = columns(0, 25), rightPointing = columns(70, 100);
  ASSERT_GE(leftPointing.size(), 4u);
  ASSERT_GE(rightPointing.size(), 4u);
  EXPECT_EQ(leftPointing.front(), 1);  // the tip on the left
  EXPECT_GT(leftPointing.back(), 6);
  EXPECT_GT(rightPointing.front(), 6);
  EXPECT_EQ(rightPointing.back(), 1);  // the tip on the right
  EXPECT_TRUE(columns(30, 60).empty()) << "a picture box with the plain pointer shows no triangle";
  SDL_FreeSurface(canvas);
}

TEST_F(Drawing, ADraggedItemShowsThroughAtThePointer) {
  runtime::Window& w = t.app.addWindow(windowOf(200, 100, {
      Rec(Kind::PictureBox, "item").at(10, 10, 20, 10).picture("item.jpg", 20, 10).dragMode(1),
  }));
  t.app.show(w);
  t.app.pointerMove(w, 15, 15);
  t.app.pointerDown(w, 15, 15);  // 5, 5 into the item
  t.app.pointerMove(w, 105, 55);
  SDL_Surface* canvas = paint(w);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(pixel(canvas, 110, 55), canvas->format, &r, &g, &b);  // inside the copy, off its outline
  SDL_Color window{};
  SDL_GetRGB(pixel(canvas, 150, 90), canvas->format, &window.r, &window.g, &window.b);
  EXPECT_GT(r, window.r) << "the red item shows";
  EXPECT_LT(g, window.g) << "the red item shows";
  EXPECT_GT(g, 0) << "but the window shows through it";
  // The item itself stays where it was, solid.
  SDL_GetRGB(pixel(canvas, 20, 15), canvas->format, &r, &g, &b);
  EXPECT_GE(r, 250);  // a JPEG keeps red within a step or two
  EXPECT_LE(g, 5);
  SDL_FreeSurface(canvas);
}

// A picture box hides all of what lies wholly beneath it, so that is neither drawn nor decoded;
// one that covers only part of the window hides nothing.
TEST_F(Drawing, WhatLiesWhollyUnderAPictureBoxIsNotDecoded) {
  runtime::Window& w = t.app.addWindow(windowOf(100, 60, {
      Rec(Kind::PictureBox, "cover").at(0, 0, 100, 60),
      Rec(Kind::PictureBox, "under").at(10, 10, 20, 10).picture("item.jpg", 20, 10),
  }));
  t.app.show(w);
  SDL_Surface* canvas = paint(w);
  EXPECT_EQ(pictures.decodes(), 0u);
  const Uint32 back = pixel(canvas, 1, 1);
  EXPECT_EQ(pixel(canvas, 20, 15), back) << "the cover is all that shows";
  SDL_FreeSurface(canvas);

  w.control("cover").setLeft(15.0f * 30);  // now it leaves the item's left part open
  canvas = paint(w);
  EXPECT_EQ(pictures.decodes(), 1u);
  const Uint32 red = pixel(canvas, 12, 15);
  EXPECT_GT((red >> 16) & 0xFF, 200u) << "the item shows beside the cover";
  SDL_FreeSurface(canvas);
}

}  // namespace
