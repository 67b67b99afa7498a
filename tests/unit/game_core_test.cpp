// The game window's frame, inventory routines, dialogue highlight and ending screens, on the
// real game window description. Routines whose callers live in other locations are
// driven directly; clicks go through the pointer as a player's would.
#include <gtest/gtest.h>

#include "game/core/dialogue_panel.h"
#include "game/core/endings.h"
#include "game/core/inventory.h"
#include "game_fixture.h"
#include "runtime/verbs.h"

namespace {

using orvo_test::click;
using orvo_test::Rec;
using runtime::Kind;

struct GameFixture : orvo_test::GameWindowFixture {
  // Reads the inventorySlots field as its stored text, 21 space-separated entries.
  std::string slots() { return *state.field("inventorySlots"); }
};

using InventoryTest = GameFixture;

// Slot n sits at left 300 + 1000 × (n − 1) twips: the first slot at 300, the second at 1300, the
// third at 2300.
TEST_F(InventoryTest, TheNthItemTakenSitsOnTheNthSlotWhateverCameBefore) {
  inventory.takeSlot();
  // takeSlot comes first, and place then puts the named item on the slot just taken, so the order
  // of taking, not the routine, decides the slot.
  inventory.place(game::Place::zobraz1);  // the rag first
  inventory.takeSlot();
  inventory.place(game::Place::zobraz);  // then the scalpel
  EXPECT_EQ(inventory.hadr.left(), 300);
  EXPECT_EQ(inventory.skalpel.left(), 1300);
  EXPECT_EQ(inventory.skalpel.top(), 240);

  // A used-up item leaves its slot taken: the next one goes after the gap.
  runtime::hide(inventory.hadr);
  // The rag is hidden but its slot stays counted, so the wrench goes to the third slot at 2300.
  inventory.takeSlot();
  inventory.place(game::Place::zobraz6);
  EXPECT_EQ(inventory.francouzak.left(), 2300);
  EXPECT_EQ(inventory.francouzak.top(), 120) << "the wrench sits higher";
  EXPECT_EQ(slots(), "1 2 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
  EXPECT_EQ(narration(), "Sebral si francouzský klíč...");
}

// Each take routine takes the next slot itself, so seven routines fill slots 1 to 7.
TEST_F(InventoryTest, TakeRoutinesTakeASlotAndPlaceTheirItem) {
  struct Case {
    game::Take routine;
    runtime::Control* item;
    bool shown;  // some callers show the item themselves
    std::string field;
  };
  const std::vector<Case> cases = {
      {game::Take::seber, &inventory.plast, true, "coatState"},
      {game::Take::seber1, &inventory.karta, true, "cardTaken"},
      {game::Take::seber3, &inventory.injekce, false, ""},
      {game::Take::seber4, &inventory.draty, false, "wiresState"},
      {game::Take::seber5, &inventory.oko, true, "eyeTaken"},
      {game::Take::seber6, &inventory.rouska, false, ""},
      {game::Take::seber9, &inventory.svorky, true, "clampsTaken"},
  };
  // The first slot's left, which steps on by 1000 twips for each routine in turn.
  float left = 300;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.item->name());
    inventory.take(each.routine);
    EXPECT_EQ(each.item->left(), left);
    EXPECT_EQ(each.item->visible(), each.shown);
    // An empty field name marks the routines that set no state field; the others set theirs to 1.
    if (!each.field.empty()) {
      EXPECT_EQ(state.field(each.field), "1");
    }
    left += 1000;
  }
  EXPECT_EQ(slots(), "1 2 3 4 5 6 7 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
  EXPECT_EQ(narration(), "Skalpelem jsi mu vyříznul oko... jsi zvíře!") << "the eye was the last to speak";
}

TEST_F(InventoryTest, AnItemTakingAnothersPlaceKeepsItsOwnTopAndTakesNoSlot) {
  inventory.takeSlot();
  inventory.takeSlot();
  // The pheasant goes on the second slot, the last one taken, at left 1300.
  inventory.placeOnLastSlot(inventory.bazant);
  runtime::show(inventory.bazant);
  const std::string before = slots();

  // takePlaceOf copies only the old item's left. The new item keeps its own top of 120 against the
  // old item's 240, is shown, and takes no slot.
  inventory.takePlaceOf(inventory.bazantkrev, inventory.bazant);
  EXPECT_EQ(inventory.bazantkrev.left(), 1300);
  EXPECT_EQ(inventory.bazantkrev.top(), 120);
  EXPECT_EQ(inventory.bazant.top(), 240);
  EXPECT_TRUE(inventory.bazantkrev.visible());
  EXPECT_TRUE(inventory.bazant.visible()) << "hiding the old item is the caller's business";
  EXPECT_EQ(slots(), before);
}

TEST_F(InventoryTest, TheChildsHandAnswersThreeItemsAndIgnoresTheRest) {
  // The strip is shown so that the pointer can hit its items.
  runtime::show(c("inventory"));
  // Places four items in slots 1 to 4, the hand among them, since its left is read below.
  for (game::Place routine : {game::Place::zobraz, game::Place::zobraz1, game::Place::zobraz3, game::Place::zobraz4}) {
    inventory.takeSlot();
    inventory.place(routine);
  }
  // The strip's items in window pixels: inv at 480 - 120 twips inside Picture2's border.
  auto itemAt = [](float leftTwips) { return (120 + 30 + 480 + static_cast<int>(leftTwips)) / 15 + 5; };
  const int y = 40;
  // itemAt turns an item's left in twips into a window pixel 5 px inside it; the first slot's 300
  // gives (120 + 30 + 480 + 300) / 15 + 5 = 67.
  const int hand = itemAt(inventory.ruka.left());
  struct Case {
    runtime::Control* item;
    std::string narration;
  };
  const std::vector<Case> cases = {
      {&inventory.skalpel, "Trochu ses v té ruce ponípal - jen tak pro radost, ale k ničemu to nevedlo."},
      {&inventory.hadr, "To je na piču!"},
      {&inventory.casopis, "To je na piču!"},
  };
  for (const Case& each : cases) {
    frame.narrate("-");
    const int from = itemAt(each.item->left());
    // The computed pixel must hit the item itself, so a wrong conversion stops the test here
    // instead of showing up as a wrong narration.
    ASSERT_EQ(t.app.controlAt(window, from, y), each.item);
    // A full drag through the pointer: press on the item, then move and release over the hand.
    t.app.pointerDown(window, from, y);
    t.app.pointerMove(window, hand, y);
    t.app.pointerUp(window, hand, y);
    EXPECT_EQ(narration(), each.narration) << each.item->name();
  }
  // The hand dropped on itself, and an item dropped on another item, do nothing.
  frame.narrate("-");
  // A press and release on the hand without moving, then a drag from the rag onto the scalpel.
  t.app.pointerDown(window, hand, y);
  t.app.pointerUp(window, hand, y);
  t.app.pointerDown(window, itemAt(inventory.hadr.left()), y);
  t.app.pointerUp(window, itemAt(inventory.skalpel.left()), y);
  EXPECT_EQ(narration(), "-");
}

using EndingsTest = GameFixture;

TEST_F(EndingsTest, GameOverCoversTheSceneAndAClickAnywhereOnItEndsTheProgram) {
  // Each place gets a fresh app and window, because the final click ends that program for good.
  for (const char* where : {"picture", "text"}) {
    SCOPED_TRACE(where);
    orvo_test::TestApp fresh;
    game::GameState s;
    runtime::Window& w = fresh.app.addWindow(description);
    game::GameWindow f{fresh.app, w, s};
    game::Endings e{fresh.app, w, f};
    // The scene follows the bar rule, so a pointer at the top of the window opens the inventory
    // strip.
    f.followsBarRule(w.control("nemocnice"));
    fresh.app.show(w);
    // The bar was open when the game ended: it stays over the screen until the pointer moves.
    fresh.app.pointerMove(w, 400, 3);
    ASSERT_TRUE(w.control("inventory").visible());
    f.narrate("under the screen");

    // gameOver hides the given scene, shows the bad ending with the text and plays the siren cue,
    // leaving the open bar as it is.
    e.gameOver(w.control("nemocnice"), "Konec hry.");
    EXPECT_TRUE(w.control("badend").shown());
    EXPECT_FALSE(w.control("nemocnice").visible());
    EXPECT_EQ(w.control("badendtext").caption(), "Konec hry.");
    EXPECT_EQ(fresh.app.takeCueLog(), std::vector<std::string>{"siren.wav"});
    EXPECT_TRUE(w.control("inventory").visible());
    EXPECT_EQ(fresh.app.controlAt(w, 400, 580), &w.control("badend")) << "it covers the narration line";

    // Moving down closes the bar, and back at the top it stays closed.
    fresh.app.pointerMove(w, 400, 300);
    EXPECT_FALSE(w.control("inventory").visible());
    fresh.app.pointerMove(w, 400, 3);
    EXPECT_FALSE(w.control("inventory").visible()) << "the screen has no bar rule of its own";

    // Row 530 lies on the ending text and row 300 on the picture, and a click on either ends the
    // program.
    const int y = std::string(where) == "text" ? 530 : 300;
    EXPECT_EQ(fresh.app.controlAt(w, 400, y)->name(), std::string(where) == "text" ? "badendtext" : "badend");
    EXPECT_THROW(click(fresh.app, w, 400, y), runtime::ProgramEnded);
    EXPECT_TRUE(fresh.app.ended());
  }
}

TEST_F(EndingsTest, TheEscapeLeadsToTheFinalPictureWithTheHint) {
  runtime::hide(c("nemocnice"));
  runtime::show(endings.goodend());
  EXPECT_EQ(t.app.cursorAt(window, 400, 300), runtime::Cursor::Walk);
  EXPECT_EQ(t.app.controlAt(window, 400, 300)->toolTipText(), "...klikni...");
  EXPECT_EQ(t.app.controlAt(window, 400, 60)->name(), "Label1");
  EXPECT_EQ(t.app.cursorAt(window, 400, 60), runtime::Cursor::Walk) << "the text gives nothing away";
  // The first click swaps the escape picture for the final screen and its narration; a click on
  // that screen ends the program.
  click(t.app, window, 400, 300);
  EXPECT_FALSE(endings.goodend().visible());
  EXPECT_TRUE(c("konechry").shown());
  EXPECT_TRUE(narration().starts_with("Tak... vypadá to že jsi úspěšně dokončil hru 'Trampotal 3: Lazaretina'..."));
  EXPECT_EQ(t.app.controlAt(window, 400, 300)->toolTipText(), "KONEC");
  EXPECT_THROW(click(t.app, window, 400, 300), runtime::ProgramEnded);
}

TEST_F(EndingsTest, SecretEndingsAndTheHiddenCredit) {
  struct Case {
    runtime::Control* screen;
    std::string narrationStart;
  };
  for (const Case& each : {Case{&endings.specialgoodend(), "Ah správně... tohleto je druhej konec <dobrej konec>"},
                           Case{&endings.specialbadend(), "Ah správně... tohleto je druhej konec <špatnej konec"}}) {
    SCOPED_TRACE(each.screen->name());
    // These screens lie below the scenes; whoever shows them hides the scene.
    runtime::hide(c("nemocnice"));
    runtime::hide(c("konechry"));
    runtime::show(*each.screen);
    EXPECT_EQ(t.app.cursorAt(window, 100, 100), runtime::Cursor::Walk);
    if (each.screen == &endings.specialgoodend()) {
      // The credit spot changes neither cursor nor tooltip; it is found only by clicking.
      EXPECT_EQ(t.app.controlAt(window, 470, 125)->name(), "fezomode");
      EXPECT_EQ(t.app.cursorAt(window, 470, 125), runtime::Cursor::Walk);
      EXPECT_EQ(t.app.controlAt(window, 470, 125)->toolTipText(), "");
      // Two clicks on the spot come before the credit narration and the fezo picture with its
      // tooltip are checked.
      click(t.app, window, 470, 125);
      click(t.app, window, 470, 125);
      EXPECT_EQ(narration(), "Fezo The Betatester");
      EXPECT_TRUE(c("fezo").shown());
      EXPECT_EQ(t.app.controlAt(window, 480, 200)->toolTipText(), "!FEZO!");
    }
    // A click elsewhere on either screen moves on to the final screen, each with its own
    // narration.
    click(t.app, window, 100, 100);
    EXPECT_FALSE(each.screen->visible());
    EXPECT_TRUE(c("konechry").shown());
    EXPECT_TRUE(narration().starts_with(each.narrationStart)) << narration();
  }
}

TEST_F(EndingsTest, TheCakeGoesWhenClickedAndTheSafesPictureStays) {
  runtime::show(endings.drubocakeatmidnite());
  EXPECT_EQ(t.app.cursorAt(window, 400, 300), runtime::Cursor::Hand);
  click(t.app, window, 400, 300);
  EXPECT_FALSE(endings.drubocakeatmidnite().visible());
  EXPECT_EQ(narration(), "Uh!");

  // The safe's picture end3, unlike the cake, neither hides on a click nor ends the program.
  runtime::show(endings.end3());
  click(t.app, window, 400, 300);
  EXPECT_TRUE(endings.end3().visible());
  EXPECT_FALSE(t.app.ended());
}

// A small panel of the usual shape: a header, three auto-sized answers, the rest background.
TEST(DialoguePanelTest, TheAnswerUnderThePointerGrowsAndThePanelShrinksThemAll) {
  orvo_test::TestApp t;
  runtime::Window& w = t.app.addWindow(orvo_test::windowOf(
      400, 300,
      {Rec(Kind::PictureBox, "scene").at(0, 0, 400, 300),
       Rec(Kind::PictureBox, "panel", "scene").at(50, 50, 300, 150),
       Rec(Kind::Label, "header", "panel").at(10, 5, 280, 16).caption("Doktor: ?"),
       Rec(Kind::Label, "a", "panel").at(10, 40, 100, 13).autoSize().caption("Jedna"),
       Rec(Kind::Label, "b", "panel").at(10, 64, 100, 13).autoSize().caption("Druha"),
       Rec(Kind::Label, "c", "panel").at(10, 88, 100, 13).autoSize().caption("Treti").hidden()}));
  // The panel is given the background control and the three answers; the header is not among them.
  game::DialoguePanel panel(w.control("panel"), w.control("a"), w.control("b"), w.control("c"));
  t.app.show(w);
  auto size = [&](const char* name) { return w.control(name).font().size; };
  EXPECT_EQ(size("a"), 8.25) << "before any movement the design size";

  // Answer a covers window pixels from 60 across and 90 down, that is, the panel at 50, 50 plus
  // a's own 10, 40.
  t.app.pointerMove(w, 62, 93);  // over a
  // Once the pointer moves, the answer under it is set to 12 pt and the others to 8, not back to
  // 8.25.
  EXPECT_EQ(size("a"), 12);
  EXPECT_EQ(size("b"), 8);
  EXPECT_GT(w.control("a").width(), w.control("b").width()) << "it grows to the right";
  // Its left stays at 10 px × 15 = 150 twips, so it grows only to the right.
  EXPECT_EQ(w.control("a").left(), 150);

  t.app.pointerMove(w, 62, 117);  // straight onto b
  EXPECT_EQ(t.app.controlAt(w, 62, 117)->name(), "b");
  EXPECT_EQ(size("a"), 8);
  EXPECT_EQ(size("b"), 12);

  // The hidden third answer gets no events and keeps its size.
  t.app.pointerMove(w, 62, 142);
  // Row 142 lies on the hidden c, so the pointer counts as over the panel itself, which shrinks b
  // back to 8.
  EXPECT_EQ(size("c"), 8);
  EXPECT_EQ(size("b"), 8);

  // Straight off an answer onto the scene: it stays large until the panel hears the pointer.
  t.app.pointerMove(w, 62, 117);
  // Pixel 20, 20 lies on the scene outside the panel, which starts at 50, 50, so nothing resets b.
  t.app.pointerMove(w, 20, 20);
  EXPECT_EQ(size("b"), 12);
}

}  // namespace
