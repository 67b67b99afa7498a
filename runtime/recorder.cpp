#include "runtime/recorder.h"

namespace runtime {
namespace {

const char* keyName(Key key) {
  switch (key) {
    case Key::Backspace: return "Backspace";
    case Key::Delete: return "Delete";
    case Key::Left: return "Left";
    case Key::Right: return "Right";
    case Key::Home: return "Home";
    case Key::End: return "End";
    case Key::Return: return "Return";
    case Key::Escape: return "Escape";
    case Key::Tab: return "Tab";
    case Key::ShiftLeft: return "Shift+Left";
    case Key::ShiftRight: return "Shift+Right";
    case Key::ShiftHome: return "Shift+Home";
    case Key::ShiftEnd: return "Shift+End";
    case Key::SelectAll: return "Ctrl+A";
  }
  return "Escape";
}

std::string at(const char* command, int x, int y) {
  return std::string(command) + ' ' + std::to_string(x) + ' ' + std::to_string(y);
}

}  // namespace

Recorder::Recorder(Application& app, std::ostream& out) : app_(app), out_(out) {
  scriptClock_ = app_.clock().now();
}

void Recorder::write(const std::string& line, std::int64_t when) {
  if (finished_) return;
  if (when > scriptClock_) {
    const std::int64_t ms = (when - scriptClock_) / 1000;
    if (ms > 0) {
      out_ << "wait " << ms << '\n';
      scriptClock_ += ms * 1000;
    }
  }
  out_ << line << '\n' << std::flush;
}

// Something else came while a move was still being handled (its handler opened a message box
// that took input): the move happened first, so it is written first.
void Recorder::beginInput() {
  if (moving_) {
    writeTyped();
    writePress();
    write(at("move", moving_->x, moving_->y), moving_->at);
    pointer_ = {moving_->x, moving_->y};
    moving_.reset();
  }
}

void Recorder::writePress() {
  if (!press_) return;
  write(at("press", press_->x, press_->y), press_->at);
  pointer_ = {press_->x, press_->y};
  press_.reset();
}

// The last move that changed nothing only places the pointer; where a line left it there
// already, it is not needed.
void Recorder::writeMove() {
  if (!move_) return;
  if (pointer_ != std::make_pair(move_->x, move_->y)) write(at("move", move_->x, move_->y), move_->at);
  move_.reset();
}

// A line of the script cannot end in a space, for lines are trimmed: trailing spaces are typed
// in front of a letter that is erased again, which leaves the text and its caret as they were.
void Recorder::writeTyped() {
  if (typed_.empty()) return;
  const auto last = typed_.find_last_not_of(' ');
  const std::string body = last == std::string::npos ? std::string() : typed_.substr(0, last + 1);
  const std::size_t spaces = typed_.size() - body.size();
  if (!body.empty()) write("type " + body, typedAt_);
  if (spaces > 0) {
    write("type " + std::string(spaces, ' ') + "x", typedAt_);
    write("key Backspace", typedAt_);
  }
  typed_.clear();
}

void Recorder::pointerMove(Window& window, int px, int py) {
  if (app_.ended()) return;
  beginInput();
  // While an item is dragged only its outline moves; the release says where it went.
  if (app_.drag()) {
    app_.pointerMove(window, px, py);
    return;
  }
  const std::uint64_t before = app_.revision();
  moving_ = Held{px, py, app_.clock().now()};
  try {
    app_.pointerMove(window, px, py);
  } catch (const ProgramEnded&) {
    beginInput();
    throw;
  }
  if (!moving_) return;  // written already, by input that came while it was handled
  const Held move = *std::exchange(moving_, std::nullopt);
  if (app_.revision() != before) {
    move_.reset();
    writeTyped();
    writePress();
    write(at("move", move.x, move.y), move.at);
    pointer_ = {move.x, move.y};
  } else {
    move_ = move;
  }
}

void Recorder::pointerDown(Window& window, int px, int py) {
  if (app_.ended()) return;
  beginInput();
  writeTyped();
  writePress();
  move_.reset();  // the press moves the pointer there itself
  const Held press{px, py, app_.clock().now()};
  app_.pointerMove(window, px, py);
  app_.pointerDown(window, px, py);
  press_ = press;
  pressDrags_ = app_.drag().has_value();
}

// Written before it is handled: the click may open a message box, whose `ok` comes after it.
void Recorder::pointerUp(Window& window, int px, int py) {
  if (app_.ended()) return;
  beginInput();
  writeTyped();
  move_.reset();
  const std::int64_t now = app_.clock().now();
  if (press_ && press_->at / 1000 == now / 1000) {
    const Held press = *std::exchange(press_, std::nullopt);
    if (pressDrags_) {
      write(at("drag", press.x, press.y) + ' ' + std::to_string(px) + ' ' + std::to_string(py), press.at);
    } else if (press.x == px && press.y == py) {
      write(at("click", px, py), press.at);
    } else {
      write(at("press", press.x, press.y), press.at);
      write(at("release", px, py), now);
    }
  } else {
    writePress();
    write(at("release", px, py), now);
  }
  pointer_ = {px, py};
  app_.pointerMove(window, px, py);
  app_.pointerUp(window, px, py);
}

void Recorder::typeText(std::string_view utf8) {
  if (app_.ended()) return;
  beginInput();
  const std::uint64_t before = app_.revision();
  app_.typeText(utf8);
  if (app_.revision() == before) return;  // no text box took it
  const std::int64_t now = app_.clock().now();
  if (!typed_.empty() && typedAt_ / 1000 != now / 1000) writeTyped();
  if (typed_.empty()) {
    writePress();
    typedAt_ = now;
  }
  typed_ += printableText(utf8);
}

void Recorder::pressKey(Key key) {
  if (app_.ended()) return;
  beginInput();
  const std::uint64_t before = app_.revision();
  app_.pressKey(key);
  if (app_.revision() == before) return;  // no text box took it
  writeTyped();
  writePress();
  write(std::string("key ") + keyName(key), app_.clock().now());
}

void Recorder::pressOk() {
  if (!app_.messageBox()) return;
  beginInput();
  writeTyped();
  writePress();
  write("ok", app_.clock().now());
  app_.pressOk();
}

void Recorder::comment(const std::string& text) {
  if (finished_) return;
  beginInput();
  writeTyped();
  writePress();
  writeMove();
  write("# " + text, app_.clock().now());
}

void Recorder::finish() {
  if (finished_) return;
  beginInput();
  writeTyped();
  writePress();
  writeMove();
  if (app_.clock().now() / 1000 > scriptClock_ / 1000) {
    out_ << "wait " << (app_.clock().now() - scriptClock_) / 1000 << '\n';
  }
  out_ << std::flush;
  finished_ = true;
}

}  // namespace runtime
