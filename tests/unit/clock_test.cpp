// Timers on the 1/64 s tick: the intro's pacing and the lift's slide depend on when and how
// often they fire.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "runtime_fixture.h"

namespace {

using namespace orvo_test;
using runtime::Kind;

constexpr std::int64_t kTick = runtime::Clock::kTickMicros;

struct Firing {
  std::string timer;
  std::int64_t at;
  bool operator==(const Firing&) const = default;
};

void PrintTo(const Firing& f, std::ostream* os) { *os << f.timer << "@" << f.at; }

class Timers : public ::testing::Test {
 protected:
  Timers()
      : w(t.app.addWindow(windowOf(10, 10, {Rec(Kind::Timer, "t1"), Rec(Kind::Timer, "t2"), Rec(Kind::Timer, "t3")}))) {
    for (const char* name : {"t1", "t2", "t3"}) {
      w.control(name).onTimer = [this, name] { log.push_back({name, t.app.clock().now()}); };
    }
  }

  runtime::Control& timer(const char* name) { return w.control(name); }
  int count(const char* name) const {
    int n = 0;
    for (const Firing& f : log) n += f.timer == name;
    return n;
  }

  TestApp t;
  runtime::Window& w;
  std::vector<Firing> log;
};

TEST_F(Timers, OneMillisecondFiresOncePerTick) {
  timer("t1").setInterval(1);
  t.app.advanceClock(1'000'000);
  ASSERT_EQ(count("t1"), 64);
  EXPECT_EQ(log.front().at, kTick);
  EXPECT_EQ(log.back().at, 1'000'000);
}

TEST_F(Timers, IntervalRoundsUpToTheNextTick) {
  timer("t1").setInterval(100);
  t.app.advanceClock(109'374);
  EXPECT_EQ(count("t1"), 0) << "not at 100 ms";
  t.app.advanceClock(109'375);
  ASSERT_EQ(count("t1"), 1);
  EXPECT_EQ(log[0].at, 7 * kTick);
}

TEST_F(Timers, IntervalZeroStops) {
  timer("t1").setInterval(100);
  t.app.advanceClock(300'000);
  const int before = count("t1");
  timer("t1").setInterval(0);
  t.app.advanceClock(2'000'000);
  EXPECT_EQ(count("t1"), before);
  EXPECT_FALSE(t.app.nextDeadline());
}

TEST_F(Timers, TwoTimersFireInTimeOrder) {
  timer("t1").setInterval(100);
  timer("t2").setInterval(30);
  t.app.advanceClock(200'000);
  const std::vector<Firing> expected = {
      {"t2", 31'250}, {"t2", 62'500}, {"t2", 93'750}, {"t1", 109'375},
      {"t2", 125'000}, {"t2", 156'250}, {"t2", 187'500},
  };
  EXPECT_EQ(log, expected);
}

TEST_F(Timers, HandlerChangingAnotherTimerIsRespectedAtOnce) {
  // t1 and t3 fall due on the same tick; t1, started first, stops t3 before it fires and
  // slows t2 down.
  bool changed = false;
  timer("t1").onTimer = [&] {
    log.push_back({"t1", t.app.clock().now()});
    if (std::exchange(changed, true)) return;
    timer("t2").setInterval(100);
    timer("t3").setInterval(0);
  };
  timer("t1").setInterval(60);
  timer("t2").setInterval(40);
  timer("t3").setInterval(50);
  t.app.advanceClock(200'000);
  const std::vector<Firing> expected = {
      {"t2", 46'875}, {"t1", 62'500}, {"t1", 125'000}, {"t2", 171'875}, {"t1", 187'500},
  };
  EXPECT_EQ(log, expected);
}

TEST_F(Timers, WaitWhileAMessageBoxIsOpenThenFireOnce) {
  // The box is opened by a timer, as the game's own timers do.
  timer("t1").onTimer = [&] {
    log.push_back({"t1", t.app.clock().now()});
    if (count("t1") == 1) t.app.msgBox("Výtah se zasekl.");
  };
  timer("t1").setInterval(100);
  timer("t2").setInterval(1);
  std::size_t firedBeforeBox = 0;
  t.driver.whileOpen = [&] {
    firedBeforeBox = log.size();
    t.app.advanceClock(t.app.clock().now() + 1'000'000);
    EXPECT_EQ(log.size(), firedBeforeBox) << "nothing fires while the box is open";
    t.app.pressOk();
  };
  t.app.advanceClock(200'000);
  ASSERT_EQ(t.driver.modalRuns, 1);
  EXPECT_EQ(log.size(), firedBeforeBox);

  // Both fell due during the box; each fires once on the next tick, not once per lost tick.
  const std::int64_t now = t.app.clock().now();
  t.app.advanceClock(now + kTick);
  EXPECT_EQ(count("t1"), 2);
  ASSERT_EQ(log.size(), firedBeforeBox + 2);
  EXPECT_EQ(log.back().at, now + kTick);
}

TEST_F(Timers, CoalescedLateAdvanceFiresOnceAndCatchesUp) {
  struct Case {
    bool coalesce;
    int firedLate;        // by the late advance to 1 s
    int firedAfterATick;  // and after one ordinary tick more
  };
  // Without coalescing the timer catches up tick by tick and its next turn is still 78 ms
  // away; coalesced, it fired once and is due again at the very next tick, not 8 times.
  for (const Case c : {Case{false, 9, 9}, Case{true, 1, 2}}) {
    TestApp fresh;
    runtime::Window& tw = fresh.app.addWindow(windowOf(10, 10, {Rec(Kind::Timer, "t")}));
    int fired = 0;
    tw.control("t").onTimer = [&] { ++fired; };
    tw.control("t").setInterval(100);
    fresh.app.advanceClock(1'000'000, c.coalesce);
    EXPECT_EQ(fired, c.firedLate) << "coalesce " << c.coalesce;
    fresh.app.advanceClock(1'000'000 + kTick);
    EXPECT_EQ(fired, c.firedAfterATick) << "coalesce " << c.coalesce;
  }
}

}  // namespace
