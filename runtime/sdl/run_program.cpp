#include "runtime/sdl/run_program.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <iostream>

#include "runtime/sdl/mixer_sound.h"
#include "runtime/sdl/sdl_host.h"

namespace runtime::sdl {

int runProgram(const ProgramSetup& setup) {
  FontCache fonts(ORVO_FONT_REGULAR, ORVO_FONT_BOLD);
  PictureCache pictures(setup.assetDir);
  MixerSound sound;
  Application app(setup.title, fonts, sound);
  if (const char* trace = std::getenv("ORVO_TRACE"); trace && *trace && std::string(trace) != "0") {
    app.setTrace(&std::cerr);
  }
  // The program is built and bound before the display opens, so that a description that
  // lacks a control the logic needs is reported without a window flashing up.
  std::unique_ptr<Program> program;
  try {
    program = setup.factory(app, setup.windows);
  } catch (const std::exception& e) {
    std::cerr << setup.name << ": " << e.what() << "\n";
    return 1;
  }

  // The plain software path is the quickest to the first picture, and all the game needs.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << setup.name << ": cannot open the display: " << SDL_GetError() << "\n";
    return 1;
  }
  // With no display SDL falls back to drawing nowhere; a player would see nothing at all.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
    std::cerr << setup.name << ": cannot open the display: no X11 or Wayland display is set (DISPLAY)\n";
    SDL_Quit();
    return 1;
  }
  int status = 1;
  try {
    Painter painter(fonts, pictures);
    SdlHost host(app, painter, pictures);
    status = host.run([&] { program->start(); });
  } catch (const std::exception& e) {
    std::cerr << setup.name << ": " << e.what() << "\n";
  }
  SDL_Quit();
  return status;
}

}  // namespace runtime::sdl
