// Reads a play script, with the scripts it includes played in place: `include FILE` (a path
// relative to the including script) stands for that script's lines. Each line keeps its own
// file and number, so that a failure inside an included script names where it really is.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace play {

struct ScriptLine {
  std::string file;
  int number = 0;  // 1-based
  std::string text;
};

// Reads FILE ("-" for standard input). On failure returns nothing and says why in `error`.
std::optional<std::vector<ScriptLine>> readScript(const std::string& file, std::string& error);

}  // namespace play
