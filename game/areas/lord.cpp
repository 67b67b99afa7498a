#include "game/areas/lord.h"

namespace game {

using runtime::hide;
using runtime::show;

namespace {

constexpr int kFloatIntervalMs = 50;
constexpr float kFloatStep = 20;
// He turns once past these, so he swings between 700 and 1340 from his design Top of 1200.
constexpr float kHighestTurn = 720;
constexpr float kLowestTurn = 1320;

// A song the crowbar reminds him of.
constexpr const char* kCrowbarSong =
    "'Železo studí a sklep je tmavej, / páčidlo zpívá, zámek je zlej, / kdo jednou sestoupí, nevrátí se "
    "zdravej, / tak mi tu píseň ještě jednou zahrej...' - Rezavý Kastrol, album 'Sklepní Ódy'";

}  // namespace

Lord::Lord(const Stage& stage)
    : s_(stage),
      vladcetmy_(stage.scene("vládcetmy")),
      vladcetmyhimself_(stage.control("vládcetmyhimself")),
      vladcetmygoodend_(stage.control("vládcetmygoodend")),
      vladcetmybadend_(stage.control("vládcetmybadend")),
      vladcetmytimerup_(stage.control("vládcetmytimerup")),
      vladcetmytimerdown_(stage.control("vládcetmytimerdown")) {
  runtime::Handlers on(s_.window, this);
  on.click(vladcetmyhimself_, &Lord::vladcetmyhimselfClick);
  on.drop(vladcetmyhimself_, &Lord::vladcetmyhimselfDragDrop);
  on.click(vladcetmygoodend_, &Lord::vladcetmygoodendClick);
  on.click(vladcetmybadend_, &Lord::vladcetmybadendClick);
  on.timer("vládcetmytimerup", &Lord::vladcetmytimerupTimer);
  on.timer("vládcetmytimerdown", &Lord::vladcetmytimerdownTimer);
}

void Lord::vladcetmyhimselfClick() {
  if (s_.state.lordAppeased == 0) {
    s_.narrate("Vládce Tmy: 'Smím s tebou hovořit pouze daruješ-li mi příjmač světla'");
  }
  if (s_.state.lordAppeased == 1) {
    s_.narrate(
        "Vládce Tmy: 'Tak je to správné. Vyslyš mě! Jsem zde uvězněn již několik tisíc let, pomůžeš-li mi tak spolu "
        "ovládneme celou matičku zemi. Chceš-li zkázu této ubohé planety a mé vysvobození tak klikni na znetvořené "
        "tělo vedle mého boku. Chceš-li mne vyhnat z této planety (což ti nedoporučuji), vyber květiny...'");
    show(vladcetmygoodend_);
    show(vladcetmybadend_);
  }
}

// The eye is the receiver of light he asked for and is used up; the crowbar only gets a song.
void Lord::vladcetmyhimselfDragDrop(const runtime::Control& item) {
  if (&item == &s_.inventory.oko) {
    s_.narrate("Vládce Tmy: 'Děkuji, to je přesně ono...'");
    s_.state.lordAppeased = 1;
    hide(s_.inventory.oko);
  }
  if (&item == &s_.inventory.pacidlo) s_.narrate(kCrowbarSong);
}

// The flowers drive him away.
void Lord::vladcetmygoodendClick() {
  s_.narrate(
      "Zničil jsi vládce tmy, jeho zlá duše byla vyhnána ze země a odsouzena k věčnému bloudění. Lidsto bylo "
      "zachráněno a z tebe se stal hrdina.... ");
  show(s_.endings.specialgoodend());
  hide(vladcetmy_);
}

// The body beside him sets him free.
void Lord::vladcetmybadendClick() {
  s_.narrate(
      "Pomohl jsi vládci tmy z jeho silových pout. To co následovalo bylo velmi rychlé a drastické - Vládce tmy "
      "spustil na zemi meteoritovou bouři a jeho zlost zachvátila všechny kontitenty. Ty, jako jeho pomocník, jsi "
      "byl jmenován jeho poradcem a ministrem teroru. Po pěti dnech padlo vše živé a ty sis vysloužil věčný "
      "život... ");
  show(s_.endings.specialbadend());
  hide(vladcetmy_);
}

// The timers keep running after he is left for an ending; nothing stops them.
void Lord::vladcetmytimerupTimer() {
  vladcetmyhimself_.setTop(vladcetmyhimself_.top() - kFloatStep);
  if (vladcetmyhimself_.top() < kHighestTurn) {
    vladcetmytimerdown_.setInterval(kFloatIntervalMs);
    vladcetmytimerup_.setInterval(0);
  }
}

void Lord::vladcetmytimerdownTimer() {
  vladcetmyhimself_.setTop(vladcetmyhimself_.top() + kFloatStep);
  if (vladcetmyhimself_.top() > kLowestTurn) {
    vladcetmytimerup_.setInterval(kFloatIntervalMs);
    vladcetmytimerdown_.setInterval(0);
  }
}

}  // namespace game
