// The runtime's own clock and its timers. The real window drives it from wall time, the play
// tool by `wait`; both fire timers on the same tick.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace runtime {

class Control;

class Clock {
 public:
  // Timers fire on the tick of a classic desktop's timer, 1/64 s = 15.625 ms, not every
  // millisecond: a 1 ms interval fires about 64 times a second, and the lift's slide-in
  // picture, which moves a step per tick, takes the two seconds it was designed for.
  static constexpr std::int64_t kTickMicros = 15'625;

  std::int64_t now() const { return now_; }  // microseconds since start

  void start(Control& timer, int intervalMs);
  void stop(Control& timer);
  std::optional<std::int64_t> nextDue() const;

  // Moves the clock on to `until`, firing every timer that falls due at its own moment,
  // earliest first. With `coalesce`, a timer fires at most once per call, as a desktop's timer
  // message does when the program was busy; without it, every tick that passed fires.
  void advanceTo(std::int64_t until, const std::function<void(Control&)>& fire, bool coalesce = false);

  // Moves the clock on without firing: used while a message box holds the program. Timers
  // that fell due meanwhile fire once, on the next tick after it.
  void skipTo(std::int64_t until);

 private:
  struct Entry {
    Control* timer;
    std::int64_t intervalMicros;
    std::int64_t due;
  };
  static std::int64_t nextTickAtOrAfter(std::int64_t t);

  std::int64_t now_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace runtime
