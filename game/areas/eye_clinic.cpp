#include "game/areas/eye_clinic.h"

namespace game {

using runtime::hide;
using runtime::show;

namespace {
constexpr const char* kKnockedOut = "Podařilo se ti ho uspat...";
constexpr const char* kAsleepTooltip = "...uspaný pacient...";
}  // namespace

EyeClinic::EyeClinic(const Stage& stage)
    : s_(stage),
      ocni_(stage.scene("oční")),
      pacientchat_(stage.control("pacientchat")),
      pacienttext1_(stage.control("pacienttext1")),
      pacienttext2_(stage.control("pacienttext2")),
      pacienttext3_(stage.control("pacienttext3")),
      ocnimorfin_(stage.control("očnímorfin")),
      ocnipacient_(stage.control("očnípacient")),
      ocnichodba1_(stage.control("očníchodba1")),
      ocniskrin_(stage.control("očnískřín")),
      ocniskrinopen_(stage.control("očnískřínopen")),
      ocnipacientzoom_(stage.control("očnípacientzoom")),
      chodba1_(stage.control("chodba1")),
      panel_(pacientchat_, pacienttext1_, pacienttext2_, pacienttext3_),
      room_{&ocnimorfin_, &ocnipacient_, &ocnichodba1_, &ocniskrin_, &ocniskrinopen_} {
  runtime::Handlers on(s_.window, this);
  on.click(ocnimorfin_, &EyeClinic::ocnimorfinClick);
  on.drop(ocnimorfin_, &EyeClinic::ocnimorfinDragDrop);
  on.click(ocnipacient_, &EyeClinic::ocnipacientClick);
  on.drop(ocnipacient_, &EyeClinic::ocnipacientDragDrop);
  on.click(pacienttext1_, &EyeClinic::pacienttext1Click);
  on.click(pacienttext2_, &EyeClinic::pacienttext2Click);
  on.click(pacienttext3_, &EyeClinic::pacienttext3Click);
  on.click(ocniskrin_, &EyeClinic::ocniskrinClick);
  on.drop(ocniskrin_, &EyeClinic::ocniskrinDragDrop);
  on.click(ocniskrinopen_, &EyeClinic::ocniskrinopenClick);
  on.click(ocnichodba1_, &EyeClinic::ocnichodba1Click);
}

// Disabled, not hidden: the room stays in view behind the panel but cannot be left.
void EyeClinic::setRoomEnabled(bool enabled) {
  for (runtime::Control* each : room_) each->setEnabled(enabled);
}

void EyeClinic::ocnimorfinClick() { s_.narrate("Jedná se o obyčejnou nádobku s blahodárným morfinem."); }

// The filled syringe takes the empty one's place on the strip; no slot is taken.
void EyeClinic::ocnimorfinDragDrop(const runtime::Control& item) {
  Inventory& inv = s_.inventory;
  if (&item != &inv.injekce) return;
  s_.narrate("Naplnil jsi injekci morfinem... dal by sis, co?");
  inv.takePlaceOf(inv.injekcemorfin, inv.injekce);
  hide(inv.injekce);
}

// The rag answer, once offered, stays until it is chosen, even if the patient is knocked
// out some other way meanwhile.
void EyeClinic::ocnipacientClick() {
  show(pacientchat_);
  setRoomEnabled(false);
  if (s_.state.ragState == rag::kSoaked && s_.state.eyePatientAsleep == 0) show(pacienttext3_);
}

// Soaked or not, the rag does it, and stays in the inventory.
void EyeClinic::ocnipacientDragDrop(const runtime::Control& item) {
  if (&item != &s_.inventory.hadr) return;
  s_.state.eyePatientAsleep = 1;
  s_.narrate(kKnockedOut);
  ocnipacient_.setToolTipText(kAsleepTooltip);
}

// Walking up to him awake ends the game with the panel still open over a hidden scene.
void EyeClinic::pacienttext1Click() {
  if (s_.state.eyePatientAsleep == 1) {
    s_.narrate("Přistoupil jsi k němu, zřejmě to bude nějakej debílek...");
    hide(pacientchat_);
    setRoomEnabled(true);
    show(ocnipacientzoom_);
    hide(ocni_);
  }
  if (s_.state.eyePatientAsleep == 0) {
    s_.endings.gameOver(
        ocni_,
        "Přistoupil jsi k němu, avšak pacient se zalek! Divil se že nejsi očař a šel si to prověřit. Zjistilo se že "
        "jsi falešný doktor a ty jsi byl odvezen do věznice, zde jsi strávil pár dnů a potom jsi zemřel na zánět "
        "spojivek");
  }
}

void EyeClinic::pacienttext2Click() {
  s_.narrate("Nic jsi neudělal");
  hide(pacientchat_);
  setRoomEnabled(true);
}

void EyeClinic::pacienttext3Click() {
  s_.state.eyePatientAsleep = 1;
  s_.narrate(kKnockedOut);
  hide(pacienttext3_);
  hide(pacientchat_);
  setRoomEnabled(true);
  ocnipacient_.setToolTipText(kAsleepTooltip);
}

void EyeClinic::ocniskrinClick() { s_.narrate("Bohužel je zamčená!"); }

// The keys stay in the inventory.
void EyeClinic::ocniskrinDragDrop(const runtime::Control& item) {
  if (&item != &s_.inventory.klicky) return;
  s_.narrate("Pomocí klíčků jsi otevřel skříňku...");
  show(ocniskrinopen_);
  hide(ocniskrin_);
}

// Separate tests in this order: "found already" is tested before the finding sets it, so the
// finding click says only what it found.
void EyeClinic::ocniskrinopenClick() {
  if (s_.state.pathologistTask == pathologist::kNoTask) s_.narrate("Jsou tam různé záznamy o lidech... nic zajímavého");
  if (s_.state.pathologistTask == pathologist::kRecordFound) s_.narrate("Už jsi to našel");
  if (s_.state.pathologistTask == pathologist::kWantsRecord) {
    s_.narrate(
        "Našel jsi záznam o Rovirir Izazovuzo... potřebné údaje si pamatuješ, nyní je stačí sdělit patologovi...");
    s_.state.pathologistTask = pathologist::kRecordFound;
  }
}

void EyeClinic::ocnichodba1Click() {
  hide(ocni_);
  show(chodba1_);
  s_.narrate("Vrátil ses na chodbu.");
}

}  // namespace game
