#include "runtime/sdl/run_program.h"

#include <SDL2/SDL.h>

#include <iostream>

#include "runtime/sdl/mixer_sound.h"
#include "runtime/sdl/sdl_host.h"
#include "screens/loader.h"

namespace runtime::sdl {

int runProgram(const std::string& programName, const std::string& title,
               const std::vector<std::string>& descriptionFiles, const ProgramFactory& factory) {
  const std::string data = screens::dataDirectory();
  std::vector<std::string> paths;
  for (const std::string& file : descriptionFiles) paths.push_back(data + "/" + file);
  // Every description and picture is checked before any window opens.
  auto descriptions = screens::loadDescriptions(paths, data + "/assets", std::cerr);
  if (!descriptions) return 1;

  // The plain software path is the quickest to the first picture, and all the game needs.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::cerr << programName << ": cannot open the display: " << SDL_GetError() << "\n";
    return 1;
  }
  // With no display SDL falls back to drawing nowhere; a player would see nothing at all.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
    std::cerr << programName << ": cannot open the display: no X11 or Wayland display is set (DISPLAY)\n";
    SDL_Quit();
    return 1;
  }
  int status = 1;
  try {
    FontCache fonts(ORVO_FONT_REGULAR, ORVO_FONT_BOLD);
    PictureCache pictures(data + "/assets");
    MixerSound sound;
    Application app(title, fonts, sound);
    Painter painter(fonts, pictures);
    SdlHost host(app, painter, pictures);
    std::unique_ptr<Program> program = factory(app, *descriptions);
    status = host.run([&] { program->start(); });
  } catch (const std::exception& e) {
    std::cerr << programName << ": " << e.what() << "\n";
  }
  SDL_Quit();
  return status;
}

}  // namespace runtime::sdl
