// Writes what the player does as a play script, so that the play tool can replay a session
// headless to the same state. The input passes through here on its way to the application,
// and a line is written for what matters of it:
//   - a move when it changed something the player can see (a handler ran and changed a
//     property, or the pointer came onto another control); moves that changed nothing are
//     left out, except the last one, which places the pointer and its tooltip;
//   - a press and its release, folded into `click` or `drag` when nothing ran between them;
//   - text typed into a text box, one line per run, and the editing keys;
//   - `ok` on a message box;
//   - `wait` before a line, when the clock has moved since the previous one. The real window
//     moves the clock only while a timer runs or a tooltip is pending, so waits appear just
//     where time changes something, and the replay's timers fire on the same ticks.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/application.h"

namespace runtime {

class Recorder {
 public:
  Recorder(Application& app, std::ostream& out);
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Each passes the input on to the application, as the driver would have.
  void pointerMove(Window& window, int px, int py);
  void pointerDown(Window& window, int px, int py);  // moves to the point first
  void pointerUp(Window& window, int px, int py);    // moves to the point first
  void typeText(std::string_view utf8);
  void pressKey(Key key);
  void pressOk();

  // A comment line, for what happened that a script cannot do (the window closed by the
  // desktop rather than by the game).
  void comment(const std::string& text);

  // Writes what is still held back: the last move, a press not yet released, typed text, and
  // time that ran on after the last input. Nothing is written after it.
  void finish();

 private:
  struct Held {
    int x = 0, y = 0;
    std::int64_t at = 0;  // the application's clock, microseconds
  };

  void beginInput();
  void write(const std::string& line, std::int64_t at);
  void writePress();
  void writeMove();
  void writeTyped();

  Application& app_;
  std::ostream& out_;
  std::int64_t scriptClock_ = 0;  // where the script's waits have brought the replay's clock
  std::optional<Held> move_;      // the last move that changed nothing, not yet written
  std::optional<Held> press_;     // a press not yet written, which may become a click or drag
  bool pressDrags_ = false;
  std::optional<Held> moving_;  // a move being handled, until it is known whether it matters
  std::optional<std::pair<int, int>> pointer_;  // where the script has put the pointer
  std::string typed_;
  std::int64_t typedAt_ = 0;
  bool finished_ = false;
};

}  // namespace runtime
