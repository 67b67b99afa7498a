// The forms runtime: the program's windows, the pointer and keyboard, the clock, modal message
// boxes, sound cues and `End`. It knows nothing of the game and nothing of SDL; a driver (the
// real window or the play tool) feeds it input and time.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/clock.h"
#include "runtime/message_box.h"
#include "runtime/sound.h"
#include "runtime/text_layout.h"
#include "runtime/window.h"

namespace runtime {

// Thrown by `End`: it unwinds whatever handler is running, so that nothing runs after it.
struct ProgramEnded {};

// The loop that keeps events coming while a message box holds a handler.
class Driver {
 public:
  virtual ~Driver() = default;
  virtual void runModal(const std::function<bool()>& stillOpen) = 0;
};

enum class Key {
  Backspace, Delete, Left, Right, Home, End, Return, Escape, Tab,
  // With Shift held: the caret moves and the selection follows it.
  ShiftLeft, ShiftRight, ShiftHome, ShiftEnd,
  SelectAll,  // Ctrl+A
};

struct Tooltip {
  std::string text;
  int px = 0, py = 0;  // where the pointer rests, window pixels
};

struct DragState {
  Control* source = nullptr;
  float grabX = 0, grabY = 0;  // twips from the source's top-left to where it was pressed
  int px = 0, py = 0;          // the pointer, window pixels
};

class Application {
 public:
  Application(std::string title, TextMetrics& metrics, SoundOutput& sound);
  ~Application();

  void setDriver(Driver& driver) { driver_ = &driver; }
  // Writes one line per event raised ("Click výtahsklep", "DragDrop vrátnicebaba <- skalpel"),
  // which is the first thing anyone wants when a scene with thirty hotspots misbehaves.
  void setTrace(std::ostream* out) { trace_ = out; }
  TextMetrics& metrics() { return metrics_; }
  const std::string& title() const { return title_; }

  // Windows are built when they are added, so that every control name the logic binds is
  // checked at start-up; `Load` runs on the first show.
  Window& addWindow(const WindowDescription& description);
  Window* window(std::string_view name) const;
  void show(Window& window);
  void hide(Window& window);
  const std::vector<Window*>& shownWindows() const { return shown_; }  // frontmost first
  Window* frontmost() const { return shown_.empty() ? nullptr : shown_.front(); }

  void msgBox(std::string text);
  const MessageBox* messageBox() const { return boxes_.empty() ? nullptr : &boxes_.back(); }
  void pressOk();

  [[noreturn]] void end();
  bool ended() const { return ended_; }

  void playCue(const std::string& file, CueMode mode);
  std::vector<std::string> takeCueLog();

  const Clock& clock() const { return clock_; }
  Clock& clock() { return clock_; }
  // Moves time on; timers wait while a message box holds the program.
  void advanceClock(std::int64_t untilMicros, bool coalesce = false);
  // The next moment at which something changes by itself: a timer or a tooltip.
  std::optional<std::int64_t> nextDeadline() const;

  // Input, in pixels of the window's client area. All of it is ignored while a message box
  // is open, as a modal box would.
  void pointerMove(Window& window, int px, int py);
  void pointerDown(Window& window, int px, int py);
  void pointerUp(Window& window, int px, int py);
  void typeText(std::string_view utf8);
  // The clipboard pasted into the focused text box: one-line boxes take its first line.
  void paste(std::string_view utf8);
  void pressKey(Key key);

  // What the pointer shows and what follows it.
  Cursor cursorAt(const Window& window, int px, int py) const;
  Control* controlAt(const Window& window, int px, int py) const;
  std::optional<Tooltip> tooltip() const;
  const std::optional<DragState>& drag() const { return drag_; }
  Control* focused() const { return focus_; }
  Control* pressedControl() const { return pressed_; }
  Window* pointerWindow() const { return pointerWindow_; }
  int pointerX() const { return pointerX_; }
  int pointerY() const { return pointerY_; }

  // Bumped by every visible change, so that a driver redraws only when needed.
  std::uint64_t revision() const { return revision_; }
  void touch() { ++revision_; }

  // Schedules a Timer control on the clock, or takes it off with an interval of 0.
  void startTimer(Control& timer, int intervalMs);

 private:
  void fireTimer(Control& timer);
  // Every event reaches the logic through these, so that the trace sees them all.
  void raiseLoad(Window& window);
  void raiseClick(Control& control);
  void raiseWindowClick(Window& window);
  void raiseMouseMove(Control& control, const MouseArgs& at);
  void raiseDragDrop(Control& target, Control& source, const MouseArgs& at);
  void raiseTimer(Control& timer);
  void traceLine(const char* event, const std::string& what, bool handled);
  bool tooltipPending() const;
  void hover(Control* control, int px, int py);
  std::size_t textBoxCaretAt(const Control& box, int px) const;

  std::string title_;
  TextMetrics& metrics_;
  SoundOutput& sound_;
  Driver* driver_ = nullptr;
  std::ostream* trace_ = nullptr;

  std::vector<std::unique_ptr<Window>> windows_;
  std::vector<Window*> shown_;
  std::vector<MessageBox> boxes_;
  bool ended_ = false;
  std::vector<std::string> cueLog_;
  Clock clock_;
  std::uint64_t revision_ = 0;

  // Pointer state.
  Window* pointerWindow_ = nullptr;
  int pointerX_ = 0, pointerY_ = 0;
  Window* pressedWindow_ = nullptr;
  Control* pressed_ = nullptr;
  bool buttonDown_ = false;
  std::optional<DragState> drag_;
  Control* focus_ = nullptr;

  // Hover: the control under the pointer, and since when the pointer has rested.
  Control* hovered_ = nullptr;
  std::string hoverTip_;
  std::int64_t restingSince_ = 0;
  bool tipSuppressed_ = false;
};

// How long the pointer must rest before a tooltip shows.
constexpr std::int64_t kTooltipDelayMicros = 500'000;

}  // namespace runtime
