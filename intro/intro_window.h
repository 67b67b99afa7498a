// The intro window: a click-through title screen and four story pictures, the skip and close
// buttons, and the hidden spot that switches on the secret mode.
#pragma once

#include "game/core/game_state.h"
#include "runtime/application.h"

namespace intro {

class IntroWindow {
 public:
  IntroWindow(runtime::Application& app, runtime::Window& form, runtime::Window& gameWindow, game::GameState& state);

 private:
  void load();
  void titleStep();
  void intro01Click();
  void intro03Click();
  void label3Click();
  void intro04Click();
  void finishStep();
  void secretoClick();
  void skipStep();
  void konecClick();

  runtime::Application& app_;
  runtime::Window& form_;
  runtime::Window& gameWindow_;
  game::GameState& state_;

  runtime::Control& uvod_;
  runtime::Control& text1_;
  runtime::Control& intro01_;
  runtime::Control& intro03_;
  runtime::Control& label3_;
  runtime::Control& intro04_;
  runtime::Control& intro05_;
  runtime::Control& label5_;
  runtime::Control& secreto_;
  runtime::Control& preskoc_;
  runtime::Control& konec_;
};

}  // namespace intro
