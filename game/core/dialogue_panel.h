// A dialogue panel: a header and three answers over a scene. The answer under the pointer
// grows to 12 points; the panel's own background returns them all to 8.
#pragma once

#include <array>

#include "runtime/control.h"

namespace game {

class DialoguePanel {
 public:
  DialoguePanel(runtime::Control& panel, runtime::Control& first, runtime::Control& second, runtime::Control& third);

  runtime::Control& panel() { return panel_; }

 private:
  void highlight(const runtime::Control* option);

  runtime::Control& panel_;
  std::array<runtime::Control*, 3> options_;
};

}  // namespace game
