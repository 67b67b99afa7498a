// Starts a program on the real window: reads its command line, builds it from its checked
// descriptions, opens the display and runs events until it ends.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/application.h"
#include "runtime/program.h"
#include "runtime/sdl/sdl_host.h"

namespace runtime::sdl {

using ProgramFactory =
    std::function<std::unique_ptr<Program>(Application&, const std::vector<WindowDescription>&)>;

// What the player may ask for on the command line.
struct Options {
  int scale = 1;
  bool fullscreen = false;
  std::string record;  // a play script to write, if any
};

// Reads the command line into `options`. Returns an exit status when the program should stop
// at once: 0 after --help or --version, 2 after an option it does not know or a bad value.
std::optional<int> parseCommandLine(int argc, char** argv, const std::string& name, const std::string& about,
                                    Options& options);

struct ProgramSetup {
  std::string name;   // for messages: "orvo3"
  std::string title;  // the message boxes' title
  std::string assetDir;
  std::vector<WindowDescription> windows;
  ProgramFactory factory;
  Options options = {};
  std::string soundDir = {};  // where cues are found when the working directory lacks them
};

// Returns the exit status: 0 after End, 1 when the program cannot be built, the recording
// cannot be written or the display cannot be opened.
int runProgram(const ProgramSetup& setup);

}  // namespace runtime::sdl
