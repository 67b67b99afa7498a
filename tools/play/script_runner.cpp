/*
 * Executes script lines one at a time against a HeadlessWorld: each line is an action, an
 * expectation or a query whose answer goes to standard output. A bad line throws Stop, which
 * unwinds to run; running out of lines inside a message box throws EndOfScript. The runner
 * registers itself as the runtime's driver, so when a handler opens a message box the runtime
 * calls runModal, which keeps stepping through the same lines from inside that handler; next_ and
 * current_ are shared by both paths.
 */
#include "tools/play/script_runner.h"

#include <charconv>
#include <map>
#include <ostream>
#include <sstream>

#include "runtime/text_layout.h"
#include "tools/play/pointer_actions.h"

namespace play {
namespace {

using runtime::Application;
using runtime::Control;
using runtime::Window;

// How a failed line ends the run.
struct Stop {
  Status status;
  std::string detail;
};
// The script ran out, perhaps inside a message box.
struct EndOfScript {};

// Every malformed line ends the run through this throw, caught in run, which names the line at
// current_.
[[noreturn]] void malformed(std::string why) { throw Stop{kMalformed, std::move(why)}; }

std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// Splits off the first word; the rest of the line is kept as it stands.
std::pair<std::string, std::string> firstWord(const std::string& s) {
  // Only the first space splits, so "click  10 20" leaves " 10 20" as the rest; words later drops
  // the extra spaces.
  const auto space = s.find(' ');
  if (space == std::string::npos) return {s, ""};
  return {s.substr(0, space), s.substr(space + 1)};
}

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

int number(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be a number that fits in an int: "12px", "" and "99999999999" are all
  // refused.
  if (error != std::errc() || end != word.data() + word.size()) malformed("bad number '" + word + "'");
  return value;
}

std::vector<int> numbers(const std::string& rest, std::size_t count) {
  const std::vector<std::string> ws = words(rest);
  if (ws.size() != count) malformed("expected " + std::to_string(count) + " numbers");
  std::vector<int> out;
  for (const std::string& w : ws) out.push_back(number(w));
  return out;
}

// The shortest decimal form that reads back exactly: 12, 8.25, -3480.
template <typename T>
std::string plain(T value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::string flag(bool value) { return value ? "1" : "0"; }

// Only a value wrapped in double quotes is unescaped; anything else is compared as written. A
// backslash right before the closing quote is kept literally: "a\" gives a\.
std::string unquote(const std::string& value) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return value;
  std::string out;
  for (std::size_t i = 1; i + 1 < value.size(); ++i) {
    if (value[i] != '\\' || i + 2 >= value.size()) {
      out += value[i];
      continue;
    }
    const char next = value[++i];
    switch (next) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      default: malformed(std::string("unknown escape \\") + next);
    }
  }
  return out;
}

const std::map<std::string, runtime::Key> kKeys = {
    {"Backspace", runtime::Key::Backspace}, {"Delete", runtime::Key::Delete}, {"Left", runtime::Key::Left},
    {"Right", runtime::Key::Right},         {"Home", runtime::Key::Home},     {"End", runtime::Key::End},
    {"Return", runtime::Key::Return},       {"Escape", runtime::Key::Escape}, {"Tab", runtime::Key::Tab},
    // Selecting in a text box.
    {"Shift+Left", runtime::Key::ShiftLeft}, {"Shift+Right", runtime::Key::ShiftRight},
    {"Shift+Home", runtime::Key::ShiftHome}, {"Shift+End", runtime::Key::ShiftEnd}, {"Ctrl+A", runtime::Key::SelectAll},
};

// A point must lie in the window's client area: the runtime works in twips, and a point
// far outside would overflow on the way there.
void checkInside(const Window* window, int x, int y) {
  // With no window there is nothing to check against, so queries go on and answer their defaults.
  if (!window) return;
  if (x < 0 || y < 0 || x >= window->pixelWidth() || y >= window->pixelHeight()) {
    malformed(std::to_string(x) + " " + std::to_string(y) + " lies outside the window, which is " +
              std::to_string(window->pixelWidth()) + " x " + std::to_string(window->pixelHeight()) + " px");
  }
}

// The window a plain control name refers to: the frontmost, or before any is shown the one
// being loaded.
Window* defaultWindow(const Application& app, const std::vector<runtime::WindowDescription>& descriptions) {
  // Descriptions are tried in order and the first loaded window wins.
  if (Window* front = app.frontmost()) return front;
  for (const auto& d : descriptions) {
    if (Window* w = app.window(d.window.name); w && w->loaded()) return w;
  }
  return nullptr;
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptLine> lines, HeadlessWorld& world, std::ostream& out, std::ostream& err)
    : lines_(std::move(lines)), world_(world), out_(out), err_(err) {
  // From here on the runtime hands each message box's wait to runModal.
  world_.app().setDriver(*this);
}

// ProgramEnded is caught around each step, not around the loop, so after the program ends the
// script still runs: queries answer, "windows" reports ended and any further action is refused as
// malformed.
Status ScriptRunner::run() {
  try {
    try {
      world_.program().start();
    } catch (const runtime::ProgramEnded&) {
    }
    while (true) {
      try {
        if (!step()) break;
      } catch (const runtime::ProgramEnded&) {
      }
    }
  } catch (const EndOfScript&) {
  } catch (const Stop& stop) {
    const ScriptLine& at = lines_[current_];
    err_ << at.file << ":" << at.number << ": " << trim(at.text) << "\n  " << stop.detail << "\n";
    return stop.status;
  }
  return kPassed;
}

// A message box holds the handler that opened it; the script goes on from here until OK.
void ScriptRunner::runModal(const std::function<bool()>& stillOpen) {
  // When the lines run out while the box is still open, EndOfScript unwinds through the handler
  // and the program, and run counts that as a pass.
  while (stillOpen()) {
    if (!step()) throw EndOfScript{};
  }
}

// Blank lines and lines starting with # are skipped without counting as a step, so afterLine_ runs
// only after a line that executed, including queries and expectations.
bool ScriptRunner::step() {
  while (next_ < lines_.size()) {
    current_ = next_++;
    const std::string line = trim(lines_[current_].text);
    if (line.empty() || line[0] == '#') continue;
    execute(line);
    if (afterLine_) afterLine_();
    return true;
  }
  return false;
}

void ScriptRunner::execute(const std::string& line) {
  const auto [command, rest] = firstWord(line);
  if (command == "expect") {
    expect(rest);
  } else if (command == "move" || command == "press" || command == "release" || command == "click" ||
             command == "drag" || command == "type" || command == "key" || command == "wait" || command == "ok") {
    act(command, rest);
  } else {
    out_ << query(line) << "\n";
  }
}

void ScriptRunner::expect(const std::string& rest) {
  // The first " =" splits query from value, so a query cannot itself contain " =". "expect state x
  // = 3" compares the answer of "state x" with "3"; "expect state x =" expects an empty answer,
  // while "=3" with no space is refused.
  const auto equals = rest.find(" =");
  if (equals == std::string::npos) malformed("expect needs 'QUERY = VALUE'");
  const std::string tail = rest.substr(equals + 2);
  if (!tail.empty() && tail[0] != ' ') malformed("expect needs 'QUERY = VALUE'");
  const std::string expected = unquote(tail.empty() ? "" : tail.substr(1));
  const std::string actual = query(trim(rest.substr(0, equals)));
  if (actual != expected) throw Stop{kFailed, "expected: " + expected + "\n  actual:   " + actual};
}

void ScriptRunner::act(const std::string& command, const std::string& rest) {
  Application& app = world_.app();
  if (app.ended()) malformed("the program has already ended");
  if (command == "wait") {
    const int ms = numbers(rest, 1)[0];
    if (ms < 0) malformed("cannot wait a negative time");
    // Widening to 64 bits before the scaling keeps a long wait from overflowing int.
    app.advanceClock(app.clock().now() + std::int64_t{ms} * 1000);
    return;
  }
  if (command == "ok") {
    if (!app.messageBox()) malformed("no message box is open");
    app.pressOk();
    return;
  }
  if (command == "type") {
    // Text goes in one UTF-8 character at a time, as a keyboard sends it.
    for (std::string_view ch : runtime::utf8Characters(rest)) app.typeText(ch);
    return;
  }
  if (command == "key") {
    const auto key = kKeys.find(trim(rest));
    if (key == kKeys.end()) malformed("unknown key '" + trim(rest) + "'");
    app.pressKey(key->second);
    return;
  }
  const auto action = pointerAction(command);
  if (!action) malformed("unknown command '" + command + "'");
  const std::vector<int> at = numbers(rest, pointCount(*action));
  // Pointer actions go to the frontmost window; with none shown they reach nothing.
  Window* window = app.frontmost();
  // The numbers were already checked above, so a badly formed line still fails even when no window
  // would receive it.
  if (!window) return;
  // Points are checked in pairs, so a drag must have both its start and its end inside the window.
  for (std::size_t i = 0; i + 1 < at.size(); i += 2) checkInside(window, at[i], at[i + 1]);
  perform(app, *window, *action, at);
}

std::string ScriptRunner::query(const std::string& text) {
  Application& app = world_.app();
  const auto [command, rest] = firstWord(text);
  const std::vector<std::string> args = words(rest);
  auto arity = [&](std::size_t n) {
    if (args.size() != n) malformed("'" + command + "' takes " + std::to_string(n) + " arguments");
  };
  // checkInside passes over a null window, so the callers then answer "", "arrow" or "" instead of
  // failing.
  auto frontmostAt = [&]() -> Window* {
    arity(2);
    const std::vector<int> at = numbers(rest, 2);
    checkInside(app.frontmost(), at[0], at[1]);
    return app.frontmost();
  };

  if (command == "get") {
    arity(2);
    std::string name = args[0];
    Window* window = nullptr;
    // "window.control" names the window outright; a plain name goes to the frontmost window, or to
    // the first loaded one before any is shown.
    if (const auto dot = name.find('.'); dot != std::string::npos) {
      window = app.window(name.substr(0, dot));
      if (!window) malformed("unknown window '" + name.substr(0, dot) + "'");
      name = name.substr(dot + 1);
    } else {
      window = defaultWindow(app, world_.resources().descriptions);
      if (!window) malformed("no window is shown");
    }
    std::optional<int> index;
    // An index is read only when the name ends with ')': "text(2)" gives control text, index 2.
    if (const auto paren = name.find('('); paren != std::string::npos && name.back() == ')') {
      index = number(name.substr(paren + 1, name.size() - paren - 2));
      name = name.substr(0, paren);
    }
    const Control* c = window->find(name, index);
    if (!c) malformed("unknown control '" + args[0] + "'");
    const std::string& prop = args[1];
    if (prop == "Visible") return flag(c->visible());
    if (prop == "Shown") return flag(c->shown());
    if (prop == "Enabled") return flag(c->enabled());
    if (prop == "Caption") return c->caption();
    if (prop == "Text") return c->text();
    if (prop == "Left") return plain(c->left());
    if (prop == "Top") return plain(c->top());
    if (prop == "Width") return plain(c->width());
    if (prop == "Height") return plain(c->height());
    if (prop == "FontSize") return plain(c->font().size);
    if (prop == "ToolTipText") return c->toolTipText();
    if (prop == "Interval") return std::to_string(c->interval());
    malformed("unknown property '" + prop + "'");
  }
  if (command == "state") {
    arity(1);
    if (auto value = world_.program().stateField(args[0])) return *value;
    malformed("unknown state field '" + args[0] + "'");
  }
  if (command == "hit") {
    Window* w = frontmostAt();
    if (!w) return "";
    const Control* c = app.controlAt(*w, number(args[0]), number(args[1]));
    // A point over no control answers with the window's own name.
    return c ? c->displayName() : w->name();
  }
  if (command == "cursor") {
    Window* w = frontmostAt();
    return w ? runtime::cursorName(app.cursorAt(*w, number(args[0]), number(args[1]))) : "arrow";
  }
  if (command == "tooltip") {
    Window* w = frontmostAt();
    const Control* c = w ? app.controlAt(*w, number(args[0]), number(args[1])) : nullptr;
    return c ? c->toolTipText() : "";
  }
  if (command == "sounds") {
    arity(0);
    std::string out;
    // takeCueLog empties the log, so each "sounds" query reports only the cues since the one
    // before.
    for (const std::string& cue : app.takeCueLog()) out += (out.empty() ? "" : " ") + cue;
    return out;
  }
  if (command == "msgbox") {
    arity(0);
    return app.messageBox() ? app.messageBox()->text : "";
  }
  if (command == "windows") {
    arity(0);
    if (app.ended()) return "ended";
    std::string out;
    for (const Window* w : app.shownWindows()) out += (out.empty() ? "" : " ") + w->name();
    return out;
  }
  if (command == "narration") {
    arity(0);
    // Reads the Caption of the control text in window hra, through the same "get" path and its
    // checks.
    return query("get hra.text Caption");
  }
  if (command == "shot") {
    const std::string file = trim(rest);
    if (file.empty()) malformed("shot needs a file name");
    std::string error;
    if (!world_.shot(file, error)) malformed("cannot write " + file + ": " + error);
    return file;
  }
  // Any word that is neither an action nor a known query ends up here.
  malformed("unknown command or query '" + command + "'");
}

}  // namespace play
