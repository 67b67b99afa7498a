// zuridev: the timeline of the series.
#include <iostream>
#include <memory>

#include "runtime/sdl/run_program.h"
#include "screens/program_data.h"
#include "zuridev/timeline.h"

int main(int argc, char** argv) {
  runtime::sdl::Options options;
  // A returned status means the command line was already handled or refused, and the program exits
  // with it before loading anything.
  if (auto status = runtime::sdl::parseCommandLine(argc, argv, "zuridev", "zuridev: the timeline of the series.",
                                                   options)) {
    return *status;
  }
  auto data = screens::loadProgramData(zuridev::kWindowFolders, std::cerr);
  if (!data) return 1;
  // runProgram calls the factory with its application and the loaded descriptions; Timeline binds
  // only the first description, so that one must be the timeline's window.
  return runtime::sdl::runProgram(
      {"zuridev", zuridev::kTitle, data->assetDir, std::move(data->windows),
       [](runtime::Application& app, const std::vector<runtime::WindowDescription>& windows) {
         return std::make_unique<zuridev::Timeline>(app, windows);
       },
       options, data->soundDir});
}
