#include "game/areas/corridor2.h"

namespace game {

using runtime::disable;
using runtime::enable;
using runtime::hide;
using runtime::show;

Corridor2::Corridor2(const Stage& stage)
    : s_(stage),
      chodba2_(stage.scene("chodba2")),
      odpocivarna_(stage.scene("odpočívárna")),
      chodba1_(stage.control("chodba1")),
      vytah_(stage.control("výtah")),
      chirurgchat_(stage.control("chirurgchat")),
      odpocivarnadoktor_(stage.control("odpočívárnadoktor")),
      odpocivarnadoktorpromluv_(stage.control("odpočívárnadoktorpromluv")),
      odpocivarnaumyvadlo_(stage.control("odpočívárnaumyvadlo")),
      odpocivarnachodba2_(stage.control("odpočívárnachodba2")),
      panel_(chirurgchat_, stage.control("chirurgtext1"), stage.control("chirurgtext2"),
             stage.control("chirurgtext3")) {
  runtime::Handlers on(s_.window, this);
  on.click("chodba2chodba1", &Corridor2::chodba2chodba1Click);
  on.click("chodba2odpočívárna", &Corridor2::chodba2odpocivarnaClick);
  on.click("chodba2výtah", &Corridor2::chodba2vytahClick);
  on.click(odpocivarnachodba2_, &Corridor2::odpocivarnachodba2Click);
  on.click(odpocivarnadoktorpromluv_, &Corridor2::odpocivarnadoktorpromluvClick);
  on.drop(odpocivarnadoktorpromluv_, &Corridor2::odpocivarnadoktorpromluvDragDrop);
  on.click("chirurgtext1", &Corridor2::chirurgtext1Click);
  on.click("chirurgtext2", &Corridor2::chirurgtext2Click);
  on.click("chirurgtext3", &Corridor2::chirurgtext3Click);
  on.click("odpočívárnadoktormrtev", &Corridor2::odpocivarnadoktormrtevClick);
  on.drop("odpočívárnadoktormrtev", &Corridor2::odpocivarnadoktormrtevDragDrop);
  on.click(odpocivarnaumyvadlo_, &Corridor2::odpocivarnaumyvadloClick);
  on.drop(odpocivarnaumyvadlo_, &Corridor2::odpocivarnaumyvadloDragDrop);
}

void Corridor2::chodba2chodba1Click() {
  show(chodba1_);
  hide(chodba2_);
  s_.narrate("Vrátil ses na chodbu...");
}

void Corridor2::chodba2odpocivarnaClick() {
  if (s_.state.restDoctorDead == 0) {
    s_.narrate(
        "Vešel jsi do odpočívárny pro doktory. Vidíš zde kuchyňskou linku s umywadlem. Je tu též trouba... no a v "
        "neposlední řadě je tu doktor který na tebe zírá!");
  }
  if (s_.state.restDoctorDead == 1) {
    s_.narrate(
        "Vešel jsi do odpočívárny pro doktory. Vidíš zde kuchyňskou linku s umywadlem. Je tu též trouba... no a v "
        "neposlední řadě se na zemi válí zmasakrovaný doktor.");
  }
  show(odpocivarna_);
  hide(chodba2_);
  s_.cue("doorcreak.wav");
}

// The card opens the lift here, and the lift always waits on the ground floor for it, wherever
// it was left.
void Corridor2::chodba2vytahClick() {
  if (s_.state.cardTaken == 0) {
    s_.narrate(
        "Bohužel se nemůžeš dostat do výtahu. Vypadá to, že ke vstupu potřebuješ jakousi kartu, nebo tak něco...");
    return;
  }
  s_.narrate("Vlezl jsi do vejtahu!");
  show(vytah_);
  hide(chodba2_);
  s_.state.liftFloor = lift::kGroundFloor;
}

void Corridor2::odpocivarnachodba2Click() {
  show(chodba2_);
  hide(odpocivarna_);
  s_.narrate("Seš na chodbě");
}

// While he asks, the player can neither talk again, use the sink nor leave.
void Corridor2::odpocivarnadoktorpromluvClick() {
  s_.narrate("Doktor tě oslovil...");
  disable(odpocivarnadoktorpromluv_);
  disable(odpocivarnaumyvadlo_);
  disable(odpocivarnachodba2_);
  show(chirurgchat_);
}

// Only the scalpel, washed or not.
void Corridor2::odpocivarnadoktorpromluvDragDrop(const runtime::Control& item) {
  if (&item != &s_.inventory.skalpel) return;
  s_.narrate("Ubodal si toho hnusnýho doktora. Aby to tak nevypadalo, tak si ho wopřel vo troubu...");
  hide(odpocivarnadoktor_);
  s_.state.restDoctorDead = 1;
  s_.cue("scream.wav");
}

void Corridor2::enableRoom() {
  enable(odpocivarnadoktorpromluv_);
  enable(odpocivarnaumyvadlo_);
  enable(odpocivarnachodba2_);
}

// The open panel goes with the scene under the game-over screen.
void Corridor2::chirurgtext1Click() {
  s_.endings.gameOver(
      odpocivarna_,
      "Doktor prokouknul tvou chatrnou lež a vyvedl tě z nemocnice. Následně bylo nalezeno mrtvé tělo doktora u "
      "sanitky a ty jsi byl úspěšně usvědčen a odsouzen na 15 let vězení. Tvůj spoluvězeň tě usouložil k smrti - "
      "KONEC HRY");
}

void Corridor2::chirurgtext2Click() {
  s_.narrate("Doktor: Stane se, ale teď vypadněte!!!");
  enableRoom();
  hide(chirurgchat_);
}

// No look at the inventory: the answer kills him with or without a scalpel. Hiding his
// picture uncovers the body hotspot beneath it.
void Corridor2::chirurgtext3Click() {
  s_.narrate(
      "Na jeho otázku jsi mu odpověděl bodnutím do břicha a aby to tak nevypadalo, tak si ho wopřel vo troubu...");
  hide(odpocivarnadoktor_);
  s_.state.restDoctorDead = 1;
  s_.cue("scream.wav");
  enableRoom();
  hide(chirurgchat_);
}

// The "nothing left" test comes first, so one search never says both.
void Corridor2::odpocivarnadoktormrtevClick() {
  if (s_.state.cardTaken == 1) s_.narrate("Mrtwej pan doktor už u sebe nemá ani floka..");
  if (s_.state.cardTaken == 0) {
    s_.narrate("V jeho plášti jsi našel nějakou doktorskou kartu... Zřejmě se dá použít k ovládání výtahu.");
    s_.inventory.take(Take::seber1);
  }
}

void Corridor2::odpocivarnadoktormrtevDragDrop(const runtime::Control& item) {
  if (&item == &s_.inventory.skalpel) {
    s_.narrate("Chvíli ses skalpelem rochnil v mrtvém těle, avšak nepřineslo to užitku...");
  }
}

void Corridor2::odpocivarnaumyvadloClick() {
  s_.narrate("Jedná se o obyčejný umyvadlo... slouží k mytí... a jestli to nevíš, tak seš pěkný čuně!");
}

// Separate tests in this order: the "already washed" test comes before the wash, so the first
// wash does not answer twice.
void Corridor2::odpocivarnaumyvadloDragDrop(const runtime::Control& item) {
  const bool isScalpel = &item == &s_.inventory.skalpel;
  if (isScalpel && s_.state.scalpelState == scalpel::kWashed) s_.narrate("Už sis ho omyl!!!!");
  if (isScalpel && s_.state.scalpelState == scalpel::kTaken) s_.narrate("Umyl sis skalpel...");
  if (isScalpel && s_.state.scalpelState == scalpel::kTaken) s_.state.scalpelState = scalpel::kWashed;
}

}  // namespace game
