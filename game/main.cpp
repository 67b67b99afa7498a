// orvo3: the intro, then the night in the hospital.
#include <memory>

#include "game/orvo3.h"
#include "runtime/sdl/run_program.h"

int main() {
  return runtime::sdl::runProgram(
      "orvo3", game::kTitle, game::kDescriptionFiles,
      [](runtime::Application& app, const std::vector<runtime::WindowDescription>& descriptions) {
        return std::make_unique<game::Orvo3>(app, descriptions);
      });
}
