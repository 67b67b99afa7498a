/*
 * Drives the ending and game-over screens. The constructor finds their controls on the game window
 * and binds click handlers. gameOver shows the game-over screen with the given text, hides the
 * current scene and starts a siren. Clicks on the ending screens swap them for the closing screen
 * and narrate an epilogue, and clicks on the game-over or closing screen end the application.
 * Accessors hand some screens to other code to show.
 */
#include "game/core/endings.h"

#include "runtime/binding.h"
#include "runtime/verbs.h"

namespace game {

using runtime::hide;
using runtime::show;

namespace {

// Narrated after the normal good ending and points the player to the path to another ending.
constexpr const char* kEscapeHint =
    "Tak... vypadá to že jsi úspěšně dokončil hru 'Trampotal 3: Lazaretina'... ale to by w tom byl čert aby to "
    "nemělo ještě jeden konec, co? Hehe.. zajímá tě to? Oka, takže pust hru znova a v intru klikni na levý "
    "červený kříž (jenž je u nemocnice), potom (už v normální hře) dej časopis vrátný... a dál uvidíš... hodně "
    "štěstí! - Drubo";
// The epilogues of the two other endings, each narrated as the closing screen replaces its ending.
constexpr const char* kSecondGoodEnding =
    "Ah správně... tohleto je druhej konec <dobrej konec> ... nic víc už vod týhle hry nečekej... jestli tě "
    "bavila tak mi klidně napiš a jestli se ti nelíbila tak si polib prdel :) ...nic víc, nic míň...";
constexpr const char* kSecondBadEnding =
    "Ah správně... tohleto je druhej konec <špatnej konec - avšak nesmrtelnost... možná že tohle je ten "
    "'lepší' konec> ... nic víc už vod týhle hry nečekej... jestli tě bavila tak mi klidně napiš a jestli se "
    "ti nelíbila tak si polib prdel :) ...nic víc, nic míň...";

}  // namespace

// The window is used only here, to look up controls and bind handlers; later narration goes
// through the frame.
Endings::Endings(runtime::Application& app, runtime::Window& window, GameWindow& frame)
    : app_(app),
      frame_(frame),
      inventory_(window.control("inventory")),
      badend_(window.control("badend")),
      badendtext_(window.control("badendtext")),
      goodend_(window.control("goodend")),
      konechry_(window.control("konechry")),
      specialgoodend_(window.control("specialgoodend")),
      specialbadend_(window.control("specialbadend")),
      fezo_(window.control("fezo")),
      fezomode_(window.control("fezomode")),
      end3_(window.control("end3")),
      drubocakeatmidnite_(window.control("drubocakeatmidnite")) {
  runtime::Handlers on(window, this);
  on.click(badend_, &Endings::badendClick);
  // The text label lies over the screen, so it gets the same handler: a click on either ends the
  // game.
  on.click(badendtext_, &Endings::badendClick);
  on.mouseMove(badend_, &Endings::badendMouseMove);
  on.click(goodend_, &Endings::goodendClick);
  on.click(specialgoodend_, &Endings::specialgoodendClick);
  on.click(specialbadend_, &Endings::specialbadendClick);
  on.click(fezomode_, &Endings::fezomodeClick);
  on.click(konechry_, &Endings::konechryClick);
  on.click(drubocakeatmidnite_, &Endings::drubocakeatmidniteClick);
}

// The game-over screen lies below most scenes, so the scene must go in the same handler.
void Endings::gameOver(runtime::Control& currentScene, std::string text) {
  show(badend_);
  // The text is taken by value and moved into the caption, so the caller's string is not needed
  // afterwards.
  badendtext_.setCaption(std::move(text));
  hide(currentScene);
  // Async, so the siren plays while the screen is already up, without holding the handler.
  app_.playCue("siren.wav", runtime::CueMode::Async);
}

// Ends the whole application; nothing here returns the player to the intro.
void Endings::badendClick() { app_.end(); }

// An open bar stays over the screen until the pointer moves onto it, wherever that is.
void Endings::badendMouseMove(const runtime::MouseArgs&) { hide(inventory_); }

void Endings::goodendClick() {
  // The closing screen replaces the good ending, and a click on it ends the game through
  // konechryClick.
  show(konechry_);
  hide(goodend_);
  frame_.narrate(kEscapeHint);
}

void Endings::specialgoodendClick() {
  hide(specialgoodend_);
  show(konechry_);
  frame_.narrate(kSecondGoodEnding);
}

void Endings::specialbadendClick() {
  hide(specialbadend_);
  show(konechry_);
  frame_.narrate(kSecondBadEnding);
}

// Nothing in this file hides the picture shown here once it is up.
void Endings::fezomodeClick() {
  frame_.narrate("Fezo The Betatester");
  show(fezo_);
}

void Endings::konechryClick() { app_.end(); }

// The picture hides itself, so it answers one click each time it is shown.
void Endings::drubocakeatmidniteClick() {
  hide(drubocakeatmidnite_);
  frame_.narrate("Uh!");
}

}  // namespace game
