// Handlers of the ground-floor wings whose items or state come from locations not yet built:
// the mask for the surgery door, the eye doctor's comings and goings, the soaked rag, the
// syringes, the keys, the pathologist's task, the tube and the bottles. The items are put on
// the strip by the test, as the locations that hand them out would; the clicks and drops are
// driven directly, the hit order asked of the runtime.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/areas/areas.h"
#include "game_fixture.h"

namespace {

using runtime::hide;
using runtime::show;

// Lets a test look at the window at the moment a cue starts: a synchronous cue holds the
// game, so what is already shown then is what the player sees while it plays.
class WitnessSound final : public runtime::SoundOutput {
 public:
  // Passes the bare file name to onPlay if one is set, and otherwise does nothing. The cue mode
  // stops here, so the sync mark, as in "ripper.wav:sync", shows only in the application's cue
  // log.
  void play(const std::string& file, runtime::CueMode) override {
    if (onPlay) onPlay(file);
  }
  // A test sets this around one action and clears it afterwards, because the callback captures
  // that test's locals by reference.
  std::function<void(const std::string&)> onPlay;
};

// Builds the whole game as GameWindowFixture does, adding its own metrics, sound output and
// driver, and Stage and Areas, which bind the room handlers. Members are built in declaration
// order, and each later one gets references to earlier ones, so the order cannot change freely.
struct GroundFloor : ::testing::Test {
  void SetUp() override {
    app.setDriver(driver);
    app.show(window);
  }

  runtime::Control& c(const char* name) { return window.control(name); }
  std::string narration() { return c("text").caption(); }
  // Gives the name of the control the runtime finds at that pixel of the window, or an empty
  // string where nothing but the window lies.
  std::string hit(int px, int py) { return orvo_test::hitName(app, window, px, py); }
  void click(const char* target) { c(target).onClick(); }
  void drop(const char* target, runtime::Control& item) { c(target).onDragDrop(item, 0, 0); }
  // Drains the application's cue log, so a later call returns only the cues played since this one.
  // This is what lets each loop case below expect only its own sound.
  std::vector<std::string> cues() { return app.takeCueLog(); }
  // Hands the player an item the way its own location would: the next free slot, shown.
  void give(runtime::Control& item) {
    // takeSlot reserves the next free slot and placeOnLastSlot moves the item onto it. With the
    // scalpel and rag given first, a third item lands at left 2300 and a fourth at 3300, both at
    // top 240.
    inventory.takeSlot();
    inventory.placeOnLastSlot(item);
    show(item);
  }
  // Leaves the scene the game starts in for one of these rooms.
  void enter(const char* scene) {
    // Only the starting scene is hidden; a test that enters a second room hides the first one
    // itself.
    hide(c("nemocnice"));
    show(c(scene));
  }

  runtime::WindowDescription description = orvo_test::gameWindowDescription();
  orvo_test::FakeMetrics metrics;
  WitnessSound sound;
  runtime::Application app{"Orvo", metrics, sound};
  orvo_test::FakeDriver driver{app};
  runtime::Window& window = app.addWindow(description);
  game::GameState state;
  game::GameWindow frame{app, window, state};
  game::Inventory inventory{window, state, frame};
  game::Endings endings{app, window, frame};
  game::Stage stage{app, window, state, frame, inventory, endings};
  game::Areas areas{stage};
};

// ---- Corridor 1 ----------------------------------------------------------------------------

TEST_F(GroundFloor, TheSurgeryDoorOpensOnlyWithTheMaskAndThenTheDoorwayLeadsIn) {
  enter("chodba1");
  // Without the mask the door only narrates: it stays visible and no cue plays.
  click("chodba1dveřechirurgie");
  EXPECT_EQ(narration(), "Dovnitř tě nevpustí bez chirurgické roušky!");
  EXPECT_TRUE(c("chodba1dveřechirurgie").visible());
  EXPECT_TRUE(cues().empty());

  // Only the flag is checked here; no mask item needs to be on the strip.
  state.maskTaken = 1;
  click("chodba1dveřechirurgie");
  EXPECT_EQ(narration(), "S rouškou na obličeji jsi wpuštěn!");
  EXPECT_FALSE(c("chodba1dveřechirurgie").visible());
  EXPECT_EQ(cues(), std::vector<std::string>{"doorcreak.wav"});
  EXPECT_TRUE(c("chodba1").shown());
  // With the door picture hidden, the doorway behind it answers at (70, 280) with a walk cursor
  // and its own tooltip.
  EXPECT_EQ(hit(70, 280), "chodba1chirurgie");
  EXPECT_EQ(app.cursorAt(window, 70, 280), runtime::Cursor::Walk);
  EXPECT_EQ(app.controlAt(window, 70, 280)->toolTipText(), "Wlez na chýru");
  click("chodba1chirurgie");
  EXPECT_TRUE(c("chirurgie").shown());
}

TEST_F(GroundFloor, TheEyeClinicDoorFollowsWhereTheEyeDoctorIs) {
  enter("chodba1");
  struct Case {
    int eyeDoctorState;
    std::string narration;
    bool doorOpens;
  };
  // State 1 leaves the narration untouched, which is why each case first writes "-". Only state 0
  // opens the door.
  const std::vector<Case> cases = {
      {0, "Otevřel jsi dveře... překvapivě byly odemčené", true},
      {1, "-", false},
      {2, "Nyní je v ordinaci doktor, takže nemůžeš dovnitř...", false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE("eyeDoctorState " + std::to_string(each.eyeDoctorState));
    state.eyeDoctorState = static_cast<std::int16_t>(each.eyeDoctorState);
    // Case 0 hides the door, so it is shown again before each case. At (240, 200) the doorway
    // answers only while the door is hidden.
    show(c("chodba1dveřeoční"));
    frame.narrate("-");
    click("chodba1dveřeoční");
    EXPECT_EQ(narration(), each.narration);
    EXPECT_EQ(c("chodba1dveřeoční").visible(), !each.doorOpens);
    EXPECT_EQ(hit(240, 200), each.doorOpens ? "chodba1oční" : "chodba1dveřeoční");
    // Only the opening plays the door creak.
    EXPECT_EQ(cues(), each.doorOpens ? std::vector<std::string>{"doorcreak.wav"} : std::vector<std::string>{});
  }
}

TEST_F(GroundFloor, TheSurgeryGreetsWithTheNurseStandingOrLying) {
  const std::string entry =
      "Vešel jsi na chirurgii. Svítí zde pouze stropní zářivka, na operačním stole leží uspaný muž s nasazeným "
      "respirátorem... ";
  // Both arrivals share the same opening sentence; only the sentence about the nurse depends on
  // nurseDown.
  for (int nurseDown : {0, 1}) {
    SCOPED_TRACE("nurseDown " + std::to_string(nurseDown));
    state.nurseDown = static_cast<std::int16_t>(nurseDown);
    // The previous case left the surgery shown and the corridor hidden, so both are set back
    // before entering again.
    hide(c("chirurgie"));
    enter("chodba1");
    click("chodba1chirurgie");
    EXPECT_EQ(narration(), entry + (nurseDown ? "V rohu místnosti leží na zemi sestřička kterou jsi uspal..."
                                              : "V rohu místnosti stojí sestřička - newšimla si tě..."));
    EXPECT_TRUE(c("chirurgie").shown());
    EXPECT_FALSE(c("chodba1").visible());
  }
}

// ---- Waiting room --------------------------------------------------------------------------

TEST_F(GroundFloor, TheStrangeManTradesTheKeyForTheBloodOnlyAndLeaves) {
  enter("čekárna");
  // Scalpel, rag and bottle take slots 0, 1 and 2. The filled bottle then takes over slot 2 and
  // the empty one is hidden, as the surgery does when the blood is drawn.
  give(inventory.skalpel);
  give(inventory.hadr);
  give(inventory.bazant);  // the ward's empty bottle on slot 2, filled in the surgery
  inventory.takePlaceOf(inventory.bazantkrev, inventory.bazant);
  hide(inventory.bazant);
  // A snapshot of the slots, because the trade hands out the key without changing any slot.
  const auto slots = state.inventorySlots;

  frame.narrate("-");
  // Any item but the filled bottle is ignored without a word, including the casopis, which is not
  // even on the strip.
  for (runtime::Control* ignored : {&inventory.bazant, &inventory.hadr, &inventory.casopis}) {
    drop("čekárnachlapmluv", *ignored);
  }
  EXPECT_EQ(narration(), "-");
  EXPECT_TRUE(c("čekárnachlap").visible());

  drop("čekárnachlapmluv", inventory.bazantkrev);
  EXPECT_EQ(narration(),
            "Muž: 'Oh děkuji! To je přesně to co jsem potřeboval! Za tvou ochotu tu pro tebe taky něco mám!' Potom ti "
            "podal klíč od márnice, upil z bažanta a odešel...");
  // The key appears in the filled bottle's slot 2 at left 2300, but at top 240, where the bottle
  // sat at 120.
  EXPECT_TRUE(inventory.klic.visible());
  EXPECT_EQ(inventory.klic.left(), 2300);
  EXPECT_EQ(inventory.klic.top(), 240);
  EXPECT_FALSE(inventory.bazantkrev.visible());
  EXPECT_FALSE(c("čekárnachlap").visible());
  EXPECT_EQ(state.inventorySlots, slots);
  // His middle of the bench is bare now; the boy beside him still answers.
  EXPECT_EQ(hit(530, 130), "čekárna");
  EXPECT_EQ(hit(332, 150), "čekárnakluk");
  EXPECT_FALSE(c("badend").visible());
}

TEST_F(GroundFloor, EachPersonInTheWaitingRoomEndsTheGameWhenAttacked) {
  struct Case {
    const char* person;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"čekárnachlapmluv",
       "Vrhnul ses na něj, ale jeho reflexy nezklamaly a včas tě uzemnil! Vrátná později zavolala policii a ta tě "
       "zadržela. Za pokus ublížení na zdraví jsi ztrávil ve vězení pár měsíců. Šance na získání diamantů je tímto "
       "ztracena. Asi měsíc poté se u tebe projevila vrozená srdeční vada a zemřel jsi."},
      {"čekárnakluk",
       "Ubodal si toho spratka k smrti! Rozkrájel si ho na cucky! Avšak jak se později ukázalo, nebylo to asi moc "
       "moudré, jelikož jsi zbytek života ztráwil ve vězení. KONEC HRY"},
      {"čekárnašéf",
       "Bodnul jsi ho do stehna, avšak byl jsi v rychlosti zlikvidován nemocniční ochrankou. Vrátná ti plivla do "
       "obličeje a později zavolala policii. V žaláři jsi ztrávil několik dní, avšak zahubila tě nekvalitní "
       "vězeňská strava. To je KONEC."},
  };
  // Each case enters the room afresh, because the previous ending hid it and showed the ending
  // screen.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.person);
    hide(c("badend"));
    enter("čekárna");
    // The scalpel is never put on the strip here; the handlers react to the dropped control alone.
    drop(each.person, inventory.skalpel);
    EXPECT_TRUE(c("badend").shown());
    EXPECT_EQ(c("badendtext").caption(), each.text);
    EXPECT_FALSE(c("čekárna").visible());
    // Every attack ends the same way: the ending screen with that person's own text, the room
    // hidden and the siren.
    EXPECT_EQ(cues(), std::vector<std::string>{"siren.wav"});
  }
}

// ---- Eye clinic ----------------------------------------------------------------------------

TEST_F(GroundFloor, TheRagAnswerIsOfferedWhileTheSoakedRagMeetsAnAwakePatient) {
  enter("oční");
  struct Case {
    int ragState;
    int asleep;
    bool offered;
  };
  // Only ragState 2 with the patient awake offers the third answer. States 0 and 1 do not, and
  // neither does state 2 while he is asleep.
  for (const Case each : {Case{0, 0, false}, Case{1, 0, false}, Case{2, 1, false}, Case{2, 0, true}}) {
    SCOPED_TRACE("ragState " + std::to_string(each.ragState) + ", asleep " + std::to_string(each.asleep));
    state.ragState = static_cast<std::int16_t>(each.ragState);
    state.eyePatientAsleep = static_cast<std::int16_t>(each.asleep);
    // Hidden before each click so that its visibility shows what this click decided. pacienttext2
    // is chosen at the end of each case to answer the open chat.
    hide(c("pacienttext3"));
    click("očnípacient");
    EXPECT_TRUE(c("pacientchat").shown());
    EXPECT_EQ(c("pacienttext3").visible(), each.offered);
    click("pacienttext2");
  }
}

TEST_F(GroundFloor, TheRagAnswerOnceOfferedStaysUntilChosenAndKnocksHimOutAgain) {
  enter("oční");
  give(inventory.hadr);
  state.ragState = game::rag::kSoaked;
  click("očnípacient");
  // Choosing the second answer changes nothing, and the offered third answer stays visible.
  click("pacienttext2");
  EXPECT_EQ(narration(), "Nic jsi neudělal");
  EXPECT_TRUE(c("pacienttext3").visible());

  // Dropping the rag on him works even while the chat is open, and the rag stays on the strip.
  drop("očnípacient", inventory.hadr);
  EXPECT_EQ(narration(), "Podařilo se ti ho uspat...");
  EXPECT_EQ(state.eyePatientAsleep, 1);
  EXPECT_TRUE(inventory.hadr.visible());

  click("očnípacient");
  // He is asleep now, yet the answer stays offered until it is chosen, and the way back to the
  // corridor stays disabled while the chat is open.
  EXPECT_TRUE(c("pacienttext3").visible());
  EXPECT_FALSE(c("očníchodba1").enabled());
  frame.narrate("-");
  // Choosing it again repeats the narration and leaves him asleep. It also closes the chat and
  // enables every spot of the room again.
  click("pacienttext3");
  EXPECT_EQ(narration(), "Podařilo se ti ho uspat...");
  EXPECT_EQ(state.eyePatientAsleep, 1);
  EXPECT_FALSE(c("pacienttext3").visible());
  EXPECT_FALSE(c("pacientchat").visible());
  for (const char* spot : {"očnímorfin", "očnípacient", "očníchodba1", "očnískřín", "očnískřínopen"}) {
    EXPECT_TRUE(c(spot).enabled()) << spot;
  }
  EXPECT_EQ(c("očnípacient").toolTipText(), "...uspaný pacient...");

  // Asleep, he is walked up to.
  click("očnípacient");
  // With him asleep, the first answer leads to the close-up instead of an ending.
  click("pacienttext1");
  EXPECT_TRUE(c("očnípacientzoom").shown());
  EXPECT_FALSE(c("badend").visible());
}

TEST_F(GroundFloor, TheSoakedRagAnswerKnocksOutTheAwakePatient) {
  enter("oční");
  // No rag is on the strip, so the answer depends on ragState alone.
  state.ragState = game::rag::kSoaked;
  click("očnípacient");
  click("pacienttext3");
  EXPECT_EQ(state.eyePatientAsleep, 1);
  EXPECT_EQ(narration(), "Podařilo se ti ho uspat...");
  EXPECT_EQ(c("očnípacient").toolTipText(), "...uspaný pacient...");
  // Asleep now, he is no longer offered the rag.
  click("očnípacient");
  EXPECT_FALSE(c("pacienttext3").visible());
}

TEST_F(GroundFloor, TheEmptySyringeIsFilledWithMorphineInItsOwnPlaceOnTheStrip) {
  enter("oční");
  give(inventory.skalpel);
  give(inventory.injekce);  // from the old man in the toilets, on slot 1
  give(inventory.hadr);
  // Filling must leave the slots as they are: the filled syringe takes over the empty one's slot
  // 1, at left 1300.
  const auto slots = state.inventorySlots;

  frame.narrate("-");
  // Only the empty syringe fills. Other items leave the narration at "-" and the filled syringe
  // hidden.
  drop("očnímorfin", inventory.skalpel);
  drop("očnímorfin", inventory.hadr);
  EXPECT_EQ(narration(), "-");
  EXPECT_FALSE(inventory.injekcemorfin.visible());

  drop("očnímorfin", inventory.injekce);
  EXPECT_EQ(narration(), "Naplnil jsi injekci morfinem... dal by sis, co?");
  EXPECT_TRUE(inventory.injekcemorfin.visible());
  EXPECT_EQ(inventory.injekcemorfin.left(), 1300);
  EXPECT_EQ(inventory.injekcemorfin.top(), 240);
  EXPECT_FALSE(inventory.injekce.visible());
  EXPECT_EQ(state.inventorySlots, slots);
}

TEST_F(GroundFloor, TheKeysOpenTheCabinetWhereThePathologistsRecordIsFoundOnce) {
  enter("oční");
  give(inventory.klicky);
  frame.narrate("-");
  // The scalpel, not given in this test, does nothing to the locked cabinet.
  drop("očnískřín", inventory.skalpel);
  EXPECT_EQ(narration(), "-");
  EXPECT_EQ(hit(120, 400), "očnískřín");

  drop("očnískřín", inventory.klicky);
  EXPECT_EQ(narration(), "Pomocí klíčků jsi otevřel skříňku...");
  EXPECT_TRUE(c("očnískřínopen").visible());
  EXPECT_FALSE(c("očnískřín").visible());
  // The keys stay on the strip after opening the cabinet.
  EXPECT_TRUE(inventory.klicky.visible());
  EXPECT_EQ(hit(120, 400), "očnískřínopen");
  // Nothing takes a drop on the open cabinet.
  EXPECT_FALSE(c("očnískřínopen").onDragDrop);

  const std::string nothing = "Jsou tam různé záznamy o lidech... nic zajímavého";
  const std::string found =
      "Našel jsi záznam o Rovirir Izazovuzo... potřebné údaje si pamatuješ, nyní je stačí sdělit patologovi...";
  struct Step {
    int taskBefore;
    std::string narration;
    int taskAfter;
  };
  // Before the pathologist asks, the record is never found; then once.
  for (const Step& step : {Step{0, nothing, 0}, Step{0, nothing, 0}, Step{1, found, 2}, Step{2, "Už jsi to našel", 2}}) {
    SCOPED_TRACE("pathologistTask " + std::to_string(step.taskBefore));
    state.pathologistTask = static_cast<std::int16_t>(step.taskBefore);
    click("očnískřínopen");
    EXPECT_EQ(narration(), step.narration);
    EXPECT_EQ(state.pathologistTask, step.taskAfter);
  }
}

// ---- Eye patient close-up ------------------------------------------------------------------

TEST_F(GroundFloor, TheWoundHoldsNoMoreWiresOnceTheyAreTakenOrFitted) {
  enter("očnípacientzoom");
  // The open scar is shown directly, so only wiresState decides what the click does.
  show(c("očnípacientzoomjizvaopen"));
  for (int wiresState : {1, 2}) {
    SCOPED_TRACE("wiresState " + std::to_string(wiresState));
    state.wiresState = static_cast<std::int16_t>(wiresState);
    // With the wires taken (1) or fitted (2), the click only narrates: the state is unchanged, the
    // wires item stays hidden and slot 0 stays empty.
    click("očnípacientzoomjizvaopen");
    EXPECT_EQ(narration(), "V rozšklebené jizwě už jsi kromě chrupavek a šlach nic dalšího nenašel...");
    EXPECT_EQ(state.wiresState, wiresState);
    EXPECT_FALSE(inventory.draty.visible());
    EXPECT_EQ(state.inventorySlots[0], 0);
  }
}

// ---- Surgery ------------------------------------------------------------------------------

TEST_F(GroundFloor, TheStandingNurseCoversHerLyingSelfUntilTheRagPutsHerDown) {
  enter("chirurgie");
  // Her lower body, the lying nurse's place and a sliver of the way out are hers while she stands.
  EXPECT_EQ(hit(550, 450), "chirurgiesestřička");
  EXPECT_EQ(hit(550, 500), "chirurgiesestřička");
  EXPECT_EQ(hit(540, 300), "chirurgiesestřičkaprohlédni");

  give(inventory.skalpel);
  give(inventory.hadr);
  frame.narrate("-");
  // The casopis, which is not on the strip, is ignored silently.
  drop("chirurgiesestřičkaprohlédni", inventory.casopis);
  EXPECT_EQ(narration(), "-");
  click("chirurgiesestřičkaprohlédni");
  EXPECT_EQ(narration(),
            "Celkem pohledná sestřička... Stojí v koutě místnosti a ty nevíš proč. Kdyby tě spatřila, tak by z toho "
            "byl zřejmě průser...");
  // The patient cannot be approached while she stands, so the close-up stays hidden.
  click("chirurgiepacient");
  EXPECT_EQ(narration(),
            "Není bezpečné jít k němu, když je tu ta blbá sestřička... pokus se jí odstranit, ale zkus vynechat "
            "násilí...please!");
  EXPECT_FALSE(c("chpacient").visible());

  // A rag that was never soaked does it too.
  state.ragState = game::rag::kDirty;
  // The dirty rag puts her down too: her standing picture is hidden and the rag stays on the
  // strip.
  drop("chirurgiesestřičkaprohlédni", inventory.hadr);
  EXPECT_EQ(narration(), "Uspal jsi jí, řachla sebou wo zem jako pytel sraček...");
  EXPECT_EQ(state.nurseDown, 1);
  EXPECT_FALSE(c("chirurgiesestřička").visible());
  EXPECT_TRUE(inventory.hadr.visible());
  // With her standing picture gone, the same three points now hit the lying nurse, the way out and
  // the bare room.
  EXPECT_EQ(hit(550, 450), "chirurgiesestřičkaleží");
  EXPECT_EQ(hit(550, 500), "chirurgiechodba1");
  EXPECT_EQ(hit(540, 300), "chirurgie");

  // Now the patient opens the close-up and plays the respirator cue.
  click("chirurgiepacient");
  EXPECT_EQ(narration(), "Spící pacient, na držce má respirátor a vypadá to že spokojeně zařezává... time for action");
  EXPECT_TRUE(c("chpacient").shown());
  EXPECT_FALSE(c("chirurgie").visible());
  EXPECT_EQ(cues(), std::vector<std::string>{"respirator.wav"});
}

TEST_F(GroundFloor, TheScalpelOnTheNurseEndsTheGame) {
  enter("chirurgie");
  // The scalpel ends the game without putting her down, so nurseDown stays 0.
  drop("chirurgiesestřičkaprohlédni", inventory.skalpel);
  EXPECT_TRUE(c("badend").shown());
  EXPECT_EQ(c("badendtext").caption(),
            "Napadl jsi jí skalpelem zezadu a celkem úspěšně ranil míchu, avšak sestřiččin křik byl tam mohutný, že "
            "jsi byl dopaden. Všechna sranda jednou končí, avšak pro tebe skončila až moc brzo... úspěšný konec hry "
            "se blížil a ty sis to takhle posral píčo!");
  EXPECT_FALSE(c("chirurgie").visible());
  EXPECT_EQ(state.nurseDown, 0);
  EXPECT_EQ(cues(), std::vector<std::string>{"siren.wav"});
}

TEST_F(GroundFloor, TheTubeAndTheClampsGoToTheNextFreeSlots) {
  enter("chirurgie");
  give(inventory.skalpel);
  give(inventory.hadr);

  // Scalpel and rag fill slots 0 and 1, so the tube goes to slot 2 at left 2300, and its picture
  // leaves the room.
  click("chirurgiehadička");
  EXPECT_EQ(narration(), "Sebral si hadičku...");
  EXPECT_TRUE(inventory.hadicka.visible());
  EXPECT_EQ(inventory.hadicka.left(), 2300);
  EXPECT_EQ(inventory.hadicka.top(), 240);
  EXPECT_FALSE(c("chirurgiehadička").visible());
  EXPECT_EQ(hit(695, 395), "chirurgie");

  state.nurseDown = 1;
  // Setting nurseDown does not hide the standing picture, so the test hides it to uncover the
  // lying nurse.
  hide(c("chirurgiesestřička"));
  click("chirurgiesestřičkaleží");
  EXPECT_EQ(narration(), "Našel jsi u ní svorky!");
  EXPECT_EQ(state.clampsTaken, 1);
  EXPECT_TRUE(inventory.svorky.visible());
  EXPECT_EQ(inventory.svorky.left(), 3300);
  EXPECT_EQ(inventory.svorky.top(), 240);
  // The clamps are found only once: the second search only narrates, and slot 4 stays empty.
  click("chirurgiesestřičkaleží");
  EXPECT_EQ(narration(), "Ještě jednou jsi jí prohmatal, ale nic dalšího u sebe neměla...");
  EXPECT_EQ(state.inventorySlots[4], 0);

  click("chirurgieknihy");
  EXPECT_EQ(narration(),
            "Obyčejné nudné knihy... jejich obsahem není nic jiného než: jak vyndat člověku srdce a ukázat mu ho ještě "
            "než zemře; jak mučit kočky; apod.");
  click("chirurgiechodba1");
  EXPECT_EQ(narration(), "Wrátil ses na chodbu...");
  EXPECT_TRUE(c("chodba1").shown());
  EXPECT_FALSE(c("chirurgie").visible());
}

// ---- Surgery patient close-up --------------------------------------------------------------

TEST_F(GroundFloor, TheBloodIsDrawnInThreeDropsAndOnlyInThisOrder) {
  enter("chpacient");
  give(inventory.skalpel);
  give(inventory.hadicka);
  give(inventory.bazant);
  // Scalpel, tube and bottle hold slots 0 to 2, and the whole sequence must leave the slots as
  // they are.
  const auto slots = state.inventorySlots;
  const std::string refused =
      "Nápad je to dobrý, avšak nepraktický... trvavlo by to hrozně dlouho a spoustu krve by uniklo...";

  struct Drop {
    const char* vessel;
    runtime::Control* item;
    std::string narration;  // "-": ignored in silence
    const char* shownAfter;
  };
  // The vessel moves through three pictures. Closed, it takes only the scalpel; open, it takes
  // only the tube and refuses the bottle with a narration; with the tube fitted, it takes the
  // bottle. Every other drop is silent.
  const std::vector<Drop> drops = {
      {"chpacientžíla", &inventory.hadicka, "-", "chpacientžíla"},
      {"chpacientžíla", &inventory.bazant, "-", "chpacientžíla"},
      {"chpacientžíla", &inventory.skalpel,
       "Udělal jsi mu do tepny skalpelem díru, krev vytéká wen (za normálních okolností by pryštěla jako gejzír, ale "
       "tohle je jenom hra - žádná simulace zabíjení)... ",
       "chpacientžílaopen"},
      {"chpacientžílaopen", &inventory.skalpel, "-", "chpacientžílaopen"},
      {"chpacientžílaopen", &inventory.bazant, refused, "chpacientžílaopen"},
      {"chpacientžílaopen", &inventory.hadicka,
       "Na krvácející ránu jsi připojil gumovou hadičku, nyní můžeš regulovat tok krve, či jej přímo odvádět do "
       "nějaké nádoby...",
       "chpacientžílahadička"},
      {"chpacientžílahadička", &inventory.skalpel, "-", "chpacientžílahadička"},
      {"chpacientžílahadička", &inventory.bazant, "Pustil jsi mu žilou a nechal do bažanta natéct krev! Bravo!",
       "chpacientžílahadička"},
  };
  for (const Drop& each : drops) {
    SCOPED_TRACE(each.item->name() + " on " + each.vessel);
    frame.narrate("-");
    drop(each.vessel, *each.item);
    EXPECT_EQ(narration(), each.narration);
    // Exactly one of the three vessel pictures is visible after every drop.
    int shown = 0;
    for (const char* vessel : {"chpacientžíla", "chpacientžílaopen", "chpacientžílahadička"}) {
      shown += c(vessel).visible();
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(c(each.shownAfter).visible());
  }
  // Only the cut plays a cue, and that cue is synchronous.
  EXPECT_EQ(cues(), std::vector<std::string>{"ripper.wav:sync"});
  // The tube went onto the vessel; the filled bottle sits where the empty one was, higher.
  EXPECT_FALSE(inventory.hadicka.visible());
  EXPECT_FALSE(inventory.bazant.visible());
  EXPECT_TRUE(inventory.bazantkrev.visible());
  // The filled bottle keeps the empty bottle's left, 2300, but sits at top 120.
  EXPECT_EQ(inventory.bazantkrev.left(), 2300);
  EXPECT_EQ(inventory.bazantkrev.top(), 120);
  EXPECT_EQ(state.inventorySlots, slots);

  // Items taken later go after the tube's slot, not into it.
  enter("chirurgie");
  state.nurseDown = 1;
  hide(c("chirurgiesestřička"));
  click("chirurgiesestřičkaleží");
  // The tube's slot 1 stays taken after the tube went onto the vessel, so the clamps go to slot 3
  // at 3300, after the bottle's slot 2.
  EXPECT_EQ(inventory.svorky.left(), 3300);

  click("chpacientžílahadička");
  EXPECT_EQ(narration(), "Hadička připojená na otevřenou tepnu... každodenní zátiší typické domácnosti...");
}

TEST_F(GroundFloor, TheVesselIsLookedAtInEachStateAndLeftForTheSurgery) {
  enter("chpacient");
  click("chpacientžíla");
  EXPECT_EQ(narration(), "Ten chlápek má na krku jednu pořádně naběhlou žílu...");
  // The closed and open pictures answer at the same point, (488, 480), each while it is the one
  // shown.
  EXPECT_EQ(hit(488, 480), "chpacientžíla");
  show(c("chpacientžílaopen"));
  hide(c("chpacientžíla"));
  click("chpacientžílaopen");
  EXPECT_EQ(narration(), "Pustil jsi mu žilou! ...wlastně tepnou...");
  EXPECT_EQ(hit(488, 480), "chpacientžílaopen");
  EXPECT_EQ(hit(200, 300), "");  // the window beside the narrow picture
  click("chpacientpryč");
  EXPECT_EQ(narration(), "Odklonil ses od pacienta...");
  EXPECT_TRUE(c("chirurgie").shown());
  EXPECT_FALSE(c("chpacient").visible());
}

// ---- The chains keep their place on the strip ---------------------------------------------

TEST_F(GroundFloor, FromEmptySyringeToMorgueKeyEveryStepKeepsTheFirstItemsPlace) {
  // Scalpel, syringe and tube fill slots 0 to 2. The syringe's slot 1 is the place the whole chain
  // hands along.
  give(inventory.skalpel);
  give(inventory.injekce);
  give(inventory.hadicka);

  enter("oční");
  drop("očnímorfin", inventory.injekce);
  // The ward trades the morphine for its empty bottle.
  inventory.takePlaceOf(inventory.bazant, inventory.injekcemorfin);
  hide(inventory.injekcemorfin);
  hide(c("oční"));
  show(c("chpacient"));
  show(c("chpacientžílahadička"));
  hide(c("chpacientžíla"));
  drop("chpacientžílahadička", inventory.bazant);
  hide(c("chpacient"));
  show(c("čekárna"));
  drop("čekárnachlapmluv", inventory.bazantkrev);

  struct Place {
    runtime::Control* item;
    float top;
  };
  // All four links sit at slot 1's left, 1300; only the filled bottle sits higher, at 120.
  for (const Place& each : {Place{&inventory.injekcemorfin, 240}, Place{&inventory.bazant, 240},
                            Place{&inventory.bazantkrev, 120}, Place{&inventory.klic, 240}}) {
    SCOPED_TRACE(each.item->name());
    EXPECT_EQ(each.item->left(), 1300);
    EXPECT_EQ(each.item->top(), each.top);
  }
  EXPECT_TRUE(inventory.klic.visible());
  for (runtime::Control* gone : {&inventory.injekce, &inventory.injekcemorfin, &inventory.bazant,
                                 &inventory.bazantkrev}) {
    EXPECT_FALSE(gone->visible()) << gone->name();
  }
  // The tube keeps slot 2, and no step of the chain took slot 3.
  EXPECT_EQ(inventory.hadicka.left(), 2300);
  EXPECT_EQ(state.inventorySlots[3], 0);
}

// ---- What the player sees while the synchronous cue holds the game -------------------------

TEST_F(GroundFloor, TheCutsShowBeforeTheSoundExceptTheEyeWhichShowsAfter) {
  give(inventory.skalpel);
  give(inventory.hadicka);
  struct Case {
    const char* scene;
    std::function<void()> act;
    const char* picture;  // shown by the handler
    bool shownWhileHeard;
    std::string narration;
  };
  // For three of the cuts, the picture and narration show before the cue starts. The eye shows
  // only afterwards, so while its cue plays the narration still reads "-".
  const std::vector<Case> cases = {
      {"čekárna", [this] { click("čekárnadítěruka"); }, "čekárnaruka", true,
       "Chtěl jsi nebohému chlapci potřást rukou, avšak jeho leprou oslabené tělo takovýto nápor nevydrželo. Ruka se "
       "odrthla, zhoupla se na vysící kůži a spadla na zem. Teď se tam jen tak válí. Dítě je natolik v šoku, že si "
       "to ani neuvědomilo."},
      {"očnípacientzoom", [this] { drop("očnípacientzoomobličej", inventory.skalpel); }, "očnípacientzoomoko", false,
       "Skalpelem jsi mu vyříznul oko... jsi zvíře!"},
      {"očnípacientzoom", [this] { drop("očníchlapzoomjizva", inventory.skalpel); }, "očnípacientzoomjizvaopen", true,
       "Pomocí skalpelu jsi mu otevřel nezahojenou jizvu, vypadá to na těžší zlomeninu která byla zadrátovaná... "
       "není to hezký pohled..."},
      {"chpacient", [this] { drop("chpacientžíla", inventory.skalpel); }, "chpacientžílaopen", true,
       "Udělal jsi mu do tepny skalpelem díru, krev vytéká wen (za normálních okolností by pryštěla jako gejzír, ale "
       "tohle je jenom hra - žádná simulace zabíjení)... "},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.picture);
    // All three scenes are hidden first, because an earlier case may have left one of them shown.
    for (const char* scene : {"čekárna", "očnípacientzoom", "chpacient"}) hide(c(scene));
    enter(each.scene);
    frame.narrate("-");
    int heard = 0;
    // The check runs inside the handler, at the moment the cue starts.
    sound.onPlay = [&](const std::string& file) {
      ++heard;
      EXPECT_EQ(file, "ripper.wav");
      EXPECT_EQ(c(each.picture).visible(), each.shownWhileHeard);
      EXPECT_EQ(narration(), each.shownWhileHeard ? each.narration : "-");
    };
    each.act();
    // Cleared before the case's locals go out of scope, because the callback refers to them.
    sound.onPlay = nullptr;
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(c(each.picture).visible());
    EXPECT_EQ(narration(), each.narration);
    // The cue log marks the cue as synchronous, while onPlay saw only the bare file name.
    EXPECT_EQ(cues(), std::vector<std::string>{"ripper.wav:sync"});
  }
}

}  // namespace
