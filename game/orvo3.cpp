/*
 * Builds the program: finds the intro and game window descriptions by name, adds both windows,
 * then wires the frame, inventory, endings, stage, areas and intro onto them. start shows the
 * intro window.
 */
#include "game/orvo3.h"

#include <stdexcept>

namespace game {
namespace {

// A linear search by window name that throws UnknownControl when it finds none, so construction
// fails.
const runtime::WindowDescription& described(const std::vector<runtime::WindowDescription>& all, const char* name) {
  for (const auto& d : all) {
    if (d.window.name == name) return d;
  }
  throw runtime::UnknownControl(std::string("no description of the window '") + name + "'");
}

}  // namespace

Orvo3::Orvo3(runtime::Application& app, const std::vector<runtime::WindowDescription>& descriptions)
    : app_(app),
      introForm_(app.addWindow(described(descriptions, "Form1"))),
      gameForm_(app.addWindow(described(descriptions, "hra"))),
      gameWindow_(app, gameForm_, state_),
      inventory_(gameForm_, state_, gameWindow_),
      endings_(app, gameForm_, gameWindow_),
      stage_{app, gameForm_, state_, gameWindow_, inventory_, endings_},
      areas_(stage_),
      intro_(app, introForm_, gameForm_, state_) {}

void Orvo3::start() { app_.show(introForm_); }

}  // namespace game
