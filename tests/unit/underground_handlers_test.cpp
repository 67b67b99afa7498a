// The underground hall, the safe and the lord of darkness, played at window pixels. The lift
// that brings the player down is not built yet, so the tests start in the hall.
#include <gtest/gtest.h>

#include "lower_levels_fixture.h"

namespace {

using orvo_test::LowerLevels;
using runtime::hide;
using runtime::show;

// Window-pixel points where each hotspot is hit; EveryHotspotShowsItsCursorAndTooltip checks which
// control, cursor and tooltip each one finds.
constexpr int kCorridor[] = {600, 250};
constexpr int kGolem[] = {370, 130};
constexpr int kToLift[] = {400, 495};
// The safe is a narrow scene, 232 px from the window's left.
constexpr int kOpen[] = {410, 270};
// This is the same point as kToLift, but it lies in the safe's scene, so it reaches a different
// control there.
constexpr int kBackToGolem[] = {400, 495};
constexpr int kTextBox[] = {380, 188};
constexpr int kOk[] = {490, 188};
constexpr int kLord[] = {380, 300};
constexpr int kFlowers[] = {700, 250};
constexpr int kBody[] = {80, 250};

// The narration the lord gives each time the crowbar item is dropped on him, both before and after
// he is appeased.
const char* const kLyrics =
    "'Železo studí a sklep je tmavej, / páčidlo zpívá, zámek je zlej, / kdo jednou sestoupí, nevrátí se "
    "zdravej, / tak mi tu píseň ještě jednou zahrej...' - Rezavý Kastrol, album 'Sklepní Ódy'";

// Starts each test in the hall scene through enter(). The Safe and Lord fixtures build on this by
// switching scenes.
struct Underground : LowerLevels {
  void SetUp() override {
    LowerLevels::SetUp();
    enter("podzemí");
  }
  // Opens the safe's box, types the word into it and presses OK.
  void tryWord(const std::string& word) {
    click(kOpen[0], kOpen[1]);
    click(kTextBox[0], kTextBox[1]);
    // End puts the caret after the last character, so the Backspace loop that follows empties the
    // box wherever an earlier try left the caret.
    t.app.pressKey(runtime::Key::End);
    while (!c("heslovec").text().empty()) t.app.pressKey(runtime::Key::Backspace);
    // The word is fed one UTF-8 character at a time, so a multi-byte letter arrives as a single
    // typed character.
    for (std::string_view ch : runtime::utf8Characters(word)) t.app.typeText(ch);
    click(kOk[0], kOk[1]);
  }
};

// Scenes are switched here by hide and show rather than by clicks, so each scene's hotspots can be
// checked without playing up to it. Each entry gives a point, the control expected there, its
// cursor and its tooltip.
TEST_F(Underground, EveryHotspotShowsItsCursorAndTooltip) {
  expectSpots({
      {600, 250, "podzemíchodba", "walk", "Projít chodbou"},
      {370, 130, "podzemígolem", "talk", "promluv s golemem...."},
      {400, 495, "podzemívýtah", "walk", "odejít.."},
  });
  hide(c("podzemí"));
  show(c("trezor"));
  expectSpots({
      {410, 270, "trezoropen", "hand", "Otevři..."},
      {400, 495, "trezorpodzemí", "walk", "vrátit se..."},
      {380, 188, "trezor", "arrow", ""},
  });
  show(c("trezorheslo"));
  expectSpots({
      {380, 188, "heslovec", "arrow", ""},
      {490, 188, "ok", "arrow", ""},
      {310, 170, "trezorheslo", "arrow", ""},
  });
  // With the box just shown, its text box starts empty and its button reads OK.
  EXPECT_EQ(c("ok").caption(), "OK");
  EXPECT_EQ(c("heslovec").text(), "");

  hide(c("trezor"));
  show(c("vládcetmy"));
  show(c("vládcetmygoodend"));
  show(c("vládcetmybadend"));
  expectSpots({
      {380, 300, "vládcetmyhimself", "talk", "promluf s vládcem tmy"},
      {700, 250, "vládcetmygoodend", "hand", "Zachraň lidstvo"},
      {80, 250, "vládcetmybadend", "hand", "Zahub lidstvo"},
  });
  EXPECT_EQ(c("vládcetmyhimself").width(), 2775);
  // Both float timers stay stopped until the lord's scene is reached through the safe; the Lord
  // tests check that they start then.
  EXPECT_EQ(c("vládcetmytimerup").interval(), 0);
  EXPECT_EQ(c("vládcetmytimerdown").interval(), 0);
}

// In each of the three scenes, a pointer 5 px from the top shows the inventory bar, and moving it
// down to 100 px hides the bar again.
TEST_F(Underground, EveryRoomOpensTheBarAtTheTopEdge) {
  for (const char* scene : {"podzemí", "trezor", "vládcetmy"}) {
    SCOPED_TRACE(scene);
    // The hall is hidden on every pass, so only the scene under test is shown, even though it
    // starts shown only on the first pass.
    hide(c("podzemí"));
    show(c(scene));
    t.app.pointerMove(window, 250, 5);
    EXPECT_TRUE(c("inventory").visible());
    t.app.pointerMove(window, 250, 100);
    EXPECT_FALSE(c("inventory").visible());
    hide(c(scene));
  }
}

// The hand item is carried so that it can be dropped on the golem later. Until it is, the corridor
// refuses the player and golemSatisfied stays 0.
TEST_F(Underground, TheGolemLetsThePlayerPassOnlyForTheChildsHand) {
  carry(inventory.ruka);
  click(kGolem[0], kGolem[1]);
  const std::string task =
      "Golem: 'Zdrawím tě, červe! Tuším že chceš projít k vládci tmy, nechť je ti zadán úkol! Přines stáremu "
      "golemovi (mně) mladistvý lapač věcí a budeš vpuštěn!'";
  EXPECT_EQ(narration(), task);
  click(kCorridor[0], kCorridor[1]);
  EXPECT_EQ(narration(), "Golem tě nepustí!");
  EXPECT_TRUE(c("podzemí").shown());

  // Each wrong item dropped on the golem leaves the refusal narration and the flag unchanged.
  for (runtime::Control* item : {&inventory.skalpel, &inventory.oko, &inventory.casopis}) {
    drop(*item, kGolem[0], kGolem[1]);
  }
  EXPECT_EQ(narration(), "Golem tě nepustí!");
  EXPECT_EQ(state.golemSatisfied, 0);

  drop(inventory.ruka, kGolem[0], kGolem[1]);
  EXPECT_EQ(narration(),
            "Golem: 'Jsi bystrý! Dáwám ti proto přístup k vládci tmy, můžeš projít... a nezapomeň na heslo, jenž je "
            "označením pro peklo <pekelko>! ...avšak jakmile jednou projdeš, už není cesty zpět!");
  EXPECT_EQ(state.golemSatisfied, 1);
  EXPECT_FALSE(inventory.ruka.visible());
  // Clicked twice to show that the reply after the task is done no longer changes.
  for (int again = 0; again < 2; ++again) {
    click(kGolem[0], kGolem[1]);
    EXPECT_EQ(narration(), "Golem: 'Úkol byl splněn, cesta je volná!'");
  }

  click(kCorridor[0], kCorridor[1]);
  EXPECT_EQ(narration(), "Prošel jsi pekelnou chodbou na jejímž konci je trezor");
  EXPECT_TRUE(c("trezor").shown());
  EXPECT_FALSE(c("podzemí").visible());

  // No way back is enforced: back to the golem, and on to the lift.
  click(kBackToGolem[0], kBackToGolem[1]);
  EXPECT_EQ(narration(), "Vrátil ses ke golemovi...");
  EXPECT_TRUE(c("podzemí").shown());
  EXPECT_FALSE(c("trezor").visible());
  click(kCorridor[0], kCorridor[1]);
  EXPECT_TRUE(c("trezor").shown());
  click(kBackToGolem[0], kBackToGolem[1]);
  // From the hall, the lift spot leaves the underground and shows the lift scene.
  click(kToLift[0], kToLift[1]);
  EXPECT_EQ(narration(), "Vrátil ses do výtahu...");
  EXPECT_TRUE(c("výtah").shown());
  EXPECT_FALSE(c("podzemí").visible());
}

// Starts each test in the safe's scene, with the hall hidden.
struct Safe : Underground {
  void SetUp() override {
    Underground::SetUp();
    hide(c("podzemí"));
    show(c("trezor"));
  }
};

// While the box is open, both safe hotspots are disabled. The "-" narration is a marker: it is
// still there after the click on the way back, which proves that the click did nothing.
TEST_F(Safe, TheOpenBoxSilencesTheSafeUntilOkAndKeepsWhatWasTyped) {
  click(kOpen[0], kOpen[1]);
  EXPECT_TRUE(c("trezorheslo").shown());
  EXPECT_FALSE(c("trezoropen").enabled());
  EXPECT_FALSE(c("trezorpodzemí").enabled());
  frame.narrate("-");
  click(kBackToGolem[0], kBackToGolem[1]);
  EXPECT_TRUE(c("trezor").shown());
  EXPECT_EQ(narration(), "-");

  click(kTextBox[0], kTextBox[1]);
  t.app.typeText("pekelk");
  click(kOk[0], kOk[1]);
  EXPECT_EQ(narration(), "Nic to neudělalo");
  EXPECT_FALSE(c("trezorheslo").visible());
  EXPECT_TRUE(c("trezoropen").enabled());
  EXPECT_TRUE(c("trezorpodzemí").enabled());
  EXPECT_TRUE(c("trezor").shown());
  // Typing with the box closed reaches nothing.
  t.app.typeText("x");
  EXPECT_EQ(c("heslovec").text(), "pekelk");

  // Opened again, it still holds the word; finishing it opens the way.
  click(kOpen[0], kOpen[1]);
  EXPECT_EQ(c("heslovec").text(), "pekelk");
  click(kTextBox[0], kTextBox[1]);
  t.app.pressKey(runtime::Key::End);
  t.app.typeText("o");
  click(kOk[0], kOk[1]);
  EXPECT_EQ(narration(), "Heslo je přijato! Otevřeli se dveře, jsi v místnosti v jejímž středu levituje vládce tmy!");
  EXPECT_FALSE(c("trezor").visible());
  EXPECT_TRUE(c("vládcetmy").shown());
  EXPECT_EQ(c("vládcetmytimerup").interval(), 50);
  EXPECT_EQ(c("vládcetmytimerdown").interval(), 0);
}

// Each word is tried through tryWord, which clears the box first, so the words do not run
// together. The box keeps the word after OK, and no ending picture appears for any word in this
// list.
TEST_F(Safe, EveryWordIsComparedWholeExactlyAndWithItsCapitals) {
  struct Case {
    std::string word;
    std::string narration;
    bool toLord = false;
  };
  const std::string respect = "Much respect to ya, homie!";
  const Case cases[] = {
      {"", "Nic to neudělalo"},
      {"Pekelko", "Nic to neudělalo"},
      {"PEKELKO", "Nic to neudělalo"},
      {"pekelko ", "Nic to neudělalo"},
      {" pekelko", "Nic to neudělalo"},
      {"peklo", "Nic to neudělalo"},
      {"drubo", "To je ten čurák co to vyrobil!"},
      {"Drubo", "Nic to neudělalo"},
      {"fezo", respect},
      {"pelaš", respect},
      {"pelas", "Nic to neudělalo"},
      {"qix", respect},
      {"rubaš", "Fuck of bitchie!!!"},
      {"rubaš ", "Nic to neudělalo"},
      {"quietmimetroupes", "THE WICKED CLOWNS! BEST SHIT IN DA WORLD YO! http://www.wickedclowns.invalid"},
      {"pekelko", "Heslo je přijato! Otevřeli se dveře, jsi v místnosti v jejímž středu levituje vládce tmy!", true},
  };
  // The accepted password comes last because it leaves the safe; any word after it would find the
  // box's hotspot gone.
  for (const Case& each : cases) {
    SCOPED_TRACE("'" + each.word + "'");
    tryWord(each.word);
    EXPECT_EQ(c("heslovec").text(), each.word);
    EXPECT_EQ(narration(), each.narration);
    EXPECT_EQ(c("vládcetmy").shown(), each.toLord);
    EXPECT_EQ(c("trezor").shown(), !each.toLord);
    EXPECT_FALSE(c("trezorheslo").visible());
    EXPECT_FALSE(endings.end3().visible());
    EXPECT_FALSE(endings.drubocakeatmidnite().visible());
  }
}

// Of two further words, one shows a picture that a click dismisses with a short line. The other
// shows a picture that stays and swallows clicks.
TEST_F(Safe, TwoWordsShowPicturesTheCakeGoesOnAClickTheOtherStays) {
  tryWord("cakeatmidnite");
  EXPECT_EQ(narration(),
            "Takhle sem dumal když sem přemejšlel co dam do tý hry, když se napíše 'cakeatmidnite'... nakonec sem "
            "tam dal fotku swýho zmutovanýho ksychtu... jestli tě to nasralo, tak mě zabij");
  EXPECT_TRUE(endings.drubocakeatmidnite().shown());
  EXPECT_EQ(hit(300, 100), "drubocakeatmidnite");
  click(300, 100);
  EXPECT_EQ(narration(), "Uh!");
  EXPECT_FALSE(endings.drubocakeatmidnite().visible());
  EXPECT_TRUE(c("trezor").shown());

  tryWord("ottergrovewasthebestrivernap");
  EXPECT_EQ(narration(), "Yes! a máš to! ORVO2,PHONENUMBER: 777rottentablecake777");
  EXPECT_TRUE(endings.end3().shown());
  // It lies over the whole safe, and nothing answers a click on it.
  for (const auto* spot : {kOpen, kBackToGolem}) {
    EXPECT_EQ(hit(spot[0], spot[1]), "end3");
    click(spot[0], spot[1]);
  }
  EXPECT_TRUE(endings.end3().shown());
  EXPECT_EQ(narration(), "Yes! a máš to! ORVO2,PHONENUMBER: 777rottentablecake777");
}

// The box keeps at most 255 characters: far above the longest word the safe knows, so no word
// is cut short, and a pasted megabyte costs no more than a word.
TEST_F(Safe, AMegabyteTypedOrPastedIsCutAtTheBoxsCap) {
  // The text box caps at 255 characters, not bytes. The repeated phrase holds two-byte letters, so
  // the kept text is a prefix of the megabyte ending on whole characters, with the caret after it.
  click(kOpen[0], kOpen[1]);
  click(kTextBox[0], kTextBox[1]);
  std::string megabyte;
  while (megabyte.size() < (1u << 20)) megabyte += "pekelko ščř ";
  t.app.typeText(megabyte);
  const runtime::Control& box = c("heslovec");
  EXPECT_EQ(runtime::utf8Characters(box.text()).size(), 255u);
  EXPECT_EQ(box.caret(), 255u);
  EXPECT_TRUE(megabyte.starts_with(box.text()));
  // More than a million single keystrokes at the cap leave the length at 255 characters.
  for (int i = 0; i < (1 << 20); ++i) t.app.typeText("x");
  EXPECT_EQ(runtime::utf8Characters(box.text()).size(), 255u);
  click(kOk[0], kOk[1]);
  EXPECT_EQ(narration(), "Nic to neudělalo");

  // Emptied again, it takes the password as ever.
  tryWord("pekelko");
  EXPECT_TRUE(c("vládcetmy").shown());
}

// Starts each test in the lord's scene, reached through the password as a player would.
struct Lord : Underground {
  void SetUp() override {
    Underground::SetUp();
    hide(c("podzemí"));
    show(c("trezor"));
    tryWord("pekelko");
  }
};

// Before the eye is given, clicking him repeats the demand and other items are ignored. The
// crowbar only draws the lyrics: it stays in the inventory and lordAppeased stays 0. The eye sets
// the flag and leaves the inventory.
TEST_F(Lord, HeWantsTheEyeBeforeHeSpeaksAndTheCrowbarOnlyGetsASong) {
  carry(inventory.oko);
  carry(inventory.pacidlo);
  const std::string demand = "Vládce Tmy: 'Smím s tebou hovořit pouze daruješ-li mi příjmač světla'";
  click(kLord[0], kLord[1]);
  EXPECT_EQ(narration(), demand);
  EXPECT_FALSE(c("vládcetmygoodend").visible());

  for (runtime::Control* item : {&inventory.skalpel, &inventory.ruka, &inventory.klicky}) {
    drop(*item, kLord[0], kLord[1]);
  }
  EXPECT_EQ(narration(), demand);
  drop(inventory.pacidlo, kLord[0], kLord[1]);
  EXPECT_EQ(narration(), kLyrics);
  EXPECT_EQ(state.lordAppeased, 0);
  EXPECT_TRUE(inventory.pacidlo.visible());
  click(kLord[0], kLord[1]);
  EXPECT_EQ(narration(), demand);

  drop(inventory.oko, kLord[0], kLord[1]);
  EXPECT_EQ(narration(), "Vládce Tmy: 'Děkuji, to je přesně ono...'");
  EXPECT_EQ(state.lordAppeased, 1);
  EXPECT_FALSE(inventory.oko.visible());

  const std::string offer =
      "Vládce Tmy: 'Tak je to správné. Vyslyš mě! Jsem zde uvězněn již několik tisíc let, pomůžeš-li mi tak spolu "
      "ovládneme celou matičku zemi. Chceš-li zkázu této ubohé planety a mé vysvobození tak klikni na znetvořené "
      "tělo vedle mého boku. Chceš-li mne vyhnat z této planety (což ti nedoporučuji), vyber květiny...'";
  // Once appeased, every click repeats the offer and shows both ending hotspots. The crowbar still
  // draws only the lyrics.
  for (int again = 0; again < 2; ++again) {
    click(kLord[0], kLord[1]);
    EXPECT_EQ(narration(), offer);
    EXPECT_TRUE(c("vládcetmygoodend").shown());
    EXPECT_TRUE(c("vládcetmybadend").shown());
  }
  drop(inventory.pacidlo, kLord[0], kLord[1]);
  EXPECT_EQ(narration(), kLyrics);
  EXPECT_EQ(state.lordAppeased, 1);
}

// The flag is set directly rather than by dropping the eye. A click on him then shows the ending
// hotspots, and a later click anywhere on the ending picture moves to the end-of-game scene.
TEST_F(Lord, TheFlowersDriveHimAwayIntoTheGoodSpecialEnding) {
  state.lordAppeased = 1;
  click(kLord[0], kLord[1]);
  click(kFlowers[0], kFlowers[1]);
  EXPECT_EQ(narration(),
            "Zničil jsi vládce tmy, jeho zlá duše byla vyhnána ze země a odsouzena k věčnému bloudění. Lidsto bylo "
            "zachráněno a z tebe se stal hrdina.... ");
  EXPECT_TRUE(endings.specialgoodend().shown());
  EXPECT_FALSE(c("vládcetmy").visible());
  click(400, 300);
  EXPECT_TRUE(c("konechry").shown());
  EXPECT_TRUE(narration().starts_with("Ah správně... tohleto je druhej konec <dobrej konec>"));
}

// This mirrors the flowers test, but the body leads into the bad special ending and the end
// scene's second text.
TEST_F(Lord, TheBodyFreesHimIntoTheBadSpecialEnding) {
  state.lordAppeased = 1;
  click(kLord[0], kLord[1]);
  click(kBody[0], kBody[1]);
  EXPECT_EQ(narration(),
            "Pomohl jsi vládci tmy z jeho silových pout. To co následovalo bylo velmi rychlé a drastické - Vládce tmy "
            "spustil na zemi meteoritovou bouři a jeho zlost zachvátila všechny kontitenty. Ty, jako jeho pomocník, "
            "jsi byl jmenován jeho poradcem a ministrem teroru. Po pěti dnech padlo vše živé a ty sis vysloužil věčný "
            "život... ");
  EXPECT_TRUE(endings.specialbadend().shown());
  EXPECT_FALSE(c("vládcetmy").visible());
  click(400, 300);
  EXPECT_TRUE(c("konechry").shown());
  EXPECT_TRUE(narration().starts_with("Ah správně... tohleto je druhej konec <špatnej konec"));
}

// From his design Top of 1200 he rises first, turns at 700 and 1340, never at 720 or 1320,
// moves 20 twips a tick with one timer running at a time, and goes on after he is left.
TEST_F(Lord, HeFloatsBetween700And1340OnTwoTimersThatNeverStop) {
  runtime::Control& himself = c("vládcetmyhimself");
  runtime::Control& up = c("vládcetmytimerup");
  runtime::Control& down = c("vládcetmytimerdown");
  std::vector<float> tops{himself.top()};
  // The clock counts microseconds, so each step here advances it by 1 ms. Each new Top is
  // recorded, and at every step exactly one timer must be running at 50.
  auto run = [&](int ms) {
    const std::int64_t until = t.app.clock().now() + ms * 1000;
    while (t.app.clock().now() < until) {
      t.app.advanceClock(t.app.clock().now() + 1000);
      if (himself.top() != tops.back()) tops.push_back(himself.top());
      EXPECT_EQ((up.interval() == 50) + (down.interval() == 50), 1);
    }
  };
  // At 20 twips per 50 ms tick, rising from 1200 to 700 takes 25 ticks (1.25 s), and each full
  // sweep of 640 twips takes 32 ticks (1.6 s). Twelve seconds therefore gives well over 100 moves
  // and several turns.
  run(12'000);
  ASSERT_GT(tops.size(), 100u);
  EXPECT_EQ(tops[0], 1200);
  EXPECT_EQ(tops[1], 1180);
  std::vector<float> turns;
  for (std::size_t i = 1; i < tops.size(); ++i) {
    EXPECT_EQ(std::abs(tops[i] - tops[i - 1]), 20) << i;
    // A turn is a Top where the step before it and the step after it have opposite signs, which
    // makes their product negative.
    if (i + 1 < tops.size() && (tops[i] - tops[i - 1]) * (tops[i + 1] - tops[i]) < 0) turns.push_back(tops[i]);
  }
  ASSERT_GE(turns.size(), 3u);
  // Because he rises first (Top falls), the turns alternate 700, 1340, 700, and so on.
  for (std::size_t i = 0; i < turns.size(); ++i) EXPECT_EQ(turns[i], i % 2 == 0 ? 700 : 1340) << i;

  // After the flowers end the scene, the timers keep moving him.
  state.lordAppeased = 1;
  click(kLord[0], kLord[1]);
  click(kFlowers[0], kFlowers[1]);
  const float before = himself.top();
  run(500);
  EXPECT_NE(himself.top(), before);
}

}  // namespace
