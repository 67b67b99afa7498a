// Where a sound cue's file is found: in the working directory first, as the game has always
// looked, then in the data folder's sounds, so that an installed game runs from anywhere.
#pragma once

#include <string>

namespace runtime {

// The path to open: the bare name when the working directory has it, else the file in
// `fallbackDir` when that has it, else the bare name (which then fails to open).
std::string findCue(const std::string& file, const std::string& fallbackDir);

}  // namespace runtime
