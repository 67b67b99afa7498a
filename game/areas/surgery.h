// The surgery: a man asleep on the operating table, a nurse in the corner who must not see
// the player, the tube on the cabinet, and the clamps the nurse carries.
#pragma once

#include "game/core/stage.h"

namespace game {

class Surgery {
 public:
  explicit Surgery(const Stage& stage);

 private:
  void chirurgiehadickaClick();
  void chirurgiesestrickaprohledniClick();
  void chirurgiesestrickaprohledniDragDrop(const runtime::Control& item);
  void chirurgieknihyClick();
  void chirurgiepacientClick();
  void chirurgiechodba1Click();
  void chirurgiesestrickaleziClick();

  const Stage& s_;
  runtime::Control& chirurgie_;
  runtime::Control& chirurgiehadicka_;
  runtime::Control& chirurgiesestricka_;
  runtime::Control& chpacient_;
  runtime::Control& chodba1_;
};

}  // namespace game
