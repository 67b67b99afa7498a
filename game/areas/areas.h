// Every location of the hospital, each built from the stage and bound once, when the game
// starts.
#pragma once

#include "game/areas/ambulances.h"
#include "game/areas/cellar.h"
#include "game/areas/hospital_front.h"
#include "game/areas/lord.h"
#include "game/areas/morgue.h"
#include "game/areas/reception.h"
#include "game/areas/underground.h"
#include "game/core/stage.h"

namespace game {

class Areas {
 public:
  explicit Areas(const Stage& stage)
      : hospitalFront_(stage),
        reception_(stage),
        ambulances_(stage),
        cellar_(stage),
        morgue_(stage),
        underground_(stage),
        lord_(stage) {}

 private:
  HospitalFront hospitalFront_;
  Reception reception_;
  Ambulances ambulances_;
  Cellar cellar_;
  Morgue morgue_;
  Underground underground_;
  Lord lord_;
};

}  // namespace game
