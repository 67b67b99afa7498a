// The morgue and the body, played at window pixels. The record the pathologist wants comes
// from the eye clinic, the washed scalpel from the rest room and the clamps from the surgery,
// none of them built yet, so the tests set the state those places would leave.
#include <gtest/gtest.h>

#include "lower_levels_fixture.h"

namespace {

using orvo_test::LowerLevels;
using runtime::hide;
using runtime::show;

constexpr int kPathologist[] = {120, 300};
// The living pathologist covers this point, so the first table names márnicepatolog here; the
// cabinet is only reached once he is hidden, as the second table and the later tests rely on.
constexpr int kCabinet[] = {100, 350};  // inside the standing pathologist
constexpr int kDeadPathologist[] = {120, 470};
// Over the bare morgue this point hits the scene itself, with the arrow cursor and no tooltip,
// until márnicešuplík is shown.
constexpr int kDrawer[] = {680, 300};
constexpr int kBook[] = {270, 230};
constexpr int kLeave[] = {500, 495};
// The body's close-up is a narrow scene, 232 px from the window's left.
constexpr int kBelly[] = {400, 350};
constexpr int kBack[] = {600, 300};

// The first talk must narrate exactly this text; it is compared whole, so any change to the game's
// wording has to be copied here.
const char* const kTask =
    "Patolog na tebe promluwil: 'Buď zdráv! Newím sice co tu děláš, ale wypadáš jako jeden z těch co si rádi "
    "zařáděj s mrtvolou... nevím sice co na tom vydíte, ale pokud mi prokážeš službu, tak tě tady nechám "
    "samotnýho... Potřebuju abys mi od doktora Okury z očního donesl spis o Jiřím Rezovezur... hmm, myslím že "
    "postačí když mi ho převyprávíš...'";

// Each morgue test starts in márnice, with nemocnice hidden by enter().
struct Morgue : LowerLevels {
  void SetUp() override {
    LowerLevels::SetUp();
    enter("márnice");
  }
};

// Controls are stacked as the play would stack them, and each table checks that the newest one
// shown takes the point.
TEST_F(Morgue, EveryHotspotShowsItsCursorAndTooltip) {
  expectSpots({
      {120, 300, "márnicepatolog", "talk", "Promluv s patólogem!"},
      {100, 350, "márnicepatolog", "talk", "Promluv s patólogem!"},
      {680, 300, "márnice", "arrow", ""},
      {500, 495, "márnicesklep", "walk", "odejít z márnice..."},
      {270, 230, "márniceknihamrtvých", "look", "Přečti si knihu mrtvých této márnice..."},
  });
  // Hiding the living pathologist uncovers both the cabinet under him and the dead one lower down.
  hide(c("márnicepatolog"));
  show(c("márnicepatologmrtev"));
  show(c("márnicešuplík"));
  expectSpots({
      {100, 350, "márniceskříň", "look", "prohledej skříňoid"},
      {120, 470, "márnicepatologmrtev", "look", "Prohledej toho gaunera...."},
      {680, 300, "márnicešuplík", "hand", "Otevřít šupl..."},
  });
  // The closed drawer stays visible, yet the open one takes the point, so it must lie above it.
  show(c("márnicešuplíkopen"));
  expectSpots({{680, 300, "márnicešuplíkopen", "look", "...Jukni na mrtvolu..."}});

  // The close-up stands in for the whole morgue; márnice is hidden first so that its hotspots no
  // longer catch the points.
  hide(c("márnice"));
  show(c("márnicechlap"));
  expectSpots({
      {400, 350, "márnicechlapbřich", "look", "...břich mrtvého muže..."},
      {600, 300, "márnicechlapodejít", "walk", "...odejít..."},
  });
  // Each deeper belly stage is shown over the one before and wins the point; only the last changes
  // the cursor from look to hand.
  show(c("márnicechlapbřichopen"));
  expectSpots({{400, 350, "márnicechlapbřichopen", "look", "...juk..."}});
  show(c("márnicechlapbřichopenopen"));
  expectSpots({{400, 350, "márnicechlapbřichopenopen", "hand", "Hmátni"}});
}

// On the first pass, hide and show simply restore márnice. A pointer at y 5 opens the bar, and a
// move down to y 100 must close it again, in either scene.
TEST_F(Morgue, BothScenesOpenTheBarAtTheTopEdge) {
  for (const char* scene : {"márnice", "márnicechlap"}) {
    SCOPED_TRACE(scene);
    hide(c("márnice"));
    show(c(scene));
    t.app.pointerMove(window, 400, 5);
    EXPECT_TRUE(c("inventory").visible());
    t.app.pointerMove(window, 400, 100);
    EXPECT_FALSE(c("inventory").visible());
  }
}

TEST_F(Morgue, ThePathologistSetsHisTaskRemindsAndLeavesOnceTheRecordIsFound) {
  // While bookOfDeadState is still kGuarded, the book only gives a refusal and opens nothing.
  click(kBook[0], kBook[1]);
  EXPECT_EQ(narration(), "Patolog tě k tomu nepustí...");

  click(kPathologist[0], kPathologist[1]);
  EXPECT_EQ(narration(), kTask);
  EXPECT_EQ(state.pathologistTask, game::pathologist::kWantsRecord);
  // Not found yet: the reminder, and nothing changes.
  click(kPathologist[0], kPathologist[1]);
  EXPECT_EQ(narration(), "Úkol byl zadán... koukej mi zjistit to o tom Rezovezur!");
  EXPECT_EQ(state.pathologistTask, game::pathologist::kWantsRecord);
  EXPECT_EQ(state.bookOfDeadState, game::bookOfDead::kGuarded);

  // The state is set as the eye clinic's cabinet would leave it, since that place is not built
  // yet.
  state.pathologistTask = game::pathologist::kRecordFound;  // the eye clinic's cabinet
  click(kPathologist[0], kPathologist[1]);
  EXPECT_EQ(narration(), "Patolog: 'Děkuji ti moc! Teď si tady buď jak dlouho chceš... já mizim ...'");
  EXPECT_EQ(state.bookOfDeadState, game::bookOfDead::kMayRead);
  EXPECT_EQ(state.pathologistTask, game::pathologist::kRecordFound);
  EXPECT_FALSE(c("márnicepatolog").visible());
  EXPECT_FALSE(c("márnicepatologmrtev").visible());
  // The pathologist leaving plays no cue, unlike the kill with the wrench.
  EXPECT_TRUE(cues().empty());
  EXPECT_EQ(hit(kCabinet[0], kCabinet[1]), "márniceskříň");
}

TEST_F(Morgue, TheWrenchKillsHimWithoutATaskAndFreesBookAndCabinet) {
  // hadicka keeps its slot but is hidden. This is why the crowbar found later is expected at
  // hadicka's left, 1300.
  carry(inventory.francouzak);
  carry(inventory.hadicka);
  hide(inventory.hadicka);  // drawn into the patient's vein in the surgery
  // This talk sets the task. The kill leaves it at kWantsRecord, while the book is freed all the
  // same.
  click(kPathologist[0], kPathologist[1]);
  // A marker narration: if any of the three wrong items reacted, it would overwrite the "-"
  // checked below.
  frame.narrate("-");
  for (runtime::Control* item : {&inventory.hadr, &inventory.klic, &inventory.oko}) {
    drop(*item, kPathologist[0], kPathologist[1]);
  }
  EXPECT_EQ(narration(), "-");

  drop(inventory.francouzak, kPathologist[0], kPathologist[1]);
  EXPECT_EQ(narration(),
            "Tohleto ten úchyl nečekal! Dostal ďahu francouzákem přímo do lebedy, lebka se rozkřupla jako "
            "čokoládový obal Kinder Surprise a kousky mozku se rozlétly po zemi...");
  EXPECT_EQ(cues(), std::vector<std::string>{"scream.wav"});
  EXPECT_FALSE(c("márnicepatolog").visible());
  EXPECT_TRUE(c("márnicepatologmrtev").visible());
  EXPECT_EQ(state.bookOfDeadState, game::bookOfDead::kMayRead);
  EXPECT_EQ(state.pathologistTask, game::pathologist::kWantsRecord);

  click(kDeadPathologist[0], kDeadPathologist[1]);
  EXPECT_EQ(narration(), "Tenhle maník u sebe nic nemá!");

  // The crowbar must not take a new slot, so the slots are compared with this copy after the
  // search.
  const auto slots = state.inventorySlots;
  click(kCabinet[0], kCabinet[1]);
  EXPECT_EQ(narration(), "We skříni jsi našel zachovalé páčidlo...");
  EXPECT_EQ(state.crowbarTaken, 1);
  EXPECT_TRUE(inventory.pacidlo.visible());
  EXPECT_EQ(inventory.pacidlo.left(), inventory.hadicka.left());
  EXPECT_EQ(inventory.pacidlo.left(), 1300);
  EXPECT_EQ(inventory.pacidlo.top(), 240);
  EXPECT_EQ(state.inventorySlots, slots);
  // With crowbarTaken already 1, a second search only finds the joke text.
  click(kCabinet[0], kCabinet[1]);
  EXPECT_EQ(narration(),
            "Ať hledáš jak hledáš nenacházíš nic jiného než použitý toaletní papír a tři králičí bobky :)");
}

TEST_F(Morgue, TheScalpelOnThePathologistEndsTheGame) {
  carry(inventory.skalpel);
  // The bad ending replaces the scene without narrating, so this marker must survive the drop.
  frame.narrate("before");
  drop(inventory.skalpel, kPathologist[0], kPathologist[1]);
  EXPECT_TRUE(c("badend").shown());
  EXPECT_EQ(c("badendtext").caption(),
            "Vrhnul ses na něj, ale vyrazil ti skalpel z ruky! Potom tě zbil, zneuctil a předal policii. Ve vězení "
            "jsi zemřel na záděru. KONEC HRY");
  EXPECT_FALSE(c("márnice").visible());
  EXPECT_EQ(cues(), std::vector<std::string>{"siren.wav"});
  EXPECT_EQ(narration(), "before");
}

// Once the book is readable, the first reading finds the drawer and opens no modal box; later
// readings show the thanks in one.
TEST_F(Morgue, TheBookFindsTheDrawerFirstAndThenThanksEveryoneInABox) {
  state.bookOfDeadState = game::bookOfDead::kMayRead;
  hide(c("márnicepatolog"));
  click(kBook[0], kBook[1]);
  EXPECT_EQ(narration(), "Prohlížel sis knihu mrtvých a našel jsi, že tvůj zesnulej kámoš leží v šuplíku č. 32!");
  EXPECT_EQ(state.bookOfDeadState, game::bookOfDead::kDrawerRead);
  EXPECT_TRUE(c("márnicešuplík").visible());
  EXPECT_EQ(t.driver.modalRuns, 0);

  for (int reading = 1; reading <= 2; ++reading) {
    std::string shown;
    // The scripted driver runs this while the box is open: it keeps the text and presses OK, so
    // the click returns and modalRuns counts each box.
    t.driver.whileOpen = [&] {
      shown = t.app.messageBox()->text;
      t.app.pressOk();
    };
    click(kBook[0], kBook[1]);
    EXPECT_EQ(t.driver.modalRuns, reading);
    // Four groups, one a line.
    EXPECT_TRUE(shown.starts_with("Kniha mrtvých této márnice děkuje a zdraví:\n\nKÁMOŠE - ")) << shown;
    for (const char* group : {"\nKAPELY - ", "\nBETATESTERY - ", "\nOSTATNÍ - "}) {
      EXPECT_NE(shown.find(group), std::string::npos) << group;
    }
    // Reading the thanks leaves both the narration and the book's state as the first reading set
    // them.
    EXPECT_EQ(narration(), "Prohlížel sis knihu mrtvých a našel jsi, že tvůj zesnulej kámoš leží v šuplíku č. 32!");
    EXPECT_EQ(state.bookOfDeadState, game::bookOfDead::kDrawerRead);
  }
  // The game goes on after OK.
  click(kLeave[0], kLeave[1]);
  EXPECT_EQ(narration(), "Wyšel si wen");
  EXPECT_TRUE(c("sklep").shown());
  EXPECT_FALSE(c("márnice").visible());
}

// The body tests start with the drawer shown and the pathologist gone. The scalpel is only kTaken,
// so it still counts as dirty.
struct Body : Morgue {
  void SetUp() override {
    Morgue::SetUp();
    carry(inventory.skalpel);
    state.scalpelState = game::scalpel::kTaken;
    carry(inventory.plast);
    carry(inventory.svorky);
    hide(c("márnicepatolog"));
    show(c("márnicešuplík"));
  }
};

TEST_F(Body, TheDrawerOpensOnTheBodyAndTheWashedScalpelAndClampsOpenTheBelly) {
  click(kDrawer[0], kDrawer[1]);
  EXPECT_EQ(narration(),
            "Podařilo se ti otevřít šuplík s mrtvým tělem tvého zesnulého přítele - ven se vyvalil neuvěřitelnej "
            "puch mrtvého těla, zvednul se ti žaludek a proto jsi neváhal otevřít vedlější šuplík a nazvracet do "
            "něj, potom jsi ho opět zavřel... ");
  EXPECT_FALSE(c("márnicešuplík").visible());
  EXPECT_TRUE(c("márnicešuplíkopen").visible());
  click(kDrawer[0], kDrawer[1]);
  EXPECT_EQ(narration(), "Tak to je won!");
  EXPECT_TRUE(c("márnicechlap").shown());
  EXPECT_FALSE(c("márnice").visible());

  click(kBelly[0], kBelly[1]);
  EXPECT_EQ(narration(), "Toto je pupek tvého mrtvého přítele...");
  // Clamps on the closed belly do nothing; the narration stays that of the plain look.
  drop(inventory.svorky, kBelly[0], kBelly[1]);
  EXPECT_EQ(narration(), "Toto je pupek tvého mrtvého přítele...");
  // A scalpel that is not washed is refused with its own text; the belly stays closed and no cue
  // plays.
  drop(inventory.skalpel, kBelly[0], kBelly[1]);
  EXPECT_EQ(narration(), "Idea je to úctyhodná, avšak skalpel je docela zanesenej, takže nelze provést čistý řez...");
  EXPECT_TRUE(c("márnicechlapbřich").visible());
  EXPECT_TRUE(cues().empty());

  // The state is set as the rest room's sink would leave it.
  state.scalpelState = game::scalpel::kWashed;  // at the rest room's sink
  drop(inventory.skalpel, kBelly[0], kBelly[1]);
  EXPECT_EQ(narration(), "Skalpelem jsi mu wotevřel břich!");
  EXPECT_EQ(cues(), std::vector<std::string>{"ripper.wav:sync"});
  EXPECT_FALSE(c("márnicechlapbřich").visible());
  EXPECT_EQ(hit(kBelly[0], kBelly[1]), "márnicechlapbřichopen");

  click(kBelly[0], kBelly[1]);
  EXPECT_EQ(narration(),
            "Pohlédnul jsi do břišní dutiny tvého přítele... Dokonce jsi tam zkoušel prostrčit ruku, ale kůže je "
            "tvrdá takže se tam ruka nevejde... chtělo by to nečím roztáhnout...");
  drop(inventory.skalpel, kBelly[0], kBelly[1]);
  // francouzak is not carried in this fixture, but drop calls the handler anyway; neither it nor
  // the scalpel may change the opened belly.
  drop(inventory.francouzak, kBelly[0], kBelly[1]);
  EXPECT_TRUE(c("márnicechlapbřichopen").visible());

  drop(inventory.svorky, kBelly[0], kBelly[1]);
  EXPECT_EQ(narration(), "To je ono! Použil jsi svorky a roztáhnul pomocí nich kůži! Nyní můžeš vyndat drahokamy...");
  EXPECT_FALSE(c("márnicechlapbřichopen").visible());
  EXPECT_FALSE(inventory.svorky.visible());
  EXPECT_EQ(state.inventorySlots[2], 3);
  EXPECT_EQ(hit(kBelly[0], kBelly[1]), "márnicechlapbřichopenopen");

  // Taking the diamonds also changes things outside this scene: the ambulance tooltip, a broken
  // lift and diamondsTaken.
  click(kBelly[0], kBelly[1]);
  EXPECT_EQ(narration(),
            "Ponořil jsi do něj ruku a úspěšně našel váček s několika diamanty... Naštěstí diamanty zůstali "
            "kompletně nepoškození... tak a teď už ti zbývá jenom utýct!");
  EXPECT_TRUE(inventory.diamanty.visible());
  EXPECT_EQ(inventory.diamanty.left(), 2300);
  EXPECT_EQ(inventory.diamanty.top(), 120);
  EXPECT_EQ(c("nemocnice2sanita").toolTipText(), "Odjeď sanitou...");
  EXPECT_EQ(state.liftFloor, game::lift::kBroken);
  EXPECT_EQ(state.diamondsTaken, 1);
  EXPECT_EQ(state.inventorySlots[3], 0);

  // A second reach only gives the joke; the diamonds stay where they were placed.
  click(kBelly[0], kBelly[1]);
  EXPECT_EQ(narration(), "Diamanty už jsi vyndal, co tam chceš ještě hledat? Hrát si se střevama? heh");
  EXPECT_EQ(inventory.diamanty.left(), 2300);

  // Going back restores márnice with every drawer and belly stage left as opened.
  click(kBack[0], kBack[1]);
  EXPECT_EQ(narration(), "Vrátil ses...");
  EXPECT_TRUE(c("márnice").shown());
  EXPECT_FALSE(c("márnicechlap").visible());
  // Everything opened stays open.
  EXPECT_EQ(hit(kDrawer[0], kDrawer[1]), "márnicešuplíkopen");
}

// With the diamonds the lift is broken for good; the crowbar forces the way up to the
// ambulance, which drives off into the good ending.
TEST_F(Body, AfterTheDiamondsTheWayOutIsTheForcedDoorAndTheAmbulance) {
  // The whole body route is replayed with a washed scalpel. With the pathologist hidden, the
  // cabinet gives the crowbar straight away.
  state.scalpelState = game::scalpel::kWashed;
  click(kDrawer[0], kDrawer[1]);
  click(kDrawer[0], kDrawer[1]);
  drop(inventory.skalpel, kBelly[0], kBelly[1]);
  drop(inventory.svorky, kBelly[0], kBelly[1]);
  click(kBelly[0], kBelly[1]);
  click(kBack[0], kBack[1]);
  click(kCabinet[0], kCabinet[1]);
  ASSERT_TRUE(inventory.pacidlo.visible());
  click(kLeave[0], kLeave[1]);
  ASSERT_TRUE(c("sklep").shown());

  // This cellar point is the lift, which after the diamonds only reports that it is broken and
  // keeps the player in sklep.
  click(400, 495);
  EXPECT_EQ(narration(), "Doprdele! Výtah se opět porouchal!");
  EXPECT_TRUE(c("sklep").shown());

  // The crowbar dropped on the cellar door, then a click on the same spot, brings up nemocnice2,
  // where the ambulance leads to the good ending.
  drop(inventory.pacidlo, 100, 250);
  click(100, 250);
  ASSERT_TRUE(c("nemocnice2").shown());
  EXPECT_EQ(tooltip(250, 300), "Odjeď sanitou...");
  click(250, 300);
  EXPECT_TRUE(endings.goodend().shown());
  EXPECT_FALSE(c("nemocnice2").visible());
}

}  // namespace
