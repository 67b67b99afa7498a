// The lift at handler level: every button from every floor, with and without the wires, and
// the picture that slides in on the ride down to the underground. The underground button and
// the fitted wires come from locations built elsewhere, so the buttons are pressed directly.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/areas/corridor2.h"
#include "game/areas/lift.h"
#include "game/areas/reception.h"
#include "game/areas/upper_floor.h"
#include "game_fixture.h"

namespace {

constexpr const char* kRebuke = "V tomhle patře už seš ty idiote!";
constexpr const char* kUndergroundRebuke = "V tomhle patře <podzemním> už seš ty idiote!";
constexpr const char* kBroken = "Bohužel výtah je porouchanej a do sklepu se mu nechce!";
constexpr const char* kToFirst = "Přijel si do 1. patra";
constexpr const char* kToGround = "Přijel si do přízemí";
constexpr const char* kToCellar = "Přijel si do sklepa";
constexpr const char* kToUnderground = "HELL YEAH! Přijel si do podzemí! Tajný skrýše tohohle špitálu!";
constexpr const char* kIntoLift = "Vlezl jsi do vejtahu!";
constexpr const char* kSilent = "-";  // the narration as it stood before the press

constexpr std::int64_t kTick = runtime::Clock::kTickMicros;

struct Lift : orvo_test::GameWindowFixture {
  void press(const char* button) { c(button).onClick(); }
  float druboLeft() { return c("výtahdrubo").left(); }
  void ticks(int n) { t.app.advanceClock(t.app.clock().now() + n * kTick); }

  game::Stage stage{t.app, window, state, frame, inventory, endings};
  game::Corridor2 corridor2{stage};
  game::Lift lift{stage};
  game::UpperFloor upperFloor{stage};
  game::Reception reception{stage};
};

// Rows: the floor before; columns: the button pressed (the cellar button with and without the
// wires fitted, and the corridor's way in, which holds the card).
TEST_F(Lift, EveryButtonFromEveryFloor) {
  struct Case {
    const char* button;
    std::int16_t wires;
    std::int16_t before;
    std::int16_t after;
    const char* narration;
    bool elevatorCue;
  };
  // clang-format off
  const std::vector<Case> cases = {
    {"výtah1patro",  0,   0,   2, kToFirst,           true},
    {"výtah1patro",  0,   1,   2, kToFirst,           true},
    {"výtah1patro",  0,   2,   2, kRebuke,            false},
    {"výtah1patro",  0,   3,   2, kToFirst,           true},
    {"výtah1patro",  0, 666, 666, kSilent,            false},
    {"výtahpřízemí", 0,   0,   1, kToGround,          true},
    {"výtahpřízemí", 0,   1,   1, kRebuke,            false},
    {"výtahpřízemí", 0,   2,   1, kToGround,          true},
    {"výtahpřízemí", 0,   3,   1, kToGround,          true},
    {"výtahpřízemí", 0, 666, 666, kSilent,            false},
    {"výtahsklep",   2,   0,   0, kRebuke,            false},
    {"výtahsklep",   2,   1,   0, kToCellar,          true},
    {"výtahsklep",   2,   2,   0, kToCellar,          true},
    {"výtahsklep",   2,   3,   0, kToCellar,          true},
    {"výtahsklep",   2, 666, 666, kSilent,            false},
    {"výtahsklep",   0,   0,   0, kBroken,            false},
    {"výtahsklep",   0,   1,   1, kBroken,            false},
    {"výtahsklep",   1,   2,   2, kBroken,            false},
    {"výtahsklep",   1,   3,   3, kBroken,            false},
    {"výtahsklep",   0, 666, 666, kBroken,            false},
    {"výtahsklep",   1, 666, 666, kBroken,            false},
    {"výtahpodzemí", 0,   0,   3, kToUnderground,     true},
    {"výtahpodzemí", 0,   1,   3, kToUnderground,     true},
    {"výtahpodzemí", 0,   2,   3, kToUnderground,     true},
    {"výtahpodzemí", 0,   3,   3, kUndergroundRebuke, false},
    {"výtahpodzemí", 0, 666, 666, kSilent,            false},
    {"chodba2výtah", 0,   0,   1, kIntoLift,          false},
    {"chodba2výtah", 0,   1,   1, kIntoLift,          false},
    {"chodba2výtah", 0,   2,   1, kIntoLift,          false},
    {"chodba2výtah", 0,   3,   1, kIntoLift,          false},
    {"chodba2výtah", 0, 666,   1, kIntoLift,          false},
  };
  // clang-format on
  state.cardTaken = 1;
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.button) + " from " + std::to_string(each.before) + " with wiresState " +
                 std::to_string(each.wires));
    state.liftFloor = each.before;
    state.wiresState = each.wires;
    frame.narrate(kSilent);
    t.app.takeCueLog();
    press(each.button);
    EXPECT_EQ(state.liftFloor, each.after);
    EXPECT_EQ(narration(), each.narration);
    EXPECT_EQ(t.app.takeCueLog(), each.elevatorCue ? std::vector<std::string>{"elevator.wav"}
                                                   : std::vector<std::string>{});
  }
}

// A ride changes only the floor; the way out shows it. The broken lift keeps the player in.
TEST_F(Lift, TheWayOutShowsTheFloorTheLiftStandsOn) {
  struct Case {
    std::int16_t floor;
    const char* scene;
    const char* narration;
  };
  const std::vector<Case> cases = {
      {0, "sklep", "Jsi ve sklepě. Je to tu zatuchlé až hrůza..."},
      {1, "chodba2", "Vyšel si na starou známou chodbu..."},
      {2, "patro",
       "Vystoupil jsi v 1. patře. Můžeš jít na lůžkové oddělení (potrápit pacoše), nebo na hajzlíky (potrápit "
       "pacoše)..."},
      {3, "podzemí",
       "Výtah sjel až do podzemního patra. Po výstupu jsi spatřil zvláštně osvětlenou místnost s obloukovitou "
       "chodbou vedou dál do podzemí. Vedle vchodu do chodby stojí golem, který zde zřejmě stráží..."},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.scene);
    runtime::show(c("výtah"));
    state.liftFloor = each.floor;
    press("výtahodejdi");
    EXPECT_TRUE(c(each.scene).shown());
    EXPECT_FALSE(c("výtah").visible());
    EXPECT_EQ(narration(), each.narration);
    runtime::hide(c(each.scene));
  }

  runtime::show(c("výtah"));
  state.liftFloor = game::lift::kBroken;
  frame.narrate(kSilent);
  press("výtahodejdi");
  EXPECT_TRUE(c("výtah").shown());
  for (const char* scene : {"sklep", "chodba2", "patro", "podzemí"}) EXPECT_FALSE(c(scene).visible()) << scene;
  EXPECT_EQ(narration(), kSilent);
}

// Fitting the wires on the landing is what lets the cellar button ride.
TEST_F(Lift, TheWiresFittedOnTheLandingLetTheLiftDownToTheCellar) {
  state.liftFloor = game::lift::kFirstFloor;
  state.wiresState = game::wires::kTaken;
  press("výtahsklep");
  EXPECT_EQ(narration(), kBroken);

  runtime::show(inventory.draty);
  c("patrodráty").onDragDrop(inventory.draty, 0, 0);
  EXPECT_EQ(state.wiresState, game::wires::kFittedToLift);
  press("výtahsklep");
  EXPECT_EQ(narration(), kToCellar);
  EXPECT_EQ(state.liftFloor, game::lift::kCellar);
}

// The magazine converts the porter only after the intro's secret spot; only then does the
// underground button show in the lift.
TEST_F(Lift, TheUndergroundButtonShowsOnceThePorterIsConverted) {
  EXPECT_FALSE(c("výtahpodzemí").visible());
  c("vrátnicebaba").onDragDrop(inventory.casopis, 0, 0);
  EXPECT_FALSE(c("výtahpodzemí").visible());
  state.secretMode = game::secret::kSpotFound;
  c("vrátnicebaba").onDragDrop(inventory.casopis, 0, 0);
  EXPECT_EQ(state.secretMode, game::secret::kPorterConverted);
  EXPECT_TRUE(c("výtahpodzemí").visible());
}

struct Slide : Lift {
  void SetUp() override {
    Lift::SetUp();
    runtime::show(c("výtah"));
    runtime::show(c("výtahpodzemí"));
    state.liftFloor = game::lift::kGroundFloor;
  }
};

// From -3480 in steps of 25 the first Left that is not negative is 20: 140 ticks of the
// runtime's timer, whose 1 ms interval fires once per 1/64 s.
TEST_F(Slide, ThePictureSlidesInFromTheLeftEdgeAndRestsAt20) {
  EXPECT_FALSE(c("výtahdrubo").visible());
  press("výtahpodzemí");
  EXPECT_TRUE(c("výtahdrubo").shown());
  EXPECT_EQ(druboLeft(), -3480);
  EXPECT_EQ(c("drubotimer").interval(), 1);

  const std::int64_t start = t.app.clock().now();
  int steps = 0;
  while (druboLeft() < 0 && steps < 1000) {
    ticks(1);
    ++steps;
  }
  EXPECT_EQ(steps, 140);
  EXPECT_EQ(druboLeft(), 20);
  EXPECT_EQ(t.app.clock().now() - start, 140 * kTick);  // 2.1875 s
  ticks(100);
  EXPECT_EQ(druboLeft(), 20);
  EXPECT_TRUE(c("výtahdrubo").shown());

  press("výtahodejdi");
  EXPECT_FALSE(c("výtahdrubo").visible());
  EXPECT_TRUE(c("podzemí").visible());
}

// The real window wakes for the next timer with a whole-millisecond timeout and fires each
// timer at most once per wake-up; the slide still takes its 140 ticks.
TEST_F(Slide, TheRealWindowsWakeUpsKeepThePace) {
  press("výtahpodzemí");
  const std::int64_t start = t.app.clock().now();
  while (druboLeft() < 0 && t.app.clock().now() - start < 10'000'000) {
    const std::int64_t wait = *t.app.nextDeadline() - t.app.clock().now();
    t.app.advanceClock(t.app.clock().now() + (wait + 999) / 1000 * 1000, true);
  }
  EXPECT_EQ(druboLeft(), 20);
  const std::int64_t took = t.app.clock().now() - start;
  EXPECT_GE(took, 140 * kTick);
  EXPECT_LE(took, 140 * kTick + 1000);
}

TEST_F(Slide, LeavingEarlyHidesThePictureButItSlidesOnToRest) {
  press("výtahpodzemí");
  ticks(40);
  EXPECT_EQ(druboLeft(), -3480 + 40 * 25);
  press("výtahodejdi");
  EXPECT_FALSE(c("výtahdrubo").visible());
  ticks(50);
  EXPECT_EQ(druboLeft(), -3480 + 90 * 25);
  ticks(60);
  EXPECT_EQ(druboLeft(), 20);
  EXPECT_FALSE(c("výtahdrubo").visible());
}

TEST_F(Slide, RidingOnWhileItSlidesKeepsItMovingAndOnlyARideDownRestartsIt) {
  press("výtahpodzemí");
  ticks(30);
  press("výtah1patro");
  EXPECT_EQ(state.liftFloor, game::lift::kFirstFloor);
  ticks(10);
  EXPECT_EQ(druboLeft(), -3480 + 40 * 25);
  EXPECT_TRUE(c("výtahdrubo").shown());

  // Back down again before it rests: it starts over from the edge.
  press("výtahpodzemí");
  EXPECT_EQ(druboLeft(), -3480);
  ticks(10);
  EXPECT_EQ(druboLeft(), -3480 + 10 * 25);

  // Pressed underground, the button only rebukes.
  press("výtahpodzemí");
  EXPECT_EQ(narration(), kUndergroundRebuke);
  EXPECT_EQ(druboLeft(), -3480 + 10 * 25);
  ticks(200);
  EXPECT_EQ(druboLeft(), 20);
  press("výtahpodzemí");
  EXPECT_EQ(druboLeft(), 20);
}

}  // namespace
