// The game as a whole: its two windows, built from their descriptions, and the shared state.
#pragma once

#include <memory>
#include <vector>

#include "game/areas/areas.h"
#include "game/core/endings.h"
#include "game/core/game_state.h"
#include "game/core/game_window.h"
#include "game/core/inventory.h"
#include "game/core/stage.h"
#include "intro/intro_window.h"
#include "runtime/application.h"
#include "runtime/program.h"

namespace game {

// Its windows' descriptions, in the data folder beside the program.
inline const std::vector<std::string> kWindowFolders = {"screens/intro", "screens/hra"};
inline constexpr const char* kTitle = "ORVO3";

class Orvo3 final : public runtime::Program {
 public:
  Orvo3(runtime::Application& app, const std::vector<runtime::WindowDescription>& descriptions);
  void start() override;
  std::optional<std::string> stateField(std::string_view name) const override { return state_.field(name); }

 private:
  runtime::Application& app_;
  GameState state_;
  runtime::Window& introForm_;
  runtime::Window& gameForm_;
  GameWindow gameWindow_;
  Inventory inventory_;
  Endings endings_;
  Stage stage_;
  Areas areas_;
  intro::IntroWindow intro_;
};

}  // namespace game
