// The morgue, where the pathologist guards the book of the dead and the drawers, and the
// close-up of the dead friend whose belly holds the diamonds.
#pragma once

#include "game/core/stage.h"

namespace game {

class Morgue {
 public:
  explicit Morgue(const Stage& stage);

 private:
  void marnicepatologClick();
  void marnicepatologDragDrop(const runtime::Control& item);
  void marnicepatologmrtevClick();
  void marniceknihamrtvychClick();
  void marniceskrinClick();
  void marnicesuplikClick();
  void marnicesuplikopenClick();
  void marnicesklepClick();
  void marnicechlapbrichClick();
  void marnicechlapbrichDragDrop(const runtime::Control& item);
  void marnicechlapbrichopenClick();
  void marnicechlapbrichopenDragDrop(const runtime::Control& item);
  void marnicechlapbrichopenopenClick();
  void marnicechlapodejitClick();

  const Stage& s_;
  runtime::Control& marnice_;
  runtime::Control& marnicechlap_;
  runtime::Control& marnicepatolog_;
  runtime::Control& marnicepatologmrtev_;
  runtime::Control& marnicesuplik_;
  runtime::Control& marnicesuplikopen_;
  runtime::Control& marnicechlapbrich_;
  runtime::Control& marnicechlapbrichopen_;
  runtime::Control& marnicechlapbrichopenopen_;
  runtime::Control& sklep_;
  runtime::Control& nemocnice2sanita_;
};

}  // namespace game
