// Binds a handler object's member functions to the events of its window's controls, one line
// per control and event. A control name the window does not have fails here, when the program
// starts, rather than at a click.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/window.h"

namespace runtime {

template <class Owner>
class Handlers {
 public:
  Handlers(const Window& window, Owner* owner) : window_(window), owner_(owner) {}

  Control& click(std::string_view name, void (Owner::*handler)()) { return click(window_.control(name), handler); }
  Control& click(Control& c, void (Owner::*handler)()) {
    c.onClick = [o = owner_, handler] { (o->*handler)(); };
    return c;
  }

  // The handler gets the dropped item; where it was dropped does not matter to the game.
  Control& drop(std::string_view name, void (Owner::*handler)(const Control& item)) {
    return drop(window_.control(name), handler);
  }
  Control& drop(Control& c, void (Owner::*handler)(const Control& item)) {
    c.onDragDrop = [o = owner_, handler](Control& item, float, float) { (o->*handler)(item); };
    return c;
  }

  Control& mouseMove(std::string_view name, void (Owner::*handler)(const MouseArgs&)) {
    return mouseMove(window_.control(name), handler);
  }
  Control& mouseMove(Control& c, void (Owner::*handler)(const MouseArgs&)) {
    c.onMouseMove = [o = owner_, handler](const MouseArgs& at) { (o->*handler)(at); };
    return c;
  }

  Control& timer(std::string_view name, void (Owner::*handler)()) {
    Control& c = window_.control(name);
    c.onTimer = [o = owner_, handler] { (o->*handler)(); };
    return c;
  }

 private:
  const Window& window_;
  Owner* owner_;
};

}  // namespace runtime
