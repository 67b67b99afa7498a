// The inventory: items taken into slots and placed on the strip, the strip's scrolling, and
// items that take the place of others. Slots are never given back.
#pragma once

#include "game/core/game_state.h"
#include "game/core/game_window.h"
#include "runtime/application.h"

namespace game {

class Inventory {
 public:
  Inventory(runtime::Window& window, GameState& state, GameWindow& frame);

  // Reserves the first free slot. Every taking handler runs at most once in a game, so at
  // most 13 slots are ever taken and the search never runs off the end.
  void takeSlot();
  // Puts an item on the slot that was taken last; every place routine starts with this.
  void placeOnLastSlot(runtime::Control& item, float top = kSlotTop);
  // An item that turns into another is shown where the old one sits, at its own design Top;
  // no slot is taken. The caller hides the old item where it is used up.
  void takePlaceOf(runtime::Control& newItem, const runtime::Control& oldItem);

  // The take routines: a slot, then their place routine.
  void seber();
  void seber1();
  void seber3();
  void seber4();
  void seber5();
  void seber6();
  void seber9();

  // The place routines: the item onto the last slot, then what taking it does.
  void zobraz();
  void zobraz1();
  void zobraz2();
  void zobraz3();
  void zobraz4();
  void zobraz5();
  void zobraz6();
  void zobraz7();
  void zobraz8();
  void zobraz9();
  void zobraz10();
  void zobraz12();
  void zobraz13();

  static constexpr float kSlotTop = 240;

 private:
  void rightMouseMove();
  void leftMouseMove();
  void rukaDragDrop(const runtime::Control& source);
  // The scene hotspots some routines hide come with their scenes; until a scene is
  // described, its routine handles the item alone.
  void hideInScene(runtime::Control* hotspot);
  void showInScene(runtime::Control* hotspot);

  runtime::Window& window_;
  GameState& state_;
  GameWindow& frame_;

  runtime::Control& inv_;
  runtime::Control& right_;
  runtime::Control& left_;

 public:
  // The item catalogue.
  runtime::Control& skalpel;
  runtime::Control& hadr;
  runtime::Control& plast;
  runtime::Control& ruka;
  runtime::Control& casopis;
  runtime::Control& karta;
  runtime::Control& francouzak;
  runtime::Control& injekce;
  runtime::Control& draty;
  runtime::Control& oko;
  runtime::Control& rouska;
  runtime::Control& svorky;
  runtime::Control& hadicka;
  runtime::Control& injekcemorfin;
  runtime::Control& bazant;
  runtime::Control& bazantkrev;
  runtime::Control& klic;
  runtime::Control& klicky;
  runtime::Control& pacidlo;
  runtime::Control& diamanty;

 private:
  runtime::Control* sanitaskalpel_;
  runtime::Control* chodba1hadr_;
  runtime::Control* cekarnaruka_;
  runtime::Control* cekarnacasopis_;
  runtime::Control* patrofrancouzak_;
  runtime::Control* ocnipacientzoomoko_;
  runtime::Control* ocnipacientzoomoblicej_;
  runtime::Control* chirurgiehadicka_;
};

}  // namespace game
