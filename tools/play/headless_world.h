// One headless run of a program: the real runtime and logic, with a clock that only the
// script moves, no window and no sound.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/application.h"
#include "runtime/program.h"
#include "runtime/sdl/painter.h"

namespace play {

enum class ProgramKind { Orvo3, Zuridev };

// What every run shares: the descriptions, read once, and the font and picture caches.
struct Resources {
  ProgramKind kind;
  std::string title;
  std::vector<runtime::WindowDescription> descriptions;
  runtime::sdl::FontCache& fonts;
  runtime::sdl::PictureCache& pictures;
  std::ostream* trace = nullptr;  // where every raised event is written, if anywhere
};

class HeadlessWorld {
 public:
  explicit HeadlessWorld(Resources& resources);

  runtime::Application& app() { return app_; }
  const Resources& resources() const { return resources_; }
  runtime::Program& program() { return *program_; }
  // Draws what the frontmost window shows, or the open message box, into a PNG.
  bool shot(const std::string& file, std::string& error);

 private:
  Resources& resources_;
  runtime::SilentSound sound_;
  runtime::Application app_;
  runtime::sdl::Painter painter_;
  std::unique_ptr<runtime::Program> program_;
};

}  // namespace play
