// The ward on the first floor: an old man strapped to his bed, who gives his urine bottle for
// morphine. Which of his three pictures shows is the whole record of what happened here.
#pragma once

#include "game/core/stage.h"

namespace game {

class Ward {
 public:
  explicit Ward(const Stage& stage);

 private:
  void luzkoveoddelenichlapClick();
  void luzkoveoddelenichlapDragDrop(const runtime::Control& item);
  void luzkoveoddelenichlaphappyClick();
  void luzkoveoddelenichlapmrtevClick();
  void luzkoveoddeleniodejdiClick();

  const Stage& s_;
  runtime::Control& luzkoveoddeleni_;
  runtime::Control& patro_;
  runtime::Control& chlap_;
  runtime::Control& chlaphappy_;
  runtime::Control& chlapmrtev_;
};

}  // namespace game
