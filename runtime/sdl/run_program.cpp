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
  // Without a display SDL falls back to drawing nowhere, and a player would see nothing at
  // all; say which it is: none set, or one that does not answer.
  const auto noDisplay = [&setup] {
    const char* display = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    std::cerr << setup.name << ": cannot open the display: ";
    if (display && *display) {
      std::cerr << "the X display " << display << " does not answer\n";
    } else if (wayland && *wayland) {
      std::cerr << "the Wayland display " << wayland << " does not answer\n";
    } else {
      std::cerr << "no X11 or Wayland display is set (DISPLAY)\n";
    }
  };
  const char* display = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (!SDL_getenv("SDL_VIDEODRIVER")) {
    if (!(display && *display) && !(wayland && *wayland)) {
      noDisplay();
      return 1;
    }
    // Probing for a Wayland display that is not there prints errors of its own.
    if (!(wayland && *wayland)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    if (SDL_getenv("SDL_VIDEODRIVER")) std::cerr << setup.name << ": cannot open the display: " << SDL_GetError() << "\n";
    else noDisplay();
    return 1;
  }
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
    noDisplay();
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
