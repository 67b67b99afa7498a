// A window with one text box, for the real-window test of typing beside the player's keys: run
// with --record, the recording shows exactly what reached the box.
#include <memory>

#include "runtime/sdl/run_program.h"

namespace {

class Probe final : public runtime::Program {
 public:
  Probe(runtime::Application& app, const std::vector<runtime::WindowDescription>& windows)
      : app_(app), window_(app.addWindow(windows.front())) {}
  void start() override { app_.show(window_); }

 private:
  runtime::Application& app_;
  runtime::Window& window_;
};

}  // namespace

int main(int argc, char** argv) {
  runtime::sdl::Options options;
  if (auto status = runtime::sdl::parseCommandLine(argc, argv, "textprobe", "A text box to type into.", options)) {
    return *status;
  }
  runtime::ControlRecord box;
  box.kind = runtime::Kind::TextBox;
  box.name = "tb";
  box.parent = "textprobe";
  box.left = 150;
  box.top = 150;
  box.width = 5700;
  box.height = 450;
  runtime::WindowDescription d;
  d.file = "textprobe";
  d.window.name = "textprobe";
  d.window.caption = "textprobe";
  d.window.width = 6000;
  d.window.height = 900;
  d.controls = {box};
  return runtime::sdl::runProgram({"textprobe", "textprobe", argv[0], {d},
                                   [](runtime::Application& app, const auto& windows) {
                                     return std::make_unique<Probe>(app, windows);
                                   },
                                   options});
}
