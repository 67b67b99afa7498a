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
  std::vector<runtime::WindowDescription> windows;  // in the order asked for
};

// Reads the windows' folders (relative to the data directory) and checks every picture.
// With any problem, writes the complete list to `errors` and returns nothing.
std::optional<ProgramData> loadProgramData(const std::vector<std::string>& windowFolders, std::ostream& errors);

// The folder beside the executable, where the build and the installation put the data.
std::string dataDirectory();

}  // namespace screens
