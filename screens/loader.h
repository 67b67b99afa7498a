// Reads the screen descriptions: one folder per window. `window.toml` holds the window record
// and its stacking (the top-level records, topmost first); every other `*.toml` beside it
// holds the control records of one part of the window. Every problem is reported with its
// file and line.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "runtime/records.h"

namespace screens {

struct Problem {
  std::string file;
  int line = 0;  // 0 where the problem is the whole file
  std::string message;
  std::string text() const;  // "FILE:LINE: MESSAGE"
};

struct Loaded {
  runtime::WindowDescription description;
  std::vector<Problem> problems;
};

// The file of a window's folder that holds its window record.
inline constexpr const char* kWindowFile = "window.toml";

// Reads one window's folder and checks it, its pictures included (against assetDir). The
// controls come out flat: each top-level record's subtree in stacking order, each subtree in
// the order of its file.
Loaded loadWindow(const std::string& folder, const std::string& assetDir);

// Reads every window of a program. With any problem in any of them, writes the complete list
// to `errors` and returns nothing.
std::optional<std::vector<runtime::WindowDescription>> loadWindows(const std::vector<std::string>& folders,
                                                                   const std::string& assetDir,
                                                                   std::ostream& errors);

// What is wrong with a picture a description names, if anything: it must be a plain file name
// of a known format, present in assetDir, sound, and of the stated size.
std::optional<std::string> assetProblem(const std::string& assetDir, const runtime::PictureRef& ref);

// Writes a list of problems as the programs print it.
void report(const std::vector<Problem>& problems, std::ostream& errors);

}  // namespace screens
