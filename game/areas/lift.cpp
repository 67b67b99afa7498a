#include "game/areas/lift.h"

namespace game {

using runtime::hide;
using runtime::show;

namespace {

constexpr const char* kSameFloor = "V tomhle patře už seš ty idiote!";

// The slide-in picture starts with only its right edge inside the window and comes to rest
// at the first Left that is not negative.
constexpr float kDruboStart = -3480;
constexpr float kDruboStep = 25;

// The cellar, the ground floor, the first floor and the underground; not the broken lift.
bool running(std::int16_t floor) { return floor >= lift::kCellar && floor <= lift::kUnderground; }

}  // namespace

// The lift has no bar rule: the inventory bar keeps whatever it was when the player got in.
Lift::Lift(const Stage& stage)
    : s_(stage),
      vytah_(stage.control("výtah")),
      vytahdrubo_(stage.control("výtahdrubo")),
      drubotimer_(stage.control("drubotimer")),
      sklep_(stage.control("sklep")),
      chodba2_(stage.control("chodba2")),
      patro_(stage.control("patro")),
      podzemi_(stage.control("podzemí")) {
  runtime::Handlers on(s_.window, this);
  on.click("výtah1patro", &Lift::vytah1patroClick);
  on.click("výtahpřízemí", &Lift::vytahprizemiClick);
  on.click("výtahsklep", &Lift::vytahsklepClick);
  on.click("výtahpodzemí", &Lift::vytahpodzemiClick);
  on.click("výtahodejdi", &Lift::vytahodejdiClick);
  on.timer("drubotimer", &Lift::drubotimerTimer);
}

// The broken lift (666) answers nothing at all.
void Lift::rideTo(std::int16_t floor, const char* arrival) {
  if (s_.state.liftFloor == floor) {
    s_.narrate(kSameFloor);
    return;
  }
  if (running(s_.state.liftFloor)) {
    s_.narrate(arrival);
    s_.cue("elevator.wav");
    s_.state.liftFloor = floor;
  }
}

void Lift::vytah1patroClick() { rideTo(lift::kFirstFloor, "Přijel si do 1. patra"); }

void Lift::vytahprizemiClick() { rideTo(lift::kGroundFloor, "Přijel si do přízemí"); }

// Without the wires the cellar button says so on every floor, even once the lift is broken.
void Lift::vytahsklepClick() {
  if (s_.state.wiresState == wires::kNone || s_.state.wiresState == wires::kTaken) {
    s_.narrate("Bohužel výtah je porouchanej a do sklepu se mu nechce!");
    return;
  }
  if (s_.state.wiresState == wires::kFittedToLift) jedu();
}

void Lift::jedu() { rideTo(lift::kCellar, "Přijel si do sklepa"); }

// A ride down restarts the slide from the left edge; pressing the button underground does not.
void Lift::vytahpodzemiClick() {
  if (s_.state.liftFloor == lift::kUnderground) {
    s_.narrate("V tomhle patře <podzemním> už seš ty idiote!");
    return;
  }
  if (running(s_.state.liftFloor)) {
    s_.narrate("HELL YEAH! Přijel si do podzemí! Tajný skrýše tohohle špitálu!");
    s_.cue("elevator.wav");
    drubotimer_.setInterval(1);
    vytahdrubo_.setLeft(kDruboStart);
    show(vytahdrubo_);
    s_.state.liftFloor = lift::kUnderground;
  }
}

// The picture goes whatever the floor; the broken lift keeps the player inside.
void Lift::vytahodejdiClick() {
  hide(vytahdrubo_);
  switch (s_.state.liftFloor) {
    case lift::kUnderground:
      show(podzemi_);
      hide(vytah_);
      s_.narrate(
          "Výtah sjel až do podzemního patra. Po výstupu jsi spatřil zvláštně osvětlenou místnost s obloukovitou "
          "chodbou vedou dál do podzemí. Vedle vchodu do chodby stojí golem, který zde zřejmě stráží...");
      break;
    case lift::kGroundFloor:
      show(chodba2_);
      hide(vytah_);
      s_.narrate("Vyšel si na starou známou chodbu...");
      break;
    case lift::kFirstFloor:
      show(patro_);
      hide(vytah_);
      s_.narrate(
          "Vystoupil jsi v 1. patře. Můžeš jít na lůžkové oddělení (potrápit pacoše), nebo na hajzlíky (potrápit "
          "pacoše)...");
      break;
    case lift::kCellar:
      show(sklep_);
      hide(vytah_);
      s_.narrate("Jsi ve sklepě. Je to tu zatuchlé až hrůza...");
      break;
    default:
      break;
  }
}

// Never stopped, and blind to visibility: a hidden picture still slides on to rest.
void Lift::drubotimerTimer() {
  const float left = vytahdrubo_.left();
  if (left < 0) vytahdrubo_.setLeft(left + kDruboStep);
}

}  // namespace game
