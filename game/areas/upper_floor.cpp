#include "game/areas/upper_floor.h"

namespace game {

using runtime::hide;
using runtime::show;

namespace {
constexpr const char* kUseless = "To je na nic!";
}

UpperFloor::UpperFloor(const Stage& stage)
    : s_(stage),
      patro_(stage.scene("patro")),
      hajzly_(stage.scene("hajzly")),
      vytah_(stage.control("výtah")),
      luzkoveoddeleni_(stage.control("lůžkovéoddělení")),
      patroskrin_(stage.control("patroskřín")),
      patroskrinopen_(stage.control("patroskřínopen")),
      patrofrancouzak_(stage.control("patrofrancouzák")),
      patrodraty_(stage.control("patrodráty")),
      hajzlydedek_(stage.control("hajzlydědek")),
      hajzlydedekmrtev_(stage.control("hajzlydědekmrtev")) {
  runtime::Handlers on(s_.window, this);
  on.click(patroskrin_, &UpperFloor::patroskrinClick);
  on.drop(patroskrin_, &UpperFloor::patroskrinDragDrop);
  on.click(patrofrancouzak_, &UpperFloor::patrofrancouzakClick);
  on.click(patrodraty_, &UpperFloor::patrodratyClick);
  on.drop(patrodraty_, &UpperFloor::patrodratyDragDrop);
  on.click("patrohajzly", &UpperFloor::patrohajzlyClick);
  on.click("patrolůžkovéoddělení", &UpperFloor::patroluzkoveoddeleniClick);
  on.click("patrovýtah", &UpperFloor::patrovytahClick);
  on.click("hajzlypatro", &UpperFloor::hajzlypatroClick);
  on.click(hajzlydedek_, &UpperFloor::hajzlydedekClick);
  on.drop(hajzlydedek_, &UpperFloor::hajzlydedekDragDrop);
  on.click("hajzlydědekmrtevprohledej", &UpperFloor::hajzlydedekmrtevprohledejClick);
  on.drop("hajzlydědekmrtevprohledej", &UpperFloor::hajzlydedekmrtevprohledejDragDrop);
  on.click("hajzlyhovno", &UpperFloor::hajzlyhovnoClick);
  on.drop("hajzlyhovno", &UpperFloor::hajzlyhovnoDragDrop);
}

// ---- The landing ----------------------------------------------------------------------------

void UpperFloor::patroskrinClick() { s_.narrate("Nejde to wotevřít! Držej to nějaký zasraná drátky, či co."); }

// The scalpel cuts the wires that hold it, washed or not, and stays in the inventory. The
// open cabinet never closes again.
void UpperFloor::patroskrinDragDrop(const runtime::Control& item) {
  if (&item != &s_.inventory.skalpel) return;
  s_.narrate("Pomocí skalpelu jsi otevřel pandořinu skříňku...");
  show(patroskrinopen_);
  hide(patroskrin_);
  s_.cue("doorcreak.wav");
}

// The wrench takes its slot here; no take routine serves it. Hiding its picture in the
// cabinet makes this once only.
void UpperFloor::patrofrancouzakClick() {
  s_.inventory.takeSlot();
  s_.inventory.place(Place::zobraz6);
  hide(patrofrancouzak_);
}

void UpperFloor::patrodratyClick() {
  s_.narrate("Ty dráty sou nějaký pojebaný... wypadá to že patřej k výtahovýmu ovládacímu systému... ");
}

// The wires from the eye patient's scar repair the lift; they are used up, their slot stays.
void UpperFloor::patrodratyDragDrop(const runtime::Control& item) {
  if (&item != &s_.inventory.draty) return;
  s_.narrate("Pomocí drátů vyňatých z ruky nebohého pacienta jsi zprowoznil výtah...");
  s_.state.wiresState = wires::kFittedToLift;
  hide(patrodraty_);
  hide(s_.inventory.draty);
}

void UpperFloor::patrohajzlyClick() {
  show(hajzly_);
  hide(patro_);
  s_.cue("doorcreak.wav");
  if (s_.state.oldManState == oldMan::kAtUrinal) {
    s_.narrate(
        "Vešel jsi na toalety. U jednoho pissoáru je chčijící děda v županu. I když je nemocnice nová, tak ty hajzly "
        "strašně smrděj... je to peklo! V levym pissoáru někdo nechal radost.");
  }
  if (s_.state.oldManState == oldMan::kKilled || s_.state.oldManState == oldMan::kSearched) {
    s_.narrate("Vešel jsi na toalety. Povaluje se tam zohyzděná mršina sympatického staříka.");
  }
}

// The same words whatever has happened in the ward.
void UpperFloor::patroluzkoveoddeleniClick() {
  hide(patro_);
  show(luzkoveoddeleni_);
  s_.narrate(
      "Přišel jsi na lůžkové oddělení. Je v celku prázdné, avšak upoutal tě stařík se slzami v očích připoután k "
      "lůžku...");
}

// The lift stays on whatever floor it was left; only the corridor below calls it down.
void UpperFloor::patrovytahClick() {
  hide(patro_);
  show(vytah_);
  s_.narrate("Vcucnul ses do výtahu");
}

// ---- The toilets ----------------------------------------------------------------------------

void UpperFloor::hajzlypatroClick() {
  hide(hajzly_);
  show(patro_);
  s_.narrate("Vrátil ses k wejtahu...");
}

void UpperFloor::hajzlydedekClick() {
  s_.narrate("Starej dědek chčije... má na sobě župan a vypadá že si na tom dává náramně záležet...");
}

// Separate tests in this order: a soaked rag first gets the plain answer, which the next test
// replaces. Nothing dropped here is used up.
void UpperFloor::hajzlydedekDragDrop(const runtime::Control& item) {
  Inventory& inv = s_.inventory;
  if (&item == &inv.skalpel) {
    s_.narrate(
        "Zezadu si ho zamordoval. Bylo to tak rychlé, že ani nevykřiknul... Avšak nechápu proč jsi toho staříka tak "
        "bezbožně zamordoval! Jsi zlý!");
    s_.state.oldManState = oldMan::kKilled;
    show(hajzlydedekmrtev_);
    hide(hajzlydedek_);
    s_.cue("scream.wav");
  }
  if (&item == &inv.hadr) s_.narrate(kUseless);
  if (&item == &inv.hadr && s_.state.ragState == rag::kSoaked) s_.narrate("V takovéto poloze ho nelze šikovně uspat!");
  if (&item == &inv.casopis) s_.narrate(kUseless);
  if (&item == &inv.ruka) s_.narrate(kUseless);
  if (&item == &inv.draty) s_.narrate(kUseless);
  if (&item == &inv.francouzak) s_.narrate(kUseless);
}

// The "already searched" test comes first, so one click never says both.
void UpperFloor::hajzlydedekmrtevprohledejClick() {
  if (s_.state.oldManState == oldMan::kSearched) s_.narrate("Jeho župan byl již prozkoumán.");
  if (s_.state.oldManState == oldMan::kKilled) {
    s_.narrate("Projel jsi mu župan a našel u něj prázdnou injekci. Na co ji ten padouch asi měl?");
    show(s_.inventory.injekce);
    s_.inventory.take(Take::seber3);
    s_.state.oldManState = oldMan::kSearched;
  }
}

void UpperFloor::hajzlydedekmrtevprohledejDragDrop(const runtime::Control& item) {
  const Inventory& inv = s_.inventory;
  if (&item == &inv.skalpel) {
    s_.narrate("Několikrát jsi bodnul skalpelem do ztuhlého, krví politého tělo, ale nic se nestalo.");
  }
  if (&item == &inv.hadr || &item == &inv.casopis || &item == &inv.injekce || &item == &inv.ruka) {
    s_.narrate("Tvé jednání nemá smyslu");
  }
}

// The address is a made-up one under a domain reserved never to exist.
void UpperFloor::hajzlyhovnoClick() {
  s_.narrate(
      "Výborná jahodová zmrzlina se šlehačkou! ne... ehm... vlastně je to masitý hovno v pisoáru, někdo se do něj "
      "nemilosrdně vysral <http://www.hajzl-hovno.invalid>");
}

void UpperFloor::hajzlyhovnoDragDrop(const runtime::Control& item) {
  if (&item == &s_.inventory.skalpel) {
    s_.narrate("Proč sakra používáš skalpel na 'hovno' ? Chceš si ho snad nakrájet? Promiň, ale jsi debil!");
  }
}

}  // namespace game
