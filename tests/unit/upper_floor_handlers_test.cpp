// Handlers of the first floor whose items come from locations built elsewhere: the wires from
// the eye patient, the morphine syringe, the magazine, the child's hand and the soaked rag.
// They are driven directly, as the drop would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/areas/upper_floor.h"
#include "game/areas/ward.h"
#include "game_fixture.h"

namespace {

// Drives the first-floor and ward drop handlers directly through onDragDrop, then checks the
// narration, the game state, control visibility, inventory slots and sound cues they leave behind.
// The fixture builds one Stage over the shared fixture state and binds both UpperFloor and Ward to
// it. Each test first prepares the scene by showing controls or placing inventory items, then
// drops items on named controls. Narration is reset to "-" before each drop, so an unchanged "-"
// means the handler said nothing.
struct UpperFloor : orvo_test::GameWindowFixture {
  // The drop coordinates are always 0,0, because none of the handlers exercised here is checked
  // against them.
  void drop(const char* target, runtime::Control& item) { c(target).onDragDrop(item, 0, 0); }

  // Members are built in declaration order, so stage must stay above upperFloor and ward, which
  // are constructed from it.
  game::Stage stage{t.app, window, state, frame, inventory, endings};
  game::UpperFloor upperFloor{stage};
  game::Ward ward{stage};
};

TEST_F(UpperFloor, TheNewWiresRepairTheLiftAndAreUsedUp) {
  // The scalpel drop and seber4 bring the wires scene to the point where the lift's wires can be
  // fitted.
  runtime::show(c("patro"));
  drop("patroskřín", inventory.skalpel);
  inventory.take(game::Take::seber4);
  runtime::show(inventory.draty);
  const std::vector<std::int16_t> slots(state.inventorySlots.begin(), state.inventorySlots.end());

  frame.narrate("-");
  // None of these three items may narrate or remove the wires target; only the wires themselves
  // count.
  for (runtime::Control* other : {&inventory.skalpel, &inventory.francouzak, &inventory.injekce}) {
    drop("patrodráty", *other);
  }
  EXPECT_EQ(narration(), "-");
  EXPECT_TRUE(c("patrodráty").shown());

  drop("patrodráty", inventory.draty);
  EXPECT_EQ(narration(), "Pomocí drátů vyňatých z ruky nebohého pacienta jsi zprowoznil výtah...");
  EXPECT_EQ(state.wiresState, game::wires::kFittedToLift);
  EXPECT_FALSE(c("patrodráty").visible());
  EXPECT_FALSE(inventory.draty.visible());
  EXPECT_EQ(std::vector<std::int16_t>(state.inventorySlots.begin(), state.inventorySlots.end()), slots);
  // The wrench is still there to take.
  EXPECT_TRUE(c("patrofrancouzák").shown());
}

// Each case carries a ragState because only the rag's answer depends on it: dirty gives "To je na
// nic!", soaked gives the positioning message. Items that do not care use 0.
TEST_F(UpperFloor, TheLivingOldManAnswersEachItem) {
  struct Case {
    runtime::Control* item;
    std::int16_t ragState;
    std::string narration;
  };
  const std::vector<Case> cases = {
      {&inventory.hadr, game::rag::kDirty, "To je na nic!"},
      {&inventory.hadr, game::rag::kSoaked, "V takovéto poloze ho nelze šikovně uspat!"},
      {&inventory.casopis, 0, "To je na nic!"},
      {&inventory.ruka, 0, "To je na nic!"},
      {&inventory.draty, 0, "To je na nic!"},
      {&inventory.francouzak, 0, "To je na nic!"},
      {&inventory.injekce, 0, "-"},
      {&inventory.injekcemorfin, 0, "-"},
      {&inventory.oko, 0, "-"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.item->name() + " with ragState " + std::to_string(each.ragState));
    // The rag state is set on every pass, so that a case cannot inherit the previous case's value.
    state.ragState = each.ragState;
    frame.narrate("-");
    drop("hajzlydědek", *each.item);
    EXPECT_EQ(narration(), each.narration);
    EXPECT_EQ(state.oldManState, game::oldMan::kAtUrinal);
    EXPECT_TRUE(c("hajzlydědek").visible());
    // The log is taken and must be empty: no item here may play a cue.
    EXPECT_TRUE(t.app.takeCueLog().empty());
  }
}

TEST_F(UpperFloor, TheDeadOldManAnswersEachItemAndNothingChanges) {
  // The scalpel kills the living old man first, and from then on drops go to the dead-body
  // control.
  drop("hajzlydědek", inventory.skalpel);
  struct Case {
    runtime::Control* item;
    std::string narration;
  };
  const std::string pointless = "Tvé jednání nemá smyslu";
  const std::vector<Case> cases = {
      {&inventory.skalpel, "Několikrát jsi bodnul skalpelem do ztuhlého, krví politého tělo, ale nic se nestalo."},
      {&inventory.hadr, pointless},
      {&inventory.casopis, pointless},
      {&inventory.injekce, pointless},
      {&inventory.ruka, pointless},
      {&inventory.draty, "-"},
      {&inventory.francouzak, "-"},
      {&inventory.injekcemorfin, "-"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.item->name());
    frame.narrate("-");
    drop("hajzlydědekmrtevprohledej", *each.item);
    EXPECT_EQ(narration(), each.narration);
    EXPECT_EQ(state.oldManState, game::oldMan::kKilled);
  }
}

TEST_F(UpperFloor, TheMorphineBuysTheBottleInTheSyringesPlace) {
  runtime::show(c("lůžkovéoddělení"));
  // The syringe taken third, filled with morphine in its place, as the eye clinic does.
  for (int k = 0; k < 3; ++k) inventory.takeSlot();
  inventory.placeOnLastSlot(inventory.injekce);
  inventory.takePlaceOf(inventory.injekcemorfin, inventory.injekce);
  runtime::hide(inventory.injekce);
  // The slot snapshot checks that trading the morphine for the pheasant leaves every slot as it
  // was.
  const std::vector<std::int16_t> slots(state.inventorySlots.begin(), state.inventorySlots.end());

  // The empty syringe, or anything else but the scalpel, is ignored.
  frame.narrate("-");
  drop("lůžkovéodděleníchlap", inventory.injekce);
  drop("lůžkovéodděleníchlap", inventory.hadr);
  drop("lůžkovéodděleníchlap", inventory.bazant);
  EXPECT_EQ(narration(), "-");
  EXPECT_TRUE(c("lůžkovéodděleníchlap").visible());

  drop("lůžkovéodděleníchlap", inventory.injekcemorfin);
  EXPECT_EQ(narration(),
            "Morfinová injekce bylo to pravé! Stařík si právě ujíždí na opiátu a jako důkaz vděčnosti ti věnoval "
            "svého bažanta, kterého vytáhnul z pod postele!");
  EXPECT_TRUE(c("lůžkovéodděleníchlaphappy").shown());
  EXPECT_FALSE(c("lůžkovéodděleníchlap").visible());
  EXPECT_FALSE(c("lůžkovéodděleníchlapmrtev").visible());
  EXPECT_TRUE(inventory.bazant.visible());
  EXPECT_FALSE(inventory.injekcemorfin.visible());
  // The pheasant's placement is pinned at 2300,240.
  EXPECT_EQ(inventory.bazant.left(), 2300);
  EXPECT_EQ(inventory.bazant.top(), 240);
  EXPECT_EQ(std::vector<std::int16_t>(state.inventorySlots.begin(), state.inventorySlots.end()), slots);
  EXPECT_TRUE(t.app.takeCueLog().empty());

  c("lůžkovéodděleníchlaphappy").onClick();
  EXPECT_EQ(narration(), "V životě jsi nevyděl takto uspokojeného člověka!");
  // Walking out and back in changes nothing.
  c("lůžkovéodděleníodejdi").onClick();
  c("patrolůžkovéoddělení").onClick();
  EXPECT_TRUE(c("lůžkovéodděleníchlaphappy").shown());
  EXPECT_FALSE(c("lůžkovéodděleníchlap").visible());
}

TEST_F(UpperFloor, TheScalpelKillsTheWardManAndTheSyringeStays) {
  inventory.takeSlot();
  inventory.placeOnLastSlot(inventory.injekcemorfin);
  runtime::show(inventory.injekcemorfin);
  // With the morphine held, the scalpel still kills the man and plays scream.wav; the syringe
  // stays in the inventory and no pheasant is given.
  drop("lůžkovéodděleníchlap", inventory.skalpel);
  EXPECT_TRUE(c("lůžkovéodděleníchlapmrtev").visible());
  EXPECT_FALSE(c("lůžkovéodděleníchlap").visible());
  EXPECT_EQ(t.app.takeCueLog(), std::vector<std::string>{"scream.wav"});
  EXPECT_TRUE(inventory.injekcemorfin.visible());
  EXPECT_FALSE(inventory.bazant.visible());
}

}  // namespace
