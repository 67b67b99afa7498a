#include "game/areas/eye_close_up.h"

namespace game {

using runtime::hide;
using runtime::show;

namespace {
constexpr const char* kNothingLeftInWound = "V rozšklebené jizwě už jsi kromě chrupavek a šlach nic dalšího nenašel...";
}

EyeCloseUp::EyeCloseUp(const Stage& stage)
    : s_(stage),
      ocnipacientzoom_(stage.scene("očnípacientzoom")),
      ocnipacientzoomocni_(stage.control("očnípacientzoomoční")),
      ocnipacientzoomoblicej_(stage.control("očnípacientzoomobličej")),
      ocnipacientzoomoko_(stage.control("očnípacientzoomoko")),
      ocnichlapzoomjizva_(stage.control("očníchlapzoomjizva")),
      ocnipacientzoomjizvaopen_(stage.control("očnípacientzoomjizvaopen")),
      ocni_(stage.control("oční")) {
  // The way out covers the top left corner, up to the window's top edge, so the bar has to
  // open over it too; its top is the picture's, so the thresholds mean the same there.
  s_.frame.followsBarRule(ocnipacientzoomocni_);
  runtime::Handlers on(s_.window, this);
  on.click(ocnipacientzoomocni_, &EyeCloseUp::ocnipacientzoomocniClick);
  on.click(ocnipacientzoomoblicej_, &EyeCloseUp::ocnipacientzoomoblicejClick);
  on.drop(ocnipacientzoomoblicej_, &EyeCloseUp::ocnipacientzoomoblicejDragDrop);
  on.click(ocnipacientzoomoko_, &EyeCloseUp::ocnipacientzoomokoClick);
  on.click(ocnichlapzoomjizva_, &EyeCloseUp::ocnichlapzoomjizvaClick);
  on.drop(ocnichlapzoomjizva_, &EyeCloseUp::ocnichlapzoomjizvaDragDrop);
  on.click(ocnipacientzoomjizvaopen_, &EyeCloseUp::ocnipacientzoomjizvaopenClick);
}

void EyeCloseUp::ocnipacientzoomocniClick() {
  s_.narrate("Odešel jsi od pacienta...");
  hide(ocnipacientzoom_);
  show(ocni_);
}

void EyeCloseUp::ocnipacientzoomoblicejClick() {
  s_.narrate("Ksychtí se jako debil a zřejmě to i debil bude... ");
}

// The cut is heard to its end before the socket and the text appear.
void EyeCloseUp::ocnipacientzoomoblicejDragDrop(const runtime::Control& item) {
  if (&item != &s_.inventory.skalpel) return;
  s_.cueAndWait("ripper.wav");
  if (s_.state.eyeTaken == 0) {
    s_.inventory.take(Take::seber5);
    show(ocnipacientzoomoko_);
    hide(ocnipacientzoomoblicej_);
  }
}

void EyeCloseUp::ocnipacientzoomokoClick() {
  s_.narrate("Prázdná oční jamka... je to památka na oko, které jsi vyňal");
}

void EyeCloseUp::ocnichlapzoomjizvaClick() {
  s_.narrate("Na loktě má podivnou jizvu... wypadá čerstvě, protože ještě nemá vyndaný stehy...");
}

// Unlike the eye, the open wound and its text are there before the sound holds the game.
void EyeCloseUp::ocnichlapzoomjizvaDragDrop(const runtime::Control& item) {
  if (&item != &s_.inventory.skalpel) return;
  show(ocnipacientzoomjizvaopen_);
  s_.narrate(
      "Pomocí skalpelu jsi mu otevřel nezahojenou jizvu, vypadá to na těžší zlomeninu která byla zadrátovaná... "
      "není to hezký pohled...");
  hide(ocnichlapzoomjizva_);
  s_.cueAndWait("ripper.wav");
}

// Separate tests in this order: taking the wires sets 1 only after the "already taken" tests
// have been passed over. The place routine neither shows the wires nor narrates.
void EyeCloseUp::ocnipacientzoomjizvaopenClick() {
  if (s_.state.wiresState == wires::kFittedToLift) s_.narrate(kNothingLeftInWound);
  if (s_.state.wiresState == wires::kTaken) s_.narrate(kNothingLeftInWound);
  if (s_.state.wiresState == wires::kNone) {
    s_.narrate("Z rány jsi vyňal dráty... třeba se budou hodit");
    show(s_.inventory.draty);
    s_.inventory.take(Take::seber4);
  }
}

}  // namespace game
