#include "game/areas/cellar.h"

namespace game {

using runtime::disable;
using runtime::enable;
using runtime::hide;
using runtime::show;

Cellar::Cellar(const Stage& stage)
    : s_(stage),
      sklep_(stage.scene("sklep")),
      sklad_(stage.scene("sklad")),
      sklepnemocnice2_(stage.control("sklepnemocnice2")),
      sklepmarnice_(stage.control("sklepmárnice")),
      sklepdvere1_(stage.control("sklepdveře1")),
      sklepdvere2_(stage.control("sklepdveře2")),
      ocarchat_(stage.control("očařchat")),
      skladdoktor_(stage.control("skladdoktor")),
      skladdoktormrtev_(stage.control("skladdoktormrtev")),
      skladsklep_(stage.control("skladsklep")),
      skladbedna_(stage.control("skladbedna")),
      vytah_(stage.control("výtah")),
      marnice_(stage.control("márnice")),
      nemocnice2_(stage.control("nemocnice2")),
      nemocnice2dvere_(stage.control("nemocnice2dveře")),
      nemocnice2sklep_(stage.control("nemocnice2sklep")),
      panel_(ocarchat_, stage.control("očařtext1"), stage.control("očařtext2"), stage.control("očařtext3")),
      chodba1dvereocni_(stage.control("chodba1dveřeoční")) {
  runtime::Handlers on(s_.window, this);
  on.click(sklepdvere1_, &Cellar::sklepdvere1Click);
  on.drop(sklepdvere1_, &Cellar::sklepdvere1DragDrop);
  on.click(sklepdvere2_, &Cellar::sklepdvere2Click);
  on.drop(sklepdvere2_, &Cellar::sklepdvere2DragDrop);
  on.click(sklepnemocnice2_, &Cellar::sklepnemocnice2Click);
  on.click(sklepmarnice_, &Cellar::sklepmarniceClick);
  on.click("sklepsklad", &Cellar::sklepskladClick);
  on.click("sklepvýtah", &Cellar::sklepvytahClick);
  on.click(skladsklep_, &Cellar::skladsklepClick);
  on.click("skladsklenice", &Cellar::skladskleniceClick);
  on.click(skladbedna_, &Cellar::skladbednaClick);
  on.click(skladdoktor_, &Cellar::skladdoktorClick);
  on.drop(skladdoktor_, &Cellar::skladdoktorDragDrop);
  on.click(skladdoktormrtev_, &Cellar::skladdoktormrtevClick);
  on.click("očařtext1", &Cellar::ocartext1Click);
  on.click("očařtext2", &Cellar::ocartext2Click);
  on.click("očařtext3", &Cellar::ocartext3Click);
}

void Cellar::sklepdvere1Click() {
  s_.narrate("Tyhlety podiwný dveře nejdou otevřít... nemáš potuchy kam by mohli vést...");
}

// The crowbar stays in the inventory.
void Cellar::sklepdvere1DragDrop(const runtime::Control& item) {
  if (&item != &s_.inventory.pacidlo) return;
  s_.narrate("Podařilo se ti wypáčit tajemné dveře... jsi master");
  show(sklepnemocnice2_);
  hide(sklepdvere1_);
  s_.cue("doorcreak.wav");
}

void Cellar::sklepdvere2Click() {
  s_.narrate(
      "Dveře do márnice sou zamčený... bude potřeba nějak se tam dostat, je tam twuj mrtwej kámoš <zdechloun> s "
      "diamantovou náloží v žaludku!");
}

// The key stays in the inventory.
void Cellar::sklepdvere2DragDrop(const runtime::Control& item) {
  if (&item != &s_.inventory.klic) return;
  s_.narrate("Klíč přesně pasoval do zámku a ty jsi uvolnil průchod do zatuchlé márnice... diamanty jsou nadosah!");
  show(sklepmarnice_);
  hide(sklepdvere2_);
  s_.cue("doorcreak.wav");
}

// Up the stairs: in the back yard the closed door gives way to the way back down. The text is
// the same with or without the diamonds.
void Cellar::sklepnemocnice2Click() {
  s_.narrate(
      "Za dveřma byly schody, kterejma si prošel na povrch a hle! Objevil ses u sanitky! ...wypadá to že v "
      "nemocnici už přišli na to tvoje řádění, protože od hlavního vchodu slyšíš sirény a hlasy...");
  show(nemocnice2_);
  hide(sklep_);
  hide(nemocnice2dvere_);
  show(nemocnice2sklep_);
}

void Cellar::sklepmarniceClick() {
  show(marnice_);
  hide(sklep_);
  s_.narrate("Vešel jsi do márnice...");
}

void Cellar::sklepskladClick() {
  const std::int16_t doctor = s_.state.eyeDoctorState;
  if (doctor == eyeDoctor::kInStorage) {
    s_.narrate("Přišel jsi do skladu. Je v něm očař! ...na policích jsou velmi divné věcy! ");
  }
  if (doctor == eyeDoctor::kKilled) s_.narrate("Přišel jsi do skladu, na zemi se válí zmasakrovanej doktor...");
  if (doctor == eyeDoctor::kBackInSurgery) s_.narrate("Přišel jsi do skladu, nikdo v něm není...");
  show(sklad_);
  hide(sklep_);
  s_.cue("doorcreak.wav");
}

// Only a lift standing in the cellar can be entered. One that stands on another floor (the
// player came back down through the back yard) is not called down: the click does nothing.
void Cellar::sklepvytahClick() {
  if (s_.state.liftFloor == lift::kCellar) {
    show(vytah_);
    hide(sklep_);
    s_.narrate("Nastoupil jsi do eskalátoru");
  }
  if (s_.state.liftFloor == lift::kBroken) s_.narrate("Doprdele! Výtah se opět porouchal!");
}

void Cellar::skladsklepClick() {
  show(sklep_);
  hide(sklad_);
  s_.narrate("Vrátil ses...");
}

void Cellar::skladskleniceClick() {
  s_.narrate(
      "Báň s mrtvými siamskými dvojčaty <děti v lihu>... něco jako Kinder Surprise - sladký obal a úžasná hračka "
      "vevnitř - děti to prostě žerou!");
}

// The "already have one" test comes first, so one look never says both.
void Cellar::skladbednaClick() {
  if (s_.state.maskTaken == 1) s_.narrate("V krabici jsou pouze doktorské roušky a ty už jednu máš! Nebuď hamoun!");
  if (s_.state.maskTaken == 0) {
    s_.narrate("Z krabice jsi wylovil doktorskou roušku na xicht...");
    show(s_.inventory.rouska);
    s_.inventory.take(Take::seber6);
    s_.state.maskTaken = 1;
  }
}

// The jar keeps answering while he talks; the doctor, the exit and the box do not.
void Cellar::skladdoktorClick() {
  show(ocarchat_);
  s_.narrate("...mluvíš s očařem...");
  disable(skladdoktor_);
  disable(skladsklep_);
  disable(skladbedna_);
}

void Cellar::closePanel() {
  enable(skladdoktor_);
  enable(skladsklep_);
  enable(skladbedna_);
}

// Back in his surgery, he keeps the player out of it.
void Cellar::ocartext1Click() {
  closePanel();
  hide(skladdoktor_);
  hide(ocarchat_);
  s_.state.eyeDoctorState = eyeDoctor::kBackInSurgery;
  s_.narrate("Doktor: 'Ach, děkuji! Úplně jsem na něj zapomněl!'");
  show(chodba1dvereocni_);
}

void Cellar::ocartext2Click() {
  closePanel();
  hide(ocarchat_);
  s_.narrate("Očař: 'To je v pořádku!'");
}

// No scalpel is needed for this answer.
void Cellar::ocartext3Click() {
  closePanel();
  hide(skladdoktor_);
  show(skladdoktormrtev_);
  hide(ocarchat_);
  s_.state.eyeDoctorState = eyeDoctor::kKilled;
  s_.narrate("Ubodal jsi ho skalpelem...");
  s_.cue("scream.wav");
}

// The scalpel kills him whether it has been washed or not.
void Cellar::skladdoktorDragDrop(const runtime::Control& item) {
  if (&item != &s_.inventory.skalpel) return;
  s_.narrate("Rozřezal si ho na kusy! I s malým skalpelem jdou dokázat velké wěcy!");
  show(skladdoktormrtev_);
  s_.state.eyeDoctorState = eyeDoctor::kKilled;
  s_.cue("scream.wav");
  hide(skladdoktor_);
}

// The keys take the strip place of the wires, which went into the lift before the cellar
// could be reached; no slot is taken. The "nothing left" test comes first.
void Cellar::skladdoktormrtevClick() {
  if (s_.state.keysTaken == 1) s_.narrate("Tento mrtvý člověk u sebe již nic nemá...");
  if (s_.state.keysTaken == 0) {
    s_.narrate("V kapse jeho džín jsi našel klíčky... nemáš páru wodkud by mohly bejt...");
    s_.inventory.takePlaceOf(s_.inventory.klicky, s_.inventory.draty);
    s_.state.keysTaken = 1;
  }
}

}  // namespace game
