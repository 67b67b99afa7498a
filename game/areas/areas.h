// Every location of the hospital, each built from the stage and bound once, when the game
// starts.
#pragma once

#include "game/areas/ambulances.h"
#include "game/areas/cellar.h"
#include "game/areas/corridor1.h"
#include "game/areas/corridor2.h"
#include "game/areas/eye_clinic.h"
#include "game/areas/eye_close_up.h"
#include "game/areas/hospital_front.h"
#include "game/areas/lift.h"
#include "game/areas/lord.h"
#include "game/areas/morgue.h"
#include "game/areas/reception.h"
#include "game/areas/surgery.h"
#include "game/areas/surgery_close_up.h"
#include "game/areas/underground.h"
#include "game/areas/upper_floor.h"
#include "game/areas/waiting_room.h"
#include "game/areas/ward.h"
#include "game/core/stage.h"

namespace game {

// Owns one object for each location and offers nothing but its constructor. Each area binds its
// own handlers while it is being built, so constructing an Areas is what wires up the game.
class Areas {
 public:
  // Every area keeps a reference to stage, so the Stage must outlive this object.
  explicit Areas(const Stage& stage)
      : hospitalFront_(stage),
        reception_(stage),
        ambulances_(stage),
        corridor1_(stage),
        waitingRoom_(stage),
        eyeClinic_(stage),
        eyeCloseUp_(stage),
        surgery_(stage),
        surgeryCloseUp_(stage),
        corridor2_(stage),
        lift_(stage),
        upperFloor_(stage),
        ward_(stage),
        cellar_(stage),
        morgue_(stage),
        underground_(stage),
        lord_(stage) {}

 private:
  // Areas are built in this declaration order, which the initializer list repeats. The Ambulances,
  // Cellar, Corridor1, Corridor2 and EyeClinic constructors look up controls by name and bind
  // handlers without reading any other area.
  HospitalFront hospitalFront_;
  Reception reception_;
  Ambulances ambulances_;
  Corridor1 corridor1_;
  WaitingRoom waitingRoom_;
  EyeClinic eyeClinic_;
  EyeCloseUp eyeCloseUp_;
  Surgery surgery_;
  SurgeryCloseUp surgeryCloseUp_;
  Corridor2 corridor2_;
  Lift lift_;
  UpperFloor upperFloor_;
  Ward ward_;
  Cellar cellar_;
  Morgue morgue_;
  Underground underground_;
  Lord lord_;
};

}  // namespace game
