// Pointer and keyboard input: hit-testing, clicks, automatic drag, hover and tooltips.
#include <algorithm>
#include <cmath>

#include "runtime/application.h"

namespace runtime {
namespace {

MouseArgs argsFor(const Control& c, int px, int py, bool buttonDown) {
  MouseArgs args;
  args.button = buttonDown ? 1 : 0;
  args.x = static_cast<float>(px * kTwipsPerPixel) - c.windowLeft() - c.borderInset();
  args.y = static_cast<float>(py * kTwipsPerPixel) - c.windowTop() - c.borderInset();
  return args;
}

}  // namespace

Control* Application::controlAt(const Window& window, int px, int py) const {
  return window.hitTest(static_cast<float>(px * kTwipsPerPixel), static_cast<float>(py * kTwipsPerPixel));
}

// A control without a window of its own (an Image or a Label) that keeps the default pointer
// shows its container's, so a spot hidden on a screen gives no sign of itself.
Cursor Application::cursorAt(const Window& window, int px, int py) const {
  const Control* c = controlAt(window, px, py);
  while (c && c->record().cursor == Cursor::Arrow && !c->hasOwnWindow()) c = c->parent();
  return c ? c->record().cursor : Cursor::Arrow;
}

std::optional<Tooltip> Application::tooltip() const {
  if (!hovered_ || hoverTip_.empty() || tipSuppressed_ || drag_ || !boxes_.empty()) return std::nullopt;
  if (!hovered_->shown() || clock_.now() - restingSince_ < kTooltipDelayMicros) return std::nullopt;
  return Tooltip{hoverTip_, pointerX_, pointerY_};
}

void Application::hover(Control* control, int px, int py) {
  const bool tipShown = tooltip().has_value();
  pointerX_ = px;
  pointerY_ = py;
  if (control != hovered_) {
    hovered_ = control;
    // A changed tooltip text is used from the next hover on.
    hoverTip_ = control ? control->toolTipText() : std::string();
    tipSuppressed_ = false;
    restingSince_ = clock_.now();
    touch();
  } else if (!tipShown) {
    restingSince_ = clock_.now();
  }
  if (tipShown && !tooltip()) touch();
}

std::size_t Application::textBoxCaretAt(const Control& box, int px) const {
  const FontSpec font = box.font();
  const int boxLeft = static_cast<int>(std::ceil(box.windowLeft() / kTwipsPerPixel));
  const int boxWidth = static_cast<int>(box.width()) / kTwipsPerPixel;
  const int scroll = textBoxScroll(box.text(), box.caret(), font, boxWidth, metrics_);
  return caretAtX(box.text(), font, px - boxLeft - kTextBoxPadding + scroll, metrics_);
}

void Application::pointerMove(Window& window, int px, int py) {
  if (ended_ || !boxes_.empty()) return;
  pointerWindow_ = &window;
  if (drag_) {
    // While an item is dragged only its outline moves; no control hears of the pointer.
    drag_->px = px;
    drag_->py = py;
    pointerX_ = px;
    pointerY_ = py;
    touch();
    return;
  }
  Control* hit = controlAt(window, px, py);
  hover(hit, px, py);
  // The control that took the press keeps the pointer until the release.
  Control* receiver = (buttonDown_ && pressedWindow_ == &window) ? pressed_ : hit;
  // Dragging across a text box selects.
  if (receiver && buttonDown_ && receiver == focus_ && receiver->kind() == Kind::TextBox) {
    receiver->setCaret(textBoxCaretAt(*receiver, px), true);
  }
  if (receiver) raiseMouseMove(*receiver, argsFor(*receiver, px, py, buttonDown_));
}

void Application::pointerDown(Window& window, int px, int py) {
  if (ended_ || !boxes_.empty() || buttonDown_) return;
  pointerWindow_ = &window;
  buttonDown_ = true;
  pressedWindow_ = &window;
  Control* hit = controlAt(window, px, py);
  pressed_ = hit;
  tipSuppressed_ = true;
  if (hit && hit->kind() == Kind::TextBox) {
    focus_ = hit;
    hit->setCaret(textBoxCaretAt(*hit, px));
  } else if (hit && hit->hasOwnWindow()) {
    focus_ = nullptr;
  }
  if (hit && hit->record().dragMode == 1) {
    drag_ = DragState{hit, static_cast<float>(px * kTwipsPerPixel) - hit->windowLeft(),
                      static_cast<float>(py * kTwipsPerPixel) - hit->windowTop(), px, py};
  }
  touch();
}

void Application::pointerUp(Window& window, int px, int py) {
  if (ended_ || !boxes_.empty() || !buttonDown_) return;
  buttonDown_ = false;
  Control* pressed = std::exchange(pressed_, nullptr);
  Window* pressedWindow = std::exchange(pressedWindow_, nullptr);
  touch();

  if (drag_) {
    // An automatic drag raises no Click; the drop goes to whatever lies under the pointer.
    Control* source = drag_->source;
    drag_.reset();
    Control* target = controlAt(window, px, py);
    if (target) raiseDragDrop(*target, *source, argsFor(*target, px, py, false));
    return;
  }
  if (pressedWindow != &window || controlAt(window, px, py) != pressed) return;
  if (pressed) {
    raiseClick(*pressed);
  } else {
    raiseWindowClick(window);
  }
}

void Application::typeText(std::string_view utf8) {
  if (ended_ || !boxes_.empty() || !focus_ || !focus_->shown()) return;
  const std::string clean = printableText(utf8);
  if (!clean.empty()) focus_->insertText(clean);
}

void Application::paste(std::string_view utf8) { typeText(utf8.substr(0, utf8.find_first_of("\r\n"))); }

void Application::pressKey(Key key) {
  if (ended_ || !boxes_.empty() || !focus_ || !focus_->shown()) return;
  switch (key) {
    case Key::Backspace: focus_->eraseBeforeCaret(); break;
    case Key::Delete: focus_->eraseAtCaret(); break;
    case Key::Left: focus_->moveCaret(-1); break;
    case Key::Right: focus_->moveCaret(1); break;
    case Key::Home: focus_->setCaret(0); break;
    case Key::End: focus_->setCaret(static_cast<std::size_t>(-1)); break;
    case Key::ShiftLeft: focus_->moveCaret(-1, true); break;
    case Key::ShiftRight: focus_->moveCaret(1, true); break;
    case Key::ShiftHome: focus_->setCaret(0, true); break;
    case Key::ShiftEnd: focus_->setCaret(static_cast<std::size_t>(-1), true); break;
    case Key::SelectAll: focus_->selectAll(); break;
    // A one-line text box with no default button has nothing to do with these.
    case Key::Return:
    case Key::Escape:
    case Key::Tab: break;
  }
}

}  // namespace runtime
