/*
 * Turns a pointer command word into an action and plays it on a window as calls of pointer move,
 * down and up. pointCount tells the caller how many numbers to read from the line, and perform
 * indexes `at` without checking it, so `at` must hold at least that many: two, or four for a drag.
 */
#include "tools/play/pointer_actions.h"

namespace play {

std::optional<PointerAction> pointerAction(std::string_view command) {
  if (command == "move") return PointerAction::Move;
  if (command == "press") return PointerAction::Press;
  if (command == "release") return PointerAction::Release;
  if (command == "click") return PointerAction::Click;
  if (command == "drag") return PointerAction::Drag;
  return std::nullopt;
}

std::size_t pointCount(PointerAction action) { return action == PointerAction::Drag ? 4 : 2; }

void perform(runtime::Application& app, runtime::Window& window, PointerAction action, const std::vector<int>& at) {
  auto press = [&](int x, int y) {
    app.pointerMove(window, x, y);
    app.pointerDown(window, x, y);
  };
  auto release = [&](int x, int y) {
    app.pointerMove(window, x, y);
    app.pointerUp(window, x, y);
  };
  switch (action) {
    case PointerAction::Move: app.pointerMove(window, at[0], at[1]); break;
    case PointerAction::Press: press(at[0], at[1]); break;
    case PointerAction::Release: release(at[0], at[1]); break;
    case PointerAction::Click:
      press(at[0], at[1]);
      release(at[0], at[1]);
      break;
    // A drag presses at the first point and goes straight to the second with one move, with no
    // points between, then releases there.
    case PointerAction::Drag:
      press(at[0], at[1]);
      app.pointerMove(window, at[2], at[3]);
      app.pointerUp(window, at[2], at[3]);
      break;
  }
}

}  // namespace play
