/*
 * Drives one headless game from a line source and checks it after every line. A Session makes
 * itself the application's driver, starts the program, then repeatedly takes a line from the
 * Source, records it, runs it through perform and calls checkInvariants. A modal loop pulls from
 * the same source through runModal. checkInvariants compares the shown windows, the game window's
 * single scene, the state fields and the inventory slots against fixed rules, and returns a
 * Violation holding a signature, an expect line and an explanation. runSession can route the
 * runtime's trace through a CoverageBuf to collect handled events. RandomSource makes lines:
 * waits, typed text, keys, and pointer actions weighted toward controls that react.
 */
#include "tools/monkey/session.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>
#include <streambuf>

#include "runtime/text_layout.h"
#include "tools/play/pointer_actions.h"
#include "tools/play/script_file.h"

namespace monkey {
namespace {

using runtime::Application;
using runtime::Control;
using runtime::Window;

// Each field of the state record and every value it may take.
struct FieldRule {
  // The name given to program.stateField.
  const char* name;
  // The only values allowed; any other value is a violation whose expect line restores the
  // previous value.
  std::vector<int> values;
};
// Checked in this order; the first unreadable or out-of-range field is the one reported.
const std::vector<FieldRule> kFieldRules = {
    {"coatState", {0, 1, 2}},       {"ambulanceDoctorDealt", {0, 1}}, {"scalpelState", {0, 1, 2}},
    {"ragState", {0, 1, 2}},        {"eyeDoctorState", {0, 1, 2}},    {"restDoctorDead", {0, 1}},
    {"cardTaken", {0, 1}},          {"liftFloor", {0, 1, 2, 3, 666}}, {"gasOpened", {0, 1}},
    {"oldManState", {0, 1, 2}},     {"maskTaken", {0, 1}},            {"keysTaken", {0, 1}},
    {"pathologistTask", {0, 1, 2}}, {"eyePatientAsleep", {0, 1}},     {"wiresState", {0, 1, 2}},
    {"eyeTaken", {0, 1}},           {"nurseDown", {0, 1}},            {"clampsTaken", {0, 1}},
    {"crowbarTaken", {0, 1}},       {"bookOfDeadState", {0, 1, 2}},   {"diamondsTaken", {0, 1}},
    {"secretMode", {0, 1, 2}},      {"golemSatisfied", {0, 1}},       {"lordAppeased", {0, 1}},
};
// inventorySlots must hold exactly this many words, and a filled slot k holds k+1.
constexpr int kSlots = 21;

// Pictures laid over the current scene rather than replacing it: the lift's slide-in and the
// two pictures the safe's words show.
const std::set<std::string> kOverlays = {"výtahdrubo", "drubocakeatmidnite", "end3"};

// Strips spaces, tabs and carriage returns at both ends, but not newlines; " ab\r" gives "ab", and
// an all-blank string gives "".
std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// The whole word must parse, so "12x" and "" give nullopt while "-3" gives -3; a value out of int
// range also gives nullopt.
std::optional<int> toInt(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// Exactly count integers or nothing: "3 4" with count 2 gives {3, 4}, while "3", "3 4 5" or "3 x"
// give nullopt.
std::optional<std::vector<int>> ints(const std::string& rest, std::size_t count) {
  std::istringstream in(rest);
  std::vector<int> out;
  for (std::string w; in >> w;) {
    auto v = toInt(w);
    if (!v) return std::nullopt;
    out.push_back(*v);
  }
  if (out.size() != count) return std::nullopt;
  return out;
}

// The key names a "key" line accepts; RandomSource emits the same nine.
const std::map<std::string, runtime::Key> kKeys = {
    {"Backspace", runtime::Key::Backspace}, {"Delete", runtime::Key::Delete}, {"Left", runtime::Key::Left},
    {"Right", runtime::Key::Right},         {"Home", runtime::Key::Home},     {"End", runtime::Key::End},
    {"Return", runtime::Key::Return},       {"Escape", runtime::Key::Escape}, {"Tab", runtime::Key::Tab},
};

// The scenes and ending screens: the game window's top-level pictures but the bar and the
// overlays.
std::vector<std::string> shownScenes(const Window& hra) {
  std::vector<std::string> out;
  for (const Control* c : hra.topLevel()) {
    // Scene candidates are picture boxes only, leaving out the inventory bar and the overlays; of
    // those, only the visible ones count.
    if (c->kind() != runtime::Kind::PictureBox || c->name() == "inventory" || kOverlays.count(c->name())) continue;
    if (c->visible()) out.push_back(c->name());
  }
  return out;
}

// "ended" once the program has ended, otherwise the shown windows' names joined by spaces; this
// becomes Snapshot::windows.
std::string windowList(const Application& app) {
  if (app.ended()) return "ended";
  std::string out;
  for (const Window* w : app.shownWindows()) out += (out.empty() ? "" : " ") + w->name();
  return out;
}

// Collects the handled events from the runtime's trace, one line each.
class CoverageBuf final : public std::streambuf {
 public:
  // Holds a reference only, so the Coverage must outlive the buffer.
  explicit CoverageBuf(Coverage& coverage) : coverage_(coverage) {}

 protected:
  // No put area is ever set, so every character lands here one at a time; a line is judged only at
  // its newline, and a trailing piece without one is never recorded.
  int overflow(int ch) override {
    if (ch == traits_type::eof()) return 0;
    if (ch != '\n') {
      line_ += static_cast<char>(ch);
      return ch;
    }
    // rfind at position 0 is a prefix test: mouse moves and unhandled events are not counted as
    // coverage.
    if (line_.rfind("MouseMove", 0) != 0 && line_.find("(no handler)") == std::string::npos) {
      coverage_.handled.insert(line_);
    }
    line_.clear();
    return ch;
  }

 private:
  Coverage& coverage_;
  std::string line_;
};

// A failed line ends the session; it unwinds whatever handler holds a message box.
struct Stop {};

// Registering as the driver in the constructor lets modal waits return to this object through
// runModal, so they draw from the same source.
class Session final : public runtime::Driver {
 public:
  Session(play::Resources& resources, Source& source, const std::function<void(const std::string&)>& record,
          Coverage* coverage)
      : world_(resources), source_(source), record_(record), coverage_(coverage) {
    world_.app().setDriver(*this);
  }

  // A ProgramEnded thrown from start or from a step is caught, followed by a check, and the loop
  // then sees ended(); a Stop means outcome_ is already filled; any other std::exception becomes
  // an "exception: ..." failure.
  Outcome run() {
    Application& app = world_.app();
    try {
      try {
        world_.program().start();
      } catch (const runtime::ProgramEnded&) {
      }
      check();
      while (!app.ended()) {
        try {
          if (!step()) break;
        } catch (const runtime::ProgramEnded&) {
          check();
        }
      }
      outcome_.ended = app.ended();
    } catch (const Stop&) {
    } catch (const std::exception& e) {
      outcome_.failure = Violation{std::string("exception: ") + e.what(), "", "a handler threw"};
    }
    return outcome_;
  }

  // When the source runs dry while the modal is still open, the modal can never close, so Stop
  // unwinds the handler that holds it.
  void runModal(const std::function<bool()>& stillOpen) override {
    while (stillOpen()) {
      if (!step()) throw Stop{};
    }
  }

 private:
  // The line is recorded before it runs, so a crash or violation it causes is still part of the
  // recording.
  bool step() {
    Application& app = world_.app();
    std::optional<std::string> line = source_.next(app);
    if (!line) return false;
    record_(*line);
    ++outcome_.actions;
    if (!perform(app, *line)) {
      outcome_.malformed = true;
      throw Stop{};
    }
    check();
    return true;
  }

  // last_ is replaced only after a passing check, so a violation's expect line refers to the last
  // good state.
  void check() {
    Snapshot now;
    if (auto v = checkInvariants(world_.app(), world_.program(), last_, now)) {
      outcome_.failure = std::move(v);
      throw Stop{};
    }
    last_ = std::move(now);
    if (coverage_ && !last_.scene.empty()) coverage_->scenes.insert(last_.scene);
  }

  play::HeadlessWorld world_;
  Source& source_;
  // A reference to the caller's function object: it must outlive the Session, as it does in
  // runSession.
  const std::function<void(const std::string&)>& record_;
  Coverage* coverage_;
  Outcome outcome_;
  Snapshot last_;
};

}  // namespace

// Returns false for a line the play tool would refuse; true means the line was understood, even if
// it did nothing. Once the program has ended, every line is refused.
bool perform(Application& app, const std::string& raw) {
  const std::string line = trim(raw);
  const auto space = line.find(' ');
  const std::string command = line.substr(0, space);
  const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
  if (app.ended()) return false;
  if (command == "wait") {
    const auto ms = ints(rest, 1);
    if (!ms || (*ms)[0] < 0) return false;
    // Each millisecond is 1000 clock units: "wait 250" advances the clock by 250000.
    app.advanceClock(app.clock().now() + std::int64_t{(*ms)[0]} * 1000);
    return true;
  }
  if (command == "ok") {
    if (!app.messageBox()) return false;
    app.pressOk();
    return true;
  }
  if (command == "type") {
    // Each UTF-8 character is typed on its own.
    for (std::string_view ch : runtime::utf8Characters(rest)) app.typeText(ch);
    return true;
  }
  if (command == "key") {
    const auto key = kKeys.find(trim(rest));
    if (key == kKeys.end()) return false;
    app.pressKey(key->second);
    return true;
  }
  const auto action = play::pointerAction(command);
  if (!action) return false;
  const auto at = ints(rest, play::pointCount(*action));
  if (!at) return false;
  Window* window = app.frontmost();
  // With no frontmost window, a well-formed pointer line is accepted and does nothing.
  if (!window) return true;
  const std::vector<int>& p = *at;
  // The play tool refuses a point outside the window's client area.
  for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
    if (p[i] < 0 || p[i + 1] < 0 || p[i] >= window->pixelWidth() || p[i + 1] >= window->pixelHeight()) return false;
  }
  play::perform(app, *window, *action, p);
  return true;
}

// Checks run in a fixed order: windows, scene, fields, then slots. The first violation is
// returned, with now only partly filled.
std::optional<Violation> checkInvariants(Application& app, runtime::Program& program, const Snapshot& previous,
                                         Snapshot& now) {
  now.windows = windowList(app);
  if (app.ended()) {
    // After End, nothing may remain on screen.
    if (!app.shownWindows().empty() || app.messageBox()) {
      return Violation{"shown after End", "expect windows = ended", "a window or message box outlived End"};
    }
  } else if (app.shownWindows().empty()) {
    return Violation{"no window", "expect windows = " + previous.windows, "no window is shown, yet the game has not ended"};
  }

  if (const Window* hra = app.window("hra"); hra && hra->visible()) {
    const std::vector<std::string> scenes = shownScenes(*hra);
    // Exactly one scene is normal, and it becomes the snapshot's scene.
    if (scenes.size() == 1) {
      now.scene = scenes.front();
    } else if (scenes.empty()) {
      // With no earlier scene, the expect line names an empty window list.
      const std::string expect =
          previous.scene.empty() ? "expect windows = " : "expect get hra." + previous.scene + " Visible = 1";
      return Violation{"no scene", expect, "the game window shows no scene or ending screen"};
    } else {
      std::string list, pick;
      for (const std::string& s : scenes) {
        list += (list.empty() ? "" : " ") + s;
        // The first shown scene that differs from the previous one is expected hidden: previous
        // "a" and shown "a b" give "expect get hra.b Visible = 0".
        if (pick.empty() && s != previous.scene) pick = s;
      }
      if (pick.empty()) pick = scenes.front();
      return Violation{"scenes " + list, "expect get hra." + pick + " Visible = 0",
                       "the game window shows " + std::to_string(scenes.size()) + " scenes at once: " + list};
    }
  }

  for (const FieldRule& rule : kFieldRules) {
    const auto text = program.stateField(rule.name);
    const auto value = text ? toInt(*text) : std::nullopt;
    if (!value) return Violation{std::string("field ") + rule.name + " unreadable", "", "the state field cannot be read"};
    if (std::find(rule.values.begin(), rule.values.end(), *value) == rule.values.end()) {
      // The first check has no previous fields, so the expect line then falls back to 0.
      std::string was = "0";
      for (const auto& [name, v] : previous.fields) {
        if (name == rule.name) was = std::to_string(v);
      }
      return Violation{std::string("field ") + rule.name + " = " + *text,
                       std::string("expect state ") + rule.name + " = " + was,
                       std::string(rule.name) + " holds " + *text + ", which it never may"};
    }
    now.fields.emplace_back(rule.name, *value);
  }

  const auto slotsText = program.stateField("inventorySlots");
  std::vector<int> slots;
  if (slotsText) {
    std::istringstream in(*slotsText);
    // A word that is not a number becomes -1, which then fails the soundness test below.
    for (std::string w; in >> w;) slots.push_back(toInt(w).value_or(-1));
  }
  if (slots.size() != kSlots) return Violation{"slots unreadable", "", "the inventory slots cannot be read"};
  int taken = 0;
  bool sound = true;
  // Sound means each slot holds 0 or k+1 and no filled slot follows an empty one. "1 0 3 ..." has
  // taken = 2, so the expected line is "1 2 0 ...".
  for (int k = 0; k < kSlots; ++k) {
    if (slots[k] != 0) ++taken;
    if (slots[k] != 0 && slots[k] != k + 1) sound = false;
    if (k > 0 && slots[k] != 0 && slots[k - 1] == 0) sound = false;
  }
  if (!sound) {
    std::string expected;
    for (int k = 0; k < kSlots; ++k) expected += (k ? " " : "") + std::to_string(k < taken ? k + 1 : 0);
    return Violation{"slots " + *slotsText, "expect state inventorySlots = " + expected,
                     "the inventory slots are not an unbroken run from slot 0: " + *slotsText};
  }
  return std::nullopt;
}

// Keeps only lines whose first word is an action command; a script that cannot be read gives an
// empty list, which main skips.
std::vector<std::string> actionLines(const std::string& script) {
  static const std::set<std::string> kActions = {"move", "press", "release", "click", "drag",
                                                 "type", "key",  "wait",    "ok"};
  std::string error;
  std::vector<std::string> out;
  const auto lines = play::readScript(script, error);
  if (!lines) return out;
  for (const play::ScriptLine& line : *lines) {
    const std::string text = trim(line.text);
    if (kActions.count(text.substr(0, text.find(' ')))) out.push_back(text);
  }
  return out;
}

// The trace is swapped only when coverage is wanted. The Session lives in an inner block so that
// it is destroyed before the old trace is restored and before the buffer and stream go.
Outcome runSession(play::Resources& resources, Source& source, const std::function<void(const std::string&)>& record,
                   Coverage* coverage) {
  std::optional<CoverageBuf> buf;
  std::optional<std::ostream> trace;
  std::ostream* const before = resources.trace;
  if (coverage) {
    buf.emplace(*coverage);
    trace.emplace(&*buf);
    resources.trace = &*trace;
  }
  Outcome outcome;
  {
    Session session(resources, source, record, coverage);
    outcome = session.run();
  }
  resources.trace = before;
  return outcome;
}

// ---- the random source ---------------------------------------------------------------------

namespace {

// What the player types: the safe's words and a few near misses, Czech letters, and UTF-8 that
// a keyboard would rarely give (combining marks, four-byte characters, stray bytes).
const std::vector<std::string> kTexts = {
    "pekelko", "drubo", "fezo", "pelaš", "qix", "rubaš", "ottergrovewasthebestrivernap", "cakeatmidnite",
    "quietmimetroupes", "Pekelko", "pekelk", "pekelkoo", "ěščřžýáíéúů", "ĚŠČŘŽÝÁÍÉÚŮ", "ťďňó", "žluťoučký kůň",
    "a", "x", "12345", "e\xCC\x8C", "\xF0\x9F\x92\x8E", "\xE2\x80\x8B", "\xC3", "\xC3\x28", "\xE2\x82",
    "\xFF\xFE", "\xC0\xAF", "\xED\xA0\x80", "a\tb", "\x01\x02", "\xEF\xBF\xBD", "\xD7\x90\xD7\x91",
};

// A candidate control and its share in a weighted pick.
struct Target {
  Control* control;
  int weight;
};

// The controls that end the program. Aimed at rarely, so that a game gets somewhere first.
const std::set<std::string> kEnders = {"Konec", "konec", "badend", "konechry"};

// Weights add up: a control with onClick and a cursor other than Arrow scores 6 + 2 = 8. Timers,
// lines and enders score 0, and a control that handles only mouse moves scores 1.
int reactWeight(const Control& c) {
  if (c.kind() == runtime::Kind::Timer || c.kind() == runtime::Kind::Line) return 0;
  if (kEnders.count(c.name())) return 0;
  int w = 0;
  if (c.onClick) w += 6;
  if (c.onDragDrop) w += 3;
  if (c.kind() == runtime::Kind::TextBox) w += 4;
  if (c.record().dragMode == 1) w += 2;
  if (c.record().cursor != runtime::Cursor::Arrow) w += 2;
  if (w == 0 && c.onMouseMove) w = 1;
  return w;
}

}  // namespace

// left_ counts every line, "ok" included. With a message box up, 60% of lines are "ok"; otherwise
// a roll of 0–6 waits (80% under 700 ms, else under 5000), 7–11 types, 12–15 presses a key, and
// the rest use the pointer.
std::optional<std::string> RandomSource::next(Application& app) {
  if (left_ == 0) return std::nullopt;
  --left_;
  if (app.messageBox() && chance(0.6)) return std::string("ok");
  Window* window = app.frontmost();
  const int roll = below(100);
  if (roll < 7) {
    const int ms = chance(0.8) ? below(700) : below(5000);
    return "wait " + std::to_string(ms);
  }
  if (roll < 12) {
    // Typing reaches only a focused text box; most of it should.
    return "type " + typedText();
  }
  if (roll < 16) {
    static const char* const kNames[] = {"Backspace", "Delete", "Left", "Right", "Home",
                                         "End",       "Return", "Escape", "Tab"};
    return std::string("key ") + kNames[below(9)];
  }
  if (!window) return std::string("wait 10");
  return pointerAction(app, *window);
}

// A fifth of the time two texts are joined. An inner tab, as in "a\tb", survives the trim; a text
// that trims to nothing becomes "a".
std::string RandomSource::typedText() {
  std::string text = kTexts[below(static_cast<int>(kTexts.size()))];
  if (chance(0.2)) text += kTexts[below(static_cast<int>(kTexts.size()))];
  // The play tool trims a line: what is typed must not start or end with blanks.
  text = trim(text);
  return text.empty() ? "a" : text;
}

std::string RandomSource::pointerAction(Application& app, Window& window) {
  // At least 1, so below() always gets a positive bound even for an empty window.
  const int pw = std::max(1, window.pixelWidth());
  const int ph = std::max(1, window.pixelHeight());
  auto at = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y); };
  // Anywhere but on a control that ends the program, mostly.
  auto anywhere = [&] {
    int x = 0, y = 0;
    // After four tries that all hit an ender, the last point is used anyway.
    for (int tries = 0; tries < 4; ++tries) {
      x = below(pw);
      y = below(ph);
      const Control* c = app.controlAt(window, x, y);
      if (!c || !kEnders.count(c->name())) break;
    }
    return at(x, y);
  };

  // A point where this control takes the pointer, if one is found quickly.
  auto pointOn = [&](Control& c) -> std::optional<std::pair<int, int>> {
    // The control's box, converted from twips to pixels and clamped to the window.
    const int x0 = std::max(0, static_cast<int>(c.windowLeft() / runtime::kTwipsPerPixel));
    const int y0 = std::max(0, static_cast<int>(c.windowTop() / runtime::kTwipsPerPixel));
    const int x1 = std::min(pw, static_cast<int>((c.windowLeft() + c.width()) / runtime::kTwipsPerPixel));
    const int y1 = std::min(ph, static_cast<int>((c.windowTop() + c.height()) / runtime::kTwipsPerPixel));
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    for (int tries = 0; tries < 8; ++tries) {
      const int x = x0 + below(x1 - x0);
      const int y = y0 + below(y1 - y0);
      // Only a point where the control itself is hit counts, not one covered by another control.
      if (app.controlAt(window, x, y) == &c) return std::make_pair(x, y);
    }
    return std::nullopt;
  };
  // A weighted roulette draw: with weights 6 and 3 (total 9), r = 7 passes the first (7 − 6 = 1)
  // and picks the second (1 − 3 < 0). It makes up to four draws, and a drawn control with no
  // reachable point ends that draw.
  auto pick = [&](auto weightOf) -> std::optional<std::pair<int, int>> {
    std::vector<Target> targets;
    int total = 0;
    for (const auto& c : window.controls()) {
      if (!c->shown() || !c->enabled()) continue;
      const int w = weightOf(*c);
      if (w > 0) {
        targets.push_back({c.get(), w});
        total += w;
      }
    }
    for (int tries = 0; tries < 4 && total > 0; ++tries) {
      int r = below(total);
      for (const Target& t : targets) {
        if ((r -= t.weight) < 0) {
          if (auto p = pointOn(*t.control)) return p;
          break;
        }
      }
    }
    return std::nullopt;
  };
  auto reactive = [&] {
    auto p = pick(reactWeight);
    return p ? at(p->first, p->second) : anywhere();
  };

  const int roll = below(100);
  // Now and then an ending control after all, as a player would; soon when nothing else is
  // left on the screen.
  const Control* screen = window.find("badend");
  const Control* last = window.find("konechry");
  const bool finished = (screen && screen->shown()) || (last && last->shown());
  // An ender is chosen on 1% of pointer lines, or on 15% once badend or konechry is shown.
  if (roll < 1 || (finished && roll < 15)) {
    auto p = pick([](const Control& c) { return kEnders.count(c.name()) ? 1 : 0; });
    if (p) return "click " + at(p->first, p->second);
  }
  if (roll < 45) return "click " + reactive();
  if (roll < 57) return "move " + reactive();
  if (roll < 64) return "move " + at(below(pw), below(8));  // the top edge opens the bar
  if (roll < 84) {
    // An item taken but out of sight: open the bar first.
    bool taken = false, inSight = false;
    // An item counts as taken when it is draggable and visible but not shown.
    for (const auto& c : window.controls()) {
      if (c->record().dragMode != 1 || !c->visible()) continue;
      taken = true;
      if (c->shown()) inSight = true;
    }
    if (taken && !inSight) return "move " + at(below(pw), below(8));
    const auto from = pick([](const Control& c) { return c.record().dragMode == 1 ? 1 : 0; });
    const auto to = pick([](const Control& c) { return c.onDragDrop ? 1 : 0; });
    const std::string a = from ? at(from->first, from->second) : anywhere();
    const std::string b = to ? at(to->first, to->second) : anywhere();
    return "drag " + a + " " + b;
  }
  if (roll < 90) return "click " + anywhere();
  if (roll < 95) return "move " + anywhere();
  // Lone presses and releases, which leave a press without a release or the reverse.
  if (roll < 98) return "press " + reactive();
  return "release " + reactive();
}

}  // namespace monkey
