/*
 * Runs the ward scene: the constructor looks up the ward picture and the patient's three pictures
 * and binds their click and drop handlers. Dropping the scalpel on the living patient switches to
 * the dead picture with a scream cue, while dropping the morphine syringe switches to the happy
 * picture and puts the bottle in the syringe's place. No GameState field records the outcome.
 * Leaving shows the floor and hides the ward.
 */
#include "game/areas/ward.h"

namespace game {

using runtime::hide;
using runtime::show;

Ward::Ward(const Stage& stage)
    : s_(stage),
      luzkoveoddeleni_(stage.scene("lůžkovéoddělení")),
      patro_(stage.control("patro")),
      chlap_(stage.control("lůžkovéodděleníchlap")),
      chlaphappy_(stage.control("lůžkovéodděleníchlaphappy")),
      chlapmrtev_(stage.control("lůžkovéodděleníchlapmrtev")) {
  runtime::Handlers on(s_.window, this);
  on.click(chlap_, &Ward::luzkoveoddelenichlapClick);
  on.drop(chlap_, &Ward::luzkoveoddelenichlapDragDrop);
  on.click(chlaphappy_, &Ward::luzkoveoddelenichlaphappyClick);
  on.click(chlapmrtev_, &Ward::luzkoveoddelenichlapmrtevClick);
  on.click("lůžkovéodděleníodejdi", &Ward::luzkoveoddeleniodejdiClick);
}

void Ward::luzkoveoddelenichlapClick() {
  s_.narrate("Muž upoutaný na lůžko: 'Chlapče pomoz mi! Trpím šílenými bolestmi, zbav mě jich!");
}

// Either way his living hotspot goes under a picture, so nothing more can be dropped on him.
// The bottle takes over the syringe's place and slot; no slot is taken.
void Ward::luzkoveoddelenichlapDragDrop(const runtime::Control& item) {
  Inventory& inv = s_.inventory;
  // Items are told apart by address against the inventory catalogue; any other item dropped here
  // leaves the scene unchanged and narrates nothing.
  if (&item == &inv.skalpel) {
    s_.narrate("Staříkovi jsi pomohl od bolesti trošku brutálnějším způsobem...");
    show(chlapmrtev_);
    hide(chlap_);
    s_.cue("scream.wav");
  }
  if (&item == &inv.injekcemorfin) {
    s_.narrate(
        "Morfinová injekce bylo to pravé! Stařík si právě ujíždí na opiátu a jako důkaz vděčnosti ti věnoval svého "
        "bažanta, kterého vytáhnul z pod postele!");
    show(chlaphappy_);
    hide(chlap_);
    // The bottle takes the syringe's Left before the syringe is hidden as used up.
    inv.takePlaceOf(inv.bazant, inv.injekcemorfin);
    hide(inv.injekcemorfin);
  }
}

void Ward::luzkoveoddelenichlaphappyClick() { s_.narrate("V životě jsi nevyděl takto uspokojeného člověka!"); }

void Ward::luzkoveoddelenichlapmrtevClick() {
  s_.narrate("Válí se na posteli s proříznutým hrdlem, nic jsi u něj nenašel.");
}

void Ward::luzkoveoddeleniodejdiClick() {
  show(patro_);
  hide(luzkoveoddeleni_);
  s_.narrate("Vrátil ses k wejtahů...");
}

}  // namespace game
