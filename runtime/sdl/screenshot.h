// Screenshots of the logical window, into the player's pictures folder.
#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <string>

namespace runtime::sdl {

// XDG_PICTURES_DIR as `xdg-user-dir PICTURES` gives it, or ~/Pictures where that tool is
// missing or names no folder of its own (it falls back to the home folder itself).
std::string picturesFolder();

// Writes `picture` as FOLDER/PROGRAM-YYYY-MM-DD-HHMMSS.png, creating the folder if needed. A
// name already taken gets -2, -3 ... : an older shot is never overwritten. Returns the path,
// or nothing with the reason in `error`.
std::optional<std::string> saveScreenshot(SDL_Surface* picture, const std::string& folder, const std::string& program,
                                          std::string& error);

}  // namespace runtime::sdl
