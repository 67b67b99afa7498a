#include "game/areas/morgue.h"

namespace game {

using runtime::hide;
using runtime::show;

namespace {

// Thanks from the author, found in the book once the drawer is known.
constexpr const char* kGreetings =
    "Kniha mrtvých této márnice děkuje a zdraví:\n\n"
    "KÁMOŠE - Pepan Kroužek, Vlasta 'Bubák' Šimčík, Otík Mráz, Jarka Pazderová a celá parta od Zeleného "
    "sudu...\n"
    "KAPELY - Rezavý Kastrol, Tetanová Lokomotiva, Bahenní Kohouti a Sádroví Trpaslíci, bez kterejch by to "
    "byla nuda...\n"
    "BETATESTERY - Mirek Klička, Franta Vrzal a Bára Pokorná, co to hráli do rána...\n"
    "OSTATNÍ - pana Hromádku ze sběrny, paní z trafiky, našeho psa Ořecha a každýho, kdo došel až sem a "
    "nepoblil se!\n\n"
    "Díky moc a ať vás nikdy nepitvaj! - Drubo";

}  // namespace

Morgue::Morgue(const Stage& stage)
    : s_(stage),
      marnice_(stage.scene("márnice")),
      marnicechlap_(stage.scene("márnicechlap")),
      marnicepatolog_(stage.control("márnicepatolog")),
      marnicepatologmrtev_(stage.control("márnicepatologmrtev")),
      marnicesuplik_(stage.control("márnicešuplík")),
      marnicesuplikopen_(stage.control("márnicešuplíkopen")),
      marnicechlapbrich_(stage.control("márnicechlapbřich")),
      marnicechlapbrichopen_(stage.control("márnicechlapbřichopen")),
      marnicechlapbrichopenopen_(stage.control("márnicechlapbřichopenopen")),
      sklep_(stage.control("sklep")),
      nemocnice2sanita_(stage.control("nemocnice2sanita")) {
  runtime::Handlers on(s_.window, this);
  on.click(marnicepatolog_, &Morgue::marnicepatologClick);
  on.drop(marnicepatolog_, &Morgue::marnicepatologDragDrop);
  on.click(marnicepatologmrtev_, &Morgue::marnicepatologmrtevClick);
  on.click("márniceknihamrtvých", &Morgue::marniceknihamrtvychClick);
  on.click("márniceskříň", &Morgue::marniceskrinClick);
  on.click(marnicesuplik_, &Morgue::marnicesuplikClick);
  on.click(marnicesuplikopen_, &Morgue::marnicesuplikopenClick);
  on.click("márnicesklep", &Morgue::marnicesklepClick);
  on.click(marnicechlapbrich_, &Morgue::marnicechlapbrichClick);
  on.drop(marnicechlapbrich_, &Morgue::marnicechlapbrichDragDrop);
  on.click(marnicechlapbrichopen_, &Morgue::marnicechlapbrichopenClick);
  on.drop(marnicechlapbrichopen_, &Morgue::marnicechlapbrichopenDragDrop);
  on.click(marnicechlapbrichopenopen_, &Morgue::marnicechlapbrichopenopenClick);
  on.click("márnicechlapodejít", &Morgue::marnicechlapodejitClick);
}

// The task is read once: the thanks for the record must not be followed by a new task in the
// same click.
void Morgue::marnicepatologClick() {
  const std::int16_t task = s_.state.pathologistTask;
  if (task == pathologist::kWantsRecord) s_.narrate("Úkol byl zadán... koukej mi zjistit to o tom Rezovezur!");
  if (task == pathologist::kRecordFound) {
    s_.narrate("Patolog: 'Děkuji ti moc! Teď si tady buď jak dlouho chceš... já mizim ...'");
    s_.state.bookOfDeadState = bookOfDead::kMayRead;
    hide(marnicepatolog_);
  }
  if (task == pathologist::kNoTask) {
    s_.narrate(
        "Patolog na tebe promluwil: 'Buď zdráv! Newím sice co tu děláš, ale wypadáš jako jeden z těch co si rádi "
        "zařáděj s mrtvolou... nevím sice co na tom vydíte, ale pokud mi prokážeš službu, tak tě tady nechám "
        "samotnýho... Potřebuju abys mi od doktora Okury z očního donesl spis o Jiřím Rezovezur... hmm, myslím že "
        "postačí když mi ho převyprávíš...'");
    s_.state.pathologistTask = pathologist::kWantsRecord;
  }
}

// The wrench frees the book without any task; his task is left as it was.
void Morgue::marnicepatologDragDrop(const runtime::Control& item) {
  if (&item == &s_.inventory.skalpel) {
    s_.endings.gameOver(
        marnice_,
        "Vrhnul ses na něj, ale vyrazil ti skalpel z ruky! Potom tě zbil, zneuctil a předal policii. Ve vězení jsi "
        "zemřel na záděru. KONEC HRY");
  }
  if (&item == &s_.inventory.francouzak) {
    s_.narrate(
        "Tohleto ten úchyl nečekal! Dostal ďahu francouzákem přímo do lebedy, lebka se rozkřupla jako čokoládový "
        "obal Kinder Surprise a kousky mozku se rozlétly po zemi...");
    hide(marnicepatolog_);
    show(marnicepatologmrtev_);
    s_.state.bookOfDeadState = bookOfDead::kMayRead;
    s_.cue("scream.wav");
  }
}

void Morgue::marnicepatologmrtevClick() { s_.narrate("Tenhle maník u sebe nic nemá!"); }

// Separate tests in this order: the first reading finds the drawer and only later readings
// reach the greetings, which the reading itself has just made due.
void Morgue::marniceknihamrtvychClick() {
  if (s_.state.bookOfDeadState == bookOfDead::kGuarded) s_.narrate("Patolog tě k tomu nepustí...");
  if (s_.state.bookOfDeadState == bookOfDead::kDrawerRead) s_.app.msgBox(kGreetings);
  if (s_.state.bookOfDeadState == bookOfDead::kMayRead) {
    s_.narrate("Prohlížel sis knihu mrtvých a našel jsi, že tvůj zesnulej kámoš leží v šuplíku č. 32!");
    show(marnicesuplik_);
    s_.state.bookOfDeadState = bookOfDead::kDrawerRead;
  }
}

// The crowbar takes the strip place of the tube, used up in the surgery; no slot is taken.
// Reachable only once the pathologist no longer stands in front of the cabinet.
void Morgue::marniceskrinClick() {
  if (s_.state.crowbarTaken == 1) {
    s_.narrate("Ať hledáš jak hledáš nenacházíš nic jiného než použitý toaletní papír a tři králičí bobky :)");
  }
  if (s_.state.crowbarTaken == 0) {
    s_.narrate("We skříni jsi našel zachovalé páčidlo...");
    s_.inventory.takePlaceOf(s_.inventory.pacidlo, s_.inventory.hadicka);
    s_.state.crowbarTaken = 1;
  }
}

void Morgue::marnicesuplikClick() {
  hide(marnicesuplik_);
  show(marnicesuplikopen_);
  s_.narrate(
      "Podařilo se ti otevřít šuplík s mrtvým tělem tvého zesnulého přítele - ven se vyvalil neuvěřitelnej puch "
      "mrtvého těla, zvednul se ti žaludek a proto jsi neváhal otevřít vedlější šuplík a nazvracet do něj, potom "
      "jsi ho opět zavřel... ");
}

void Morgue::marnicesuplikopenClick() {
  show(marnicechlap_);
  hide(marnice_);
  s_.narrate("Tak to je won!");
}

void Morgue::marnicesklepClick() {
  hide(marnice_);
  show(sklep_);
  s_.narrate("Wyšel si wen");
}

void Morgue::marnicechlapbrichClick() { s_.narrate("Toto je pupek tvého mrtvého přítele..."); }

// Only a washed scalpel cuts cleanly; the dirty one is refused with a word.
void Morgue::marnicechlapbrichDragDrop(const runtime::Control& item) {
  if (&item != &s_.inventory.skalpel) return;
  if (s_.state.scalpelState == scalpel::kTaken) {
    s_.narrate("Idea je to úctyhodná, avšak skalpel je docela zanesenej, takže nelze provést čistý řez...");
  }
  if (s_.state.scalpelState == scalpel::kWashed) {
    s_.narrate("Skalpelem jsi mu wotevřel břich!");
    show(marnicechlapbrichopen_);
    hide(marnicechlapbrich_);
    s_.cueAndWait("ripper.wav");
  }
}

void Morgue::marnicechlapbrichopenClick() {
  s_.narrate(
      "Pohlédnul jsi do břišní dutiny tvého přítele... Dokonce jsi tam zkoušel prostrčit ruku, ale kůže je tvrdá "
      "takže se tam ruka nevejde... chtělo by to nečím roztáhnout...");
}

// The clamps are used up: they leave the strip, their slot stays taken.
void Morgue::marnicechlapbrichopenDragDrop(const runtime::Control& item) {
  if (&item != &s_.inventory.svorky) return;
  s_.narrate("To je ono! Použil jsi svorky a roztáhnul pomocí nich kůži! Nyní můžeš vyndat drahokamy...");
  show(marnicechlapbrichopenopen_);
  hide(marnicechlapbrichopen_);
  hide(s_.inventory.svorky);
}

// The diamonds take the strip place of the clamps. Taking them breaks the lift for good and
// turns the ambulance in the back yard into the escape. The "already taken" test comes first.
void Morgue::marnicechlapbrichopenopenClick() {
  if (s_.state.diamondsTaken == 1) {
    s_.narrate("Diamanty už jsi vyndal, co tam chceš ještě hledat? Hrát si se střevama? heh");
  }
  if (s_.state.diamondsTaken == 0) {
    s_.narrate(
        "Ponořil jsi do něj ruku a úspěšně našel váček s několika diamanty... Naštěstí diamanty zůstali kompletně "
        "nepoškození... tak a teď už ti zbývá jenom utýct!");
    s_.inventory.takePlaceOf(s_.inventory.diamanty, s_.inventory.svorky);
    nemocnice2sanita_.setToolTipText("Odjeď sanitou...");
    s_.state.liftFloor = lift::kBroken;
    s_.state.diamondsTaken = 1;
  }
}

void Morgue::marnicechlapodejitClick() {
  hide(marnicechlap_);
  show(marnice_);
  s_.narrate("Vrátil ses...");
}

}  // namespace game
