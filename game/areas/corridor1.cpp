/*
 * Binds the hotspots of corridor 1 and answers each click by reading the shared game state,
 * narrating, and switching which scene is visible. Leaving for another room shows that scene and
 * hides chodba1. The two doors hide only themselves, which uncovers the doorways beneath them. The
 * surgery door is gated by the mask flag that the cellar storage room sets. The eye-clinic door is
 * gated by the eye doctor's state, which the storage room's dialogue changes.
 */
#include "game/areas/corridor1.h"

namespace game {

using runtime::hide;
using runtime::show;

// Controls are looked up by name once and kept as references. The cellar looks up chodba1dveřeoční
// by the same name so it can show that door again.
Corridor1::Corridor1(const Stage& stage)
    : s_(stage),
      chodba1_(stage.scene("chodba1")),
      chodba1dverechirurgie_(stage.control("chodba1dveřechirurgie")),
      chodba1dvereocni_(stage.control("chodba1dveřeoční")),
      chodba1hadr_(stage.control("chodba1hadr")),
      chirurgie_(stage.control("chirurgie")),
      ocni_(stage.control("oční")),
      vratnice_(stage.control("vrátnice")),
      chodba2_(stage.control("chodba2")),
      cekarna_(stage.control("čekárna")) {
  runtime::Handlers on(s_.window, this);
  on.click(chodba1dverechirurgie_, &Corridor1::chodba1dverechirurgieClick);
  on.click(chodba1dvereocni_, &Corridor1::chodba1dvereocniClick);
  on.click(chodba1hadr_, &Corridor1::chodba1hadrClick);
  on.click("chodba1chirurgie", &Corridor1::chodba1chirurgieClick);
  on.click("chodba1oční", &Corridor1::chodba1ocniClick);
  on.click("chodba1vrátnice", &Corridor1::chodba1vratniceClick);
  on.click("chodba1chodba2", &Corridor1::chodba1chodba2Click);
  on.click("chodba1cekarna", &Corridor1::chodba1cekarnaClick);
}

// Once open the door is never shown again: the doorway beneath it leads into the surgery.
void Corridor1::chodba1dverechirurgieClick() {
  // These are two separate tests on a 0/1 flag, so a value of neither 0 nor 1 would make the click
  // silent.
  if (s_.state.maskTaken == 0) s_.narrate("Dovnitř tě nevpustí bez chirurgické roušky!");
  if (s_.state.maskTaken == 1) {
    s_.narrate("S rouškou na obličeji jsi wpuštěn!");
    hide(chodba1dverechirurgie_);
    s_.cue("doorcreak.wav");
  }
}

// The storage room shows the door again when it sends the doctor back; with the doctor
// dead, a door still closed just stays closed.
void Corridor1::chodba1dvereocniClick() {
  if (s_.state.eyeDoctorState == eyeDoctor::kInStorage) {
    s_.narrate("Otevřel jsi dveře... překvapivě byly odemčené");
    hide(chodba1dvereocni_);
    s_.cue("doorcreak.wav");
  }
  // Example: the player opens the door while the doctor is in storage, then sends him back through
  // ocartext1. The cellar shows the door again, and this branch now refuses entry.
  if (s_.state.eyeDoctorState == eyeDoctor::kBackInSurgery) {
    s_.narrate("Nyní je v ordinaci doktor, takže nemůžeš dovnitř...");
  }
}

// The rag takes its slot here; hiding it makes this once only.
void Corridor1::chodba1hadrClick() {
  s_.inventory.takeSlot();
  s_.inventory.place(Place::zobraz1);
  hide(chodba1hadr_);
}

void Corridor1::chodba1chirurgieClick() {
  // The two texts differ only in where the nurse is. The scene switch below runs whichever text
  // was chosen.
  if (s_.state.nurseDown == 0) {
    s_.narrate(
        "Vešel jsi na chirurgii. Svítí zde pouze stropní zářivka, na operačním stole leží uspaný muž s nasazeným "
        "respirátorem... V rohu místnosti stojí sestřička - newšimla si tě...");
  }
  if (s_.state.nurseDown == 1) {
    s_.narrate(
        "Vešel jsi na chirurgii. Svítí zde pouze stropní zářivka, na operačním stole leží uspaný muž s nasazeným "
        "respirátorem... V rohu místnosti leží na zemi sestřička kterou jsi uspal...");
  }
  show(chirurgie_);
  hide(chodba1_);
}

void Corridor1::chodba1ocniClick() {
  show(ocni_);
  s_.narrate("Přišel jsi na oční. Vypadá to že doktor si někam odskočil a na křesle zapoměl pacienta! ");
  hide(chodba1_);
}

void Corridor1::chodba1vratniceClick() {
  show(vratnice_);
  hide(chodba1_);
  s_.narrate("Vrátil ses k wrátnici. Babča za sklem wypadá čímdáltím hůř... ");
}

// Unlike the other exits here, this one hides corridor 1 before showing the destination. Neither
// call reads the other's result, so the order has no effect.
void Corridor1::chodba1chodba2Click() {
  hide(chodba1_);
  show(chodba2_);
  s_.narrate("Došel jsi na konec chodby. Je zde výtah do dalších pater a dveře do tzv. odpočívárny pro doktory.");
}

void Corridor1::chodba1cekarnaClick() {
  s_.narrate(
      "Wlezl jsi do čekárny, jsou v ní divní lidé! Z nichž například kluk s leprou a pán držící se za břicho (asi "
      "má zácpu a nechce aby se to vyvalilo bokem).");
  show(cekarna_);
  hide(chodba1_);
}

}  // namespace game
