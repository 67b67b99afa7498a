// The game window with the cellar, the morgue, the underground and the lord of darkness bound,
// driven at window pixels as a player would. The lift and the ground-floor wings that lead
// down here are not bound, so a test puts the player into a scene by showing it.
#pragma once

#include <string>
#include <vector>

#include "game/areas/cellar.h"
#include "game/areas/hospital_front.h"
#include "game/areas/lord.h"
#include "game/areas/morgue.h"
#include "game/areas/underground.h"
#include "game_fixture.h"

namespace orvo_test {

struct LowerLevels : GameWindowFixture {
  // The player stands in `scene`, as if he had just walked in.
  void enter(const char* scene) {
    runtime::hide(c("nemocnice"));
    runtime::show(c(scene));
  }
  void click(int x, int y) {
    t.app.pointerMove(window, x, y);
    t.app.pointerDown(window, x, y);
    t.app.pointerUp(window, x, y);
  }
  // The name of what a mouse event at x, y reaches.
  std::string hit(int x, int y) {
    runtime::Control* target = t.app.controlAt(window, x, y);
    return target ? target->displayName() : window.record().name;
  }
  std::string cursor(int x, int y) { return runtime::cursorName(t.app.cursorAt(window, x, y)); }
  std::string tooltip(int x, int y) {
    runtime::Control* target = t.app.controlAt(window, x, y);
    return target ? target->toolTipText() : "";
  }
  // An item released at x, y: the drop goes to whatever lies there, as after a drag.
  void drop(runtime::Control& item, int x, int y) {
    runtime::Control* target = t.app.controlAt(window, x, y);
    ASSERT_NE(target, nullptr);
    if (target->onDragDrop) target->onDragDrop(item, 0, 0);
  }
  std::vector<std::string> cues() { return t.app.takeCueLog(); }
  // What the pointer meets at a point: the control, its cursor and its tooltip.
  struct Spot {
    int x, y;
    const char* name;
    const char* cursor;
    const char* tooltip;
  };
  void expectSpots(const std::vector<Spot>& spots) {
    for (const Spot& s : spots) {
      SCOPED_TRACE(s.name);
      EXPECT_EQ(hit(s.x, s.y), s.name);
      EXPECT_EQ(cursor(s.x, s.y), s.cursor);
      EXPECT_EQ(tooltip(s.x, s.y), s.tooltip);
    }
  }
  // Takes an item into the next slot, as whichever location hands it over would.
  void carry(runtime::Control& item) {
    inventory.takeSlot();
    inventory.placeOnLastSlot(item);
    runtime::show(item);
  }

  game::Stage stage{t.app, window, state, frame, inventory, endings};
  game::HospitalFront front{stage};
  game::Cellar cellar{stage};
  game::Morgue morgue{stage};
  game::Underground underground{stage};
  game::Lord lord{stage};
};

}  // namespace orvo_test
