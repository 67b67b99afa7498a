// The record of a game's progress, shared by the intro and the game window. Every field is
// a small code; everything else that changes in play lives in the controls themselves.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

constexpr int kInventorySlots = 21;

// The codes of the fields that hold more than done / not done. The fields stay plain 16-bit
// numbers: the play tool prints them as numbers.
namespace coat {
inline constexpr std::int16_t kNone = 0;
inline constexpr std::int16_t kCarried = 1;         // the doctor's coat is in the inventory
inline constexpr std::int16_t kPassedPorter = 2;    // the porter took the player for a doctor
}  // namespace coat
namespace scalpel {
inline constexpr std::int16_t kNone = 0;
inline constexpr std::int16_t kTaken = 1;
inline constexpr std::int16_t kWashed = 2;
}  // namespace scalpel
namespace rag {
inline constexpr std::int16_t kNone = 0;
inline constexpr std::int16_t kDirty = 1;
inline constexpr std::int16_t kSoaked = 2;  // with the sleeping gas
}  // namespace rag
namespace eyeDoctor {
inline constexpr std::int16_t kInStorage = 0;
inline constexpr std::int16_t kKilled = 1;
inline constexpr std::int16_t kBackInSurgery = 2;
}  // namespace eyeDoctor
namespace lift {
inline constexpr std::int16_t kCellar = 0;
inline constexpr std::int16_t kGroundFloor = 1;
inline constexpr std::int16_t kFirstFloor = 2;
inline constexpr std::int16_t kUnderground = 3;
inline constexpr std::int16_t kBroken = 666;
}  // namespace lift
namespace oldMan {
inline constexpr std::int16_t kAtUrinal = 0;
inline constexpr std::int16_t kKilled = 1;
inline constexpr std::int16_t kSearched = 2;
}  // namespace oldMan
namespace pathologist {
inline constexpr std::int16_t kNoTask = 0;
inline constexpr std::int16_t kWantsRecord = 1;
inline constexpr std::int16_t kRecordFound = 2;
}  // namespace pathologist
namespace wires {
inline constexpr std::int16_t kNone = 0;
inline constexpr std::int16_t kTaken = 1;
inline constexpr std::int16_t kFittedToLift = 2;
}  // namespace wires
namespace bookOfDead {
inline constexpr std::int16_t kGuarded = 0;  // the pathologist keeps the player from it
inline constexpr std::int16_t kMayRead = 1;
inline constexpr std::int16_t kDrawerRead = 2;
}  // namespace bookOfDead
namespace secret {
inline constexpr std::int16_t kNormal = 0;
inline constexpr std::int16_t kSpotFound = 1;        // the intro's secret spot was clicked
inline constexpr std::int16_t kPorterConverted = 2;  // the lift's underground button shows
}  // namespace secret

struct GameState {
  std::int16_t coatState = 0;
  std::int16_t ambulanceDoctorDealt = 0;
  std::array<std::int16_t, kInventorySlots> inventorySlots{};  // slot k: 0 free, k + 1 taken
  std::int16_t scalpelState = 0;
  std::int16_t ragState = 0;
  std::int16_t eyeDoctorState = 0;
  std::int16_t restDoctorDead = 0;
  std::int16_t cardTaken = 0;
  std::int16_t liftFloor = 0;
  std::int16_t gasOpened = 0;
  std::int16_t oldManState = 0;
  std::int16_t maskTaken = 0;
  std::int16_t keysTaken = 0;
  std::int16_t pathologistTask = 0;
  std::int16_t eyePatientAsleep = 0;
  std::int16_t wiresState = 0;
  std::int16_t eyeTaken = 0;
  std::int16_t nurseDown = 0;
  std::int16_t clampsTaken = 0;
  std::int16_t crowbarTaken = 0;
  std::int16_t bookOfDeadState = 0;
  std::int16_t diamondsTaken = 0;
  std::int16_t secretMode = 0;
  std::int16_t golemSatisfied = 0;
  std::int16_t lordAppeased = 0;

  // What the game window's Load resets. It leaves gasOpened, keysTaken, pathologistTask,
  // diamondsTaken and secretMode alone: the secret spot of the intro must survive it.
  void resetForNewGame();

  // A field by its name, as the play tool prints it; the slots print separated by spaces.
  std::optional<std::string> field(std::string_view name) const;
};

}  // namespace game
