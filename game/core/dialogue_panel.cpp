#include "game/core/dialogue_panel.h"

namespace game {
namespace {
constexpr double kHighlighted = 12;
constexpr double kPlain = 8;
}  // namespace

// The options are auto-sized, so a highlighted one grows to the right and downwards from its
// corner and may reach under the option below, which keeps its place.
DialoguePanel::DialoguePanel(runtime::Control& panel, runtime::Control& first, runtime::Control& second,
                             runtime::Control& third)
    : panel_(panel), options_{&first, &second, &third} {
  for (runtime::Control* option : options_) {
    option->onMouseMove = [this, option](const runtime::MouseArgs&) { highlight(option); };
  }
  // The panel hears the pointer only where no option lies.
  panel_.onMouseMove = [this](const runtime::MouseArgs&) { highlight(nullptr); };
}

void DialoguePanel::highlight(const runtime::Control* option) {
  for (runtime::Control* each : options_) each->setFontSize(each == option ? kHighlighted : kPlain);
}

}  // namespace game
