// The cellar below the hospital, with its two locked doors and the lift, and the storage room
// where the eye doctor keeps his masks and his keys.
#pragma once

#include "game/core/dialogue_panel.h"
#include "game/core/stage.h"

namespace game {

class Cellar {
 public:
  explicit Cellar(const Stage& stage);

 private:
  void sklepdvere1Click();
  void sklepdvere1DragDrop(const runtime::Control& item);
  void sklepdvere2Click();
  void sklepdvere2DragDrop(const runtime::Control& item);
  void sklepnemocnice2Click();
  void sklepmarniceClick();
  void sklepskladClick();
  void sklepvytahClick();
  void skladsklepClick();
  void skladskleniceClick();
  void skladbednaClick();
  void skladdoktorClick();
  void skladdoktorDragDrop(const runtime::Control& item);
  void skladdoktormrtevClick();
  void ocartext1Click();
  void ocartext2Click();
  void ocartext3Click();
  void closePanel();

  const Stage& s_;
  runtime::Control& sklep_;
  runtime::Control& sklad_;
  runtime::Control& sklepnemocnice2_;
  runtime::Control& sklepmarnice_;
  runtime::Control& sklepdvere1_;
  runtime::Control& sklepdvere2_;
  runtime::Control& ocarchat_;
  runtime::Control& skladdoktor_;
  runtime::Control& skladdoktormrtev_;
  runtime::Control& skladsklep_;
  runtime::Control& skladbedna_;
  runtime::Control& vytah_;
  runtime::Control& marnice_;
  runtime::Control& nemocnice2_;
  runtime::Control& nemocnice2dvere_;
  runtime::Control& nemocnice2sklep_;
  DialoguePanel panel_;
  runtime::Control& chodba1dvereocni_;  // the eye clinic's closed door in corridor 1
};

}  // namespace game
