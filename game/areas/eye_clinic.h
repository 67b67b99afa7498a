// The eye clinic: the doctor is away and his patient sits in the chair. The morphine on the
// shelf, the patient to be knocked out before anyone walks up to him, and the locked cabinet
// with the records of people.
#pragma once

#include <array>

#include "game/core/dialogue_panel.h"
#include "game/core/stage.h"

namespace game {

class EyeClinic {
 public:
  explicit EyeClinic(const Stage& stage);

 private:
  void ocnimorfinClick();
  void ocnimorfinDragDrop(const runtime::Control& item);
  void ocnipacientClick();
  void ocnipacientDragDrop(const runtime::Control& item);
  void pacienttext1Click();
  void pacienttext2Click();
  void pacienttext3Click();
  void ocniskrinClick();
  void ocniskrinDragDrop(const runtime::Control& item);
  void ocniskrinopenClick();
  void ocnichodba1Click();
  void setRoomEnabled(bool enabled);

  const Stage& s_;
  runtime::Control& ocni_;
  runtime::Control& pacientchat_;
  runtime::Control& pacienttext1_;
  runtime::Control& pacienttext2_;
  runtime::Control& pacienttext3_;
  runtime::Control& ocnimorfin_;
  runtime::Control& ocnipacient_;
  runtime::Control& ocnichodba1_;
  runtime::Control& ocniskrin_;
  runtime::Control& ocniskrinopen_;
  runtime::Control& ocnipacientzoom_;
  runtime::Control& chodba1_;
  DialoguePanel panel_;
  // What falls silent while the panel is open.
  std::array<runtime::Control*, 5> room_;
};

}  // namespace game
