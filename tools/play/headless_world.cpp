/*
 * Builds one run of a program from the shared resources and draws its top screen into a PNG. The
 * constructor wires the runtime to silent sound and the shared fonts and trace stream, then builds
 * the game or the timeline by kind; that construction can throw, which the play tool uses to check
 * the descriptions. shot prefers an open message box to the frontmost window.
 */
#include "tools/play/headless_world.h"

#include <SDL2/SDL_image.h>

#include "game/orvo3.h"
#include "zuridev/timeline.h"

namespace play {

HeadlessWorld::HeadlessWorld(Resources& resources)
    : resources_(resources),
      app_(resources.title, resources.fonts, sound_),
      painter_(resources.fonts, resources.pictures) {
  app_.setTrace(resources.trace);
  if (resources.kind == ProgramKind::Orvo3) {
    program_ = std::make_unique<game::Orvo3>(app_, resources.descriptions);
  } else {
    program_ = std::make_unique<zuridev::Timeline>(app_, resources.descriptions);
  }
}

bool HeadlessWorld::shot(const std::string& file, std::string& error) {
  SDL_Surface* canvas = nullptr;
  // A message box goes over every window, so it is drawn in preference to one, on a canvas sized
  // by the box's own layout rather than by a window.
  if (const runtime::MessageBox* box = app_.messageBox()) {
    const runtime::MessageBoxLayout layout = runtime::layoutMessageBox(*box, resources_.fonts);
    canvas = runtime::sdl::createCanvas(layout.width, layout.height);
    if (canvas) painter_.paintMessageBox(*box, canvas);
  } else if (runtime::Window* window = app_.frontmost()) {
    canvas = runtime::sdl::createCanvas(window->pixelWidth(), window->pixelHeight());
    if (canvas) painter_.paintWindow(app_, *window, canvas);
  } else {
    error = "no window is shown";
    return false;
  }
  // Either branch can leave the canvas null when SDL cannot create it; SDL's own error is reported
  // then.
  if (!canvas) {
    error = SDL_GetError();
    return false;
  }
  const bool saved = IMG_SavePNG(canvas, file.c_str()) == 0;
  if (!saved) error = IMG_GetError();
  SDL_FreeSurface(canvas);
  return saved;
}

}  // namespace play
