// Corridor 1, the hub of the ground floor: the surgery and eye-clinic doors, the waiting
// room ahead, the rag on the bucket, and the ways on to corridor 2 and back to the porter.
#pragma once

#include "game/core/stage.h"

namespace game {

class Corridor1 {
 public:
  explicit Corridor1(const Stage& stage);

 private:
  void chodba1dverechirurgieClick();
  void chodba1dvereocniClick();
  void chodba1hadrClick();
  void chodba1chirurgieClick();
  void chodba1ocniClick();
  void chodba1vratniceClick();
  void chodba1chodba2Click();
  void chodba1cekarnaClick();

  const Stage& s_;
  runtime::Control& chodba1_;
  runtime::Control& chodba1dverechirurgie_;
  runtime::Control& chodba1dvereocni_;
  runtime::Control& chodba1hadr_;
  runtime::Control& chirurgie_;
  runtime::Control& ocni_;
  runtime::Control& vratnice_;
  runtime::Control& chodba2_;
  runtime::Control& cekarna_;
};

}  // namespace game
