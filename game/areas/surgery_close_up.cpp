/*
 * Handles the close-up of the patient on the operating table, where three drops must come in
 * order. The scalpel on the swollen vessel swaps it for the open cut. The tube on the cut swaps
 * that for the tube picture. The empty bottle on the tube is replaced on the strip by the filled
 * one. The first two steps hide the hotspot that took the drop, so neither repeats.
 */
#include "game/areas/surgery_close_up.h"

namespace game {

using runtime::hide;
using runtime::show;

SurgeryCloseUp::SurgeryCloseUp(const Stage& stage)
    : s_(stage),
      chpacient_(stage.scene("chpacient")),
      chpacientzila_(stage.control("chpacientžíla")),
      chpacientzilaopen_(stage.control("chpacientžílaopen")),
      chpacientzilahadicka_(stage.control("chpacientžílahadička")),
      chirurgie_(stage.control("chirurgie")) {
  runtime::Handlers on(s_.window, this);
  on.click("chpacientpryč", &SurgeryCloseUp::chpacientprycClick);
  on.click(chpacientzila_, &SurgeryCloseUp::chpacientzilaClick);
  on.drop(chpacientzila_, &SurgeryCloseUp::chpacientzilaDragDrop);
  on.click(chpacientzilaopen_, &SurgeryCloseUp::chpacientzilaopenClick);
  on.drop(chpacientzilaopen_, &SurgeryCloseUp::chpacientzilaopenDragDrop);
  on.click(chpacientzilahadicka_, &SurgeryCloseUp::chpacientzilahadickaClick);
  on.drop(chpacientzilahadicka_, &SurgeryCloseUp::chpacientzilahadickaDragDrop);
}

// Back to the surgery scene; the pictures swapped here stay as they are.
void SurgeryCloseUp::chpacientprycClick() {
  show(chirurgie_);
  hide(chpacient_);
  s_.narrate("Odklonil ses od pacienta...");
}

void SurgeryCloseUp::chpacientzilaClick() { s_.narrate("Ten chlápek má na krku jednu pořádně naběhlou žílu..."); }

// The open vessel and its text are there before the sound holds the game.
void SurgeryCloseUp::chpacientzilaDragDrop(const runtime::Control& item) {
  // Any other item is ignored without a word.
  if (&item != &s_.inventory.skalpel) return;
  s_.narrate(
      "Udělal jsi mu do tepny skalpelem díru, krev vytéká wen (za normálních okolností by pryštěla jako gejzír, ale "
      "tohle je jenom hra - žádná simulace zabíjení)... ");
  show(chpacientzilaopen_);
  hide(chpacientzila_);
  s_.cueAndWait("ripper.wav");
}

void SurgeryCloseUp::chpacientzilaopenClick() { s_.narrate("Pustil jsi mu žilou! ...wlastně tepnou..."); }

// The tube leaves the strip for the vessel; its slot stays taken.
void SurgeryCloseUp::chpacientzilaopenDragDrop(const runtime::Control& item) {
  Inventory& inv = s_.inventory;
  if (&item == &inv.hadicka) {
    s_.narrate(
        "Na krvácející ránu jsi připojil gumovou hadičku, nyní můžeš regulovat tok krve, či jej přímo odvádět do "
        "nějaké nádoby...");
    show(chpacientzilahadicka_);
    hide(chpacientzilaopen_);
    // Only the tube leaves the strip here; the bottle gets a reply and is kept.
    hide(inv.hadicka);
  }
  if (&item == &inv.bazant) {
    s_.narrate(
        "Nápad je to dobrý, avšak nepraktický... trvavlo by to hrozně dlouho a spoustu krve by uniklo...");
  }
}

void SurgeryCloseUp::chpacientzilahadickaClick() {
  s_.narrate("Hadička připojená na otevřenou tepnu... každodenní zátiší typické domácnosti...");
}

// The filled bottle takes the empty one's place on the strip; no slot is taken.
void SurgeryCloseUp::chpacientzilahadickaDragDrop(const runtime::Control& item) {
  Inventory& inv = s_.inventory;
  // Reachable only after the tube is fitted, since chpacientzilahadicka_ is shown only by that
  // drop.
  if (&item != &inv.bazant) return;
  s_.narrate("Pustil jsi mu žilou a nechal do bažanta natéct krev! Bravo!");
  inv.takePlaceOf(inv.bazantkrev, inv.bazant);
  hide(inv.bazant);
}

}  // namespace game
