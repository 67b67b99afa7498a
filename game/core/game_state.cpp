/*
 * Resets the progress record for a new game and reads its fields by name for the play tool. A
 * table pairs each field name with a pointer-to-member, so field() finds any 16-bit field by a
 * string without one branch per field. The slot array is read separately because it is not a
 * single number.
 */
#include "game/core/game_state.h"

#include <utility>

namespace game {
namespace {

using Field = std::int16_t GameState::*;

// Holds the 24 scalar fields; a field added to GameState cannot be read through field() until it
// gets a row here.
constexpr std::pair<std::string_view, Field> kFields[] = {
    {"coatState", &GameState::coatState},
    {"ambulanceDoctorDealt", &GameState::ambulanceDoctorDealt},
    {"scalpelState", &GameState::scalpelState},
    {"ragState", &GameState::ragState},
    {"eyeDoctorState", &GameState::eyeDoctorState},
    {"restDoctorDead", &GameState::restDoctorDead},
    {"cardTaken", &GameState::cardTaken},
    {"liftFloor", &GameState::liftFloor},
    {"gasOpened", &GameState::gasOpened},
    {"oldManState", &GameState::oldManState},
    {"maskTaken", &GameState::maskTaken},
    {"keysTaken", &GameState::keysTaken},
    {"pathologistTask", &GameState::pathologistTask},
    {"eyePatientAsleep", &GameState::eyePatientAsleep},
    {"wiresState", &GameState::wiresState},
    {"eyeTaken", &GameState::eyeTaken},
    {"nurseDown", &GameState::nurseDown},
    {"clampsTaken", &GameState::clampsTaken},
    {"crowbarTaken", &GameState::crowbarTaken},
    {"bookOfDeadState", &GameState::bookOfDeadState},
    {"diamondsTaken", &GameState::diamondsTaken},
    {"secretMode", &GameState::secretMode},
    {"golemSatisfied", &GameState::golemSatisfied},
    {"lordAppeased", &GameState::lordAppeased},
};

}  // namespace

void GameState::resetForNewGame() {
  // The lift starts on the ground floor (code 1), not on the zero code, which is the cellar.
  liftFloor = lift::kGroundFloor;
  coatState = 0;
  ambulanceDoctorDealt = 0;
  scalpelState = 0;
  ragState = 0;
  eyeDoctorState = 0;
  restDoctorDead = 0;
  cardTaken = 0;
  oldManState = 0;
  maskTaken = 0;
  eyePatientAsleep = 0;
  wiresState = 0;
  eyeTaken = 0;
  nurseDown = 0;
  clampsTaken = 0;
  crowbarTaken = 0;
  bookOfDeadState = 0;
  golemSatisfied = 0;
  lordAppeased = 0;
  // Frees all 21 slots, so the next takeSlot starts again from slot 0.
  inventorySlots.fill(0);
}

std::optional<std::string> GameState::field(std::string_view name) const {
  if (name == "inventorySlots") {
    std::string out;
    // The separator goes only before later numbers; slots 1, 2 and then zeros print as "1 2 0 0
    // …", 21 numbers with no trailing space.
    for (std::int16_t slot : inventorySlots) out += (out.empty() ? "" : " ") + std::to_string(slot);
    return out;
  }
  for (const auto& [fieldName, member] : kFields) {
    // Reads the member through its pointer-to-member; the first row whose name matches wins.
    if (fieldName == name) return std::to_string(this->*member);
  }
  // An unknown name gives no value rather than an empty string.
  return std::nullopt;
}

}  // namespace game
