// The recorder: what a session of input becomes as a play script.
#include "runtime/recorder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "runtime_fixture.h"

namespace {

using namespace orvo_test;
using runtime::Kind;
using runtime::Key;

// scroll moves itself on every MouseMove, as the strip's arrows do; plain and other have no
// MouseMove handler; box opens a message box when clicked; item can be dragged; tb takes text.
runtime::WindowDescription layout() {
  return windowOf(300, 200, {
      Rec(Kind::PictureBox, "scroll").at(0, 0, 50, 50),
      Rec(Kind::PictureBox, "plain").at(100, 0, 100, 100),
      Rec(Kind::PictureBox, "other").at(200, 0, 100, 100),
      Rec(Kind::CommandButton, "box").at(0, 150, 50, 20),
      Rec(Kind::PictureBox, "item").at(0, 100, 30, 30).dragMode(1),
      Rec(Kind::TextBox, "tb").at(100, 150, 100, 20),
      Rec(Kind::Timer, "tick"),
  });
}

class Recording : public ::testing::Test {
 protected:
  Recording() : w(t.app.addWindow(layout())), recorder(t.app, out) {
    t.app.show(w);
    w.control("scroll").onMouseMove = [this](const runtime::MouseArgs&) {
      w.control("scroll").setTop(w.control("scroll").top() + 1);
    };
    w.control("box").onClick = [this] { t.app.msgBox("Upozornění"); };
    w.control("tick").onTimer = [this] { ++ticks; };
    t.driver.whileOpen = [this] { recorder.pressOk(); };
  }

  std::string script() {
    recorder.finish();
    return out.str();
  }
  void click(int x, int y) {
    recorder.pointerDown(w, x, y);
    recorder.pointerUp(w, x, y);
  }
  void later(int ms) { t.app.advanceClock(t.app.clock().now() + ms * 1000); }

  TestApp t;
  runtime::Window& w;
  std::ostringstream out;
  runtime::Recorder recorder;
  int ticks = 0;
};

TEST_F(Recording, KeepsMovesThatChangeSomethingAndTheLastOne) {
  recorder.pointerMove(w, 110, 10);  // onto plain: the pointer comes onto a control
  recorder.pointerMove(w, 120, 10);  // within it: nothing changes
  recorder.pointerMove(w, 130, 10);
  recorder.pointerMove(w, 10, 10);  // every move over scroll moves it
  recorder.pointerMove(w, 11, 10);
  recorder.pointerMove(w, 210, 10);  // onto other
  recorder.pointerMove(w, 220, 10);
  recorder.pointerMove(w, 230, 20);  // where the pointer rests
  EXPECT_EQ(script(), "move 110 10\nmove 10 10\nmove 11 10\nmove 210 10\nmove 230 20\n");
}

TEST_F(Recording, FoldsPressAndReleaseIntoClickOrDrag) {
  recorder.pointerMove(w, 120, 10);
  click(120, 10);
  // A drag: the moves of the outline are not written; the release says where it went.
  recorder.pointerDown(w, 10, 110);
  recorder.pointerMove(w, 60, 60);
  recorder.pointerMove(w, 150, 50);
  recorder.pointerUp(w, 150, 50);
  // Pressed on one control, released on another: no click, but both are kept.
  recorder.pointerDown(w, 120, 10);
  recorder.pointerUp(w, 220, 10);
  EXPECT_EQ(script(), "move 120 10\nclick 120 10\ndrag 10 110 150 50\npress 120 10\nrelease 220 10\n");
}

TEST_F(Recording, AMoveThatMattersBetweenPressAndReleaseIsKeptInOrder) {
  recorder.pointerDown(w, 10, 10);
  recorder.pointerMove(w, 12, 10);  // the pressed control hears the move, and moves
  recorder.pointerUp(w, 12, 10);
  EXPECT_EQ(script(), "press 10 10\nmove 12 10\nrelease 12 10\n");
}

TEST_F(Recording, TheClickThatOpensAMessageBoxComesBeforeItsOk) {
  click(10, 160);
  EXPECT_EQ(t.driver.modalRuns, 1);
  EXPECT_EQ(script(), "click 10 160\nok\n");
}

TEST_F(Recording, TypingIsOneLinePerRunAndKeysThatReachNoTextBoxAreLeftOut) {
  recorder.typeText("zahozeno");  // no text box has the focus yet
  recorder.pressKey(Key::Backspace);
  click(110, 160);
  recorder.typeText("he");
  recorder.typeText("slo");
  recorder.pressKey(Key::Left);
  recorder.typeText("ř");
  EXPECT_EQ(w.control("tb").text(), "heslřo");
  EXPECT_EQ(script(), "click 110 160\ntype heslo\nkey Left\ntype ř\n");
}

// A move that changes something may change what the typing reaches: it keeps its place after it.
TEST_F(Recording, TypedTextComesBeforeAMoveThatFollowsIt) {
  click(110, 160);
  recorder.typeText("ab");
  recorder.pointerMove(w, 10, 10);
  recorder.typeText("c");
  EXPECT_EQ(script(), "click 110 160\ntype ab\nmove 10 10\ntype c\n");
}

// A script's line cannot end in a space; the spaces go before a letter that is erased again.
TEST_F(Recording, TrailingSpacesSurviveTheTrimmedLine) {
  click(110, 160);
  recorder.typeText("a b  ");
  recorder.pressKey(Key::Home);
  EXPECT_EQ(script(), "click 110 160\ntype a b\ntype   x\nkey Backspace\nkey Home\n");
}

TEST_F(Recording, WaitsOnlyWhereTheClockMoved) {
  click(120, 10);
  click(120, 10);
  w.control("tick").setInterval(100);
  later(250);
  click(220, 10);
  w.control("tick").setInterval(0);
  later(40);  // what runs the real window's clock is gone; the host would not move it
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(script(), "click 120 10\nclick 120 10\nwait 250\nclick 220 10\nwait 40\n");
}

TEST_F(Recording, AClickHeldWhileTimeRunsStaysPressAndRelease) {
  w.control("tick").setInterval(50);
  recorder.pointerDown(w, 120, 10);
  later(120);
  recorder.pointerUp(w, 120, 10);
  EXPECT_EQ(script(), "press 120 10\nwait 120\nrelease 120 10\n");
}

TEST_F(Recording, ACommentComesAfterWhatWasHeldBack) {
  recorder.pointerMove(w, 120, 10);
  recorder.comment("closed");
  recorder.pointerMove(w, 130, 10);
  EXPECT_EQ(script(), "move 120 10\n# closed\nmove 130 10\n");
}

TEST_F(Recording, EndingTheProgramEndsTheScript) {
  w.control("other").onClick = [this] { t.app.end(); };
  recorder.pointerDown(w, 220, 10);
  EXPECT_THROW(recorder.pointerUp(w, 220, 10), runtime::ProgramEnded);
  recorder.pointerMove(w, 10, 10);  // nothing reaches a program that has ended
  EXPECT_EQ(script(), "click 220 10\n");
}

}  // namespace
