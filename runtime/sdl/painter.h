// Draws a window, or a message box, into a surface. The real window and the play tool's
// `shot` both draw through here, so that they show the same pixels.
#pragma once

#include <SDL2/SDL.h>

#include "runtime/application.h"
#include "runtime/colour.h"
#include "runtime/sdl/fonts.h"
#include "runtime/sdl/pictures.h"

namespace runtime::sdl {

// The format every window is drawn in.
constexpr Uint32 kSurfaceFormat = SDL_PIXELFORMAT_XRGB8888;

SDL_Surface* createCanvas(int width, int height);

class Painter {
 public:
  Painter(FontCache& fonts, PictureCache& pictures) : fonts_(fonts), pictures_(pictures) {}

  // The window with everything the runtime lays over it: the drag outline and the tooltip.
  void paintWindow(const Application& app, const Window& window, SDL_Surface* target);
  void paintMessageBox(const MessageBox& box, SDL_Surface* target);

 private:
  void paintChildren(const Application& app, const std::vector<Control*>& siblings, const SDL_Rect& clip,
                     SDL_Surface* target);
  void paintControl(const Application& app, const Control& c, const SDL_Rect& clip, SDL_Surface* target);
  void paintLabel(const Control& c, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Surface* target);
  void paintButton(const Application& app, const Control& c, const SDL_Rect& rect, const SDL_Rect& clip,
                   SDL_Surface* target);
  void paintTextBox(const Application& app, const Control& c, const SDL_Rect& rect, const SDL_Rect& clip,
                    SDL_Surface* target);
  void paintLine(const Control& c, const SDL_Rect& clip, SDL_Surface* target);
  void paintTooltip(const Tooltip& tip, const Window& window, SDL_Surface* target);
  void paintDragOutline(const DragState& drag, SDL_Surface* target);
  void drawText(const std::string& text, const FontSpec& font, Rgb colour, int x, int y, const SDL_Rect& clip,
                SDL_Surface* target);

  FontCache& fonts_;
  PictureCache& pictures_;
};

}  // namespace runtime::sdl
