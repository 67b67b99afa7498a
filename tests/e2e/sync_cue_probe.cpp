// A window of two halves for the real-window test of synchronous cues: a click on the left
// half plays "long.wav" and holds the program until it has been heard; the right half only
// takes clicks. Run with ORVO_TRACE=1, the trace shows which clicks the program acted on.
#include <memory>

#include "runtime/sdl/run_program.h"

namespace {

runtime::ControlRecord half(const char* name, int left) {
  runtime::ControlRecord c;
  c.kind = runtime::Kind::PictureBox;
  c.name = name;
  c.parent = "probe";
  c.left = left;
  c.width = 3000;
  c.height = 3000;
  return c;
}

class Probe final : public runtime::Program {
 public:
  Probe(runtime::Application& app, const std::vector<runtime::WindowDescription>& windows)
      : app_(app), window_(app.addWindow(windows.front())) {
    window_.control("play").onClick = [this] { app_.playCue("long.wav", runtime::CueMode::Sync); };
    window_.control("other").onClick = [] {};
  }
  void start() override { app_.show(window_); }

 private:
  runtime::Application& app_;
  runtime::Window& window_;
};

}  // namespace

int main(int, char** argv) {
  runtime::WindowDescription d;
  d.file = "probe";
  d.window.name = "probe";
  d.window.caption = "probe";
  d.window.width = 6000;
  d.window.height = 3000;
  d.controls = {half("play", 0), half("other", 3000)};
  return runtime::sdl::runProgram({"probe", "probe", argv[0], {d}, [](runtime::Application& app, const auto& windows) {
                                     return std::make_unique<Probe>(app, windows);
                                   }});
}
