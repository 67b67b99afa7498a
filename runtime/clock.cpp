/*
 * Keeps one entry per timer with its interval and its next due time, always rounded up to the
 * 15,625 µs tick grid. `advanceTo` fires due entries one at a time, earliest first, rescheduling
 * each before its handler runs. `skipTo` moves time without firing and pushes overdue entries to
 * the next tick.
 */
#include "runtime/clock.h"

#include <algorithm>

namespace runtime {

std::int64_t Clock::nextTickAtOrAfter(std::int64_t t) {
  // Rounds up to a tick boundary: 20,000 gives (20,000 + 15,624) / 15,625 = 2, so 31,250; 15,625
  // stays 15,625.
  return (t + kTickMicros - 1) / kTickMicros * kTickMicros;
}

void Clock::start(Control& timer, int intervalMs) {
  // Starting a timer that is already running replaces its entry, so each timer has at most one.
  stop(timer);
  const std::int64_t interval = std::int64_t{intervalMs} * 1000;
  // An interval of 0 counts as 1 µs, so the first firing comes on the next tick and never at
  // `now_` itself. Example: at 0 with 1 ms, 1,000 rounds up to 15,625.
  entries_.push_back({&timer, interval, nextTickAtOrAfter(now_ + std::max<std::int64_t>(interval, 1))});
}

void Clock::stop(Control& timer) {
  std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
}

std::optional<std::int64_t> Clock::nextDue() const {
  if (entries_.empty()) return std::nullopt;
  return std::min_element(entries_.begin(), entries_.end(),
                          [](const Entry& a, const Entry& b) { return a.due < b.due; })
      ->due;
}

void Clock::advanceTo(std::int64_t until, const std::function<void(Control&)>& fire, bool coalesce) {
  std::vector<Control*> firedOnce;
  while (true) {
    // Pick the earliest due timer afresh each time: a handler may start or stop timers.
    auto next = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->due > until) continue;
      if (coalesce && std::find(firedOnce.begin(), firedOnce.end(), it->timer) != firedOnce.end()) continue;
      if (next == entries_.end() || it->due < next->due) next = it;
    }
    if (next == entries_.end()) break;
    // `now_` never moves backwards.
    now_ = std::max(now_, next->due);
    // The reference is taken first: the handler may stop or restart this timer, which erases the
    // entry `next` points to.
    Control& timer = *next->timer;
    // Rescheduling before firing lets a handler's own `start` or `stop` on this timer stand
    // instead of being overwritten.
    next->due = nextTickAtOrAfter(now_ + std::max<std::int64_t>(next->intervalMicros, 1));
    if (coalesce) {
      firedOnce.push_back(&timer);
      // A late timer catches up to the present instead of firing in a burst later.
      next->due = std::max(next->due, nextTickAtOrAfter(until + 1));
    }
    fire(timer);
  }
  // The clock reaches `until` even when no timer fired.
  now_ = std::max(now_, until);
}

void Clock::skipTo(std::int64_t until) {
  now_ = std::max(now_, until);
  // Every overdue entry moves to the same next tick, so each fires there once rather than once per
  // missed tick.
  for (Entry& e : entries_) e.due = std::max(e.due, nextTickAtOrAfter(now_ + 1));
}

}  // namespace runtime
