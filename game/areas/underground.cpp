/*
 * Drives the underground hall and the safe behind it. The golem gates the corridor through
 * golemSatisfied, which only the child's hand sets to 1. The safe's open button shows a password
 * box and disables both itself and the way back. okClick then checks the typed word, reacts, and
 * always closes the box again. The right word swaps the safe scene for the lord of darkness and
 * sets the interval of its timer control.
 */
#include "game/areas/underground.h"

namespace game {

using runtime::disable;
using runtime::enable;
using runtime::hide;
using runtime::show;

namespace {
// Interval in milliseconds given to vladcetmytimerup_; 50 ms means 20 ticks a second.
constexpr int kFloatIntervalMs = 50;
// One reply shared by three of the words.
constexpr const char* kRespect = "Much respect to ya, homie!";
}  // namespace

Underground::Underground(const Stage& stage)
    : s_(stage),
      podzemi_(stage.scene("podzemí")),
      trezor_(stage.scene("trezor")),
      trezorheslo_(stage.control("trezorheslo")),
      heslovec_(stage.control("heslovec")),
      trezoropen_(stage.control("trezoropen")),
      trezorpodzemi_(stage.control("trezorpodzemí")),
      vytah_(stage.control("výtah")),
      vladcetmy_(stage.control("vládcetmy")),
      vladcetmytimerup_(stage.control("vládcetmytimerup")) {
  runtime::Handlers on(s_.window, this);
  on.click("podzemígolem", &Underground::podzemigolemClick);
  on.drop("podzemígolem", &Underground::podzemigolemDragDrop);
  on.click("podzemíchodba", &Underground::podzemichodbaClick);
  on.click("podzemívýtah", &Underground::podzemivytahClick);
  on.click(trezoropen_, &Underground::trezoropenClick);
  on.click(trezorpodzemi_, &Underground::trezorpodzemiClick);
  on.click("ok", &Underground::okClick);
}

void Underground::podzemigolemClick() {
  if (s_.state.golemSatisfied == 0) {
    s_.narrate(
        "Golem: 'Zdrawím tě, červe! Tuším že chceš projít k vládci tmy, nechť je ti zadán úkol! Přines stáremu "
        "golemovi (mně) mladistvý lapač věcí a budeš vpuštěn!'");
  }
  if (s_.state.golemSatisfied == 1) s_.narrate("Golem: 'Úkol byl splněn, cesta je volná!'");
}

// The child's hand is the young grabber he asked for; it is used up. His speech has no
// closing quote.
void Underground::podzemigolemDragDrop(const runtime::Control& item) {
  // Any other item gets no reply and leaves golemSatisfied unchanged.
  if (&item != &s_.inventory.ruka) return;
  s_.narrate(
      "Golem: 'Jsi bystrý! Dáwám ti proto přístup k vládci tmy, můžeš projít... a nezapomeň na heslo, jenž je "
      "označením pro peklo <pekelko>! ...avšak jakmile jednou projdeš, už není cesty zpět!");
  hide(s_.inventory.ruka);
  s_.state.golemSatisfied = 1;
}

void Underground::podzemichodbaClick() {
  // Example: before the hand is given, golemSatisfied is 0 and only the refusal shows; after it,
  // the click moves on to the safe.
  if (s_.state.golemSatisfied == 0) s_.narrate("Golem tě nepustí!");
  if (s_.state.golemSatisfied == 1) {
    s_.narrate("Prošel jsi pekelnou chodbou na jejímž konci je trezor");
    show(trezor_);
    hide(podzemi_);
  }
}

void Underground::podzemivytahClick() {
  hide(podzemi_);
  show(vytah_);
  s_.narrate("Vrátil ses do výtahu...");
}

// While the box is open the safe can be neither opened again nor left.
void Underground::trezoropenClick() {
  show(trezorheslo_);
  disable(trezoropen_);
  disable(trezorpodzemi_);
}

void Underground::trezorpodzemiClick() {
  s_.narrate("Vrátil ses ke golemovi...");
  hide(trezor_);
  show(podzemi_);
}

// Every word is compared whole and exactly: no trimming, capitals count. The tests do not
// exclude one another and each reads the box afresh. What was typed stays in the box.
void Underground::okClick() {
  auto typed = [this] { return heslovec_.text(); };
  // The default reply is narrated first on every press, and a matching word's reply follows it.
  // Example: "Pekelko" matches nothing, so only this text is given and the box closes.
  s_.narrate("Nic to neudělalo");
  if (typed() == "pekelko") {
    s_.narrate("Heslo je přijato! Otevřeli se dveře, jsi v místnosti v jejímž středu levituje vládce tmy!");
    hide(trezor_);
    show(vladcetmy_);
    vladcetmytimerup_.setInterval(kFloatIntervalMs);
  }
  if (typed() == "drubo") s_.narrate("To je ten čurák co to vyrobil!");
  if (typed() == "fezo") s_.narrate(kRespect);
  if (typed() == "pelaš") s_.narrate(kRespect);
  if (typed() == "qix") s_.narrate(kRespect);
  if (typed() == "rubaš") s_.narrate("Fuck of bitchie!!!");
  if (typed() == "ottergrovewasthebestrivernap") {
    s_.narrate("Yes! a máš to! ORVO2,PHONENUMBER: 777rottentablecake777");
    // Shows the control end3 returns; unlike the first word, this one leaves trezor_ visible.
    show(s_.endings.end3());
  }
  if (typed() == "cakeatmidnite") {
    s_.narrate(
        "Takhle sem dumal když sem přemejšlel co dam do tý hry, když se napíše 'cakeatmidnite'... nakonec sem tam "
        "dal fotku swýho zmutovanýho ksychtu... jestli tě to nasralo, tak mě zabij");
    show(s_.endings.drubocakeatmidnite());
  }
  if (typed() == "quietmimetroupes") {
    s_.narrate("THE WICKED CLOWNS! BEST SHIT IN DA WORLD YO! http://www.wickedclowns.invalid");
  }
  // Runs on every press, matched or not, undoing trezoropenClick so the safe can be opened or left
  // again.
  hide(trezorheslo_);
  enable(trezoropen_);
  enable(trezorpodzemi_);
}

}  // namespace game
