#include "game/areas/ambulances.h"

namespace game {

using runtime::disable;
using runtime::enable;
using runtime::hide;
using runtime::show;

namespace {
constexpr const char* kDoctorKilled = "Zaříznul si ho jako svini... nikdo ti nebude stát v cestě k bohatství!";
}

Ambulances::Ambulances(const Stage& stage)
    : s_(stage),
      sanita_(stage.scene("sanita")),
      sanita2_(stage.scene("sanita2")),
      nemocnice2_(stage.control("nemocnice2")),
      sanitaskalpel_(stage.control("sanitaskalpel")),
      chatdoktor_(stage.control("chatdoktor")),
      sanitadoktortext1_(stage.control("sanitadoktortext1")),
      sanitadoktortext2_(stage.control("sanitadoktortext2")),
      sanitadoktortext3_(stage.control("sanitadoktortext3")),
      sanita2doktor_(stage.control("sanita2doktor")),
      sanita2odejit_(stage.control("sanita2odejít")),
      sanita2mrtvejdoktor_(stage.control("sanita2mrtvejdoktor")),
      panel_(chatdoktor_, sanitadoktortext1_, sanitadoktortext2_, sanitadoktortext3_) {
  runtime::Handlers on(s_.window, this);
  on.click(sanitaskalpel_, &Ambulances::sanitaskalpelClick);
  on.click("sanitaplyn", &Ambulances::sanitaplynClick);
  on.drop("sanitaplyn", &Ambulances::sanitaplynDragDrop);
  on.click("sanitaodejít", &Ambulances::sanitaodejitClick);
  on.click(sanita2doktor_, &Ambulances::sanita2doktorClick);
  on.drop(sanita2doktor_, &Ambulances::sanita2doktorDragDrop);
  on.click(sanita2odejit_, &Ambulances::sanita2odejitClick);
  on.click(sanitadoktortext1_, &Ambulances::sanitadoktortext1Click);
  on.click(sanitadoktortext2_, &Ambulances::sanitadoktortext2Click);
  on.click(sanitadoktortext3_, &Ambulances::sanitadoktortext3Click);
  on.click("sanita2prohledatdoktora", &Ambulances::sanita2prohledatdoktoraClick);
}

// The scalpel takes its slot here; no take routine serves it. Hiding it makes this once only.
void Ambulances::sanitaskalpelClick() {
  s_.inventory.takeSlot();
  s_.inventory.place(Place::zobraz);
  hide(sanitaskalpel_);
}

void Ambulances::sanitaplynClick() {
  if (s_.state.gasOpened == 0) {
    s_.narrate(
        "Zavřená plynová bomba. Plyn zřejmě slouží k uspávání raněných lidí, nebo se na něm sjížděj saniťáci.... ");
  }
  if (s_.state.gasOpened == 1) s_.narrate("Otevřená plynová bomba... Pouhým stiskem z ní srčí rajský plyn");
}

// Separate tests in this order: the first wrench drop passes the "already open" test before
// it opens the cylinder.
void Ambulances::sanitaplynDragDrop(const runtime::Control& item) {
  Inventory& inv = s_.inventory;
  GameState& state = s_.state;
  if (&item == &inv.francouzak && state.gasOpened == 1) s_.narrate("Už si to udělal ty kreténe!");
  if (&item == &inv.francouzak && state.gasOpened == 0) s_.narrate("Pomocí francouzáku si wotevřel plynovou bombu...");
  if (&item == &inv.francouzak && state.gasOpened == 0) state.gasOpened = 1;
  if (&item == &inv.hadr && state.gasOpened == 0) s_.narrate("Plyn není puštěnej...takhle je to k ničemu...");
  if (&item == &inv.hadr && state.gasOpened == 1) s_.narrate("Nastříkal jsi na hadr omamný plyn!");
  if (&item == &inv.hadr && state.gasOpened == 1) state.ragState = rag::kSoaked;
  if (&item == &inv.hadr && state.gasOpened == 1) inv.hadr.setToolTipText("omamný hadroň");
}

// While the doctor waits, every way out of the ambulance leads to him.
void Ambulances::sanitaodejitClick() {
  if (s_.state.ambulanceDoctorDealt == 1) {
    show(nemocnice2_);
    hide(sanita_);
    s_.narrate("Vyšel jsi ze sanity.");
  }
  if (s_.state.ambulanceDoctorDealt == 0) {
    show(sanita2_);
    hide(sanita_);
    s_.narrate("Sakra - doktor! Zřejmě slyšel jak v sanitě rámusíš!");
  }
}

// The killing answer is offered only while the player holds the unwashed scalpel, and once
// offered it stays.
void Ambulances::sanita2doktorClick() {
  if (s_.state.scalpelState == scalpel::kTaken) show(sanitadoktortext3_);
  show(chatdoktor_);
  disable(sanita2doktor_);
  disable(sanita2odejit_);
}

// Only the scalpel is accepted, washed or not.
void Ambulances::sanita2doktorDragDrop(const runtime::Control& item) {
  if (&item != &s_.inventory.skalpel) return;
  s_.narrate(kDoctorKilled);
  show(sanita2mrtvejdoktor_);
  enable(sanita2odejit_);
  s_.cue("scream.wav");
  s_.state.ambulanceDoctorDealt = 1;
  hide(chatdoktor_);
}

void Ambulances::sanita2odejitClick() {
  if (s_.state.ambulanceDoctorDealt == 0) {
    show(chatdoktor_);
    if (s_.state.scalpelState == scalpel::kTaken) show(sanitadoktortext3_);
    s_.narrate("Doktor tě oslovil");
    disable(sanita2doktor_);
    disable(sanita2odejit_);
  }
  if (s_.state.ambulanceDoctorDealt == 1) {
    s_.narrate(
        "Odešel jsi. Pořád musíš myslet na to, jak jsi sejmul toho doktora... je to zajímavej pocit mít někoho na "
        "svědomí.");
    show(nemocnice2_);
    hide(sanita2_);
  }
}

// He shows the player out; the panel and the disabled hotspots stay as they are inside a
// scene that is never shown again.
void Ambulances::sanitadoktortext1Click() {
  s_.narrate("Doktoř říkal že se to stane a wyprovodil tě před sanitu.");
  hide(sanita2_);
  show(nemocnice2_);
  s_.state.ambulanceDoctorDealt = 1;
}

void Ambulances::sanitadoktortext2Click() {
  s_.endings.gameOver(
      sanita2_,
      "Doktor se nasral a zmlátil tě, potom tě svázal a zneužil. Následně zavolal policii. Jelikož to byl jejich "
      "známý přítel, tak zařídil abys dostal doživotí. Po tří týdnech v žaláři jsi zemřel na rýmu.");
}

// The living doctor stays disabled under his dead picture.
void Ambulances::sanitadoktortext3Click() {
  s_.narrate(kDoctorKilled);
  show(sanita2mrtvejdoktor_);
  enable(sanita2odejit_);
  s_.state.ambulanceDoctorDealt = 1;
  hide(chatdoktor_);
  s_.cue("scream.wav");
}

// The "nothing left" test comes first, so one search never says both.
void Ambulances::sanita2prohledatdoktoraClick() {
  if (s_.state.coatState == coat::kCarried) s_.narrate("Ten debílek už u sebe nic nemá... wo fšechno si ho wobral... ");
  if (s_.state.coatState == coat::kNone) {
    s_.narrate("Serval si z něj jeho doktorskej plášť... teď je doktor z tebe!");
    s_.inventory.take(Take::seber);
  }
}

}  // namespace game
