// The lord of darkness, floating in the room behind the safe. Given the eye, he offers the
// choice that ends the secret route.
#pragma once

#include "game/core/stage.h"

namespace game {

class Lord {
 public:
  explicit Lord(const Stage& stage);

 private:
  void vladcetmyhimselfClick();
  void vladcetmyhimselfDragDrop(const runtime::Control& item);
  void vladcetmygoodendClick();
  void vladcetmybadendClick();
  void vladcetmytimerupTimer();
  void vladcetmytimerdownTimer();

  const Stage& s_;
  runtime::Control& vladcetmy_;
  runtime::Control& vladcetmyhimself_;
  runtime::Control& vladcetmygoodend_;
  runtime::Control& vladcetmybadend_;
  runtime::Control& vladcetmytimerup_;
  runtime::Control& vladcetmytimerdown_;
};

}  // namespace game
