// Every location of the hospital, each built from the stage and bound once, when the game
// starts.
#pragma once

#include "game/areas/ambulances.h"
#include "game/areas/hospital_front.h"
#include "game/areas/reception.h"
#include "game/core/stage.h"

namespace game {

class Areas {
 public:
  explicit Areas(const Stage& stage) : hospitalFront_(stage), reception_(stage), ambulances_(stage) {}

 private:
  HospitalFront hospitalFront_;
  Reception reception_;
  Ambulances ambulances_;
};

}  // namespace game
