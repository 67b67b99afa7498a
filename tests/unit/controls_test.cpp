// Control sizes that follow their content, the program's End, message boxes, window order
// and how label text breaks into lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime_fixture.h"

namespace {

using namespace orvo_test;
using runtime::Kind;

// Sizes come back in twips, fifteen to each pixel given to at(), so each expected width is
// characters × pixels per character × 15.
TEST(AutoSize, LabelFollowsCaptionAndFontSize) {
  TestApp t;
  runtime::Window& w = t.app.addWindow(windowOf(200, 100, {
                                                              Rec(Kind::Label, "fit").at(0, 0, 5, 5).autoSize().caption("Ahoj"),
                                                              Rec(Kind::Label, "big").at(0, 0, 5, 5).autoSize().caption("Ahoj").fontSize(16.5),
                                                              Rec(Kind::Label, "fixed").at(0, 0, 50, 20).caption("Ahoj"),
                                                          }));
  runtime::Control& fit = w.control("fit");
  // Four characters at 7 px each give 4 × 7 × 15 = 420, and one 13 px line gives the height,
  // whatever the 5 × 5 in the record.
  EXPECT_EQ(fit.width(), 4 * 7 * 15);
  EXPECT_EQ(fit.height(), 13 * 15);
  EXPECT_EQ(w.control("big").width(), 4 * 14 * 15) << "its own font from the record";
  EXPECT_EQ(w.control("big").height(), 26 * 15);

  // The width follows characters, not bytes: 7 × 7 × 15 = 735 rather than twice that.
  fit.setCaption("Šťastný");  // 7 characters, 14 bytes
  EXPECT_EQ(fit.width(), 7 * 7 * 15);
  // Doubling 8.25 pt to 16.5 doubles both measures, to 14 px a character and 26 px a line.
  fit.setFontSize(16.5);
  EXPECT_EQ(fit.width(), 7 * 14 * 15);
  EXPECT_EQ(fit.height(), 26 * 15);
  fit.setCaption("Ne");
  EXPECT_EQ(fit.width(), 2 * 14 * 15) << "the changed size stays for later captions";

  // Without autoSize, a longer caption leaves the record's 50 × 20 px untouched.
  runtime::Control& fixed = w.control("fixed");
  fixed.setCaption("Mnohem delší text");
  EXPECT_EQ(fixed.width(), 50 * 15);
  EXPECT_EQ(fixed.height(), 20 * 15);
}

// An auto-sized picture box takes the 40 × 30 px of its picture, while one without autoSize keeps
// the 10 × 10 of its record.
TEST(AutoSize, PictureBoxTakesItsPictureSize) {
  TestApp t;
  runtime::Window& w = t.app.addWindow(windowOf(200, 100, {
                                                              Rec(Kind::PictureBox, "fit").at(0, 0, 10, 10).picture("a.gif", 40, 30).autoSize(),
                                                              Rec(Kind::PictureBox, "fixed").at(0, 0, 10, 10).picture("a.gif", 40, 30),
                                                          }));
  EXPECT_EQ(w.control("fit").width(), 40 * 15);
  EXPECT_EQ(w.control("fit").height(), 30 * 15);
  EXPECT_EQ(w.control("fixed").width(), 10 * 15);
}

TEST(Application, EndClosesEverythingAndStopsTheProgram) {
  TestApp t;
  runtime::Window& a = t.app.addWindow(windowOf(100, 100, {Rec(Kind::Timer, "tick", "a")}, "a"));
  runtime::Window& b = t.app.addWindow(windowOf(100, 100, {Rec(Kind::CommandButton, "ok", "b").at(0, 0, 50, 50)}, "b"));
  int ticks = 0, clicks = 0;
  a.control("tick").onTimer = [&] { ++ticks; };
  a.control("tick").setInterval(10);
  b.control("ok").onClick = [&] { ++clicks; };
  t.app.show(a);
  t.app.show(b);

  // End from inside a message box, as the game's last message does.
  t.driver.whileOpen = [&] { t.app.end(); };
  // msgBox calls whileOpen while the box is open, and end() there makes msgBox throw ProgramEnded
  // instead of returning.
  EXPECT_THROW(t.app.msgBox("Konec hry."), runtime::ProgramEnded);

  EXPECT_TRUE(t.app.ended());
  EXPECT_FALSE(a.visible());
  EXPECT_FALSE(b.visible());
  EXPECT_TRUE(t.app.shownWindows().empty());
  EXPECT_EQ(t.app.messageBox(), nullptr);

  // Even long after the 10 interval, and with a click on b, neither handler runs once the program
  // has ended.
  t.app.advanceClock(1'000'000);
  click(t.app, b, 10, 10);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(clicks, 0);
  // Ending a program that has already ended throws again rather than doing nothing.
  EXPECT_THROW(t.app.end(), runtime::ProgramEnded);
}

TEST(Application, MessageBoxBlocksUntilOk) {
  TestApp t;
  bool returned = false;
  // whileOpen runs inside msgBox's modal loop, where returned still being false shows msgBox has
  // not come back yet; pressOk is what lets it return.
  t.driver.whileOpen = [&] {
    ASSERT_NE(t.app.messageBox(), nullptr);
    EXPECT_EQ(t.app.messageBox()->title, "Orvo");
    EXPECT_EQ(t.app.messageBox()->text, "Dveře jsou zamčené.");
    EXPECT_FALSE(returned);
    t.app.pressOk();
  };
  t.app.msgBox("Dveře jsou zamčené.");
  returned = true;
  // The driver's modal loop ran exactly once for the one box.
  EXPECT_EQ(t.driver.modalRuns, 1);
  EXPECT_EQ(t.app.messageBox(), nullptr);
}

TEST(Application, ShowBringsAWindowToTheFrontAndLoadsItOnce) {
  TestApp t;
  runtime::Window& a = t.app.addWindow(windowOf(100, 100, {}, "a"));
  runtime::Window& b = t.app.addWindow(windowOf(100, 100, {}, "b"));
  int loadsA = 0, loadsB = 0;
  a.onLoad = [&] { ++loadsA; };
  b.onLoad = [&] { ++loadsB; };

  t.app.show(a);
  t.app.show(b);
  // shownWindows lists the windows front to back, so the one shown last comes first.
  EXPECT_EQ(t.app.frontmost(), &b);
  EXPECT_EQ(t.app.shownWindows(), (std::vector<runtime::Window*>{&b, &a}));

  // Showing a window that is already shown only moves it to the front, and onLoad has still run
  // once per window.
  t.app.show(a);
  EXPECT_EQ(t.app.shownWindows(), (std::vector<runtime::Window*>{&a, &b}));
  EXPECT_EQ(loadsA, 1);
  EXPECT_EQ(loadsB, 1);

  // Hiding the front window makes the next one in the list frontmost.
  t.app.hide(a);
  EXPECT_EQ(t.app.frontmost(), &b);
  t.app.show(a);
  EXPECT_EQ(loadsA, 1) << "hiding does not unload";
}

TEST(WrapText, BreaksAtSpacesThenInsideWords) {
  FakeMetrics metrics;
  struct Case {
    std::string text;
    int width;  // pixels: 5 characters fit in 35
    std::vector<std::string> lines;
  };
  // 'aaa bb' (6 × 7 = 42 px) fits in 49 px, but adding ' ccc' does not. A word longer than the
  // line starts a line of its own and is cut every 5 characters, with its rest joining the next
  // word, as in 'kl x'. A CR LF counts as one break, and empty text yields one empty line, not
  // none.
  const Case cases[] = {
      {"aaa bb ccc", 49, {"aaa bb", "ccc"}},
      {"aaaaa bbbbb", 35, {"aaaaa", "bbbbb"}},  // each word exactly the width
      {"abcdefghijkl", 35, {"abcde", "fghij", "kl"}},
      {"ab abcdefghijkl x", 35, {"ab", "abcde", "fghij", "kl x"}},
      {"řřřřřřř", 35, {"řřřřř", "řř"}},  // broken by characters, not bytes
      {"a\nb", 100, {"a", "b"}},
      {"a\r\n\nb c", 100, {"a", "", "b c"}},
      {"", 100, {""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(runtime::wrapText(c.text, c.width, runtime::FontSpec{}, metrics), c.lines) << c.text;
  }
}

TEST(WrapText, SpacesAtABreakMakeNoEmptyLine) {
  FakeMetrics metrics;
  // Both spaces at the break are dropped, and a trailing space leaves no second, empty line.
  EXPECT_EQ(runtime::wrapText("aaaaa  bbbbb", 35, runtime::FontSpec{}, metrics),
            (std::vector<std::string>{"aaaaa", "bbbbb"}));
  EXPECT_EQ(runtime::wrapText("aaaaa ", 35, runtime::FontSpec{}, metrics), (std::vector<std::string>{"aaaaa"}));
}

}  // namespace
