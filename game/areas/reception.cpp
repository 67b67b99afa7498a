#include "game/areas/reception.h"

namespace game {

using runtime::disable;
using runtime::enable;
using runtime::hide;
using runtime::show;

Reception::Reception(const Stage& stage)
    : s_(stage),
      vratnice_(stage.control("vrátnice")),
      chat_(stage.control("chat")),
      babatext_(stage.control("babatext")),
      babatext1_(stage.control("babatext1")),
      babatext2_(stage.control("babatext2")),
      babatext3_(stage.control("babatext3")),
      vratnicebaba_(stage.control("vrátnicebaba")),
      vratnicechodba_(stage.control("vrátnicechodba")),
      vratniceodejit_(stage.control("vrátniceodejít")),
      nemocnice_(stage.control("nemocnice")),
      panel_(chat_, babatext1_, babatext2_, babatext3_),
      chodba1_(stage.laterControl("chodba1")),
      vytahpodzemi_(stage.laterControl("výtahpodzemí")) {
  s_.frame.followsBarRule(vratnice_);
  vratnicebaba_.onClick = [this] { vratnicebabaClick(); };
  vratnicebaba_.onDragDrop = [this](runtime::Control& item, float, float) { vratnicebabaDragDrop(item); };
  vratnicechodba_.onClick = [this] { vratnicechodbaClick(); };
  vratniceodejit_.onClick = [this] { vratniceodejitClick(); };
  babatext1_.onClick = [this] { babatext1Click(); };
  babatext2_.onClick = [this] { babatext2Click(); };
  babatext3_.onClick = [this] { babatext3Click(); };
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
  if (s_.state.coatState == 0 || s_.state.coatState == 1) openPanel();
  if (s_.state.coatState == 2) {
    s_.narrate(
        "Už není potřeba se s ní bavit. Každý slovo, který vyřkne, je jako milion jehel - to už je lepší poslouchat "
        "bagry.");
  }
}

// Separate tests in this order, each on the values as they are then: the converting drop
// sets secretMode to 2 only after the "already done" test has been passed over.
void Reception::vratnicebabaDragDrop(const runtime::Control& item) {
  const Inventory& inv = s_.inventory;
  GameState& state = s_.state;
  if (&item == &inv.skalpel) {
    s_.narrate(
        "Pokusil ses jí popravit, avšak zabránilo ti v tom masité plexisklo. Kdyby tam nebylo, už by se válela v "
        "tratolišti krve! Sviňa!");
  }
  if (&item == &inv.hadr) s_.narrate("Vrátná: Strč si ten hadr do prdele a už mě s nim neser!");
  if (&item == &inv.ruka) s_.narrate("Vrátná: To je humus, di s tim do piče!");
  if (&item == &inv.casopis && state.secretMode == 0) s_.narrate("Vrátná: 'To mě nezajímá'");
  if (&item == &inv.casopis && state.secretMode == 2) s_.narrate("Vrátná: 'Již bylo učiněno'");
  if (&item == &inv.casopis && state.secretMode == 1) {
    s_.narrate(
        "Vrátná: 'Velký Jehova nechť povstane! Díky mladý muži, obrátil jsi starou protivnou ženu na víru! Jdi a "
        "zbav nás všechny hrůz jenž se skrývají tam dole! Jdi!'");
  }
  if (&item == &inv.casopis && state.secretMode == 1 && vytahpodzemi_) show(*vytahpodzemi_);
  if (&item == &inv.casopis && state.secretMode == 1) state.secretMode = 2;
}

void Reception::vratnicechodbaClick() {
  if (s_.state.coatState == 0 || s_.state.coatState == 1) {
    openPanel();
    s_.narrate("Paní se tě na něco ptá");
  }
  // The corridor does its part once it is built; until then the porter's way leads nowhere.
  if (s_.state.coatState == 2 && chodba1_) {
    hide(vratnice_);
    show(*chodba1_);
    s_.narrate(
        "Přišel si na chodbu. Je to obyčejná nemocniční chodba, widíš dveře na oční a chirurgické oddělení. Lze "
        "též jít do čekárny, nebo dál chodbou. Na zemi se válí gbelík");
  }
}

void Reception::vratniceodejitClick() {
  hide(vratnice_);
  show(nemocnice_);
  s_.narrate(
      "Vylezl si z nemocnice. Konečně čerstwej wduch, ten nemocniční smrad je příšernej (hnijící těla, dezinfekce, "
      "starý lidi,...)");
}

// The refusal leaves coatState alone, so one click never runs both branches.
void Reception::babatext1Click() {
  if (s_.state.coatState == 0) {
    s_.narrate("Vrátná: No jasně ty debile! Dej si wodjezd nebo ti seřežu prdel holí!");
    closePanel();
    babatext_.setCaption("Vrátná: 'Co zase chceš?'");
    babatext1_.setCaption("Řikam že sem doktor!!");
  }
  if (s_.state.coatState == 1) {
    s_.narrate("Vrátná: Promiňtě pane doktore, nevšimla sem si. Omluvte mě. Přeju pěknou službu.");
    closePanel();
    s_.state.coatState = 2;
  }
}

void Reception::babatext2Click() {
  s_.narrate("Vrátná: Už je plno, dej si wodjezd!!");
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
