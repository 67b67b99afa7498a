// The reception: the porter behind her glass pane lets only a doctor into the building.
#pragma once

#include "game/core/dialogue_panel.h"
#include "game/core/stage.h"

namespace game {

class Reception {
 public:
  explicit Reception(const Stage& stage);

 private:
  void vratnicebabaClick();
  void vratnicebabaDragDrop(const runtime::Control& item);
  void vratnicechodbaClick();
  void vratniceodejitClick();
  void babatext1Click();
  void babatext2Click();
  void babatext3Click();
  void openPanel();
  void closePanel();

  const Stage& s_;
  runtime::Control& vratnice_;
  runtime::Control& chat_;
  runtime::Control& babatext_;
  runtime::Control& babatext1_;
  runtime::Control& babatext2_;
  runtime::Control& babatext3_;
  runtime::Control& vratnicebaba_;
  runtime::Control& vratnicechodba_;
  runtime::Control& vratniceodejit_;
  runtime::Control& nemocnice_;
  runtime::Control& chodba1_;
  DialoguePanel panel_;
  runtime::Control& vytahpodzemi_;  // the lift's underground button
};

}  // namespace game
