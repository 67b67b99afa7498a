// zuridev: the timeline of the series.
#include <memory>

#include "runtime/sdl/run_program.h"
#include "zuridev/timeline.h"

int main() {
  return runtime::sdl::runProgram(
      "zuridev", zuridev::kTitle, zuridev::kDescriptionFiles,
      [](runtime::Application& app, const std::vector<runtime::WindowDescription>& descriptions) {
        return std::make_unique<zuridev::Timeline>(app, descriptions);
      });
}
