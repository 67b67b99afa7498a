/*
 * Runs the inventory strip. take reserves the first free slot in GameState, then runs the place
 * routine kTakings links to it, if any. place finds its routine's row in kPlacements, moves that
 * row's item onto the last taken slot, and optionally shows it, sets a state field and narrates.
 * The strip scrolls while the pointer moves over its arrows, and takePlaceOf puts a changed item
 * where the old one sat.
 */
#include "game/core/inventory.h"

#include <array>

#include "runtime/binding.h"
#include "runtime/verbs.h"

namespace game {

using runtime::show;

namespace {

// Slot k (from 0) gets Left 300 + 1000k, so the third slot sits at Left 2300.
constexpr float kFirstSlotLeft = 300;
constexpr float kSlotSpacing = 1000;
// The wrench is placed at Top 120 instead of the common 240.
constexpr float kWrenchTop = 120;
// Each mouse-move event over an arrow shifts the strip 12 units, so scroll speed follows the rate
// of events.
constexpr float kScrollStep = 12;

// What each place routine does besides putting its item on the strip.
struct Placement {
  // The key rowOf searches; only the first row with a given routine is ever used.
  Place routine;
  const char* item;
  float top;
  bool showsItem;                     // false where the caller shows the item itself
  // Null for items whose taking records nothing; otherwise the field is set to value when the item
  // is placed.
  std::int16_t GameState::*field;     // the state that taking the item sets, if any
  std::int16_t value;
  const char* narration;              // null where the caller narrates
};

constexpr bool kShows = true;
constexpr bool kCallerShows = false;

// clang-format off
constexpr std::array kPlacements = {
  Placement{Place::zobraz,   "skalpel",    Inventory::kSlotTop, kShows,       &GameState::scalpelState, scalpel::kTaken,
            "Vzal sis skalpel 'možná' se bude hodit..."},
  Placement{Place::zobraz1,  "hadr",       Inventory::kSlotTop, kShows,       &GameState::ragState,     rag::kDirty,
            "Sebral si zašpiněný hadr."},
  Placement{Place::zobraz2,  "plášť",      Inventory::kSlotTop, kShows,       &GameState::coatState,    coat::kCarried,
            nullptr},
  Placement{Place::zobraz3,  "ruka",       Inventory::kSlotTop, kShows,       nullptr,                  0,
            "Sebral jsi ze země dětskou ruku... newim sice k čemu ti bude, ale asi seš pěkný prase!"},
  Placement{Place::zobraz4,  "časopis",    Inventory::kSlotTop, kShows,       nullptr,                  0,
            "Ze stolku sis vzal jehostický časopis 'Maják'. Jedná se o největší literární sračku všech dob. Ten "
            "kdo tohle čte to nemůže mít v hlavě vpořádku. Pouze největší zhowadilec s k tomuto může snížit!"},
  Placement{Place::zobraz5,  "karta",      Inventory::kSlotTop, kShows,       &GameState::cardTaken,    1,
            nullptr},
  Placement{Place::zobraz6,  "francouzák", kWrenchTop,          kShows,       nullptr,                  0,
            "Sebral si francouzský klíč..."},
  Placement{Place::zobraz7,  "injekce",    Inventory::kSlotTop, kCallerShows, nullptr,                  0,
            nullptr},
  Placement{Place::zobraz8,  "dráty",      Inventory::kSlotTop, kCallerShows, &GameState::wiresState,   wires::kTaken,
            nullptr},
  Placement{Place::zobraz9,  "oko",        Inventory::kSlotTop, kShows,       &GameState::eyeTaken,     1,
            "Skalpelem jsi mu vyříznul oko... jsi zvíře!"},
  Placement{Place::zobraz10, "rouška",     Inventory::kSlotTop, kCallerShows, nullptr,                  0,
            nullptr},
  Placement{Place::zobraz12, "svorky",     Inventory::kSlotTop, kShows,       &GameState::clampsTaken,  1,
            nullptr},
  Placement{Place::zobraz13, "hadička",    Inventory::kSlotTop, kShows,       nullptr,                  0,
            "Sebral si hadičku..."},
};
// clang-format on

// Which place routine each take routine ends with.
constexpr std::array<std::pair<Take, Place>, 7> kTakings = {{
    {Take::seber, Place::zobraz2},
    {Take::seber1, Place::zobraz5},
    {Take::seber3, Place::zobraz7},
    {Take::seber4, Place::zobraz8},
    {Take::seber5, Place::zobraz9},
    {Take::seber6, Place::zobraz10},
    {Take::seber9, Place::zobraz12},
}};

// Linear search over the table; returns size() when no row has the routine.
constexpr std::size_t rowOf(Place routine) {
  for (std::size_t i = 0; i < kPlacements.size(); ++i) {
    if (kPlacements[i].routine == routine) return i;
  }
  return kPlacements.size();
}

}  // namespace

Inventory::Inventory(runtime::Window& window, GameState& state, GameWindow& frame)
    : state_(state),
      frame_(frame),
      inv_(window.control("inv")),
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
      diamanty(window.control("diamanty")) {
  // Filled in table order, so placed_[i] is the control of kPlacements[i] and place() can use one
  // index for both.
  for (const Placement& row : kPlacements) placed_.push_back(&window.control(row.item));
  runtime::Handlers on(window, this);
  // The strip scrolls on hover over the arrows, not on clicks.
  on.mouseMove("right", &Inventory::rightMouseMove);
  on.mouseMove("left", &Inventory::leftMouseMove);
  on.drop("ruka", &Inventory::rukaDragDrop);
}

void Inventory::takeSlot() {
  // Finds the first free slot; with slots 1, 2, 0, … it stops at k = 2 and stores 3.
  std::size_t k = 0;
  while (k < state_.inventorySlots.size() && state_.inventorySlots[k] != 0) ++k;
  // Cannot happen in play; a full strip keeps the item where it was rather than write past it.
  if (k == state_.inventorySlots.size()) return;
  // Stores k + 1 so a taken slot is never zero, the code of a free one.
  state_.inventorySlots[k] = static_cast<std::int16_t>(k + 1);
}

// Walks the taken slots; the item ends on the last of them, the one just taken.
void Inventory::placeOnLastSlot(runtime::Control& item, float top) {
  // Rewrites the item's position at each taken slot from the front and stops at the first free
  // one, so it ends on the last slot in that run; with three taken slots Left ends at 2300.
  float x = kFirstSlotLeft;
  for (std::size_t k = 0; k < state_.inventorySlots.size() && state_.inventorySlots[k] != 0; ++k) {
    item.setLeft(x);
    item.setTop(top);
    x += kSlotSpacing;
  }
}

void Inventory::place(Place routine) {
  const std::size_t row = rowOf(routine);
  const Placement& p = kPlacements[row];
  // The same row index serves the table and placed_.
  runtime::Control& item = *placed_[row];
  placeOnLastSlot(item, p.top);
  if (p.showsItem) show(item);
  // Writes through the pointer-to-member; zobraz8 sets wiresState to wires::kTaken (1).
  if (p.field) state_.*p.field = p.value;
  if (p.narration) frame_.narrate(p.narration);
}

void Inventory::take(Take routine) {
  // The slot is reserved first because placeOnLastSlot reads the slot array to find where the item
  // goes.
  takeSlot();
  for (const auto& [take, place] : kTakings) {
    // There is no break, so every matching pair runs; a Take with no pair only reserves a slot.
    if (take == routine) this->place(place);
  }
}

void Inventory::takePlaceOf(runtime::Control& newItem, const runtime::Control& oldItem) {
  // Only Left is copied, so the new item keeps its own Top.
  newItem.setLeft(oldItem.left());
  show(newItem);
}

// No stop in either direction: the strip can be scrolled until every item is out of view.
void Inventory::rightMouseMove(const runtime::MouseArgs&) { inv_.setLeft(inv_.left() + kScrollStep); }

// Mirrors rightMouseMove with the same step in the other direction.
void Inventory::leftMouseMove(const runtime::MouseArgs&) { inv_.setLeft(inv_.left() - kScrollStep); }

void Inventory::rukaDragDrop(const runtime::Control& item) {
  // Items are compared by address, and any other item dropped on the hand narrates nothing.
  if (&item == &skalpel) frame_.narrate("Trochu ses v té ruce ponípal - jen tak pro radost, ale k ničemu to nevedlo.");
  if (&item == &hadr || &item == &casopis) frame_.narrate("To je na piču!");
}

}  // namespace game
