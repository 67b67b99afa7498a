/*
 * Handles the waiting room: taking the magazine and the child's hand, the blood trade with the
 * sick man, and three people who end the game when stabbed with the scalpel. The hand takes two
 * clicks: the first drops it to the floor and the second picks it up. Dropping the filled bottle
 * on the man swaps it on the strip for the mortuary key and removes him. Each pick-up hides its
 * own picture, so each happens once.
 */
#include "game/areas/waiting_room.h"

namespace game {

using runtime::hide;
using runtime::show;

WaitingRoom::WaitingRoom(const Stage& stage)
    : s_(stage),
      cekarna_(stage.scene("čekárna")),
      cekarnacasopis_(stage.control("čekárnačasopis")),
      cekarnaruka_(stage.control("čekárnaruka")),
      cekarnaditeruka_(stage.control("čekárnadítěruka")),
      cekarnachlap_(stage.control("čekárnachlap")),
      chodba1_(stage.control("chodba1")) {
  // Controls that handlers show or hide are kept as members; the others are registered by name
  // only.
  runtime::Handlers on(s_.window, this);
  on.click(cekarnacasopis_, &WaitingRoom::cekarnacasopisClick);
  on.click(cekarnaditeruka_, &WaitingRoom::cekarnaditerukaClick);
  on.click(cekarnaruka_, &WaitingRoom::cekarnarukaClick);
  on.click("čekárnachlapmluv", &WaitingRoom::cekarnachlapmluvClick);
  on.drop("čekárnachlapmluv", &WaitingRoom::cekarnachlapmluvDragDrop);
  on.click("čekárnakluk", &WaitingRoom::cekarnaklukClick);
  on.drop("čekárnakluk", &WaitingRoom::cekarnaklukDragDrop);
  on.click("čekárnašéf", &WaitingRoom::cekarnasefClick);
  on.drop("čekárnašéf", &WaitingRoom::cekarnasefDragDrop);
  on.click("čekárnaobrázky", &WaitingRoom::cekarnaobrazkyClick);
  on.click("čekárnaodejdi", &WaitingRoom::cekarnaodejdiClick);
}

// The magazine takes its slot here; hiding it makes this once only.
void WaitingRoom::cekarnacasopisClick() {
  s_.inventory.takeSlot();
  s_.inventory.place(Place::zobraz4);
  hide(cekarnacasopis_);
}

// The hand is already on the floor and the text already read while the sound holds the game.
void WaitingRoom::cekarnaditerukaClick() {
  s_.narrate(
      "Chtěl jsi nebohému chlapci potřást rukou, avšak jeho leprou oslabené tělo takovýto nápor nevydrželo. Ruka se "
      "odrthla, zhoupla se na vysící kůži a spadla na zem. Teď se tam jen tak válí. Dítě je natolik v šoku, že si to "
      "ani neuvědomilo.");
  show(cekarnaruka_);
  hide(cekarnaditeruka_);
  s_.cueAndWait("ripper.wav");
}

// The hand takes its slot here; hiding it makes this once only.
void WaitingRoom::cekarnarukaClick() {
  // Reachable only after cekarnaditerukaClick, the one place that shows cekarnaruka_.
  s_.inventory.takeSlot();
  s_.inventory.place(Place::zobraz3);
  hide(cekarnaruka_);
}

void WaitingRoom::cekarnachlapmluvClick() {
  s_.narrate(
      "Muž: Zdrawím tě! Mám takovou zvláštní nemoc, čekám tu na transfuzi, ale nic se neděje. Potřebuju krev, jinak "
      "zemřu! Sežeň mi ji!");
}

// The key takes the blood bottle's place on the strip; no slot is taken. The man leaves with
// his talk hotspot.
void WaitingRoom::cekarnachlapmluvDragDrop(const runtime::Control& item) {
  Inventory& inv = s_.inventory;
  // The scalpel ends the game; the empty bottle or any other item gets no answer.
  if (&item == &inv.skalpel) {
    s_.endings.gameOver(
        cekarna_,
        "Vrhnul ses na něj, ale jeho reflexy nezklamaly a včas tě uzemnil! Vrátná později zavolala policii a ta tě "
        "zadržela. Za pokus ublížení na zdraví jsi ztrávil ve vězení pár měsíců. Šance na získání diamantů je tímto "
        "ztracena. Asi měsíc poté se u tebe projevila vrozená srdeční vada a zemřel jsi.");
  }
  // The filled bottle comes from the operating-table close-up, where the empty one is filled.
  if (&item == &inv.bazantkrev) {
    s_.narrate(
        "Muž: 'Oh děkuji! To je přesně to co jsem potřeboval! Za tvou ochotu tu pro tebe taky něco mám!' Potom ti "
        "podal klíč od márnice, upil z bažanta a odešel...");
    inv.takePlaceOf(inv.klic, inv.bazantkrev);
    hide(inv.bazantkrev);
    hide(cekarnachlap_);
  }
}

void WaitingRoom::cekarnaklukClick() {
  s_.narrate(
      "Ten kluk je samá kost a kůže. Usuzuješ že má lepru - podle chatrného stavu jeho těla. Wypadá abnormálně "
      "nezdravě.");
}

void WaitingRoom::cekarnaklukDragDrop(const runtime::Control& item) {
  // Only the scalpel reacts, ending the game in this scene.
  if (&item != &s_.inventory.skalpel) return;
  s_.endings.gameOver(
      cekarna_,
      "Ubodal si toho spratka k smrti! Rozkrájel si ho na cucky! Avšak jak se později ukázalo, nebylo to asi moc "
      "moudré, jelikož jsi zbytek života ztráwil ve vězení. KONEC HRY");
}

void WaitingRoom::cekarnasefClick() {
  s_.narrate(
      "V jeho tváři je vidět bolest a utrpení. Drží se za břicho a svíjí se na lavičce. Nemáš potuchy co mu je... "
      "zřejmě snědl něco nevhodného (hřeby), nebo má zácpu... tak nebo tak, každopádně je to komický pohled...");
}

void WaitingRoom::cekarnasefDragDrop(const runtime::Control& item) {
  // As with the boy, any other item is ignored.
  if (&item != &s_.inventory.skalpel) return;
  s_.endings.gameOver(
      cekarna_,
      "Bodnul jsi ho do stehna, avšak byl jsi v rychlosti zlikvidován nemocniční ochrankou. Vrátná ti plivla do "
      "obličeje a později zavolala policii. V žaláři jsi ztrávil několik dní, avšak zahubila tě nekvalitní vězeňská "
      "strava. To je KONEC.");
}

void WaitingRoom::cekarnaobrazkyClick() { s_.narrate("Příšerné, hnusné dětské šmudlanice! tfuj!!"); }

void WaitingRoom::cekarnaodejdiClick() {
  // Returns to the corridor; items taken and the man's absence remain as they are.
  hide(cekarna_);
  show(chodba1_);
  s_.narrate("Vyvalil ses zpátky na chodbu...");
}

}  // namespace game
