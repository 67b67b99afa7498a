/*
 * Holds the program's windows and their front-to-back order, the stack of message boxes, the clock
 * and a revision counter that drivers watch for redraws. Windows are owned here and referred to by
 * pointer in `shown_`. `msgBox` blocks inside the driver's modal loop until `pressOk` pops its
 * box. Time moves through `advanceClock`, which fires timers only while no box is open and the
 * program has not ended. `end` tears all of this down and unwinds by throwing.
 */
#include "runtime/application.h"

#include <algorithm>
#include <stdexcept>

namespace runtime {

Application::Application(std::string title, TextMetrics& metrics, SoundOutput& sound)
    : title_(std::move(title)), metrics_(metrics), sound_(sound) {}

Application::~Application() = default;

Window& Application::addWindow(const WindowDescription& description) {
  // Windows are held by `unique_ptr`, so the returned reference stays valid as more windows are
  // added.
  windows_.push_back(std::make_unique<Window>(*this, description));
  return *windows_.back();
}

Window* Application::window(std::string_view name) const {
  for (const auto& w : windows_) {
    // The first window with that name wins; an unknown name gives null.
    if (w->name() == name) return w.get();
  }
  return nullptr;
}

void Application::show(Window& window) {
  if (!window.loaded_) {
    window.loaded_ = true;
    raiseLoad(window);
  }
  window.visible_ = true;
  // Erasing before inserting at the front means showing an already shown window only raises it,
  // with no duplicate entry.
  std::erase(shown_, &window);
  shown_.insert(shown_.begin(), &window);
  touch();
}

void Application::hide(Window& window) {
  window.visible_ = false;
  std::erase(shown_, &window);
  touch();
}

void Application::msgBox(std::string text) {
  if (!driver_) throw std::logic_error("a message box needs a driver to wait for OK");
  // The box takes the pointer: a press or drag under way is over, and its release goes to
  // the box.
  buttonDown_ = false;
  pressed_ = nullptr;
  pressedWindow_ = nullptr;
  drag_.reset();
  boxes_.push_back({title_, std::move(text)});
  // `depth` counts this box, so the loop keeps waiting while a box opened during it is still up.
  // Example: this box is depth 1; a nested box makes the count 2; the first OK leaves 1 and the
  // loop goes on, and the second OK leaves 0 and it returns.
  const std::size_t depth = boxes_.size();
  touch();
  driver_->runModal([this, depth] { return boxes_.size() >= depth; });
}

void Application::pressOk() {
  // OK with no box open does nothing.
  if (boxes_.empty()) return;
  boxes_.pop_back();
  touch();
}

void Application::end() {
  ended_ = true;
  boxes_.clear();
  // Visibility is cleared directly rather than through `hide`, and the throw means the caller's
  // remaining code never runs.
  for (const auto& w : windows_) w->visible_ = false;
  shown_.clear();
  drag_.reset();
  touch();
  throw ProgramEnded{};
}

void Application::playCue(const std::string& file, CueMode mode) {
  cueLog_.push_back(mode == CueMode::Sync ? file + ":sync" : file);
  sound_.play(file, mode);
}

std::vector<std::string> Application::takeCueLog() { return std::exchange(cueLog_, {}); }

void Application::startTimer(Control& timer, int intervalMs) {
  // An interval of 0 or less takes the timer off the clock.
  if (intervalMs > 0) {
    clock_.start(timer, intervalMs);
  } else {
    clock_.stop(timer);
  }
}

void Application::fireTimer(Control& timer) {
  if (ended_) return;
  raiseTimer(timer);
}

void Application::advanceClock(std::int64_t untilMicros, bool coalesce) {
  const bool tipWasShown = tooltip().has_value();
  // While a box is open or the program has ended, time moves on without firing; overdue timers
  // then fire once after the box closes.
  if (!boxes_.empty() || ended_) {
    clock_.skipTo(untilMicros);
  } else {
    clock_.advanceTo(untilMicros, [this](Control& timer) { fireTimer(timer); }, coalesce);
  }
  // Time alone can make a tooltip appear, so a change in its visibility bumps the revision for a
  // redraw.
  if (tooltip().has_value() != tipWasShown) touch();
}

// A tooltip that will show by itself once the pointer has rested long enough.
bool Application::tooltipPending() const {
  return hovered_ && !hoverTip_.empty() && !tipSuppressed_ && !drag_ && boxes_.empty() && hovered_->shown() &&
         clock_.now() < restingSince_ + kTooltipDelayMicros;
}

std::optional<std::int64_t> Application::nextDeadline() const {
  // Timers give no deadline while they cannot fire, but a tooltip still can. Example: a timer due
  // at 1,000,000 and a rest since 700,000 give a tooltip due at 1,200,000, so the result is
  // 1,000,000.
  std::optional<std::int64_t> next = boxes_.empty() && !ended_ ? clock_.nextDue() : std::nullopt;
  if (tooltipPending()) {
    const std::int64_t tipDue = restingSince_ + kTooltipDelayMicros;
    next = next ? std::min(*next, tipDue) : tipDue;
  }
  return next;
}

}  // namespace runtime
