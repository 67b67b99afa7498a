/*
 * Builds a window's controls from its description, then finds them by name or by point. The
 * constructor makes one Control per record, in record order, and links each to a parent already
 * made, so a record must follow its parent's. Controls whose parent is the window itself become
 * top level. hitTest checks the window's bounds, then hitAmong walks siblings in stackingOrder and
 * descends into picture boxes.
 */
#include "runtime/window.h"

#include <algorithm>
#include <map>

#include "runtime/application.h"

namespace runtime {

Window::Window(Application& app, const WindowDescription& description)
    : app_(app), record_(description.window), file_(description.file) {
  std::map<std::string, Control*, std::less<>> byName;
  for (const ControlRecord& record : description.controls) {
    Control* parent = nullptr;
    // A parent named like the window means top level. Any other parent must appear among the
    // earlier records, or UnknownControl is thrown naming the file.
    if (record.parent != record_.name) {
      auto it = byName.find(record.parent);
      if (it == byName.end()) throw UnknownControl(description.file + ": unknown parent '" + record.parent + "'");
      parent = it->second;
    }
    controls_.push_back(std::make_unique<Control>(*this, record, parent));
    // emplace keeps the first control under a name, so when several records share a name, later
    // children resolve to the first of them.
    byName.emplace(record.name, controls_.back().get());
    if (!parent) topLevel_.push_back(controls_.back().get());
  }
}

Control* Window::find(std::string_view name, std::optional<int> index) const {
  for (const auto& c : controls_) {
    // A lookup with an index matches only that element, and one without an index matches only a
    // control that has none.
    if (c->name() == name && c->index() == index) return c.get();
  }
  return nullptr;
}

Control& Window::control(std::string_view name, std::optional<int> index) const {
  if (Control* c = find(name, index)) return *c;
  std::string full(name);
  if (index) full += "(" + std::to_string(*index) + ")";
  throw UnknownControl(file_ + ": the window '" + record_.name + "' has no control '" + full +
                       "', which the program needs");
}

std::vector<Control*> Window::stackingOrder(const std::vector<Control*>& siblings) {
  std::vector<Control*> order = siblings;
  // stable_partition keeps record order within each group, which gives the earlier record the
  // higher place.
  std::stable_partition(order.begin(), order.end(), [](const Control* c) { return c->hasOwnWindow(); });
  return order;
}

Control* Window::hitTest(float x, float y) const {
  // The bounds are in twips, the units of the record's width and height.
  if (x < 0 || y < 0 || x >= static_cast<float>(record_.width) || y >= static_cast<float>(record_.height)) return nullptr;
  return hitAmong(topLevel_, x, y);
}

// x, y are in the client coordinates of the siblings' parent.
Control* Window::hitAmong(const std::vector<Control*>& siblings, float x, float y) const {
  for (Control* c : stackingOrder(siblings)) {
    // Hidden controls, lines and timers never take the pointer, and the search goes on to what
    // lies beneath them.
    if (!c->visible() || c->kind() == Kind::Line || c->kind() == Kind::Timer) continue;
    if (x < c->left() || y < c->top() || x >= c->left() + c->width() || y >= c->top() + c->height()) continue;
    // A disabled control is passed over, together with everything it contains.
    if (!c->enabled()) continue;
    // Only picture boxes are searched into. The point is shifted into the box's client area by its
    // position and border inset, and a point on the border or on no child hits the box itself.
    if (c->kind() == Kind::PictureBox) {
      const float inset = c->borderInset();
      const float cx = x - c->left() - inset;
      const float cy = y - c->top() - inset;
      if (cx >= 0 && cy >= 0 && cx < c->width() - 2 * inset && cy < c->height() - 2 * inset) {
        if (Control* inner = hitAmong(c->children(), cx, cy)) return inner;
      }
    }
    return c;
  }
  return nullptr;
}

}  // namespace runtime
