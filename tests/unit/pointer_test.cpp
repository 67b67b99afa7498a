// Clicks, mouse moves, dragging items onto the scene, tooltips, cursors and typing: the
// player's whole hand on the game.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime_fixture.h"

namespace {

using namespace orvo_test;
using runtime::Control;
using runtime::Cursor;
using runtime::Kind;
using runtime::Key;

struct Move {
  std::string control;
  runtime::MouseArgs args;
};

// btn and other side by side; pic a framed picture box holding lbl; src an item the player
// drags; tb a text box; tick a timer.
runtime::WindowDescription layout() {
  return windowOf(200, 150, {
      Rec(Kind::CommandButton, "btn").at(10, 10, 40, 20).cursor(Cursor::Hand).toolTip("Dveře"),
      Rec(Kind::CommandButton, "other").at(60, 10, 40, 20),
      Rec(Kind::PictureBox, "pic").at(100, 50, 80, 60).border().cursor(Cursor::Walk),
      Rec(Kind::Label, "lbl", "pic").at(10, 10, 30, 20).cursor(Cursor::Look),
      Rec(Kind::Image, "src").at(10, 100, 30, 30).dragMode(1),
      Rec(Kind::TextBox, "tb").at(10, 60, 80, 15),
      Rec(Kind::Timer, "tick"),
  });
}

class Pointer : public ::testing::Test {
 protected:
  Pointer() : w(t.app.addWindow(layout())) {
    t.app.show(w);
    w.onClick = [this] { ++clicks["w"]; };
    for (const auto& c : w.controls()) {
      Control* control = c.get();
      control->onMouseMove = [this, control](const runtime::MouseArgs& args) {
        moves.push_back({control->name(), args});
      };
    }
    for (const char* name : {"btn", "other", "pic", "src"}) {
      w.control(name).onClick = [this, name] { ++clicks[name]; };
    }
  }

  TestApp t;
  runtime::Window& w;
  std::map<std::string, int> clicks;
  std::vector<Move> moves;
};

TEST_F(Pointer, ClickNeedsPressAndReleaseOnTheSameControl) {
  click(t.app, w, 20, 20);
  EXPECT_EQ(clicks["btn"], 1);

  t.app.pointerDown(w, 20, 20);
  t.app.pointerUp(w, 70, 20);
  t.app.pointerDown(w, 190, 5);
  t.app.pointerUp(w, 20, 20);
  EXPECT_EQ(clicks["btn"], 1);
  EXPECT_EQ(clicks["other"], 0);
  EXPECT_EQ(clicks["w"], 0);

  // Leaving the button and coming back before the release still clicks it.
  t.app.pointerDown(w, 20, 20);
  t.app.pointerMove(w, 150, 140);
  t.app.pointerMove(w, 21, 21);
  t.app.pointerUp(w, 21, 21);
  EXPECT_EQ(clicks["btn"], 2);
}

TEST_F(Pointer, LabelWithoutHandlerSwallowsTheClick) {
  click(t.app, w, 115, 65);
  EXPECT_EQ(clicks["pic"], 0);
  EXPECT_EQ(clicks["w"], 0);

  click(t.app, w, 170, 100);
  EXPECT_EQ(clicks["pic"], 1);
}

TEST_F(Pointer, ClickOnTheBareWindowGoesToTheWindow) {
  click(t.app, w, 190, 5);
  EXPECT_EQ(clicks["w"], 1);
  EXPECT_EQ(clicks["btn"] + clicks["other"] + clicks["pic"] + clicks["src"], 0);
}

TEST_F(Pointer, MouseMoveReportsTwipsInTheControlsOwnCoordinates) {
  struct Case {
    int px, py;
    const char* control;
    float x, y;
  };
  const Case cases[] = {
      {12, 13, "btn", 30, 45},
      {152, 57, "pic", 750, 75},  // measured from inside the 2 px frame
      {115, 65, "lbl", 45, 45},   // the frame and the label's place inside it
  };
  for (const Case& c : cases) {
    moves.clear();
    t.app.pointerMove(w, c.px, c.py);
    ASSERT_EQ(moves.size(), 1u) << c.control;
    EXPECT_EQ(moves[0].control, c.control);
    EXPECT_EQ(moves[0].args.x, c.x) << c.control;
    EXPECT_EQ(moves[0].args.y, c.y) << c.control;
    EXPECT_EQ(moves[0].args.button, 0);
  }
}

TEST_F(Pointer, PressedControlKeepsTheMouseUntilRelease) {
  t.app.pointerDown(w, 20, 20);
  t.app.pointerMove(w, 150, 140);
  t.app.pointerMove(w, 70, 20);  // over another button
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].control, "btn");
  EXPECT_EQ(moves[0].args.x, 140 * 15);
  EXPECT_EQ(moves[0].args.y, 130 * 15);
  EXPECT_EQ(moves[0].args.button, 1);
  EXPECT_EQ(moves[1].control, "btn");

  t.app.pointerUp(w, 70, 20);
  moves.clear();
  t.app.pointerMove(w, 71, 20);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].control, "other");
  EXPECT_EQ(moves[0].args.button, 0);
}

TEST_F(Pointer, AutomaticDragDropsTheSourceOnTheTarget) {
  struct Drop {
    Control* source;
    float x, y;
  };
  std::vector<Drop> drops;
  w.control("pic").onDragDrop = [&](Control& source, float x, float y) { drops.push_back({&source, x, y}); };
  Control& src = w.control("src");

  t.app.pointerDown(w, 15, 105);
  ASSERT_TRUE(t.app.drag());
  EXPECT_EQ(t.app.drag()->source, &src);
  t.app.pointerMove(w, 50, 80);
  t.app.pointerMove(w, 152, 57);
  t.app.pointerUp(w, 152, 57);

  EXPECT_FALSE(t.app.drag());
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].source, &src);
  EXPECT_EQ(drops[0].x, 750);  // the target's own twips, inside its frame
  EXPECT_EQ(drops[0].y, 75);

  // Dropped on the label inside the target (no handler there), on a button, and where it
  // was picked up: nothing happens, not even a click.
  for (auto [x, y] : {std::pair{115, 65}, std::pair{20, 20}, std::pair{15, 105}}) {
    t.app.pointerDown(w, 15, 105);
    t.app.pointerMove(w, x, y);
    t.app.pointerUp(w, x, y);
  }
  EXPECT_EQ(drops.size(), 1u);
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(moves.empty()) << "no control hears of the pointer during a drag";
}

TEST_F(Pointer, MessageBoxShutsOutAllInput) {
  click(t.app, w, 20, 65);  // focus the text box
  t.app.typeText("ab");
  t.driver.whileOpen = [&] {
    click(t.app, w, 20, 20);
    click(t.app, w, 190, 5);
    t.app.pointerMove(w, 115, 65);
    t.app.pointerDown(w, 15, 105);
    t.app.pointerMove(w, 152, 57);
    t.app.pointerUp(w, 152, 57);
    t.app.typeText("x");
    t.app.pressKey(Key::Backspace);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(moves.empty());
    EXPECT_FALSE(t.app.drag());
    EXPECT_EQ(w.control("tb").text(), "ab");
    t.app.pressOk();
  };
  t.app.msgBox("Zamčeno.");

  click(t.app, w, 20, 20);
  EXPECT_EQ(clicks["btn"], 1) << "input works again once the box is gone";
}

// A timer may put up a box while the player holds the button; the release then lands on the
// box, so the game must not still count the button as held once the box is gone.
TEST_F(Pointer, MessageBoxCancelsAPressInProgress) {
  Control& tick = w.control("tick");
  tick.onTimer = [&] {
    tick.setInterval(0);
    t.app.msgBox("Výtah dorazil.");
  };
  t.driver.whileOpen = [&] { t.app.pressOk(); };
  for (auto [x, y] : {std::pair{20, 20}, std::pair{15, 105}}) {  // a button, then an item being dragged
    t.app.pointerDown(w, x, y);
    tick.setInterval(10);
    t.app.advanceClock(t.app.clock().now() + 1'000'000);
    EXPECT_FALSE(t.app.drag()) << "at " << x << "," << y;
    click(t.app, w, 70, 20);
  }
  EXPECT_EQ(t.driver.modalRuns, 2);
  EXPECT_EQ(clicks["other"], 2) << "the first click after the box counts";
  EXPECT_EQ(clicks["btn"], 0);
}

TEST_F(Pointer, TooltipAfterHalfASecondOfRest) {
  const auto at = [&](std::int64_t micros) { t.app.advanceClock(micros); };
  t.app.pointerMove(w, 20, 20);
  at(400'000);
  EXPECT_FALSE(t.app.tooltip());
  t.app.pointerMove(w, 21, 20);  // moving within the button starts the rest again
  at(800'000);
  EXPECT_FALSE(t.app.tooltip());
  at(900'000);
  ASSERT_TRUE(t.app.tooltip());
  EXPECT_EQ(t.app.tooltip()->text, "Dveře");
  EXPECT_EQ(t.app.tooltip()->px, 21);
  EXPECT_EQ(t.app.tooltip()->py, 20);

  w.control("btn").setToolTipText("Zamčené dveře");
  t.app.pointerMove(w, 190, 5);
  EXPECT_FALSE(t.app.tooltip());
  t.app.pointerMove(w, 20, 20);
  at(1'400'000);
  ASSERT_TRUE(t.app.tooltip());
  EXPECT_EQ(t.app.tooltip()->text, "Zamčené dveře");
}

TEST_F(Pointer, CursorIsTheControlsOwn) {
  EXPECT_EQ(t.app.cursorAt(w, 20, 20), Cursor::Hand);
  EXPECT_EQ(t.app.cursorAt(w, 115, 65), Cursor::Look);
  EXPECT_EQ(t.app.cursorAt(w, 170, 100), Cursor::Walk);
  EXPECT_EQ(t.app.cursorAt(w, 70, 20), Cursor::Arrow);
  EXPECT_EQ(t.app.cursorAt(w, 190, 5), Cursor::Arrow);
}

TEST_F(Pointer, TextBoxEditsWholeCzechCharacters) {
  Control& tb = w.control("tb");
  click(t.app, w, 20, 65);
  ASSERT_EQ(t.app.focused(), &tb);

  struct Step {
    std::function<void()> act;
    const char* text;
    std::size_t caret;
  };
  const Step steps[] = {
      {[&] { t.app.typeText("řš"); }, "řš", 2},
      {[&] { t.app.pressKey(Key::Left); }, "řš", 1},
      {[&] { t.app.typeText("a"); }, "řaš", 2},
      {[&] { t.app.pressKey(Key::Home); }, "řaš", 0},
      {[&] { t.app.pressKey(Key::Left); }, "řaš", 0},
      {[&] { t.app.pressKey(Key::Delete); }, "aš", 0},
      {[&] { t.app.pressKey(Key::Backspace); }, "aš", 0},
      {[&] { t.app.pressKey(Key::End); }, "aš", 2},
      {[&] { t.app.pressKey(Key::Right); }, "aš", 2},
      {[&] { t.app.pressKey(Key::Delete); }, "aš", 2},
      {[&] { t.app.pressKey(Key::Backspace); }, "a", 1},
      {[&] { t.app.pressKey(Key::Return); }, "a", 1},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    steps[i].act();
    EXPECT_EQ(tb.text(), steps[i].text) << "step " << i;
    EXPECT_EQ(tb.caret(), steps[i].caret) << "step " << i;
  }

  click(t.app, w, 20, 20);  // a button takes the focus away
  t.app.typeText("b");
  EXPECT_EQ(tb.text(), "a");
}

// Selections: with Shift and the arrows, Home and End, Ctrl+A, and by dragging across the box.
// Typing and erasing replace what is selected. The box's text starts 3 px inside it, and the
// test's letters are 7 px wide.
TEST_F(Pointer, TextBoxSelectsWithShiftCtrlAAndTheMouse) {
  Control& tb = w.control("tb");
  click(t.app, w, 20, 65);
  t.app.typeText("žluťouč");
  const auto boundary = [](int k) { return 10 + 3 + 7 * k; };  // window x of the gap before letter k
  struct Step {
    std::function<void()> act;
    const char* text;
    const char* selected;
    std::size_t caret;
  };
  const Step steps[] = {
      {[&] { t.app.pressKey(Key::Home); }, "žluťouč", "", 0},
      {[&] { for (int i = 0; i < 3; ++i) t.app.pressKey(Key::ShiftRight); }, "žluťouč", "žlu", 3},
      {[&] { t.app.pressKey(Key::ShiftLeft); }, "žluťouč", "žl", 2},
      {[&] { t.app.typeText("X"); }, "Xuťouč", "", 1},
      {[&] { t.app.pressKey(Key::ShiftEnd); }, "Xuťouč", "uťouč", 6},
      {[&] { t.app.pressKey(Key::Left); }, "Xuťouč", "", 1},  // an arrow folds to its side
      {[&] { t.app.pressKey(Key::SelectAll); }, "Xuťouč", "Xuťouč", 6},
      {[&] { t.app.pressKey(Key::Backspace); }, "", "", 0},
      {[&] { t.app.typeText("abcdef"); }, "abcdef", "", 6},
      {[&] { drag(t.app, w, boundary(1), 65, boundary(4), 65); }, "abcdef", "bcd", 4},
      {[&] { t.app.pressKey(Key::Delete); }, "aef", "", 1},
      {[&] { click(t.app, w, boundary(3) - 2, 65); }, "aef", "", 3},  // a click puts the caret at the nearest gap
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    steps[i].act();
    EXPECT_EQ(tb.text(), steps[i].text) << "step " << i;
    EXPECT_EQ(tb.selectedText(), steps[i].selected) << "step " << i;
    EXPECT_EQ(tb.caret(), steps[i].caret) << "step " << i;
  }
}

// Types `input` into an empty, focused text box of its own and returns what it holds.
std::pair<std::string, std::size_t> typedInto(const std::string& input) {
  TestApp t;
  runtime::Window& w = t.app.addWindow(windowOf(100, 20, {Rec(Kind::TextBox, "tb").at(0, 0, 100, 20)}));
  t.app.show(w);
  click(t.app, w, 5, 5);
  t.app.typeText(input);
  return {w.control("tb").text(), w.control("tb").caret()};
}

TEST(TextBoxTyping, ControlCharactersAndBrokenUtf8AreDropped) {
  struct Case {
    std::string input, kept;
    std::size_t characters;
  };
  const Case cases[] = {
      {"\t\r\n\x1b\x7f", "", 0},
      {"a\x01" "b", "ab", 2},
      {"\xC2\x85", "", 0},           // a C1 control character
      {"\xC5", "", 0},               // the first half of 'ř'
      {"\xC5(", "(", 1},             // ... followed by a character
      {"\x80ž", "ž", 1},             // a stray continuation byte
      {"\xC0\xAF", "", 0},           // an overlong '/'
      {"\xE0\x80\xAF", "", 0},       // another overlong '/'
      {"\xED\xA0\x80", "", 0},       // a surrogate
      {"\xF4\x90\x80\x80", "", 0},   // beyond U+10FFFF
      {"\xFF" "a", "a", 1},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", 1},  // four bytes, one character
  };
  for (const Case& c : cases) {
    const auto [text, caret] = typedInto(c.input);
    EXPECT_EQ(text, c.kept) << ::testing::PrintToString(c.input);
    EXPECT_EQ(caret, c.characters) << ::testing::PrintToString(c.input);
  }
}

TEST(TextBoxTyping, LeadBytesAboveF4AreDropped) {
  for (const std::string input : {"\xF5\x80\x80", "\xF8\x80\x80" "a", "\xFE\xBF\xBF" "a"}) {
    const auto [text, caret] = typedInto(input);
    EXPECT_EQ(text, input.back() == 'a' ? "a" : "") << ::testing::PrintToString(input);
    EXPECT_EQ(caret, input.back() == 'a' ? 1u : 0u) << ::testing::PrintToString(input);
  }
}

// A capped box takes what fits, counted in characters, wherever the caret stands, and a
// megabyte typed or pasted into it costs no more than the cap.
TEST(TextBoxTyping, ALengthCapKeepsWhatFitsAndDropsTheRest) {
  TestApp t;
  runtime::Window& w =
      t.app.addWindow(windowOf(100, 20, {Rec(Kind::TextBox, "tb").at(0, 0, 100, 20).maxLength(5)}));
  t.app.show(w);
  click(t.app, w, 5, 5);
  Control& tb = w.control("tb");

  t.app.typeText("řa");
  t.app.pressKey(Key::Home);
  t.app.typeText("ščžýá");  // three fit, before the caret's text
  EXPECT_EQ(tb.text(), "ščžřa");
  EXPECT_EQ(tb.caret(), 3u);
  t.app.typeText("x");
  EXPECT_EQ(tb.text(), "ščžřa");
  t.app.pressKey(Key::Backspace);
  t.app.typeText("xy");
  EXPECT_EQ(tb.text(), "ščxřa");
  EXPECT_EQ(tb.caret(), 3u);

  const std::string megabyte(1 << 20, 'q');
  t.app.pressKey(Key::End);
  t.app.typeText(megabyte);
  for (int i = 0; i < 1 << 20; ++i) t.app.typeText("q");
  EXPECT_EQ(tb.text(), "ščxřa");
}

// A one-line box takes the clipboard's first line, whatever line break ends it.
TEST(TextBoxTyping, APasteTakesTheFirstLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"pekelko", "pekelko"},     {"pekelko\n", "pekelko"}, {"pekelko\r\nrubaš", "pekelko"},
      {"\nrubaš", ""},            {"pe\tkel", "pekel"},     {"", ""},
  };
  for (const auto& [clipboard, kept] : cases) {
    TestApp t;
    runtime::Window& w = t.app.addWindow(windowOf(100, 20, {Rec(Kind::TextBox, "tb").at(0, 0, 100, 20)}));
    t.app.show(w);
    t.app.paste(clipboard);  // nothing has the focus yet
    EXPECT_EQ(w.control("tb").text(), "");
    click(t.app, w, 5, 5);
    t.app.paste(clipboard);
    EXPECT_EQ(w.control("tb").text(), kept) << ::testing::PrintToString(clipboard);
  }
}

TEST(TextBoxTyping, AnUncappedBoxTakesAPastedMegabyteWhole) {
  const std::string megabyte(1 << 20, 'q');
  const auto [text, caret] = typedInto(megabyte);
  EXPECT_EQ(text.size(), megabyte.size());
  EXPECT_EQ(caret, megabyte.size());
}

}  // namespace
