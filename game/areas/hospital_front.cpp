/*
 * Runs the hospital front and the yard behind it: each click handler narrates and swaps which
 * scene is shown, hiding the one being left and showing the next. The constructor binds every
 * hotspot by its control name to a member method. The only state read is diamondsTaken, which
 * turns the ambulance and the walk back to the front into the two endings.
 */
#include "game/areas/hospital_front.h"

namespace game {

using runtime::hide;
using runtime::show;

HospitalFront::HospitalFront(const Stage& stage)
    : s_(stage),
      nemocnice_(stage.scene("nemocnice")),
      nemocnice2_(stage.scene("nemocnice2")),
      vratnice_(stage.control("vrátnice")),
      sanita_(stage.control("sanita")),
      sklep_(stage.control("sklep")) {
  runtime::Handlers on(s_.window, this);
  // Hotspots are bound by name, so each string has to match the window's control name exactly,
  // diacritics included.
  on.click("nemocnicevejdi", &HospitalFront::nemocnicevejdiClick);
  on.click("nemocnicepark", &HospitalFront::nemocniceparkClick);
  on.click("nemocnice2dveře", &HospitalFront::nemocnice2dvereClick);
  on.click("nemocnice2zeď", &HospitalFront::nemocnice2zedClick);
  on.click("nemocnice2sklep", &HospitalFront::nemocnice2sklepClick);
  on.click("nemocnice2sanita", &HospitalFront::nemocnice2sanitaClick);
  on.click("nemocnice2nemocnice1", &HospitalFront::nemocnice2nemocnice1Click);
}

void HospitalFront::nemocnicevejdiClick() {
  show(vratnice_);
  hide(nemocnice_);
  s_.narrate(
      "Wešel jsi do nemocnice - přesněji do nemocniční vrátnice. Nevypadá špatně, avšak hyzdí jí škaredá, "
      "stoletá baba (vrátná). Vrhá vražedné pohledy (soudě podle mrtvých dětí u dveří) a wypadá nasraně (asi "
      "jí rupla céva v mozku)");
  // The door sound is cued only after the lodge is shown and narrated.
  s_.cue("doorcreak.wav");
}

void HospitalFront::nemocniceparkClick() {
  hide(nemocnice_);
  show(nemocnice2_);
  s_.narrate(
      "Obešel jsi budovu... je tu zaparkovaná sanita a dveře vedoucí kdowíkam. Sanitka wypadá opuštěné, možná "
      "by se do ní dalo i wlýzt...");
}

// The door never opens from this side.
void HospitalFront::nemocnice2dvereClick() { s_.narrate("Dveře nejdou otevřít!"); }

void HospitalFront::nemocnice2zedClick() { s_.narrate("Obyčejná rozkřaplá zeď... to znáš z domova"); }

// The hotspot is shown only once the door has been opened from the cellar below.
void HospitalFront::nemocnice2sklepClick() {
  show(sklep_);
  s_.narrate("Po schodech ses vrátil zpátky do sklepa...");
  hide(nemocnice2_);
}

// Both tests run: each reads the current value.
void HospitalFront::nemocnice2sanitaClick() {
  // At 0 the ambulance is just a room to look around.
  if (s_.state.diamondsTaken == 0) {
    show(sanita_);
    hide(nemocnice2_);
    s_.narrate(
        "Wlezl jsi do sanity. Je prázdná. Nikdo v ní není. Je úplně prázdná. Ani živáčka. Chcíp tady pes (soudě "
        "podle krvavého fleku na stole)...");
  }
  // At 1 the good ending is shown with no narration. Any value other than 0 or 1 matches neither
  // test, so the click leaves the yard as it is.
  if (s_.state.diamondsTaken == 1) {
    show(s_.endings.goodend());
    hide(nemocnice2_);
  }
}

void HospitalFront::nemocnice2nemocnice1Click() {
  if (s_.state.diamondsTaken == 0) {
    show(nemocnice_);
    hide(nemocnice2_);
    s_.narrate("Jsi u hlavního wstupu do nemocniční budovy...");
  }
  // With the diamonds taken, the front door ends the game. The yard scene is passed to gameOver
  // along with the closing text.
  if (s_.state.diamondsTaken == 1) {
    s_.endings.gameOver(
        nemocnice2_,
        "I přesto, že jsi slyšel sirény sis to naštrádoval přímo k hlavnímu vchodu. Policie tě odhalila podle "
        "zakrvaveného oblečení, při prohlídce u tebe našla vražednou zbraň a též dlouho pohřešované diamanty "
        "ukradené z polského muzea. Byl jsi odsouzen na dovižotí. Po 12 letech vězení jsi byl zastřelen při "
        "pokusu o útěk.... KONEC HRY");
  }
}

}  // namespace game
