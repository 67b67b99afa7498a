// A window built from its description: its controls in record order, lookup by name, and
// the drawing and hit order shared by the painter and the pointer.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/control.h"
#include "runtime/records.h"

namespace runtime {

class Application;

class UnknownControl : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Window {
 public:
  Window(Application& app, const WindowDescription& description);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Application& app() const { return app_; }
  const std::string& name() const { return record_.name; }
  const WindowRecord& record() const { return record_; }
  int pixelWidth() const { return record_.width / kTwipsPerPixel; }
  int pixelHeight() const { return record_.height / kTwipsPerPixel; }

  // Finds a control by name; an unknown name throws, so that a handler bound to a misspelt
  // control fails when the program starts rather than at a click.
  Control& control(std::string_view name, std::optional<int> index = std::nullopt) const;
  Control* find(std::string_view name, std::optional<int> index = std::nullopt) const;
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  const std::vector<Control*>& topLevel() const { return topLevel_; }

  bool visible() const { return visible_; }
  bool loaded() const { return loaded_; }

  // The control that takes a mouse event at this point (twips in the client area): the
  // topmost visible, enabled one, searched down into the innermost container. Null where
  // only the window itself is.
  Control* hitTest(float x, float y) const;

  // Siblings topmost first: controls with their own window above those without, and within
  // each group the earlier record above the later.
  static std::vector<Control*> stackingOrder(const std::vector<Control*>& siblings);

  std::function<void()> onLoad;
  std::function<void()> onClick;

 private:
  friend class Application;
  friend class Control;
  Control* hitAmong(const std::vector<Control*>& siblings, float x, float y) const;

  Application& app_;
  WindowRecord record_;
  std::string file_;  // where the window was described, for messages
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> topLevel_;
  bool visible_ = false;
  bool loaded_ = false;
};

}  // namespace runtime
