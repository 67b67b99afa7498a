// The real game window, built from its description with the game's frame, inventory and
// ending screens bound, for tests of the game's own logic.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/core/endings.h"
#include "game/core/game_window.h"
#include "game/core/inventory.h"
#include "runtime_fixture.h"
#include "screens/loader.h"

namespace orvo_test {

inline runtime::WindowDescription gameWindowDescription() {
  auto loaded = screens::loadWindow(ORVO_SOURCE_DIR "/screens/hra", ORVO_BUILD_DIR "/assets");
  for (const auto& p : loaded.problems) ADD_FAILURE() << p.text();
  return std::move(loaded.description);
}

struct GameWindowFixture : ::testing::Test {
  void SetUp() override { t.app.show(window); }

  runtime::Control& c(const char* name) { return window.control(name); }
  std::string narration() { return c("text").caption(); }

  runtime::WindowDescription description = gameWindowDescription();
  TestApp t;
  game::GameState state;
  runtime::Window& window = t.app.addWindow(description);
  game::GameWindow frame{t.app, window, state};
  game::Inventory inventory{window, state, frame};
  game::Endings endings{t.app, window, frame};
};

}  // namespace orvo_test
