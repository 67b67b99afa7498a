// scene_probe: the game on the real window, put straight into one scene, so that the benchmarks
// can measure from outside what it costs to sit there:
//   still  the hospital's front, where nothing moves
//   lift   the lift's picture sliding in on its 1 ms timer, as a ride starts it; after some
//          seconds it rests, and the timer, which the game never stops, goes on
//   lord   the lord of darkness floating on his two 50 ms timers
#include <iostream>
#include <memory>
#include <string>

#include "game/orvo3.h"
#include "runtime/sdl/run_program.h"
#include "screens/program_data.h"

namespace {

class Probe final : public runtime::Program {
 public:
  Probe(runtime::Application& app, const std::vector<runtime::WindowDescription>& windows, std::string scene)
      : app_(app), game_(app, windows), scene_(std::move(scene)) {}

  void start() override {
    runtime::Window& hra = *app_.window("hra");
    app_.show(hra);
    if (scene_ == "still") return;
    hra.control("nemocnice").setVisible(false);
    if (scene_ == "lift") {
      hra.control("výtah").setVisible(true);
      runtime::Control& slide = hra.control("výtahdrubo");
      slide.setLeft(-3480);
      slide.setVisible(true);
      hra.control("drubotimer").setInterval(1);
    } else {
      hra.control("vládcetmy").setVisible(true);
      hra.control("vládcetmytimerup").setInterval(50);
    }
  }

 private:
  runtime::Application& app_;
  game::Orvo3 game_;
  std::string scene_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string scene = argc == 2 ? argv[1] : "";
  if (scene != "still" && scene != "lift" && scene != "lord") {
    std::cerr << "usage: scene_probe still|lift|lord\n";
    return 2;
  }
  auto data = screens::loadProgramData(game::kWindowFolders, std::cerr);
  if (!data) return 1;
  return runtime::sdl::runProgram({"orvo3", game::kTitle, data->assetDir, std::move(data->windows),
                                   [scene](runtime::Application& app, const auto& windows) {
                                     return std::make_unique<Probe>(app, windows, scene);
                                   },
                                   {}, data->soundDir});
}
