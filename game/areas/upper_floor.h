// The first floor: the landing in front of the lift, with the cabinet that holds the wrench
// and the lift's broken wires, and the toilets, where an old man keeps an empty syringe.
#pragma once

#include "game/core/stage.h"

namespace game {

class UpperFloor {
 public:
  explicit UpperFloor(const Stage& stage);

 private:
  void patroskrinClick();
  void patroskrinDragDrop(const runtime::Control& item);
  void patrofrancouzakClick();
  void patrodratyClick();
  void patrodratyDragDrop(const runtime::Control& item);
  void patrohajzlyClick();
  void patroluzkoveoddeleniClick();
  void patrovytahClick();
  void hajzlypatroClick();
  void hajzlydedekClick();
  void hajzlydedekDragDrop(const runtime::Control& item);
  void hajzlydedekmrtevprohledejClick();
  void hajzlydedekmrtevprohledejDragDrop(const runtime::Control& item);
  void hajzlyhovnoClick();
  void hajzlyhovnoDragDrop(const runtime::Control& item);

  const Stage& s_;
  runtime::Control& patro_;
  runtime::Control& hajzly_;
  runtime::Control& vytah_;
  runtime::Control& luzkoveoddeleni_;
  runtime::Control& patroskrin_;
  runtime::Control& patroskrinopen_;
  runtime::Control& patrofrancouzak_;
  runtime::Control& patrodraty_;
  runtime::Control& hajzlydedek_;
  runtime::Control& hajzlydedekmrtev_;
};

}  // namespace game
