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

struct GameState {
  std::int16_t coatState = 0;
  std::int16_t ambulanceDoctorDealt = 0;
  std::array<std::int16_t, kInventorySlots> inventorySlots{};  // slot k: 0 free, k + 1 taken
  std::int16_t scalpelState = 0;
  std::int16_t ragState = 0;
  std::int16_t eyeDoctorState = 0;
  std::int16_t restDoctorDead = 0;
  std::int16_t cardTaken = 0;
  std::int16_t liftFloor = 0;  // 0 cellar, 1 ground floor, 2 first floor, 3 underground, 666 broken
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
