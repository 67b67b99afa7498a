/*
 * Finds the player's pictures folder and writes a surface there as a PNG. picturesFolder asks the
 * xdg-user-dir tool and falls back to Pictures under the home folder. saveScreenshot takes any
 * folder, so the two are joined only by the caller. It claims a time-stamped file name with an
 * exclusive create before encoding into it.
 */
#include "runtime/sdl/screenshot.h"

#include <SDL2/SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace runtime::sdl {
namespace {

std::string homeFolder() {
  // An unset or empty HOME gives ".", the working directory.
  const char* home = std::getenv("HOME");
  return home && *home ? home : ".";
}

std::string askXdgUserDir() {
  // The tool's errors are thrown away, so where it is missing nothing reaches the player's
  // terminal.
  FILE* pipe = popen("xdg-user-dir PICTURES 2>/dev/null", "r");
  if (!pipe) return "";
  std::string out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  // A non-zero exit counts as no answer, even if some output was already read.
  if (pclose(pipe) != 0) return "";
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

}  // namespace

std::string picturesFolder() {
  namespace fs = std::filesystem;
  const std::string home = homeFolder();
  const std::string asked = askXdgUserDir();
  // lexically_normal makes "/home/a/" and "/home/a" compare equal, so the tool's fallback to the
  // home folder is caught. A relative answer is not used.
  if (!asked.empty() && fs::path(asked).lexically_normal() != fs::path(home).lexically_normal() &&
      fs::path(asked).is_absolute()) {
    return asked;
  }
  return (fs::path(home) / "Pictures").string();
}

std::optional<std::string> saveScreenshot(SDL_Surface* picture, const std::string& folder, const std::string& program,
                                          std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot create " + folder + ": " + ec.message();
    return std::nullopt;
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  // O_EXCL takes the name only if no file has it, even against another shot at the same moment.
  for (int n = 1; n < 1000; ++n) {
    // n = 1 gives PROGRAM-STAMP.png and n = 2 gives PROGRAM-STAMP-2.png; at most 999 names are
    // tried.
    const std::string path =
        (fs::path(folder) / (program + "-" + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".png")).string();
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // Only a taken name moves on to the next n; any other error stops at once.
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      error = "cannot write " + path + ": " + std::strerror(errno);
      return std::nullopt;
    }
    FILE* file = fdopen(fd, "wb");
    SDL_RWops* out = file ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
    if (!out) {
      // Without a FILE the descriptor is closed directly. The empty file is removed so that it
      // does not hold the name.
      if (file) std::fclose(file); else close(fd);
      fs::remove(path, ec);
      error = "cannot write " + path + ": " + SDL_GetError();
      return std::nullopt;
    }
    // The last argument 1 lets the call close `out`; a half-written file is then removed.
    if (IMG_SavePNG_RW(picture, out, 1) != 0) {
      error = "cannot write " + path + ": " + IMG_GetError();
      fs::remove(path, ec);
      return std::nullopt;
    }
    return path;
  }
  error = "too many screenshots named " + program + "-" + stamp + " in " + folder;
  return std::nullopt;
}

}  // namespace runtime::sdl
