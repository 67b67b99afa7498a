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
      sanita_(stage.control("sanita")),
      sanita2_(stage.control("sanita2")),
      nemocnice2_(stage.control("nemocnice2")),
      chatdoktor_(stage.control("chatdoktor")),
      sanitadoktortext1_(stage.control("sanitadoktortext1")),
      sanitadoktortext2_(stage.control("sanitadoktortext2")),
      sanitadoktortext3_(stage.control("sanitadoktortext3")),
      sanita2doktor_(stage.control("sanita2doktor")),
      sanita2odejit_(stage.control("sanita2odejít")),
      sanita2mrtvejdoktor_(stage.control("sanita2mrtvejdoktor")),
      panel_(chatdoktor_, sanitadoktortext1_, sanitadoktortext2_, sanitadoktortext3_) {
  s_.frame.followsBarRule(sanita_);
  s_.frame.followsBarRule(sanita2_);
  s_.control("sanitaskalpel").onClick = [this] { sanitaskalpelClick(); };
  runtime::Control& sanitaplyn = s_.control("sanitaplyn");
  sanitaplyn.onClick = [this] { sanitaplynClick(); };
  sanitaplyn.onDragDrop = [this](runtime::Control& item, float, float) { sanitaplynDragDrop(item); };
  s_.control("sanitaodejít").onClick = [this] { sanitaodejitClick(); };
  sanita2doktor_.onClick = [this] { sanita2doktorClick(); };
  sanita2doktor_.onDragDrop = [this](runtime::Control& item, float, float) { sanita2doktorDragDrop(item); };
  sanita2odejit_.onClick = [this] { sanita2odejitClick(); };
  sanitadoktortext1_.onClick = [this] { sanitadoktortext1Click(); };
  sanitadoktortext2_.onClick = [this] { sanitadoktortext2Click(); };
  sanitadoktortext3_.onClick = [this] { sanitadoktortext3Click(); };
  s_.control("sanita2prohledatdoktora").onClick = [this] { sanita2prohledatdoktoraClick(); };
}

// The scalpel takes its slot here; no take routine serves it. Hiding it makes this once only.
void Ambulances::sanitaskalpelClick() {
  s_.inventory.takeSlot();
  s_.inventory.zobraz();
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
  if (&item == &inv.hadr && state.gasOpened == 1) state.ragState = 2;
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
  if (s_.state.scalpelState == 1) show(sanitadoktortext3_);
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
    if (s_.state.scalpelState == 1) show(sanitadoktortext3_);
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
  if (s_.state.coatState == 1) s_.narrate("Ten debílek už u sebe nic nemá... wo fšechno si ho wobral... ");
  if (s_.state.coatState == 0) {
    s_.narrate("Serval si z něj jeho doktorskej plášť... teď je doktor z tebe!");
    s_.inventory.seber();
  }
}

}  // namespace game
