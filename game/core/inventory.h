// The inventory: items taken into slots and placed on the strip, the strip's scrolling, and
// items that take the place of others. Slots are never given back.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/game_state.h"
#include "game/core/game_window.h"
#include "runtime/application.h"

namespace game {

// The place routines. Each puts its item on the slot taken last and does what taking that
// item does to the state, the strip and the narration; what it does to the scene the item
// came from is up to the location that calls it.
enum class Place { zobraz, zobraz1, zobraz2, zobraz3, zobraz4, zobraz5, zobraz6, zobraz7, zobraz8, zobraz9,
                   zobraz10, zobraz12, zobraz13 };

// The take routines: a slot, then their place routine.
enum class Take { seber, seber1, seber3, seber4, seber5, seber6, seber9 };

class Inventory {
 public:
  Inventory(runtime::Window& window, GameState& state, GameWindow& frame);

  // Reserves the first free slot. Every taking handler runs at most once in a game, so at
  // most 13 slots are ever taken and the search never runs off the end.
  void takeSlot();
  void place(Place routine);
  void take(Take routine);
  // Puts an item on the slot that was taken last; every place routine starts with this.
  void placeOnLastSlot(runtime::Control& item, float top = kSlotTop);
  // An item that turns into another is shown where the old one sits, at its own design Top;
  // no slot is taken. The caller hides the old item where it is used up.
  void takePlaceOf(runtime::Control& newItem, const runtime::Control& oldItem);

  static constexpr float kSlotTop = 240;

 private:
  void rightMouseMove(const runtime::MouseArgs&);
  void leftMouseMove(const runtime::MouseArgs&);
  void rukaDragDrop(const runtime::Control& item);

  GameState& state_;
  GameWindow& frame_;
  runtime::Control& inv_;

 public:
  // The item catalogue, for the locations to tell dropped items apart.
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
  // Each place routine's item, found once, in the order of Place.
  std::vector<runtime::Control*> placed_;
};

}  // namespace game
