#include "game/core/inventory.h"

#include "runtime/verbs.h"

namespace game {

using runtime::hide;
using runtime::show;

namespace {
constexpr float kFirstSlotLeft = 300;
constexpr float kSlotSpacing = 1000;
constexpr float kWrenchTop = 120;
constexpr float kScrollStep = 12;
}  // namespace

Inventory::Inventory(runtime::Window& window, GameState& state, GameWindow& frame)
    : window_(window),
      state_(state),
      frame_(frame),
      inv_(window.control("inv")),
      right_(window.control("right")),
      left_(window.control("left")),
      skalpel(window.control("skalpel")),
      hadr(window.control("hadr")),
      plast(window.control("plášť")),
      ruka(window.control("ruka")),
      casopis(window.control("časopis")),
      karta(window.control("karta")),
      francouzak(window.control("francouzák")),
      injekce(window.control("injekce")),
      draty(window.control("dráty")),
      oko(window.control("oko")),
      rouska(window.control("rouška")),
      svorky(window.control("svorky")),
      hadicka(window.control("hadička")),
      injekcemorfin(window.control("injekcemorfin")),
      bazant(window.control("bažant")),
      bazantkrev(window.control("bažantkrev")),
      klic(window.control("klíč")),
      klicky(window.control("klíčky")),
      pacidlo(window.control("páčidlo")),
      diamanty(window.control("diamanty")),
      sanitaskalpel_(window.find("sanitaskalpel")),
      chodba1hadr_(window.find("chodba1hadr")),
      cekarnaruka_(window.find("čekárnaruka")),
      cekarnacasopis_(window.find("čekárnačasopis")),
      patrofrancouzak_(window.find("patrofrancouzák")),
      ocnipacientzoomoko_(window.find("očnípacientzoomoko")),
      ocnipacientzoomoblicej_(window.find("očnípacientzoomobličej")),
      chirurgiehadicka_(window.find("chirurgiehadička")) {
  right_.onMouseMove = [this](const runtime::MouseArgs&) { rightMouseMove(); };
  left_.onMouseMove = [this](const runtime::MouseArgs&) { leftMouseMove(); };
  ruka.onDragDrop = [this](runtime::Control& source, float, float) { rukaDragDrop(source); };
}

void Inventory::takeSlot() {
  std::size_t k = 0;
  while (k < state_.inventorySlots.size() && state_.inventorySlots[k] != 0) ++k;
  // Cannot happen in play; a full strip keeps the item where it was rather than write past it.
  if (k == state_.inventorySlots.size()) return;
  state_.inventorySlots[k] = static_cast<std::int16_t>(k + 1);
}

// Walks the taken slots; the item ends on the last of them, the one just taken.
void Inventory::placeOnLastSlot(runtime::Control& item, float top) {
  float x = kFirstSlotLeft;
  for (std::size_t k = 0; k < state_.inventorySlots.size() && state_.inventorySlots[k] != 0; ++k) {
    item.setLeft(x);
    item.setTop(top);
    x += kSlotSpacing;
  }
}

void Inventory::takePlaceOf(runtime::Control& newItem, const runtime::Control& oldItem) {
  newItem.setLeft(oldItem.left());
  show(newItem);
}

void Inventory::hideInScene(runtime::Control* hotspot) {
  if (hotspot) hide(*hotspot);
}

void Inventory::showInScene(runtime::Control* hotspot) {
  if (hotspot) show(*hotspot);
}

void Inventory::seber() {
  takeSlot();
  zobraz2();
}

void Inventory::seber1() {
  takeSlot();
  zobraz5();
}

void Inventory::seber3() {
  takeSlot();
  zobraz7();
}

void Inventory::seber4() {
  takeSlot();
  zobraz8();
}

void Inventory::seber5() {
  takeSlot();
  zobraz9();
}

void Inventory::seber6() {
  takeSlot();
  zobraz10();
}

void Inventory::seber9() {
  takeSlot();
  zobraz12();
}

void Inventory::zobraz() {
  placeOnLastSlot(skalpel);
  hideInScene(sanitaskalpel_);
  show(skalpel);
  state_.scalpelState = 1;
  frame_.narrate("Vzal sis skalpel 'možná' se bude hodit...");
}

void Inventory::zobraz1() {
  placeOnLastSlot(hadr);
  hideInScene(chodba1hadr_);
  show(hadr);
  state_.ragState = 1;
  frame_.narrate("Sebral si zašpiněný hadr.");
}

// The caller puts the narration.
void Inventory::zobraz2() {
  placeOnLastSlot(plast);
  show(plast);
  state_.coatState = 1;
}

void Inventory::zobraz3() {
  placeOnLastSlot(ruka);
  hideInScene(cekarnaruka_);
  show(ruka);
  frame_.narrate("Sebral jsi ze země dětskou ruku... newim sice k čemu ti bude, ale asi seš pěkný prase!");
}

void Inventory::zobraz4() {
  placeOnLastSlot(casopis);
  hideInScene(cekarnacasopis_);
  show(casopis);
  frame_.narrate(
      "Ze stolku sis vzal jehostický časopis 'Maják'. Jedná se o největší literární sračku všech dob. Ten kdo "
      "tohle čte to nemůže mít v hlavě vpořádku. Pouze největší zhowadilec s k tomuto může snížit!");
}

void Inventory::zobraz5() {
  placeOnLastSlot(karta);
  show(karta);
  state_.cardTaken = 1;
}

void Inventory::zobraz6() {
  placeOnLastSlot(francouzak, kWrenchTop);
  hideInScene(patrofrancouzak_);
  show(francouzak);
  frame_.narrate("Sebral si francouzský klíč...");
}

// The caller shows the item.
void Inventory::zobraz7() { placeOnLastSlot(injekce); }

// The caller shows the item.
void Inventory::zobraz8() {
  placeOnLastSlot(draty);
  state_.wiresState = 1;
}

void Inventory::zobraz9() {
  placeOnLastSlot(oko);
  show(oko);
  state_.eyeTaken = 1;
  showInScene(ocnipacientzoomoko_);
  hideInScene(ocnipacientzoomoblicej_);
  frame_.narrate("Skalpelem jsi mu vyříznul oko... jsi zvíře!");
}

// The caller shows the item.
void Inventory::zobraz10() { placeOnLastSlot(rouska); }

void Inventory::zobraz12() {
  placeOnLastSlot(svorky);
  show(svorky);
  state_.clampsTaken = 1;
}

void Inventory::zobraz13() {
  placeOnLastSlot(hadicka);
  hideInScene(chirurgiehadicka_);
  show(hadicka);
  frame_.narrate("Sebral si hadičku...");
}

// No stop in either direction: the strip can be scrolled until every item is out of view.
void Inventory::rightMouseMove() { inv_.setLeft(inv_.left() + kScrollStep); }

void Inventory::leftMouseMove() { inv_.setLeft(inv_.left() - kScrollStep); }

void Inventory::rukaDragDrop(const runtime::Control& source) {
  if (&source == &skalpel) frame_.narrate("Trochu ses v té ruce ponípal - jen tak pro radost, ale k ničemu to nevedlo.");
  if (&source == &hadr || &source == &casopis) frame_.narrate("To je na piču!");
}

}  // namespace game
