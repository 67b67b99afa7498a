/*
 * Keeps a control's live state, starting from its record: visibility, enablement, twip geometry,
 * caption, font size, tooltip, timer interval and text-box contents with caret and selection.
 * Every setter that changes what is drawn calls `changed`, which bumps the application's revision.
 * Children register with their parent at construction, and shown state and window coordinates are
 * found by walking the parent chain. Text-box editing counts whole UTF-8 characters and maps them
 * to byte offsets only where the string is touched.
 */
#include "runtime/control.h"

#include <algorithm>
#include <cmath>

#include "runtime/application.h"
#include "runtime/window.h"

namespace runtime {

Control::Control(Window& window, const ControlRecord& record, Control* parent)
    : window_(window),
      record_(record),
      parent_(parent),
      visible_(record.visible),
      left_(static_cast<float>(record.left)),
      top_(static_cast<float>(record.top)),
      width_(static_cast<float>(record.width)),
      height_(static_cast<float>(record.height)),
      caption_(record.caption),
      toolTip_(record.toolTip) {
  // An auto-sized picture box takes its size from its picture, converted from pixels to twips.
  if (record.kind == Kind::PictureBox && record.autoSize && record.picture) {
    width_ = static_cast<float>(record.picture->width * kTwipsPerPixel);
    height_ = static_cast<float>(record.picture->height * kTwipsPerPixel);
  }
  // Children are listed in construction order.
  if (parent_) parent_->children_.push_back(this);
  fitToText();
}

std::string Control::displayName() const {
  // An array member's name carries its index in brackets.
  if (!record_.index) return record_.name;
  return record_.name + "(" + std::to_string(*record_.index) + ")";
}

bool Control::hasOwnWindow() const {
  return kind() == Kind::PictureBox || kind() == Kind::CommandButton || kind() == Kind::TextBox;
}

void Control::changed() { window_.app().touch(); }

void Control::setVisible(bool visible) {
  // An unchanged value returns early, so no redraw is asked for.
  if (visible_ == visible) return;
  visible_ = visible;
  changed();
}

void Control::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  changed();
}

bool Control::shown() const {
  // Any hidden ancestor hides the control, and the window must be visible too.
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return window_.visible();
}

void Control::setLeft(float twips) {
  left_ = twips;
  changed();
}

void Control::setTop(float twips) {
  top_ = twips;
  changed();
}

void Control::setCaption(std::string caption) {
  caption_ = std::move(caption);
  fitToText();
  changed();
}

FontSpec Control::font() const {
  // Only the size can be overridden; face and style come from the control's own font or the
  // window's.
  FontSpec font = record_.font.value_or(window_.record().font);
  if (fontSize_) font.size = *fontSize_;
  return font;
}

void Control::setFontSize(double points) {
  fontSize_ = points;
  fitToText();
  changed();
}

void Control::setToolTipText(std::string text) {
  toolTip_ = std::move(text);
  changed();
}

void Control::setInterval(int milliseconds) {
  // Negative values become 0, and `startTimer` with 0 takes the timer off the clock, so this also
  // stops it.
  interval_ = std::max(0, milliseconds);
  window_.app().startTimer(*this, interval_);
}

// An auto-sized label keeps to one line and its rectangle follows the text.
void Control::fitToText() {
  if (kind() != Kind::Label || !record_.autoSize) return;
  TextMetrics& metrics = window_.app().metrics();
  const FontSpec f = font();
  // The text width in pixels, turned into twips; the height is one line, since this label keeps to
  // one.
  width_ = static_cast<float>(metrics.width(caption_, f) * kTwipsPerPixel);
  height_ = static_cast<float>(metrics.lineHeight(f) * kTwipsPerPixel);
}

float Control::borderInset() const {
  // A text box or a bordered picture box has a frame 2 pixels wide.
  const bool framed = (kind() == Kind::PictureBox && record_.border) || kind() == Kind::TextBox;
  return framed ? 2.0f * kTwipsPerPixel : 0.0f;
}

float Control::windowLeft() const {
  // Adds each parent's position and frame inset up the chain; a top-level control is already in
  // window coordinates.
  return parent_ ? parent_->windowLeft() + parent_->borderInset() + left_ : left_;
}

float Control::windowTop() const {
  return parent_ ? parent_->windowTop() + parent_->borderInset() + top_ : top_;
}

// A box with a length cap takes what still fits and drops the rest, as a real one does with
// a paste. Nothing here splits the whole text into characters, so a full box returns at once
// and a pasted megabyte costs one pass.
void Control::insertText(std::string_view utf8) {
  // The selection goes first, so the room is measured with it removed and typing replaces it.
  const bool replaced = eraseSelection();
  std::size_t room = static_cast<std::size_t>(-1);
  if (record_.maxLength > 0) {
    const auto cap = static_cast<std::size_t>(record_.maxLength);
    // Example: a cap of 10 with 8 characters leaves room for 2, so pasting "abc" inserts "ab".
    // Text already at or over the cap leaves 0.
    room = textLength_ < cap ? cap - textLength_ : 0;
  }
  std::size_t end = 0, count = 0;
  while (end < utf8.size() && count < room) {
    end += utf8CharacterBytes(utf8, end);
    ++count;
  }
  // Nothing fits, but if a selection was erased the box still changed.
  if (count == 0) {
    if (replaced) changed();
    return;
  }
  text_.insert(byteAtCaret(), utf8.substr(0, end));
  textLength_ += count;
  caret_ += count;
  // After an insert, nothing is selected.
  anchor_ = caret_;
  changed();
}

std::size_t Control::byteAt(std::size_t character) const {
  std::size_t at = 0;
  // Counts characters from the start; a position past the end maps to the text's byte length.
  for (std::size_t k = 0; k < character && at < text_.size(); ++k) at += utf8CharacterBytes(text_, at);
  return at;
}

std::size_t Control::byteAtCaret() const { return byteAt(caret_); }

std::string Control::selectedText() const {
  const std::size_t from = byteAt(selectionStart());
  return text_.substr(from, byteAt(selectionEnd()) - from);
}

// Takes the selected characters out; the caret stays where they began.
bool Control::eraseSelection() {
  if (!hasSelection()) return false;
  const std::size_t from = byteAt(selectionStart());
  text_.erase(from, byteAt(selectionEnd()) - from);
  // `textLength_` counts characters, so the selection's width in characters is subtracted, not its
  // bytes.
  textLength_ -= selectionEnd() - selectionStart();
  caret_ = anchor_ = selectionStart();
  return true;
}

void Control::eraseBeforeCaret() {
  // With a selection, Backspace only removes it; `changed` is called because `eraseSelection` does
  // not call it.
  if (eraseSelection()) return changed();
  if (caret_ == 0) return;
  // Steps back one character and deletes it through `eraseAtCaret`, which does the byte work.
  --caret_;
  anchor_ = caret_;
  eraseAtCaret();
}

void Control::eraseAtCaret() {
  if (eraseSelection()) return changed();
  // Delete at the end of the text does nothing.
  if (caret_ >= textLength_) return;
  const std::size_t at = byteAtCaret();
  text_.erase(at, utf8CharacterBytes(text_, at));
  --textLength_;
  changed();
}

// Without Shift an arrow first folds a selection to the side it points to.
void Control::moveCaret(std::ptrdiff_t by, bool extend) {
  // Left folds to the start of the selection and right to its end, without moving past it.
  if (!extend && hasSelection()) return setCaret(by < 0 ? selectionStart() : selectionEnd());
  const auto length = static_cast<std::ptrdiff_t>(textLength_);
  // The new position is clamped to 0..length, so an arrow at either end leaves the caret there.
  setCaret(static_cast<std::size_t>(std::clamp(static_cast<std::ptrdiff_t>(caret_) + by, std::ptrdiff_t{0}, length)),
           extend);
}

void Control::setCaret(std::size_t position, bool extend) {
  // A position past the end is clamped to the length; without `extend`, the anchor follows and the
  // selection collapses.
  caret_ = std::min(position, textLength_);
  if (!extend) anchor_ = caret_;
  changed();
}

void Control::selectAll() {
  // The anchor at 0 and the caret at the end make the selection span the whole text.
  anchor_ = 0;
  caret_ = textLength_;
  changed();
}

}  // namespace runtime
