// The pointer's lines of a play script, made as a player makes them: every press and release
// comes after a move to its point. Shared by the play tool and the monkey.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/application.h"

namespace play {

enum class PointerAction { Move, Press, Release, Click, Drag };

// The action a script's command names, if it is one of the pointer's.
std::optional<PointerAction> pointerAction(std::string_view command);
// How many numbers its line carries: X Y, or X1 Y1 X2 Y2 for a drag.
std::size_t pointCount(PointerAction action);
void perform(runtime::Application& app, runtime::Window& window, PointerAction action, const std::vector<int>& at);

}  // namespace play
