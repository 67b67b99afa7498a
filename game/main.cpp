// orvo3: the intro, then the night in the hospital.
#include <iostream>
#include <memory>

#include "game/orvo3.h"
#include "runtime/sdl/run_program.h"
#include "screens/program_data.h"

int main(int argc, char** argv) {
  runtime::sdl::Options options;
  if (auto status = runtime::sdl::parseCommandLine(
          argc, argv, "orvo3", "orvo3: one night in a hospital, a dead friend and his diamonds. A point-and-click adventure.",
          options)) {
    return *status;
  }
  // Every description and picture is checked before any window opens.
  auto data = screens::loadProgramData(game::kWindowFolders, std::cerr);
  if (!data) return 1;
  return runtime::sdl::runProgram(
      {"orvo3", game::kTitle, data->assetDir, std::move(data->windows),
       [](runtime::Application& app, const std::vector<runtime::WindowDescription>& windows) {
         return std::make_unique<game::Orvo3>(app, windows);
       },
       options, data->soundDir});
}
