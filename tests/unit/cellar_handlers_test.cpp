// The cellar and the storage room, played at window pixels. The lift that brings the player
// down and the waiting room that hands over the morgue key are not built yet, so the tests
// start in the cellar with the items given.
#include <gtest/gtest.h>

#include "lower_levels_fixture.h"

namespace {

using orvo_test::LowerLevels;
using runtime::hide;
using runtime::show;

// Every cellar test starts with the cellar scene entered after the shared lower-levels setup.
struct Cellar : LowerLevels {
  void SetUp() override {
    LowerLevels::SetUp();
    enter("sklep");
  }
};

// Pixels of the hotspots, full-width scenes at the window's corner.
constexpr int kForcedDoor[] = {100, 250};
// Each pair is x, y in window pixels. The same points appear as literals in the expectSpots
// tables.
constexpr int kMorgueDoor[] = {690, 250};
constexpr int kLiftDoor[] = {400, 495};
constexpr int kToStorage[] = {470, 150};
constexpr int kDoctor[] = {110, 200};
constexpr int kDeadDoctor[] = {220, 400};
constexpr int kJar[] = {520, 300};
constexpr int kBox[] = {600, 420};
constexpr int kToCellar[] = {500, 500};
// These three points lie on the answer lines of the doctor's panel, 32 pixels apart, and are
// clicked only while the panel is open. The hover test shows that kKill lies over očařtext3.
constexpr int kSendAway[] = {215, 150};
constexpr int kExcuse[] = {215, 182};
constexpr int kKill[] = {215, 214};

// Each row gives a point, the control hit there, the cursor and the tooltip. The bare scene at
// 300,100 shows the arrow and no tooltip.
TEST_F(Cellar, EveryHotspotShowsItsCursorAndTooltip) {
  expectSpots({
                         {100, 250, "sklepdveře1", "hand", "Otevři dveře.."},
                         {690, 250, "sklepdveře2", "hand", "Otevři dveře od márnice.."},
                         {400, 495, "sklepvýtah", "walk", "Nastup do wejtahu..."},
                         {470, 150, "sklepsklad", "walk", "Jdi do skladu"},
                         {300, 100, "sklep", "arrow", ""},
                     });
  // With the passage controls shown, the same points as the two doors now hit the passages, with a
  // walk cursor.
  show(c("sklepnemocnice2"));
  show(c("sklepmárnice"));
  expectSpots({
                         {100, 250, "sklepnemocnice2", "walk", "...wlez do tajemných dveří.."},
                         {690, 250, "sklepmárnice", "walk", "...wlez do márky.."},
                     });

  click(kToStorage[0], kToStorage[1]);
  // The dead doctor is shown beside the living one, so both hotspots can be probed in one pass.
  show(c("skladdoktormrtev"));
  expectSpots({
                         {110, 200, "skladdoktor", "talk", "Pokecej s doktorózou..."},
                         {220, 400, "skladdoktormrtev", "look", "Prohledej mrtvýho očaře..."},
                         {520, 300, "skladsklenice", "look", "look"},
                         {600, 420, "skladbedna", "look", ""},
                         {500, 500, "skladsklep", "walk", ""},
                     });
  EXPECT_EQ(c("skladdoktor").width(), 1980);
  EXPECT_EQ(c("skladdoktormrtev").height(), 4350);
}

// Each scene is shown in turn, and the bar opens with the pointer at y 5 and closes again at y
// 100. For "sklep", the hide and show leave the same scene shown.
TEST_F(Cellar, EachSceneOpensTheBarAtItsTopEdgeAndClosesItLower) {
  for (const char* scene : {"sklep", "sklad"}) {
    SCOPED_TRACE(scene);
    hide(c("sklep"));
    show(c(scene));
    t.app.pointerMove(window, 300, 5);
    EXPECT_TRUE(c("inventory").visible());
    t.app.pointerMove(window, 300, 100);
    EXPECT_FALSE(c("inventory").visible());
  }
}

// Clicking only narrates, and dropping klic gives the same text with no cue. Only dropping pacidlo
// opens the way: the door control hides, pacidlo stays in the strip, and the same point now hits
// sklepnemocnice2.
TEST_F(Cellar, TheCrowbarForcesTheMysteriousDoorUpToTheBackYardAndTheWayStaysOpen) {
  carry(inventory.pacidlo);
  click(kForcedDoor[0], kForcedDoor[1]);
  EXPECT_EQ(narration(), "Tyhlety podiwný dveře nejdou otevřít... nemáš potuchy kam by mohli vést...");

  drop(inventory.klic, kForcedDoor[0], kForcedDoor[1]);
  EXPECT_EQ(narration(), "Tyhlety podiwný dveře nejdou otevřít... nemáš potuchy kam by mohli vést...");
  EXPECT_TRUE(cues().empty());

  drop(inventory.pacidlo, kForcedDoor[0], kForcedDoor[1]);
  EXPECT_EQ(narration(), "Podařilo se ti wypáčit tajemné dveře... jsi master");
  EXPECT_EQ(cues(), std::vector<std::string>{"doorcreak.wav"});
  EXPECT_FALSE(c("sklepdveře1").visible());
  EXPECT_TRUE(inventory.pacidlo.visible());
  EXPECT_EQ(hit(kForcedDoor[0], kForcedDoor[1]), "sklepnemocnice2");

  // The passage stays shown after the door is forced, so clicking the same point now leads up to
  // nemocnice2.
  click(kForcedDoor[0], kForcedDoor[1]);
  EXPECT_EQ(narration(),
            "Za dveřma byly schody, kterejma si prošel na povrch a hle! Objevil ses u sanitky! ...wypadá to že v "
            "nemocnici už přišli na to tvoje řádění, protože od hlavního vchodu slyšíš sirény a hlasy...");
  EXPECT_TRUE(c("nemocnice2").shown());
  EXPECT_FALSE(c("sklep").visible());
  EXPECT_FALSE(c("nemocnice2dveře").visible());
  EXPECT_EQ(hit(500, 250), "nemocnice2sklep");

  // And back down the stairs from the back yard.
  click(500, 250);
  EXPECT_EQ(narration(), "Po schodech ses vrátil zpátky do sklepa...");
  EXPECT_TRUE(c("sklep").shown());
  EXPECT_FALSE(c("nemocnice2").visible());
  // After coming back, the forced door stays open: the point still hits the passage.
  EXPECT_EQ(hit(kForcedDoor[0], kForcedDoor[1]), "sklepnemocnice2");
}

// A click narrates that the door is locked, and dropping pacidlo or skalpel leaves the door in
// place. Only klic opens it, and klic stays visible in the strip.
TEST_F(Cellar, TheMorgueKeyUnlocksTheMorgueDoorAndStaysInTheStrip) {
  carry(inventory.klic);
  click(kMorgueDoor[0], kMorgueDoor[1]);
  EXPECT_EQ(narration(),
            "Dveře do márnice sou zamčený... bude potřeba nějak se tam dostat, je tam twuj mrtwej kámoš <zdechloun> "
            "s diamantovou náloží v žaludku!");
  drop(inventory.pacidlo, kMorgueDoor[0], kMorgueDoor[1]);
  drop(inventory.skalpel, kMorgueDoor[0], kMorgueDoor[1]);
  EXPECT_TRUE(c("sklepdveře2").visible());

  drop(inventory.klic, kMorgueDoor[0], kMorgueDoor[1]);
  EXPECT_EQ(narration(),
            "Klíč přesně pasoval do zámku a ty jsi uvolnil průchod do zatuchlé márnice... diamanty jsou nadosah!");
  EXPECT_EQ(cues(), std::vector<std::string>{"doorcreak.wav"});
  EXPECT_FALSE(c("sklepdveře2").visible());
  EXPECT_TRUE(inventory.klic.visible());

  click(kMorgueDoor[0], kMorgueDoor[1]);
  EXPECT_EQ(narration(), "Vešel jsi do márnice...");
  EXPECT_TRUE(c("márnice").shown());
  EXPECT_FALSE(c("sklep").visible());
}

// Only a lift standing at kCellar lets the player in. kBroken gives its own text, and the other
// floors narrate nothing, so the preset "-" is read back. The click never changes liftFloor.
TEST_F(Cellar, TheLiftDoorOpensOnlyOnALiftStandingInTheCellar) {
  struct Case {
    std::int16_t floor;
    std::string narration;
    bool inLift;
  };
  const Case cases[] = {
      {game::lift::kCellar, "Nastoupil jsi do eskalátoru", true},
      {game::lift::kBroken, "Doprdele! Výtah se opět porouchal!", false},
      // Called from elsewhere after the player came back down through the back yard: the
      // door stays silent and the lift does not come.
      {game::lift::kGroundFloor, "-", false},
      {game::lift::kFirstFloor, "-", false},
      {game::lift::kUnderground, "-", false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.floor);
    // Resets the scenes each round, since the kCellar case leaves the player inside the lift.
    hide(c("výtah"));
    show(c("sklep"));
    frame.narrate("-");
    state.liftFloor = each.floor;
    click(kLiftDoor[0], kLiftDoor[1]);
    EXPECT_EQ(narration(), each.narration);
    EXPECT_EQ(c("výtah").shown(), each.inLift);
    EXPECT_EQ(c("sklep").shown(), !each.inLift);
    EXPECT_EQ(state.liftFloor, each.floor);
  }
}

// Each round goes back to the cellar, so the next click on kToStorage enters the storage anew with
// the next doctor state.
TEST_F(Cellar, TheStorageGreetsByTheEyeDoctorsFate) {
  const std::pair<std::int16_t, std::string> cases[] = {
      {game::eyeDoctor::kInStorage, "Přišel jsi do skladu. Je v něm očař! ...na policích jsou velmi divné věcy! "},
      {game::eyeDoctor::kKilled, "Přišel jsi do skladu, na zemi se válí zmasakrovanej doktor..."},
      {game::eyeDoctor::kBackInSurgery, "Přišel jsi do skladu, nikdo v něm není..."},
  };
  for (const auto& [doctor, text] : cases) {
    SCOPED_TRACE(doctor);
    state.eyeDoctorState = doctor;
    click(kToStorage[0], kToStorage[1]);
    EXPECT_EQ(narration(), text);
    EXPECT_EQ(cues(), std::vector<std::string>{"doorcreak.wav"});
    EXPECT_TRUE(c("sklad").shown());
    EXPECT_FALSE(c("sklep").visible());

    click(kToCellar[0], kToCellar[1]);
    EXPECT_EQ(narration(), "Vrátil ses...");
    EXPECT_TRUE(c("sklep").shown());
    EXPECT_FALSE(c("sklad").visible());
  }
}

// Every storage test starts inside the storage. Reading cues() here drains the door creak of
// entering, so the later cue checks see only the test's own sounds.
struct Storage : Cellar {
  void SetUp() override {
    Cellar::SetUp();
    click(kToStorage[0], kToStorage[1]);
    cues();
  }
  // While the panel is open, the doctor, the exit and the box are disabled, and they are enabled
  // again when it closes.
  void expectPanelOpen(bool open) {
    EXPECT_EQ(c("očařchat").visible(), open);
    for (const char* hotspot : {"skladdoktor", "skladsklep", "skladbedna"}) {
      EXPECT_EQ(c(hotspot).enabled(), !open) << hotspot;
    }
  }
};

TEST_F(Storage, TalkingOpensThePanelAndOnlyTheJarStillAnswers) {
  click(kDoctor[0], kDoctor[1]);
  EXPECT_EQ(narration(), "...mluvíš s očařem...");
  expectPanelOpen(true);
  EXPECT_EQ(window.control("Label1", 4).caption(), "Očař: 'Potřebujete něco?'");
  EXPECT_EQ(c("očařtext1").caption(), "V ordinaci na vás čeká pacient...");
  EXPECT_EQ(c("očařtext2").caption(), "Jenom jsem potřebowal něco ve skladu...");
  EXPECT_EQ(c("očařtext3").caption(), ">ROZCUPOVAT HO SKALPELEM<");
  // All three answers, whatever the strip holds.
  for (const char* option : {"očařtext1", "očařtext2", "očařtext3"}) EXPECT_TRUE(c(option).shown()) << option;

  // The disabled hotspots do not answer, so the narration stays that of the talk. The jar is not
  // disabled and still narrates its own text.
  for (const auto* spot : {kDoctor, kToCellar, kBox}) {
    click(spot[0], spot[1]);
    EXPECT_EQ(narration(), "...mluvíš s očařem...");
  }
  EXPECT_TRUE(c("sklad").shown());
  click(kJar[0], kJar[1]);
  EXPECT_EQ(narration(),
            "Báň s mrtvými siamskými dvojčaty <děti v lihu>... něco jako Kinder Surprise - sladký obal a úžasná "
            "hračka vevnitř - děti to prostě žerou!");

  // The answer under the pointer grows.
  t.app.pointerMove(window, kKill[0], kKill[1]);
  EXPECT_EQ(c("očařtext3").font().size, 12);
  EXPECT_EQ(c("očařtext1").font().size, 8);
}

TEST_F(Storage, TheExcuseCanBeMadeAgainAndAgain) {
  for (int round = 0; round < 3; ++round) {
    click(kDoctor[0], kDoctor[1]);
    click(kExcuse[0], kExcuse[1]);
    EXPECT_EQ(narration(), "Očař: 'To je v pořádku!'");
    expectPanelOpen(false);
    EXPECT_TRUE(c("skladdoktor").visible());
    // The excuse closes the panel but leaves the doctor in storage, so the same talk can start
    // again.
    EXPECT_EQ(state.eyeDoctorState, game::eyeDoctor::kInStorage);
  }
}

TEST_F(Storage, SentBackToHisSurgeryHeLeavesTheStorageEmptyForGood) {
  // Hiding the surgery door first lets the test see the door shown again after the doctor is sent
  // back.
  runtime::hide(c("chodba1dveřeoční"));  // the player had opened his surgery's door
  click(kDoctor[0], kDoctor[1]);
  click(kSendAway[0], kSendAway[1]);
  EXPECT_EQ(narration(), "Doktor: 'Ach, děkuji! Úplně jsem na něj zapomněl!'");
  EXPECT_EQ(state.eyeDoctorState, game::eyeDoctor::kBackInSurgery);
  expectPanelOpen(false);
  EXPECT_FALSE(c("skladdoktor").visible());
  EXPECT_FALSE(c("skladdoktormrtev").visible());
  EXPECT_TRUE(cues().empty());
  EXPECT_TRUE(c("chodba1dveřeoční").visible()) << "his surgery's door in corridor 1 closes again";
  // Both doctor hotspots are gone, so their points now hit the bare storage scene.
  EXPECT_EQ(hit(kDoctor[0], kDoctor[1]), "sklad");
  EXPECT_EQ(hit(kDeadDoctor[0], kDeadDoctor[1]), "sklad");

  click(kToCellar[0], kToCellar[1]);
  click(kToStorage[0], kToStorage[1]);
  EXPECT_EQ(narration(), "Přišel jsi do skladu, nikdo v něm není...");
}

TEST_F(Storage, TheKillingAnswerNeedsNoScalpel) {
  // The kill answer works even though skalpel is not in the strip.
  ASSERT_FALSE(inventory.skalpel.visible());
  click(kDoctor[0], kDoctor[1]);
  click(kKill[0], kKill[1]);
  EXPECT_EQ(narration(), "Ubodal jsi ho skalpelem...");
  EXPECT_EQ(cues(), std::vector<std::string>{"scream.wav"});
  EXPECT_EQ(state.eyeDoctorState, game::eyeDoctor::kKilled);
  expectPanelOpen(false);
  EXPECT_FALSE(c("skladdoktor").visible());
  EXPECT_EQ(hit(kDeadDoctor[0], kDeadDoctor[1]), "skladdoktormrtev");
}

TEST_F(Storage, OnlyTheScalpelDroppedOnHimKillsHimWashedOrNot) {
  carry(inventory.skalpel);
  carry(inventory.francouzak);
  frame.narrate("-");
  // Other items dropped on the doctor do nothing, and the preset "-" narration stays.
  for (runtime::Control* item : {&inventory.francouzak, &inventory.hadr, &inventory.klic}) {
    drop(*item, kDoctor[0], kDoctor[1]);
  }
  EXPECT_EQ(narration(), "-");
  EXPECT_TRUE(c("skladdoktor").visible());

  // A washed scalpel kills just like an unwashed one.
  state.scalpelState = game::scalpel::kWashed;
  drop(inventory.skalpel, kDoctor[0], kDoctor[1]);
  EXPECT_EQ(narration(), "Rozřezal si ho na kusy! I s malým skalpelem jdou dokázat velké wěcy!");
  EXPECT_EQ(cues(), std::vector<std::string>{"scream.wav"});
  EXPECT_EQ(state.eyeDoctorState, game::eyeDoctor::kKilled);
  EXPECT_FALSE(c("skladdoktor").visible());
  EXPECT_TRUE(c("skladdoktormrtev").visible());
  EXPECT_TRUE(inventory.skalpel.visible());
}

TEST_F(Storage, HisBodyGivesTheKeysOnceInTheWiresPlace) {
  // Scalpel, coat, wires, and the wires gone into the lift.
  carry(inventory.skalpel);
  carry(inventory.plast);
  carry(inventory.draty);
  // draty is hidden while its slot is kept, so the keys take that place: left 2300, top 120. The
  // slots stay unchanged.
  hide(inventory.draty);
  const auto slots = state.inventorySlots;

  drop(inventory.skalpel, kDoctor[0], kDoctor[1]);
  click(kDeadDoctor[0], kDeadDoctor[1]);
  EXPECT_EQ(narration(), "V kapse jeho džín jsi našel klíčky... nemáš páru wodkud by mohly bejt...");
  EXPECT_EQ(state.keysTaken, 1);
  EXPECT_TRUE(inventory.klicky.visible());
  EXPECT_EQ(inventory.klicky.left(), 2300);
  EXPECT_EQ(inventory.klicky.top(), 120);
  EXPECT_FALSE(inventory.draty.visible());
  EXPECT_EQ(state.inventorySlots, slots);

  // A second search finds nothing and moves neither the keys nor the slots.
  click(kDeadDoctor[0], kDeadDoctor[1]);
  EXPECT_EQ(narration(), "Tento mrtvý člověk u sebe již nic nemá...");
  EXPECT_EQ(inventory.klicky.left(), 2300);
  EXPECT_EQ(state.inventorySlots, slots);
}

// With skalpel and plast carried, the mask takes the third slot, slots[2] = 3, at left 2300, top
// 240. A second click is refused and changes neither the slots nor the mask's place.
TEST_F(Storage, TheBoxGivesOneMaskIntoTheNextSlot) {
  carry(inventory.skalpel);
  carry(inventory.plast);
  click(kBox[0], kBox[1]);
  EXPECT_EQ(narration(), "Z krabice jsi wylovil doktorskou roušku na xicht...");
  EXPECT_EQ(state.maskTaken, 1);
  EXPECT_TRUE(inventory.rouska.visible());
  EXPECT_EQ(inventory.rouska.left(), 2300);
  EXPECT_EQ(inventory.rouska.top(), 240);
  const auto slots = state.inventorySlots;
  EXPECT_EQ(slots[2], 3);

  click(kBox[0], kBox[1]);
  EXPECT_EQ(narration(), "V krabici jsou pouze doktorské roušky a ty už jednu máš! Nebuď hamoun!");
  EXPECT_EQ(state.inventorySlots, slots);
  EXPECT_EQ(inventory.rouska.left(), 2300);
}

}  // namespace
