#include "game/areas/surgery.h"

namespace game {

using runtime::hide;
using runtime::show;

Surgery::Surgery(const Stage& stage)
    : s_(stage),
      chirurgie_(stage.scene("chirurgie")),
      chirurgiehadicka_(stage.control("chirurgiehadička")),
      chirurgiesestricka_(stage.control("chirurgiesestřička")),
      chpacient_(stage.control("chpacient")),
      chodba1_(stage.control("chodba1")) {
  runtime::Handlers on(s_.window, this);
  on.click(chirurgiehadicka_, &Surgery::chirurgiehadickaClick);
  on.click("chirurgiesestřičkaprohlédni", &Surgery::chirurgiesestrickaprohledniClick);
  on.drop("chirurgiesestřičkaprohlédni", &Surgery::chirurgiesestrickaprohledniDragDrop);
  on.click("chirurgieknihy", &Surgery::chirurgieknihyClick);
  on.click("chirurgiepacient", &Surgery::chirurgiepacientClick);
  on.click("chirurgiechodba1", &Surgery::chirurgiechodba1Click);
  on.click("chirurgiesestřičkaleží", &Surgery::chirurgiesestrickaleziClick);
}

// The tube takes its slot here; hiding it makes this once only.
void Surgery::chirurgiehadickaClick() {
  s_.inventory.takeSlot();
  s_.inventory.place(Place::zobraz13);
  hide(chirurgiehadicka_);
}

void Surgery::chirurgiesestrickaprohledniClick() {
  s_.narrate(
      "Celkem pohledná sestřička... Stojí v koutě místnosti a ty nevíš proč. Kdyby tě spatřila, tak by z toho byl "
      "zřejmě průser...");
}

// The rag puts her down soaked or not, and stays in the inventory. Hiding the standing nurse
// uncovers her lying on the floor, which the scene picture shows.
void Surgery::chirurgiesestrickaprohledniDragDrop(const runtime::Control& item) {
  const Inventory& inv = s_.inventory;
  if (&item == &inv.hadr) {
    hide(chirurgiesestricka_);
    s_.narrate("Uspal jsi jí, řachla sebou wo zem jako pytel sraček...");
    s_.state.nurseDown = 1;
  }
  if (&item == &inv.skalpel) {
    s_.endings.gameOver(
        chirurgie_,
        "Napadl jsi jí skalpelem zezadu a celkem úspěšně ranil míchu, avšak sestřiččin křik byl tam mohutný, že jsi "
        "byl dopaden. Všechna sranda jednou končí, avšak pro tebe skončila až moc brzo... úspěšný konec hry se "
        "blížil a ty sis to takhle posral píčo!");
  }
}

void Surgery::chirurgieknihyClick() {
  s_.narrate(
      "Obyčejné nudné knihy... jejich obsahem není nic jiného než: jak vyndat člověku srdce a ukázat mu ho ještě "
      "než zemře; jak mučit kočky; apod.");
}

void Surgery::chirurgiepacientClick() {
  if (s_.state.nurseDown == 0) {
    s_.narrate(
        "Není bezpečné jít k němu, když je tu ta blbá sestřička... pokus se jí odstranit, ale zkus vynechat "
        "násilí...please!");
  }
  if (s_.state.nurseDown == 1) {
    s_.narrate("Spící pacient, na držce má respirátor a vypadá to že spokojeně zařezává... time for action");
    show(chpacient_);
    hide(chirurgie_);
    s_.cue("respirator.wav");
  }
}

void Surgery::chirurgiechodba1Click() {
  show(chodba1_);
  hide(chirurgie_);
  s_.narrate("Wrátil ses na chodbu...");
}

// Separate tests in this order: the "nothing more" test comes before the finding sets
// clampsTaken, so the finding click says only what it found.
void Surgery::chirurgiesestrickaleziClick() {
  if (s_.state.clampsTaken == 1) s_.narrate("Ještě jednou jsi jí prohmatal, ale nic dalšího u sebe neměla...");
  if (s_.state.clampsTaken == 0) {
    s_.narrate("Našel jsi u ní svorky!");
    s_.inventory.take(Take::seber9);
  }
}

}  // namespace game
