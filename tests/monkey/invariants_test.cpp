// The monkey's invariant checks on the real game window, and the expectations it writes for a
// broken state: each must fail in the play tool on exactly that state.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "game/orvo3.h"
#include "screens/program_data.h"
#include "tools/monkey/session.h"

namespace {

using monkey::Snapshot;

// The state fields as the test sets them; every other field reads 0.
class FakeProgram final : public runtime::Program {
 public:
  // The fake program starts nothing, so the checks see only the state that the test sets here and
  // the windows of the real world.
  void start() override {}
  // The monkey asks for fields by name. inventorySlots comes from slots, a name in fields gives
  // its value, and any other name reads "0". A test breaks exactly one field by writing it into
  // fields.
  std::optional<std::string> stateField(std::string_view name) const override {
    if (name == "inventorySlots") return slots;
    if (auto it = fields.find(std::string(name)); it != fields.end()) return it->second;
    return std::string("0");
  }
  // liftFloor starts at 1, not 0, which is why EveryFieldKeepsToItsValues expects "1" as
  // liftFloor's earlier value and "0" for every other field.
  std::map<std::string, std::string> fields{{"liftFloor", "1"}};
  // Twenty-one zeros form an empty strip. SetUp's first check() passes with it, so the slot check
  // takes an empty strip as sound.
  std::string slots = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
};

class MonkeyInvariants : public ::testing::Test {
 protected:
  // Runs once for the whole suite. The font and picture caches are built over the loaded data and
  // then shared by every test's world, so they must outlive every test and are freed only in
  // TearDownTestSuite. If loading fails, the caches stay null and each SetUp stops at its
  // ASSERT_TRUE(data_).
  static void SetUpTestSuite() {
    std::ostringstream errors;
    data_ = screens::loadProgramData(game::kWindowFolders, errors);
    ASSERT_TRUE(data_) << errors.str();
    fonts_ = new runtime::sdl::FontCache(ORVO_FONT_REGULAR, ORVO_FONT_BOLD);
    pictures_ = new runtime::sdl::PictureCache(data_->assetDir);
  }

  // Frees the caches in the reverse order of creation and leaves both pointers null.
  static void TearDownTestSuite() {
    delete pictures_;
    delete fonts_;
    pictures_ = nullptr;
    fonts_ = nullptr;
  }

  // Each test gets a fresh Resources and HeadlessWorld, and emplace replaces the previous test's.
  // The click leaves the intro. The first check() must find nothing and writes now_. good_ is
  // copied from now_ only after that, so every later check compares against the first scene.
  void SetUp() override {
    ASSERT_TRUE(data_);
    resources_.emplace(play::Resources{play::ProgramKind::Orvo3, game::kTitle, data_->windows, *fonts_, *pictures_});
    world_.emplace(*resources_);
    world_->program().start();
    // Past the intro, on the first scene.
    ASSERT_TRUE(monkey::perform(app(), "click 700 15"));
    ASSERT_FALSE(check()) << "the game starts sound";
    good_ = now_;
  }

  runtime::Application& app() { return world_->app(); }
  // Looks a control up by name in the game window "hra"; the tests break the state by changing its
  // scenes and overlays.
  runtime::Control& hra(const char* name) { return app().window("hra")->control(name); }
  // An empty result means the state is sound. Otherwise the Violation carries a signature and the
  // "expect" line that the play tool should fail on.
  std::optional<monkey::Violation> check() { return monkey::checkInvariants(app(), program_, good_, now_); }

  // Static data is shared by all tests in the suite and set up only in SetUpTestSuite.
  static inline std::optional<screens::ProgramData> data_;
  static inline runtime::sdl::FontCache* fonts_ = nullptr;
  static inline runtime::sdl::PictureCache* pictures_ = nullptr;
  // resources_ is declared before world_, so it is destroyed after the world that was built from
  // it.
  std::optional<play::Resources> resources_;
  std::optional<play::HeadlessWorld> world_;
  FakeProgram program_;
  Snapshot good_, now_;
};

TEST_F(MonkeyInvariants, TheFirstSceneIsTheOneShown) {
  EXPECT_EQ(good_.scene, "nemocnice");
  EXPECT_EQ(good_.windows, "hra");
}

// With vrátnice shown beside nemocnice, the signature lists the newly shown scene first. The
// expectation asks for that scene hidden, because good_ does not have it.
TEST_F(MonkeyInvariants, TwoScenesAtOnceNameTheOneThatCameToo) {
  hra("vrátnice").setVisible(true);
  const auto v = check();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->signature, "scenes vrátnice nemocnice");
  EXPECT_EQ(v->expect, "expect get hra.vrátnice Visible = 0");
}

// With no scene visible, the expectation names the scene that good_ had, so the broken state fails
// on it.
TEST_F(MonkeyInvariants, NoSceneExpectsTheLastOneBack) {
  hra("nemocnice").setVisible(false);
  const auto v = check();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->signature, "no scene");
  EXPECT_EQ(v->expect, "expect get hra.nemocnice Visible = 1");
}

// Each overlay is shown on top of the still visible scene and is never hidden again. The check
// must still pass, so these controls do not count as a second scene.
TEST_F(MonkeyInvariants, OverlaysAndTheBarLieOverTheSceneWithoutCounting) {
  for (const char* overlay : {"výtahdrubo", "drubocakeatmidnite", "end3", "inventory"}) {
    hra(overlay).setVisible(true);
    EXPECT_FALSE(check()) << overlay;
  }
}

// Both windows are hidden, and the expectation names good_'s window list, "hra".
TEST_F(MonkeyInvariants, NoWindowBeforeTheEnd) {
  app().hide(*app().window("hra"));
  app().hide(*app().window("Form1"));
  const auto v = check();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->signature, "no window");
  EXPECT_EQ(v->expect, "expect windows = hra");
}

// Each case sets one field on an otherwise default program; sound says whether check() must pass.
// For liftFloor, 666 passes while 4 and -1 fail.
TEST_F(MonkeyInvariants, EveryFieldKeepsToItsValues) {
  struct Case {
    const char* field;
    const char* value;
    bool sound;
  };
  const Case cases[] = {
      {"liftFloor", "666", true},   {"liftFloor", "4", false},   {"liftFloor", "-1", false},
      {"coatState", "2", true},     {"coatState", "3", false},   {"secretMode", "2", true},
      {"gasOpened", "2", false},    {"lordAppeased", "1", true}, {"bookOfDeadState", "3", false},
      {"wiresState", "2", true},
  };
  for (const Case& c : cases) {
    FakeProgram fresh;
    // Resets fields and slots to the defaults, so the earlier case's field does not carry into
    // this one.
    program_ = fresh;
    program_.fields[c.field] = c.value;
    const auto v = check();
    // !v is true when there is no violation, so it must equal the case's sound flag.
    EXPECT_EQ(!v, c.sound) << c.field << " = " << c.value;
    if (v) {
      EXPECT_EQ(v->signature, std::string("field ") + c.field + " = " + c.value);
      // The value it had before, which the broken state does not have.
      EXPECT_EQ(v->expect, std::string("expect state ") + c.field + " = " + (c.field == std::string("liftFloor") ? "1" : "0"));
    }
  }
}

// The expected strip keeps as many items as the broken one and numbers them from 1. For example,
// "1 0 3" has two items and becomes "1 2 0", "2 0 …" becomes "1 0 …", and "1 2 2" becomes "1 2 3".
TEST_F(MonkeyInvariants, SlotsAreAnUnbrokenRunFromTheFirst) {
  struct Case {
    const char* slots;
    const char* expect;  // empty when sound
  };
  const Case cases[] = {
      {"1 2 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", ""},
      {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21", ""},
      {"1 0 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "1 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
      {"0 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
      {"2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
      {"1 2 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "1 2 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"},
  };
  for (const Case& c : cases) {
    program_.slots = c.slots;
    const auto v = check();
    if (*c.expect == '\0') {
      EXPECT_FALSE(v) << c.slots;
    } else {
      ASSERT_TRUE(v) << c.slots;
      EXPECT_EQ(v->expect, std::string("expect state inventorySlots = ") + c.expect);
    }
  }
}

// The clicks may end the program by throwing ProgramEnded, which is caught, so the test can go on
// to check the ended state.
TEST_F(MonkeyInvariants, AfterTheEndNothingIsShown) {
  try {
    monkey::perform(app(), "move 400 2");
    monkey::perform(app(), "click 784 18");
  } catch (const runtime::ProgramEnded&) {
  }
  ASSERT_TRUE(app().ended());
  EXPECT_FALSE(check());
  // And the play tool refuses any line after it, as the monkey does.
  EXPECT_FALSE(monkey::perform(app(), "wait 10"));
}

}  // namespace
