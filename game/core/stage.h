// What every location's handlers are written with: the game window's controls, the state
// record, the narration line, cues, the inventory and the ending screens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/endings.h"
#include "game/core/game_state.h"
#include "game/core/game_window.h"
#include "game/core/inventory.h"
#include "runtime/application.h"
#include "runtime/binding.h"
#include "runtime/verbs.h"

namespace game {

struct Stage {
  runtime::Application& app;
  runtime::Window& window;
  GameState& state;
  GameWindow& frame;
  Inventory& inventory;
  Endings& endings;

  runtime::Control& control(std::string_view name, std::optional<int> index = std::nullopt) const {
    return window.control(name, index);
  }
  // A scene picture: the inventory bar opens and closes as the pointer moves over it.
  runtime::Control& scene(std::string_view name) const {
    runtime::Control& picture = control(name);
    frame.followsBarRule(picture);
    return picture;
  }

  void narrate(std::string text) const { frame.narrate(std::move(text)); }
  void cue(const std::string& file) const { app.playCue(file, runtime::CueMode::Async); }
  // The one kind of cue that holds the game until it has been heard.
  void cueAndWait(const std::string& file) const { app.playCue(file, runtime::CueMode::Sync); }
};

}  // namespace game
