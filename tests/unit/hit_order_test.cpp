// Which control takes the pointer where controls overlap: the order the painter draws in and
// the pointer searches must agree, or a click lands on something the player cannot see.
#include <gtest/gtest.h>

#include "runtime_fixture.h"

namespace {

using namespace orvo_test;
using runtime::Kind;

// Pixel layout, in record order. Children of a picture box are placed in its client area.
runtime::WindowDescription layout() {
  // Coordinates are pixels in a 200 x 150 window, and a child's at() is relative to its picture
  // box's client area: "over" at 70,40 inside "pic" (60,60, 80 x 60) lands at 130,100 and would
  // reach 149,139, past pic's last pixel at 139,119.
  return windowOf(200, 150, {
      Rec(Kind::Label, "lbl").at(0, 0, 60, 30),
      Rec(Kind::Label, "lbl2").at(50, 0, 30, 10),
      Rec(Kind::CommandButton, "dis").at(0, 0, 20, 10),  // disabled below
      Rec(Kind::CommandButton, "btn").at(40, 10, 40, 30),
      Rec(Kind::Image, "img").at(0, 50, 100, 50),
      Rec(Kind::Line, "ln").at(0, 75, 100, 1),
      Rec(Kind::PictureBox, "pic").at(60, 60, 80, 60),
      Rec(Kind::TextBox, "inner1", "pic").at(0, 0, 20, 20),
      Rec(Kind::CommandButton, "inner2", "pic").at(10, 10, 20, 20),
      Rec(Kind::Label, "over", "pic").at(70, 40, 20, 40),  // sticks out right and below
      Rec(Kind::PictureBox, "framed").at(150, 0, 40, 40).border(),
      Rec(Kind::Label, "corner", "framed").at(0, 0, 10, 10),
      Rec(Kind::Label, "edge", "framed").at(30, 0, 20, 10),  // reaches under the frame
      Rec(Kind::PictureBox, "box").at(0, 110, 50, 30),
      Rec(Kind::Label, "kid", "box").at(0, 0, 50, 30),
      Rec(Kind::Image, "floor").at(0, 105, 60, 45),
  });
}

// gtest builds a new fixture for each test, so each test starts from a fresh app with this window
// shown, and hiding box in one test does not carry into another.
class HitOrder : public ::testing::Test {
 protected:
  // w refers to a window owned by t.app. Members are built in declaration order, so t must be
  // declared before w, or t would be used before it exists.
  HitOrder() : w(t.app.addWindow(layout())) {
    // This is set before the window is shown; the case at 5,5 relies on the disabled button being
    // passed over.
    w.control("dis").setEnabled(false);
    t.app.show(w);
  }

  TestApp t;
  runtime::Window& w;
};

TEST_F(HitOrder, TopmostControlTakesThePointer) {
  struct Case {
    int x, y;
    const char* expected;  // "" is the bare window
    const char* why;
  };
  // Each edge is probed from both sides. btn at x 40 with width 40 covers 40 to 79, so 79 hits it,
  // and 80 also misses lbl (0 to 59) and lbl2 (50 to 79, rows 0 to 9). In "framed" (150 to 189),
  // 152 is the first client column and 187 the last, which leaves 2 px of border on each side.
  const Case cases[] = {
      {45, 15, "btn", "a control with its own window lies above a label recorded before it"},
      {79, 15, "btn", "the last pixel inside the button"},
      {80, 15, "", "the first pixel right of the button"},
      {55, 5, "lbl", "of two labels the earlier record lies above"},
      {5, 5, "lbl", "a disabled button is passed over to the label beneath"},
      {10, 55, "img", "a bare image"},
      {10, 75, "img", "a line catches nothing; the image beneath does"},
      {65, 95, "pic", "a picture box lies above an image of the same parent recorded before it"},
      {65, 65, "inner1", "a child is found inside its picture box"},
      {75, 75, "inner1", "of two overlapping children the earlier record lies above"},
      {85, 85, "inner2", "the later child where the earlier one does not reach"},
      {135, 110, "over", "a child inside its parent's client area"},
      {145, 110, "", "inside the child's rectangle but right of its parent: clipped"},
      {135, 125, "", "inside the child's rectangle but below its parent: clipped"},
      {151, 1, "framed", "the border of a framed picture box belongs to it"},
      {152, 2, "corner", "a child at 0,0 of a framed picture box starts 2 px in"},
      {161, 11, "corner", "the child's last pixel"},
      {162, 2, "framed", "right of the child, still inside the frame"},
      {187, 5, "edge", "the last pixel of the frame's client area"},
      {188, 5, "framed", "the child reaches under the border, but the border hides it"},
      {10, 120, "kid", "a label filling its picture box"},
      {55, 120, "floor", "beside the picture box, the image beneath"},
  };
  for (const Case& c : cases) {
    // The trace names the rule each failing case is about, and EXPECT_EQ keeps the loop going so
    // every wrong case is reported, not just the first.
    SCOPED_TRACE(c.why);
    EXPECT_EQ(hitName(t.app, w, c.x, c.y), c.expected) << "at " << c.x << "," << c.y;
  }
}

TEST_F(HitOrder, HiddenParentHidesItsSubtreeUntilShownAgain) {
  runtime::Control& box = w.control("box");
  runtime::Control& kid = w.control("kid");

  box.setVisible(false);
  // Hiding the parent leaves the child's own Visible property alone; shown() also reflects the
  // ancestors, as the next line expects.
  EXPECT_TRUE(kid.visible()) << "the child's own property is untouched";
  EXPECT_FALSE(kid.shown());
  // With box hidden, 10,120 falls through to "floor" (0,105, 60 x 45), which lay beneath box and
  // kid.
  EXPECT_EQ(hitName(t.app, w, 10, 120), "floor");

  // Showing box again brings kid back without kid itself being touched, because kid's own Visible
  // survived the hide.
  box.setVisible(true);
  EXPECT_TRUE(kid.shown());
  EXPECT_EQ(hitName(t.app, w, 10, 120), "kid");
}

}  // namespace
