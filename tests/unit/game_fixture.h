// The real game window's description, for tests of the game's own logic.
#pragma once

#include <gtest/gtest.h>

#include "runtime/records.h"
#include "screens/loader.h"

namespace orvo_test {

inline runtime::WindowDescription gameWindowDescription() {
  auto loaded = screens::loadDescription(ORVO_SOURCE_DIR "/screens/hra.toml", ORVO_BUILD_DIR "/assets");
  for (const auto& p : loaded.problems) ADD_FAILURE() << p.text();
  return std::move(loaded.description);
}

}  // namespace orvo_test
