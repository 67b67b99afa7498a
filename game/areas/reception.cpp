/*
 * Runs the reception scene, where clicks and drops on its hotspots go to member handlers that read
 * and write the game state held by the stage. Talking to the porter opens a chat panel and
 * disables the three hotspots. Of the three answers, the first two close the panel and the third
 * ends the game. Getting past her depends on coatState: with kCarried, the first answer moves it
 * to kPassedPorter, after which the corridor hotspot leads on. Dropping the magazine while
 * secretMode is kSpotFound converts her and shows the lift's underground button.
 */
#include "game/areas/reception.h"

namespace game {

using runtime::disable;
using runtime::enable;
using runtime::hide;
using runtime::show;

// Members are initialised in their declaration order, so chat_ and babatext1_ to babatext3_ are
// bound before panel_ receives them. panel_ must therefore stay declared after those references in
// the header.
Reception::Reception(const Stage& stage)
    : s_(stage),
      vratnice_(stage.scene("vrátnice")),
      chat_(stage.control("chat")),
      babatext_(stage.control("babatext")),
      babatext1_(stage.control("babatext1")),
      babatext2_(stage.control("babatext2")),
      babatext3_(stage.control("babatext3")),
      vratnicebaba_(stage.control("vrátnicebaba")),
      vratnicechodba_(stage.control("vrátnicechodba")),
      vratniceodejit_(stage.control("vrátniceodejít")),
      nemocnice_(stage.control("nemocnice")),
      chodba1_(stage.control("chodba1")),
      panel_(chat_, babatext1_, babatext2_, babatext3_),
      vytahpodzemi_(stage.control("výtahpodzemí")) {
  // Each click or drop on a registered control calls the named member function of this object;
  // drop handlers get the dropped item as a control.
  runtime::Handlers on(s_.window, this);
  on.click(vratnicebaba_, &Reception::vratnicebabaClick);
  on.drop(vratnicebaba_, &Reception::vratnicebabaDragDrop);
  on.click(vratnicechodba_, &Reception::vratnicechodbaClick);
  on.click(vratniceodejit_, &Reception::vratniceodejitClick);
  on.click(babatext1_, &Reception::babatext1Click);
  on.click(babatext2_, &Reception::babatext2Click);
  on.click(babatext3_, &Reception::babatext3Click);
}

// While she asks, the player can neither talk again, leave nor walk on.
void Reception::openPanel() {
  show(chat_);
  disable(vratnicebaba_);
  disable(vratniceodejit_);
  disable(vratnicechodba_);
}

void Reception::closePanel() {
  hide(chat_);
  enable(vratnicebaba_);
  enable(vratniceodejit_);
  enable(vratnicechodba_);
}

void Reception::vratnicebabaClick() {
  // With kNone or kCarried the panel opens, and with kPassedPorter she only gets a remark. Any
  // other coatState value makes the click do nothing.
  if (s_.state.coatState == coat::kNone || s_.state.coatState == coat::kCarried) openPanel();
  if (s_.state.coatState == coat::kPassedPorter) {
    s_.narrate(
        "Už není potřeba se s ní bavit. Každý slovo, který vyřkne, je jako milion jehel - to už je lepší poslouchat "
        "bagry.");
  }
}

// Separate tests in this order: the converting drop records the conversion only after the
// "already done" test has been passed over, so one drop never answers twice.
void Reception::vratnicebabaDragDrop(const runtime::Control& item) {
  // Items are matched by address against the inventory's own controls, so any item not listed here
  // gets no reply.
  const Inventory& inv = s_.inventory;
  GameState& state = s_.state;
  if (&item == &inv.skalpel) {
    s_.narrate(
        "Pokusil ses jí popravit, avšak zabránilo ti v tom masité plexisklo. Kdyby tam nebylo, už by se válela v "
        "tratolišti krve! Sviňa!");
  }
  if (&item == &inv.hadr) s_.narrate("Vrátná: Strč si ten hadr do prdele a už mě s nim neser!");
  if (&item == &inv.ruka) s_.narrate("Vrátná: To je humus, di s tim do piče!");
  if (&item == &inv.casopis && state.secretMode == secret::kNormal) s_.narrate("Vrátná: 'To mě nezajímá'");
  if (&item == &inv.casopis && state.secretMode == secret::kPorterConverted) s_.narrate("Vrátná: 'Již bylo učiněno'");
  if (&item == &inv.casopis && state.secretMode == secret::kSpotFound) {
    s_.narrate(
        "Vrátná: 'Velký Jehova nechť povstane! Díky mladý muži, obrátil jsi starou protivnou ženu na víru! Jdi a "
        "zbav nás všechny hrůz jenž se skrývají tam dole! Jdi!'");
  }
  // This show must stay before the state change below, which also tests kSpotFound; if the two
  // lines were swapped, the button would never appear.
  if (&item == &inv.casopis && state.secretMode == secret::kSpotFound) show(vytahpodzemi_);
  if (&item == &inv.casopis && state.secretMode == secret::kSpotFound) state.secretMode = secret::kPorterConverted;
}

void Reception::vratnicechodbaClick() {
  // Before the porter is passed, the corridor click opens her questions instead. Example: with
  // kCarried it opens the panel, the first answer sets kPassedPorter, and the next click here
  // moves to chodba1.
  if (s_.state.coatState == coat::kNone || s_.state.coatState == coat::kCarried) {
    openPanel();
    s_.narrate("Paní se tě na něco ptá");
  }
  if (s_.state.coatState == coat::kPassedPorter) {
    hide(vratnice_);
    show(chodba1_);
    s_.narrate(
        "Přišel si na chodbu. Je to obyčejná nemocniční chodba, widíš dveře na oční a chirurgické oddělení. Lze "
        "též jít do čekárny, nebo dál chodbou. Na zemi se válí gbelík");
  }
}

void Reception::vratniceodejitClick() {
  // Leaving works in every coat state, though not while the panel is open, because openPanel
  // disables this hotspot.
  hide(vratnice_);
  show(nemocnice_);
  s_.narrate(
      "Vylezl si z nemocnice. Konečně čerstwej wduch, ten nemocniční smrad je příšernej (hnijící těla, dezinfekce, "
      "starý lidi,...)");
}

// The refusal leaves coatState alone, so one click never runs both branches.
void Reception::babatext1Click() {
  if (s_.state.coatState == coat::kNone) {
    s_.narrate("Vrátná: No jasně ty debile! Dej si wodjezd nebo ti seřežu prdel holí!");
    closePanel();
    // The captions change only on refusal, so her question and the first answer read differently
    // on later visits.
    babatext_.setCaption("Vrátná: 'Co zase chceš?'");
    babatext1_.setCaption("Řikam že sem doktor!!");
  }
  if (s_.state.coatState == coat::kCarried) {
    s_.narrate("Vrátná: Promiňtě pane doktore, nevšimla sem si. Omluvte mě. Přeju pěknou službu.");
    closePanel();
    s_.state.coatState = coat::kPassedPorter;
  }
}

void Reception::babatext2Click() {
  s_.narrate("Vrátná: Už je plno, dej si wodjezd!!");
  // The caption is tested before it is set below. The first click therefore gets one reply, and
  // every later click also gets the extra one.
  if (babatext2_.caption() == "Jsem vážně nemocen!!") s_.narrate("Vrátná: To já taky! Koukej vypadnout mladej!");
  closePanel();
  babatext_.setCaption("Vrátná: 'Co tady ještě chceš'");
  babatext2_.setCaption("Jsem vážně nemocen!!");
}

// The open panel goes with the scene; the hotspots stay disabled.
void Reception::babatext3Click() {
  s_.endings.gameOver(
      vratnice_,
      "Poté co jsi urazilou stařenku, zavolala na tebe ochranku a posléze policii. Byl jsi sice zadržen na pouhých "
      "48 hodin, avšak tělo s diamanty v nemocniční márnici, po kterém jsi pátral, bylo zpopelněno. Tvé plány na "
      "rychlé zbohatnutí se rozplynuly jako anthrax. Zanedlouho umíráš na zánět středního ucha. KONEC HRY");
}

}  // namespace game
