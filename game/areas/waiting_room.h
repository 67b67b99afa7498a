// The waiting room: the magazine on the table, the boy whose hand comes off, the strange man
// who wants blood and has the morgue key, and the stout man holding his stomach.
#pragma once

#include "game/core/stage.h"

namespace game {

class WaitingRoom {
 public:
  explicit WaitingRoom(const Stage& stage);

 private:
  void cekarnacasopisClick();
  void cekarnaditerukaClick();
  void cekarnarukaClick();
  void cekarnachlapmluvClick();
  void cekarnachlapmluvDragDrop(const runtime::Control& item);
  void cekarnaklukClick();
  void cekarnaklukDragDrop(const runtime::Control& item);
  void cekarnasefClick();
  void cekarnasefDragDrop(const runtime::Control& item);
  void cekarnaobrazkyClick();
  void cekarnaodejdiClick();

  const Stage& s_;
  runtime::Control& cekarna_;
  runtime::Control& cekarnacasopis_;
  runtime::Control& cekarnaruka_;
  runtime::Control& cekarnaditeruka_;
  runtime::Control& cekarnachlap_;
  runtime::Control& chodba1_;
};

}  // namespace game
