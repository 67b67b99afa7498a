// The knocked-out eye-clinic patient, close up: the scalpel takes his eye, and opens the
// fresh scar on his elbow, where the wires of a mended fracture lie.
#pragma once

#include "game/core/stage.h"

namespace game {

class EyeCloseUp {
 public:
  explicit EyeCloseUp(const Stage& stage);

 private:
  void ocnipacientzoomocniClick();
  void ocnipacientzoomoblicejClick();
  void ocnipacientzoomoblicejDragDrop(const runtime::Control& item);
  void ocnipacientzoomokoClick();
  void ocnichlapzoomjizvaClick();
  void ocnichlapzoomjizvaDragDrop(const runtime::Control& item);
  void ocnipacientzoomjizvaopenClick();

  const Stage& s_;
  runtime::Control& ocnipacientzoom_;
  runtime::Control& ocnipacientzoomocni_;
  runtime::Control& ocnipacientzoomoblicej_;
  runtime::Control& ocnipacientzoomoko_;
  runtime::Control& ocnichlapzoomjizva_;
  runtime::Control& ocnipacientzoomjizvaopen_;
  runtime::Control& ocni_;
};

}  // namespace game
