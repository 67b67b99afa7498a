// The ending and game-over screens, and the one routine every location calls to end a game
// badly.
#pragma once

#include <string>

#include "game/core/game_window.h"
#include "runtime/application.h"

namespace game {

class Endings {
 public:
  Endings(runtime::Application& app, runtime::Window& window, GameWindow& frame);

  // Shows the game-over screen with its text, in place of the scene the player was in.
  void gameOver(runtime::Control& currentScene, std::string text);

  runtime::Control& goodend() { return goodend_; }
  runtime::Control& specialgoodend() { return specialgoodend_; }
  runtime::Control& specialbadend() { return specialbadend_; }
  runtime::Control& end3() { return end3_; }
  runtime::Control& drubocakeatmidnite() { return drubocakeatmidnite_; }

 private:
  void badendClick();
  void badendMouseMove(const runtime::MouseArgs&);
  void goodendClick();
  void specialgoodendClick();
  void specialbadendClick();
  void fezomodeClick();
  void konechryClick();
  void drubocakeatmidniteClick();

  runtime::Application& app_;
  GameWindow& frame_;

  runtime::Control& inventory_;
  runtime::Control& badend_;
  runtime::Control& badendtext_;
  runtime::Control& goodend_;
  runtime::Control& konechry_;
  runtime::Control& specialgoodend_;
  runtime::Control& specialbadend_;
  runtime::Control& fezo_;
  runtime::Control& fezomode_;
  runtime::Control& end3_;
  runtime::Control& drubocakeatmidnite_;
};

}  // namespace game
