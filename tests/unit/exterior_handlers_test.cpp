// Handlers of the exterior whose items or state come from elsewhere in the hospital: the
// wrench and the rag on the gas cylinder, the magazine and friends on the porter, and the
// car park once the diamonds are out. They are driven directly, as the drop or click would.
#include <gtest/gtest.h>

#include "game/areas/ambulances.h"
#include "game/areas/hospital_front.h"
#include "game/areas/reception.h"
#include "game_fixture.h"

namespace {

// Members are initialised in declaration order, so the stage built from the fixture's app, window,
// state and frame exists before the three areas that take it.
struct Exterior : orvo_test::GameWindowFixture {
  // Calls the target's drop handler with the item at point 0, 0, without going through the
  // pointer.
  void drop(const char* target, runtime::Control& item) { c(target).onDragDrop(item, 0, 0); }

  game::Stage stage{t.app, window, state, frame, inventory, endings};
  game::HospitalFront front{stage};
  game::Reception reception{stage};
  game::Ambulances ambulances{stage};
};

TEST_F(Exterior, TheWrenchOpensTheCylinderOnceAndTheOpenCylinderSoaksTheRag) {
  // With ragState at 1 and the gas still shut, the rag drop is refused and the state is left as it
  // was.
  state.ragState = 1;
  drop("sanitaplyn", inventory.hadr);
  EXPECT_EQ(narration(), "Plyn není puštěnej...takhle je to k ničemu...");
  EXPECT_EQ(state.ragState, 1);

  // The wrench sets gasOpened to 1 only once; a second wrench drop just taunts the player.
  drop("sanitaplyn", inventory.francouzak);
  EXPECT_EQ(narration(), "Pomocí francouzáku si wotevřel plynovou bombu...");
  EXPECT_EQ(state.gasOpened, 1);
  drop("sanitaplyn", inventory.francouzak);
  EXPECT_EQ(narration(), "Už si to udělal ty kreténe!");
  c("sanitaplyn").onClick();
  EXPECT_EQ(narration(), "Otevřená plynová bomba... Pouhým stiskem z ní srčí rajský plyn");

  // Once the gas is open, the rag goes from state 1 to 2 and its tooltip changes; soaking it again
  // keeps it at 2.
  drop("sanitaplyn", inventory.hadr);
  EXPECT_EQ(narration(), "Nastříkal jsi na hadr omamný plyn!");
  EXPECT_EQ(state.ragState, 2);
  EXPECT_EQ(inventory.hadr.toolTipText(), "omamný hadroň");
  drop("sanitaplyn", inventory.hadr);
  EXPECT_EQ(state.ragState, 2);

  // Anything else is ignored.
  frame.narrate("-");
  // The '-' marker set just before stays in place, which shows these drops narrate nothing.
  drop("sanitaplyn", inventory.skalpel);
  drop("sanitaplyn", inventory.casopis);
  EXPECT_EQ(narration(), "-");
}

TEST_F(Exterior, ThePorterAnswersEachItemAndTheMagazineConvertsHerOnlyInSecretMode) {
  struct Case {
    runtime::Control* item;
    int secretModeBefore;
    std::string narration;
    int secretModeAfter;
  };
  const std::string conversion =
      "Vrátná: 'Velký Jehova nechť povstane! Díky mladý muži, obrátil jsi starou protivnou ženu na víru! Jdi a "
      "zbav nás všechny hrůz jenž se skrývají tam dole! Jdi!'";
  // The magazine moves secretMode only from 1 to 2. At 0 it is shrugged off, at 2 she reports the
  // deed done, and the eye leaves the '-' marker, so it says nothing.
  const std::vector<Case> cases = {
      {&inventory.hadr, 0, "Vrátná: Strč si ten hadr do prdele a už mě s nim neser!", 0},
      {&inventory.ruka, 1, "Vrátná: To je humus, di s tim do piče!", 1},
      {&inventory.casopis, 0, "Vrátná: 'To mě nezajímá'", 0},
      {&inventory.casopis, 1, conversion, 2},
      {&inventory.casopis, 2, "Vrátná: 'Již bylo učiněno'", 2},
      {&inventory.oko, 1, "-", 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.item->name() + " with secretMode " + std::to_string(each.secretModeBefore));
    state.secretMode = static_cast<std::int16_t>(each.secretModeBefore);
    // The marker is reset before each drop so that a silent one reads as '-'.
    frame.narrate("-");
    drop("vrátnicebaba", *each.item);
    EXPECT_EQ(narration(), each.narration);
    EXPECT_EQ(state.secretMode, each.secretModeAfter);
  }
}

TEST_F(Exterior, WithTheDiamondsTheAmbulanceEscapesAndTheFrontIsTheEnd) {
  // The state and scenes are set as they are after the diamonds are taken, with the second front
  // picture in place of the first.
  state.diamondsTaken = 1;
  runtime::hide(c("nemocnice"));
  runtime::show(c("nemocnice2"));
  frame.narrate("before");

  // The ambulance leads to the good ending silently, with no narration and no cue.
  c("nemocnice2sanita").onClick();
  EXPECT_TRUE(endings.goodend().shown());
  EXPECT_FALSE(c("nemocnice2").visible());
  EXPECT_FALSE(c("sanita").visible());
  EXPECT_EQ(narration(), "before");
  EXPECT_TRUE(t.app.takeCueLog().empty());

  // The first click hid the second front picture, so it is shown again before the other way out is
  // tried.
  runtime::hide(endings.goodend());
  runtime::show(c("nemocnice2"));
  // Walking back into the hospital brings the bad ending, with its text and the siren cue.
  c("nemocnice2nemocnice1").onClick();
  EXPECT_TRUE(c("badend").shown());
  EXPECT_FALSE(c("nemocnice2").visible());
  EXPECT_FALSE(c("nemocnice").visible());
  EXPECT_TRUE(c("badendtext").caption().starts_with("I přesto, že jsi slyšel sirény"));
  EXPECT_EQ(narration(), "before");
  EXPECT_EQ(t.app.takeCueLog(), std::vector<std::string>{"siren.wav"});
}

}  // namespace
