// The lift, the only way between the cellar, the ground floor, the first floor and the
// underground. Its buttons only change where it stands; the way out shows that floor. On a
// ride down to the underground a picture slides in from the window's left edge.
#pragma once

#include <cstdint>

#include "game/core/stage.h"

namespace game {

class Lift {
 public:
  explicit Lift(const Stage& stage);

 private:
  void vytah1patroClick();
  void vytahprizemiClick();
  void vytahsklepClick();
  void vytahpodzemiClick();
  void vytahodejdiClick();
  void drubotimerTimer();
  // The ride to the cellar, taken only once the wires are fitted.
  void jedu();
  // The ground floor and the first floor answer alike.
  void rideTo(std::int16_t floor, const char* arrival);

  const Stage& s_;
  runtime::Control& vytah_;
  runtime::Control& vytahdrubo_;
  runtime::Control& drubotimer_;
  runtime::Control& sklep_;
  runtime::Control& chodba2_;
  runtime::Control& patro_;
  runtime::Control& podzemi_;
};

}  // namespace game
