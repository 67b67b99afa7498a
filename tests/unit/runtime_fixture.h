// What the runtime's unit tests share: text metrics that need no font, a driver that runs a
// test's own code while a message box is open, and terse control records in pixels.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fake_metrics.h"
#include "runtime/application.h"

namespace orvo_test {

// Stands in for the event loop a message box runs: it calls `whileOpen` once (which usually
// ends with app.pressOk()) and fails the test if the box is still open after it.
class FakeDriver final : public runtime::Driver {
 public:
  explicit FakeDriver(runtime::Application& app) : app_(app) {}

  void runModal(const std::function<bool()>& stillOpen) override {
    ++modalRuns;
    if (whileOpen) whileOpen();
    if (stillOpen()) {
      ADD_FAILURE() << "the message box was left open";
      app_.pressOk();
    }
  }

  std::function<void()> whileOpen;
  int modalRuns = 0;

 private:
  runtime::Application& app_;
};

struct TestApp {
  TestApp() { app.setDriver(driver); }

  FakeMetrics metrics;
  runtime::SilentSound sound;
  runtime::Application app{"Orvo", metrics, sound};
  FakeDriver driver{app};
};

// A control record with its rectangle in pixels: Rec(Kind::Label, "a").at(0, 0, 10, 10).
class Rec {
 public:
  Rec(runtime::Kind kind, std::string name, std::string parent = "w") {
    r_.kind = kind;
    r_.name = std::move(name);
    r_.parent = std::move(parent);
  }
  Rec& at(int left, int top, int width, int height) {
    r_.left = left * runtime::kTwipsPerPixel;
    r_.top = top * runtime::kTwipsPerPixel;
    r_.width = width * runtime::kTwipsPerPixel;
    r_.height = height * runtime::kTwipsPerPixel;
    return *this;
  }
  Rec& index(int i) { return r_.index = i, *this; }
  Rec& hidden() { return r_.visible = false, *this; }
  Rec& autoSize() { return r_.autoSize = true, *this; }
  Rec& border() { return r_.border = true, *this; }
  Rec& caption(std::string text) { return r_.caption = std::move(text), *this; }
  Rec& toolTip(std::string text) { return r_.toolTip = std::move(text), *this; }
  Rec& cursor(runtime::Cursor c) { return r_.cursor = c, *this; }
  Rec& dragMode(int mode) { return r_.dragMode = mode, *this; }
  Rec& maxLength(int characters) { return r_.maxLength = characters, *this; }
  Rec& fontSize(double points) { return r_.font = runtime::FontSpec{points, false}, *this; }
  Rec& picture(std::string file, int width, int height) {
    r_.picture = runtime::PictureRef{std::move(file), width, height};
    return *this;
  }
  operator runtime::ControlRecord() const { return r_; }

 private:
  runtime::ControlRecord r_;
};

// A window "w" (or another name) of the given pixel size holding the records in order.
inline runtime::WindowDescription windowOf(int widthPx, int heightPx, std::vector<runtime::ControlRecord> controls,
                                           std::string name = "w") {
  runtime::WindowDescription d;
  d.file = name + ".toml";
  d.window.name = std::move(name);
  d.window.width = widthPx * runtime::kTwipsPerPixel;
  d.window.height = heightPx * runtime::kTwipsPerPixel;
  d.controls = std::move(controls);
  return d;
}

// The name of whatever takes the pointer there, "" for the bare window.
inline std::string hitName(const runtime::Application& app, const runtime::Window& w, int px, int py) {
  const runtime::Control* c = app.controlAt(w, px, py);
  return c ? c->displayName() : std::string();
}

inline void click(runtime::Application& app, runtime::Window& w, int px, int py) {
  app.pointerDown(w, px, py);
  app.pointerUp(w, px, py);
}

inline void drag(runtime::Application& app, runtime::Window& w, int x1, int y1, int x2, int y2) {
  app.pointerMove(w, x1, y1);
  app.pointerDown(w, x1, y1);
  app.pointerMove(w, x2, y2);
  app.pointerUp(w, x2, y2);
}

}  // namespace orvo_test
