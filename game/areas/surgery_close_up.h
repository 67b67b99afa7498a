// The sleeping man on the operating table, close up: the swollen vessel on his neck is cut
// open, a tube goes on the cut, and the empty bottle is filled with his blood.
#pragma once

#include "game/core/stage.h"

namespace game {

class SurgeryCloseUp {
 public:
  explicit SurgeryCloseUp(const Stage& stage);

 private:
  void chpacientprycClick();
  void chpacientzilaClick();
  void chpacientzilaDragDrop(const runtime::Control& item);
  void chpacientzilaopenClick();
  void chpacientzilaopenDragDrop(const runtime::Control& item);
  void chpacientzilahadickaClick();
  void chpacientzilahadickaDragDrop(const runtime::Control& item);

  const Stage& s_;
  runtime::Control& chpacient_;
  runtime::Control& chpacientzila_;
  runtime::Control& chpacientzilaopen_;
  runtime::Control& chpacientzilahadicka_;
  runtime::Control& chirurgie_;
};

}  // namespace game
