/*
 * Runs the intro window's logic: the constructor looks up each named control on the form and binds
 * its click to one member function, and after that everything happens in response to clicks. The
 * title caption steps through three lines, the picture controls hide one another in turn with
 * sound cues, and either the finish step or the skip button brings up the game window. The only
 * state shared with the game is `secretMode` in the game state, which `load` resets on the
 * window's first show and the hidden spot can switch on.
 */
#include "intro/intro_window.h"

#include "runtime/binding.h"
#include "runtime/verbs.h"

namespace intro {
namespace {

using runtime::CueMode;
using runtime::hide;
using runtime::show;

constexpr const char* kPresenterLine = "Kvelchor <Drubo> uwádí další hru...";
constexpr const char* kTeaserLine = "...wypadá to na...";
constexpr const char* kTitleLine = "...Trampotal 3: Lazaretina...";
constexpr const char* kWarning =
    "Upozornění: Tahle hra je ještě mnohem brutálnější než mé předchozí hry. Pokud na vás byly předchozí díly "
    "krapet 'silné', tak vám doporučuji tuto hru raději nehrát. Pro vás co jste ještě nikdy nehráli žádnou mojí "
    "hru to též platí. Hru by neměli hrát přecitlivělé ženy, matky v domácnosti a děti do šesti let (ty ještě "
    "nepoznali teror)... hraním týhletý krutý pařby na sebe berete veškerý riziko a bla bla bla... prostě klepni "
    "na OK a začni pařit, huah!MLOK! ...jo a nějakou chwilku se to načítá, tak nepanikařit!";

}  // namespace

IntroWindow::IntroWindow(runtime::Application& app, runtime::Window& form, runtime::Window& gameWindow,
                         game::GameState& state)
    : app_(app),
      form_(form),
      gameWindow_(gameWindow),
      state_(state),
      uvod_(form.control("úvod")),
      text1_(form.control("text1")),
      intro01_(form.control("intro01")),
      intro03_(form.control("intro03")),
      label3_(form.control("Label3")),
      intro04_(form.control("intro04")),
      intro05_(form.control("intro05")),
      label5_(form.control("Label5")),
      secreto_(form.control("secreto")),
      preskoc_(form.control("přeskoč")),
      konec_(form.control("Konec")) {
  // `Application::show` raises Load only the first time a window is shown, so the secret mode is
  // reset once, before any click in this window can set it.
  form_.onLoad = [this] { load(); };
  runtime::Handlers on(form, this);
  // The caption and the control around it both advance the title, so a click anywhere on it
  // counts.
  on.click(text1_, &IntroWindow::titleStep);
  on.click(uvod_, &IntroWindow::titleStep);
  on.click(intro01_, &IntroWindow::intro01Click);
  on.click(intro03_, &IntroWindow::intro03Click);
  on.click(label3_, &IntroWindow::label3Click);
  on.click(intro04_, &IntroWindow::intro04Click);
  // The last picture and its label both finish the intro.
  on.click(intro05_, &IntroWindow::finishStep);
  on.click(label5_, &IntroWindow::finishStep);
  on.click(secreto_, &IntroWindow::secretoClick);
  on.click(preskoc_, &IntroWindow::skipStep);
  on.click(konec_, &IntroWindow::konecClick);
}

void IntroWindow::load() { state_.secretMode = game::secret::kNormal; }

// Each test reads the caption afresh and the order is bottom stage first, so that one click
// advances exactly one stage: presenter, teaser, title with its melody, the first picture.
void IntroWindow::titleStep() {
  // Trace from the presenter line: the first click matches only the last test and sets the teaser.
  // The second matches the middle test, plays the melody and sets the title, which the last test
  // no longer matches. The third hides the title screen. In top-to-bottom order instead, one click
  // would run through all three stages.
  if (text1_.caption() == kTitleLine) hide(uvod_);
  if (text1_.caption() == kTeaserLine) {
    app_.playCue("intromelody.wav", CueMode::Async);
    text1_.setCaption(kTitleLine);
  }
  if (text1_.caption() == kPresenterLine) text1_.setCaption(kTeaserLine);
}

void IntroWindow::intro01Click() {
  hide(intro01_);
  show(intro03_);
}

void IntroWindow::intro03Click() {
  hide(intro03_);
  show(intro04_);
  app_.playCue("gunshot.wav", CueMode::Async);
}

// Clicking this label plays the shot again but does not move the pictures on.
void IntroWindow::label3Click() { app_.playCue("gunshot.wav", CueMode::Async); }

void IntroWindow::intro04Click() {
  hide(intro04_);
  show(intro05_);
  app_.playCue("ambulance.wav", CueMode::Async);
}

// The intro window stays up behind the game, empty but for its two buttons.
void IntroWindow::finishStep() {
  hide(intro05_);
  // `msgBox` blocks in the driver's modal loop until OK is pressed, so the title screen is hidden
  // and the game shown only after the warning is dismissed.
  app_.msgBox(kWarning);
  hide(uvod_);
  app_.show(gameWindow_);
}

void IntroWindow::secretoClick() { state_.secretMode = game::secret::kSpotFound; }

// No warning, and the secret mode keeps whatever value it has.
void IntroWindow::skipStep() {
  // The game window is shown first, so it is frontmost before the intro window leaves the shown
  // list.
  app_.show(gameWindow_);
  app_.hide(form_);
}

// `end` throws `ProgramEnded`, so nothing in this handler or its callers runs after it.
void IntroWindow::konecClick() { app_.end(); }

}  // namespace intro
