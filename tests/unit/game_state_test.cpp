// The game's progress record: what a new game resets, and how the play tool reads it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/core/game_state.h"

namespace {

using game::GameState;

// One row per 16-bit field of GameState: its printed name, a pointer to the member so the tests
// can read and write any field the same way, and whether resetForNewGame leaves it as it was.
struct FieldCase {
  const char* name;
  std::int16_t GameState::*member;
  bool keptByNewGame;  // the intro's secret spot must survive the reset
};

// Five rows are kept by a new game: gasOpened, keysTaken, pathologistTask, diamondsTaken and
// secretMode. Every other field must read "0" after the reset.
const FieldCase kFields[] = {
    {"coatState", &GameState::coatState, false},
    {"ambulanceDoctorDealt", &GameState::ambulanceDoctorDealt, false},
    {"scalpelState", &GameState::scalpelState, false},
    {"ragState", &GameState::ragState, false},
    {"eyeDoctorState", &GameState::eyeDoctorState, false},
    {"restDoctorDead", &GameState::restDoctorDead, false},
    {"cardTaken", &GameState::cardTaken, false},
    {"gasOpened", &GameState::gasOpened, true},
    {"oldManState", &GameState::oldManState, false},
    {"maskTaken", &GameState::maskTaken, false},
    {"keysTaken", &GameState::keysTaken, true},
    {"pathologistTask", &GameState::pathologistTask, true},
    {"eyePatientAsleep", &GameState::eyePatientAsleep, false},
    {"wiresState", &GameState::wiresState, false},
    {"eyeTaken", &GameState::eyeTaken, false},
    {"nurseDown", &GameState::nurseDown, false},
    {"clampsTaken", &GameState::clampsTaken, false},
    {"crowbarTaken", &GameState::crowbarTaken, false},
    {"bookOfDeadState", &GameState::bookOfDeadState, false},
    {"diamondsTaken", &GameState::diamondsTaken, true},
    {"secretMode", &GameState::secretMode, true},
    {"golemSatisfied", &GameState::golemSatisfied, false},
    {"lordAppeased", &GameState::lordAppeased, false},
};

// Every field and slot gets a value of its own, so that a name read through the wrong
// member shows.
GameState played() {
  GameState s;
  std::int16_t value = 100;
  // The 23 rows get 100 through 122 in table order, so coatState is 100 and lordAppeased is 122.
  // liftFloor's 666 lies outside that range.
  for (const FieldCase& f : kFields) s.*f.member = value++;
  s.liftFloor = 666;
  // Slots count from 1, so none of them holds the 0 that a reset leaves.
  for (std::size_t k = 0; k < s.inventorySlots.size(); ++k) s.inventorySlots[k] = static_cast<std::int16_t>(k + 1);
  return s;
}

TEST(GameState, NewGameResetsAllButTheSecretSpot) {
  const GameState before = played();
  GameState s = before;
  s.resetForNewGame();

  // liftFloor is not in the table, and a new game sets it back to 1, not 0.
  EXPECT_EQ(s.field("liftFloor"), "1");
  for (const FieldCase& f : kFields) {
    // Kept fields are compared with the copy taken before the reset, because s itself has been
    // overwritten.
    const std::string expected = f.keptByNewGame ? std::to_string(before.*f.member) : "0";
    EXPECT_EQ(s.field(f.name), expected) << f.name;
  }
  for (std::int16_t slot : s.inventorySlots) EXPECT_EQ(slot, 0);
}

TEST(GameState, FieldsPrintByName) {
  const GameState s = played();
  for (const FieldCase& f : kFields) EXPECT_EQ(s.field(f.name), std::to_string(s.*f.member)) << f.name;
  // The slots print as one space-separated line, so the 21 slots filled by played() read 1 through
  // 21.
  EXPECT_EQ(s.field("inventorySlots"), "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21");
  EXPECT_EQ(GameState{}.field("inventorySlots"), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");

  // Lookup is by exact name: a lower-cased name, the singular of a real name and an empty name all
  // give no value.
  for (const char* unknown : {"", "liftfloor", "inventorySlot", "slots"}) {
    EXPECT_EQ(s.field(unknown), std::nullopt) << unknown;
  }
}

}  // namespace
