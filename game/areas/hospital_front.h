// The front of the hospital and the car park behind it, where the game also ends once the
// diamonds are out of the body.
#pragma once

#include "game/core/stage.h"

namespace game {

class HospitalFront {
 public:
  explicit HospitalFront(const Stage& stage);

 private:
  void nemocnicevejdiClick();
  void nemocniceparkClick();
  void nemocnice2dvereClick();
  void nemocnice2zedClick();
  void nemocnice2sklepClick();
  void nemocnice2sanitaClick();
  void nemocnice2nemocnice1Click();

  const Stage& s_;
  runtime::Control& nemocnice_;
  runtime::Control& nemocnice2_;
  runtime::Control& vratnice_;
  runtime::Control& sanita_;
  runtime::Control& sklep_;
};

}  // namespace game
