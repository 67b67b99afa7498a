// Starts a program on the real window: builds it from its checked descriptions, opens the
// display and runs events until it ends.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/application.h"
#include "runtime/program.h"

namespace runtime::sdl {

using ProgramFactory =
    std::function<std::unique_ptr<Program>(Application&, const std::vector<WindowDescription>&)>;

struct ProgramSetup {
  std::string name;   // for messages: "orvo3"
  std::string title;  // the message boxes' title
  std::string assetDir;
  std::vector<WindowDescription> windows;
  ProgramFactory factory;
};

// Returns the exit status: 0 after End, 1 when the program cannot be built or the display
// cannot be opened.
int runProgram(const ProgramSetup& setup);

}  // namespace runtime::sdl
