// A live control built from its record: the properties the logic reads and sets, and one
// handler slot per event. Setting a property takes effect at once.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/records.h"

namespace runtime {

class Window;

struct MouseArgs {
  int button = 0;  // 1 while the left button is down
  int shift = 0;
  float x = 0;  // twips, in the control's own coordinates
  float y = 0;
};

class Control {
 public:
  Control(Window& window, const ControlRecord& record, Control* parent);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind kind() const { return record_.kind; }
  const std::string& name() const { return record_.name; }
  std::optional<int> index() const { return record_.index; }
  std::string displayName() const;  // "Line1(2)" for an array member
  const ControlRecord& record() const { return record_; }
  Window& window() const { return window_; }
  Control* parent() const { return parent_; }
  const std::vector<Control*>& children() const { return children_; }
  bool hasOwnWindow() const;  // PictureBox, CommandButton, TextBox lie above the rest

  bool visible() const { return visible_; }
  void setVisible(bool visible);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // True when the control and every ancestor, its window included, are visible.
  bool shown() const;

  float left() const { return left_; }
  float top() const { return top_; }
  float width() const { return width_; }
  float height() const { return height_; }
  void setLeft(float twips);
  void setTop(float twips);

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  FontSpec font() const;  // its own font, or the window's
  void setFontSize(double points);
  const std::string& toolTipText() const { return toolTip_; }
  void setToolTipText(std::string text);
  int interval() const { return interval_; }
  void setInterval(int milliseconds);

  // TextBox editing. The caret counts whole characters.
  const std::string& text() const { return text_; }
  std::size_t caret() const { return caret_; }
  // The selection runs between the anchor and the caret; they are equal when nothing is
  // selected. Typing and erasing replace a selection.
  std::size_t selectionStart() const { return std::min(anchor_, caret_); }
  std::size_t selectionEnd() const { return std::max(anchor_, caret_); }
  bool hasSelection() const { return anchor_ != caret_; }
  std::string selectedText() const;
  void selectAll();
  void insertText(std::string_view utf8);
  void eraseBeforeCaret();
  void eraseAtCaret();
  // `extend` keeps the anchor where it is, so that the selection grows or shrinks.
  void moveCaret(std::ptrdiff_t by, bool extend = false);
  void setCaret(std::size_t position, bool extend = false);

  // Twips between the rectangle's edge and the client area, where children are placed.
  float borderInset() const;
  // The rectangle's top-left in the window's client coordinates, twips.
  float windowLeft() const;
  float windowTop() const;

  std::function<void()> onClick;
  std::function<void(const MouseArgs&)> onMouseMove;
  std::function<void(Control& source, float x, float y)> onDragDrop;
  std::function<void()> onTimer;

 private:
  friend class Window;
  void fitToText();
  void changed();
  std::size_t byteAtCaret() const;
  std::size_t byteAt(std::size_t character) const;
  bool eraseSelection();

  Window& window_;
  ControlRecord record_;
  Control* parent_;
  std::vector<Control*> children_;

  bool visible_;
  bool enabled_ = true;
  float left_, top_, width_, height_;
  std::string caption_;
  std::optional<double> fontSize_;
  std::string toolTip_;
  int interval_ = 0;
  std::string text_;
  std::size_t textLength_ = 0;  // in characters, kept so that a full box answers at once
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
};

}  // namespace runtime
