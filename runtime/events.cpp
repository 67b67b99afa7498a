// Raising events on the logic's handlers, and the trace of them.
#include <ostream>

#include "runtime/application.h"

namespace runtime {

// Writes nothing unless a trace stream is set. The line marks events that had no handler, so the
// trace also shows clicks that did nothing.
void Application::traceLine(const char* event, const std::string& what, bool handled) {
  if (!trace_) return;
  *trace_ << event << ' ' << what << (handled ? "" : " (no handler)") << '\n';
}

void Application::raiseLoad(Window& window) {
  // The trace line is written before the handler runs, so anything the handler raises in turn is
  // traced after it.
  traceLine("Load", window.name(), bool(window.onLoad));
  if (window.onLoad) window.onLoad();
}

void Application::raiseClick(Control& control) {
  traceLine("Click", control.displayName(), bool(control.onClick));
  if (control.onClick) control.onClick();
}

void Application::raiseWindowClick(Window& window) {
  traceLine("Click", window.name(), bool(window.onClick));
  if (window.onClick) window.onClick();
}

// Only handled moves are traced: every other move would drown the lines that matter.
void Application::raiseMouseMove(Control& control, const MouseArgs& at) {
  if (!control.onMouseMove) return;
  if (trace_) {
    *trace_ << "MouseMove " << control.displayName() << ' ' << at.x << ' ' << at.y << (at.button ? " pressed" : "")
            << '\n';
  }
  control.onMouseMove(at);
}

void Application::raiseDragDrop(Control& target, Control& source, const MouseArgs& at) {
  // The line names the target first and then the dragged source. The handler gets the drop point
  // relative to the target, as argsFor computed it.
  traceLine("DragDrop", target.displayName() + " <- " + source.displayName(), bool(target.onDragDrop));
  if (target.onDragDrop) target.onDragDrop(source, at.x, at.y);
}

void Application::raiseTimer(Control& timer) {
  traceLine("Timer", timer.displayName(), bool(timer.onTimer));
  if (timer.onTimer) timer.onTimer();
}

}  // namespace runtime
