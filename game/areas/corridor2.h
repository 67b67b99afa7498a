// The far end of the ground-floor corridor, with the lift, and the doctors' rest room, where
// a surgeon keeps the lift card and the sink washes the scalpel.
#pragma once

#include "game/core/dialogue_panel.h"
#include "game/core/stage.h"

namespace game {

class Corridor2 {
 public:
  explicit Corridor2(const Stage& stage);

 private:
  void chodba2chodba1Click();
  void chodba2odpocivarnaClick();
  void chodba2vytahClick();
  void odpocivarnachodba2Click();
  void odpocivarnadoktorpromluvClick();
  void odpocivarnadoktorpromluvDragDrop(const runtime::Control& item);
  void chirurgtext1Click();
  void chirurgtext2Click();
  void chirurgtext3Click();
  void odpocivarnadoktormrtevClick();
  void odpocivarnadoktormrtevDragDrop(const runtime::Control& item);
  void odpocivarnaumyvadloClick();
  void odpocivarnaumyvadloDragDrop(const runtime::Control& item);
  void enableRoom();

  const Stage& s_;
  runtime::Control& chodba2_;
  runtime::Control& odpocivarna_;
  runtime::Control& chodba1_;
  runtime::Control& vytah_;
  runtime::Control& chirurgchat_;
  runtime::Control& odpocivarnadoktor_;
  runtime::Control& odpocivarnadoktorpromluv_;
  runtime::Control& odpocivarnaumyvadlo_;
  runtime::Control& odpocivarnachodba2_;
  DialoguePanel panel_;
};

}  // namespace game
