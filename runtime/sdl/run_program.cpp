#include "runtime/sdl/run_program.h"

#include <SDL2/SDL.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>

#include "runtime/recorder.h"
#include "runtime/sdl/comfort_keys.h"
#include "runtime/sdl/sdl_sound.h"

namespace runtime::sdl {

std::optional<int> parseCommandLine(int argc, char** argv, const std::string& name, const std::string& about,
                                    Options& options) {
  CLI::App cli{about, name};
  cli.set_version_flag("--version", name + " " + ORVO_VERSION);
  cli.add_option("--scale", options.scale, "draw every pixel as N × N screen pixels (default 1)")
      ->check(CLI::Range(1, 16))
      ->type_name("N");
  cli.add_flag("--fullscreen", options.fullscreen, "start on the whole screen");
  cli.add_option("--record", options.record, "write what you do as a play script, for the play tool to replay")
      ->type_name("FILE.play");
  cli.footer(kComfortKeysHelp);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return cli.exit(e);  // --help, --version
    std::cerr << name << ": " << e.what() << "\nRun '" << name << " --help' to see the options.\n";
    return 2;
  }
  return std::nullopt;
}

int runProgram(const ProgramSetup& setup) {
  FontCache fonts(ORVO_FONT_REGULAR, ORVO_FONT_BOLD);
  PictureCache pictures(setup.assetDir);
  SdlSound sound(setup.soundDir);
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

  std::ofstream recording;
  std::unique_ptr<Recorder> recorder;
  if (!setup.options.record.empty()) {
    recording.open(setup.options.record);
    if (!recording) {
      std::cerr << setup.name << ": cannot write the recording " << setup.options.record << "\n";
      return 1;
    }
    const std::time_t now = std::time(nullptr);
    char stamp[40];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    recording << "# " << setup.name << " recorded " << stamp << "; replay with: play"
              << (setup.name == "orvo3" ? "" : " --program " + setup.name) << " " << setup.options.record << "\n";
    recorder = std::make_unique<Recorder>(app, recording);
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
    SdlHost host(app, painter, pictures, {setup.options.scale, setup.options.fullscreen, setup.name}, &sound,
                 recorder.get());
    status = host.run([&] { program->start(); });
  } catch (const std::exception& e) {
    std::cerr << setup.name << ": " << e.what() << "\n";
  }
  SDL_Quit();
  return status;
}

}  // namespace runtime::sdl
