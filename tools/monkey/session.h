// One monkey session: a fresh headless game driven by a stream of play-script action lines,
// with the game's invariants checked after every one of them. The lines come from a random
// source that aims at whatever reacts on the screen, or from a recorded list when a failure is
// replayed and shrunk.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tools/play/headless_world.h"

namespace monkey {

// What broke: `signature` tells two failures apart (the shrinker keeps a candidate only when
// it fails the same way); `expect` is the play-script line that fails on the same state, empty
// when the failure shows by itself (an exception).
struct Violation {
  std::string signature;
  std::string expect;
  std::string explanation;
};

// Gives the next action line, or nothing when there are no more.
class Source {
 public:
  virtual ~Source() = default;
  virtual std::optional<std::string> next(runtime::Application& app) = 0;
};

// Replays a recorded list of lines.
class ListSource final : public Source {
 public:
  explicit ListSource(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  std::optional<std::string> next(runtime::Application&) override {
    if (next_ >= lines_.size()) return std::nullopt;
    return lines_[next_++];
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// Random actions, most of them aimed at controls that react: hotspots, items in the strip,
// the top edge where the inventory bar opens, the safe's text box.
class RandomSource final : public Source {
 public:
  RandomSource(std::uint64_t seed, std::size_t maxActions) : rng_(seed), left_(maxActions) {}
  std::optional<std::string> next(runtime::Application& app) override;

 private:
  std::string pointerAction(runtime::Application& app, runtime::Window& window);
  std::string typedText();
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  std::mt19937_64 rng_;
  std::size_t left_;
};

// A way into the game first (the actions of a play script, up to some line), then random.
class PrefixSource final : public Source {
 public:
  PrefixSource(std::vector<std::string> prefix, Source& rest) : prefix_(std::move(prefix)), rest_(rest) {}
  std::optional<std::string> next(runtime::Application& app) override {
    if (next_ < prefix_.size()) return prefix_[next_++];
    return rest_.next(app);
  }

 private:
  std::vector<std::string> prefix_;
  std::size_t next_ = 0;
  Source& rest_;
};

// The action lines of a play script, its includes played in place; its queries and
// expectations are left out, as they change nothing.
std::vector<std::string> actionLines(const std::string& script);

struct Outcome {
  std::size_t actions = 0;        // lines performed
  std::optional<Violation> failure;
  bool ended = false;             // the program ended by itself
  bool malformed = false;         // a replayed line that the play tool would refuse
};

struct Coverage {
  std::set<std::string> handled;  // "Click nemocnicevejdi", "DragDrop vrátnicebaba <- plášť"
  std::set<std::string> scenes;   // every scene or ending screen seen
};

// Runs one game from its start until the source runs dry, the program ends or an invariant
// breaks. `record` hears of each line before it is performed, so that a crash in it still
// leaves the line on record.
Outcome runSession(play::Resources& resources, Source& source, const std::function<void(const std::string&)>& record,
                   Coverage* coverage = nullptr);

// Performs one action line exactly as the play tool does. False when the play tool would
// refuse the line as malformed in this state.
bool perform(runtime::Application& app, const std::string& line);

// Checks the invariants of the game after an event; `previous` is the last good snapshot,
// used to write an expectation that fails on the broken state.
struct Snapshot {
  std::vector<std::pair<std::string, int>> fields;
  std::string windows;
  std::string scene;
};
std::optional<Violation> checkInvariants(runtime::Application& app, runtime::Program& program, const Snapshot& previous,
                                         Snapshot& now);

}  // namespace monkey
