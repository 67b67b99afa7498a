// The game window's frame: the narration line, the inventory bar that slides in at the top
// edge of a scene, and the bar's close button.
#pragma once

#include <string>

#include "game/core/game_state.h"
#include "runtime/application.h"

namespace game {

class GameWindow {
 public:
  GameWindow(runtime::Application& app, runtime::Window& window, GameState& state);

  runtime::Window& window() { return window_; }
  void narrate(std::string text);
  // The bar rule every scene picture runs on MouseMove.
  void barRule(const runtime::MouseArgs& at);
  // Attaches the bar rule to a scene picture; each location attaches it to its scenes.
  void followsBarRule(runtime::Control& scene);

 private:
  void load();
  void konecClick();

  runtime::Application& app_;
  runtime::Window& window_;
  GameState& state_;

  runtime::Control& text_;
  runtime::Control& inventory_;
  runtime::Control& konec_;
};

}  // namespace game
