// The ambulance behind the hospital: the scalpel and the gas cylinder, and the same
// ambulance once its doctor has come to see what the noise was.
#pragma once

#include "game/core/dialogue_panel.h"
#include "game/core/stage.h"

namespace game {

class Ambulances {
 public:
  explicit Ambulances(const Stage& stage);

 private:
  void sanitaskalpelClick();
  void sanitaplynClick();
  void sanitaplynDragDrop(const runtime::Control& item);
  void sanitaodejitClick();
  void sanita2doktorClick();
  void sanita2doktorDragDrop(const runtime::Control& item);
  void sanita2odejitClick();
  void sanitadoktortext1Click();
  void sanitadoktortext2Click();
  void sanitadoktortext3Click();
  void sanita2prohledatdoktoraClick();

  const Stage& s_;
  runtime::Control& sanita_;
  runtime::Control& sanita2_;
  runtime::Control& nemocnice2_;
  runtime::Control& sanitaskalpel_;
  runtime::Control& chatdoktor_;
  runtime::Control& sanitadoktortext1_;
  runtime::Control& sanitadoktortext2_;
  runtime::Control& sanitadoktortext3_;
  runtime::Control& sanita2doktor_;
  runtime::Control& sanita2odejit_;
  runtime::Control& sanita2mrtvejdoktor_;
  DialoguePanel panel_;
};

}  // namespace game
