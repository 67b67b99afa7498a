// The hidden underground: the hall where a golem guards the corridor, and the safe at its end
// whose box takes the password to the lord of darkness, and a few other words.
#pragma once

#include "game/core/stage.h"

namespace game {

class Underground {
 public:
  explicit Underground(const Stage& stage);

 private:
  void podzemigolemClick();
  void podzemigolemDragDrop(const runtime::Control& item);
  void podzemichodbaClick();
  void podzemivytahClick();
  void trezoropenClick();
  void trezorpodzemiClick();
  void okClick();

  const Stage& s_;
  runtime::Control& podzemi_;
  runtime::Control& trezor_;
  runtime::Control& trezorheslo_;
  runtime::Control& heslovec_;
  runtime::Control& trezoropen_;
  runtime::Control& trezorpodzemi_;
  runtime::Control& vytah_;
  runtime::Control& vladcetmy_;
  runtime::Control& vladcetmytimerup_;
};

}  // namespace game
