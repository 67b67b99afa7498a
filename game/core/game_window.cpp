#include "game/core/game_window.h"

#include "runtime/binding.h"
#include "runtime/verbs.h"

namespace game {
namespace {

constexpr const char* kFirstNarration =
    "Přišel si před nemocnici... Zřejmě bude potřeba nějak se dostat dovnitř... Můžeš jít dovnitř, nebo na malý "
    "parkowiště na druhé straně budovy.";

// The bar opens above this height on a scene and closes below the other; in between nothing
// changes, so the pointer can rest on the open bar, which covers the top 1080 twips.
constexpr float kBarOpensAbove = 120;
constexpr float kBarClosesBelow = 1190;

}  // namespace

GameWindow::GameWindow(runtime::Application& app, runtime::Window& window, GameState& state)
    : app_(app),
      window_(window),
      state_(state),
      text_(window.control("text")),
      inventory_(window.control("inventory")),
      konec_(window.control("konec")) {
  window_.onLoad = [this] { load(); };
  runtime::Handlers on(window, this);
  on.click(konec_, &GameWindow::konecClick);
}

void GameWindow::narrate(std::string text) { text_.setCaption(std::move(text)); }

void GameWindow::followsBarRule(runtime::Control& scene) {
  runtime::Handlers(window_, this).mouseMove(scene, &GameWindow::barRule);
}

void GameWindow::load() {
  narrate(kFirstNarration);
  state_.resetForNewGame();
}

// Both tests run, in this order.
void GameWindow::barRule(const runtime::MouseArgs& at) {
  if (at.y < kBarOpensAbove) runtime::show(inventory_);
  if (at.y > kBarClosesBelow) runtime::hide(inventory_);
}

void GameWindow::konecClick() { app_.end(); }

}  // namespace game
