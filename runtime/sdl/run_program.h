// Starts a program on the real window: checks its descriptions, opens the display, builds
// the program and runs events until it ends.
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

// Returns the exit status: 0 after End, 1 when the descriptions or the display fail.
int runProgram(const std::string& programName, const std::string& title,
               const std::vector<std::string>& descriptionFiles, const ProgramFactory& factory);

}  // namespace runtime::sdl
