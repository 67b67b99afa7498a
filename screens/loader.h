// Reads the screen descriptions: one TOML file per window, holding the window record and
// its control records in record order. Every problem is reported with its file and line.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "runtime/records.h"

namespace screens {

struct Problem {
  std::string file;
  int line = 0;
  std::string message;
  std::string text() const;  // "FILE:LINE: MESSAGE"
};

struct Loaded {
  runtime::WindowDescription description;
  std::vector<Problem> problems;
};

// Reads one description and checks it, its pictures included (against assetDir).
Loaded loadDescription(const std::string& path, const std::string& assetDir);

// Reads every description of a program. With any problem in any of them, writes the complete
// list to `errors` and returns nothing.
std::optional<std::vector<runtime::WindowDescription>> loadDescriptions(const std::vector<std::string>& paths,
                                                                        const std::string& assetDir,
                                                                        std::ostream& errors);

// Where the programs find their descriptions and assets: beside the executable.
std::string dataDirectory();

}  // namespace screens
