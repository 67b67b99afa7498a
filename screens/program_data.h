// Where a program finds its descriptions and pictures, and the one call that reads and checks
// all of them before any window opens. Shared by both programs and the play tool.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "runtime/records.h"

namespace screens {

struct ProgramData {
  std::string assetDir;
  std::string soundDir;  // the cues, for when the working directory lacks them
  std::vector<runtime::WindowDescription> windows;  // in the order asked for
};

// Reads the windows' folders (relative to the data directory) and checks every picture.
// With any problem, writes the complete list to `errors` and returns nothing.
std::optional<ProgramData> loadProgramData(const std::vector<std::string>& windowFolders, std::ostream& errors);

// Where the data is: the executable's own folder in the build, PREFIX/share/orvo3 beside an
// installed PREFIX/bin.
std::string dataDirectory();

}  // namespace screens
