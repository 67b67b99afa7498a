/*
 * Flattens a script and the scripts it includes into one list by reading recursively into a single
 * shared vector, so an included file's lines land exactly where its include line stood. Depth
 * counts the chain of includes, not the files read, so the same script may be included any number
 * of times side by side.
 */
#include "tools/play/script_file.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace play {
namespace {

// Deep enough for any sensible sharing, shallow enough to stop a script that includes itself.
constexpr int kMaxDepth = 8;

bool readInto(const std::string& file, int depth, std::vector<ScriptLine>& out, std::string& error) {
  std::ifstream in;
  std::istream* source = &std::cin;
  if (file != "-") {
    in.open(file);
    if (!in) {
      error = file + ": cannot read the script";
      return false;
    }
    source = &in;
  }
  int number = 0;
  for (std::string text; std::getline(*source, text);) {
    ++number;
    const auto first = text.find_first_not_of(" \t");
    // The compare takes whatever is left when the line is shorter than eight characters, so a bare
    // "include" with no space after it stays an ordinary line.
    if (first == std::string::npos || text.compare(first, 8, "include ") != 0) {
      out.push_back({file, number, text});
      continue;
    }
    std::string target = text.substr(first + 8);
    target.erase(target.find_last_not_of(" \t\r") + 1);
    const std::string where = file + ":" + std::to_string(number) + ": ";
    // The top script is depth 0, so eight levels of includes can nest; an include inside the
    // eighth fails, which is how a self-include ends after its earlier lines were read.
    if (depth >= kMaxDepth) {
      error = where + "includes nested deeper than " + std::to_string(kMaxDepth) + " (does a script include itself?)";
      return false;
    }
    // Targets are relative to the including script's folder; from standard input they are relative
    // to the working directory.
    const std::filesystem::path base = file == "-" ? std::filesystem::path(".") : std::filesystem::path(file).parent_path();
    if (!readInto((base / target).lexically_normal().string(), depth + 1, out, error)) {
      // Each level puts its own file and line in front, so the message reads as the chain from the
      // top script down to the line that failed.
      error = where + error;
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<std::vector<ScriptLine>> readScript(const std::string& file, std::string& error) {
  std::vector<ScriptLine> lines;
  if (!readInto(file, 0, lines, error)) return std::nullopt;
  return lines;
}

}  // namespace play
