// Every command that shows, sends, exports or changes documents, money,
// users, companies or tax reports refuses where it runs when its right is
// denied. Each command is run as its action, as a button, a menu item, a
// keyboard shortcut or a script runs it; a refusal shows the rights message
// and opens nothing, asks nothing and changes nothing.
//
// Beside the main window and the registers the walk goes through the code
// lists, the settings, the settlements, and the saves of the editors,
// settings pages, account windows and imports: each save opened with every
// right given and run after the right was taken away, as by the
// administrator on another workstation meanwhile. A batch command over the
// listed documents takes another user's document only with USER_OWNVIEW.
//
// The walk denies each right of a command's row in the table alone, with
// every other right given: the own-document rights on another user's
// document, the others on the user's own document, so that no other check
// hides a missing one. Then every right at once on another user's
// document. What a command did instead of refusing comes back as data, so
// that the table's own test can show that a check taken out is reported.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <tuple>

#include "app/foparancsok.h"
#include "app/jogkodok.h"
#include "app/mainform.h"
#include "app/preview.h"
#include "common/beallitasok.h"
#include "common/listanyomtkeret.h"
#include "common/nyilvantartaskeret.h"
#include "invoices/felretettszamlanyilv.h"
#include "invoices/szamlanyilv.h"
#include "platform/registry/registry.h"
#include "session/jogkorlat.h"
#include "tests/common/cegteszt.h"
#include "tests/foablak/parancsjogok_ablakok.h"

namespace {

// The rights message, those of the own-document rights and the
// administrator's.
const QStringList kElutasitasok{QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!"),
                                QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának megtekintéséhez!"),
                                QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának szerkesztéséhez!"),
                                QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának törléséhez!"),
                                QStringLiteral(
                                    "Ez a művelet csak Rendszergazda jogosultsággal érhető el!\r\n"
                                    "A funkció eléréséhez jelentkezzen be a programba Rendszergazda fiókkal!")};

// The user walking, and the owner of every listed document.
const QString kFelhasznalo = QStringLiteral("JOZSI");
// The two names must differ. The stored documents stay under this name, and ablakBejaras makes
// them the user's own or another user's by changing the login name alone: logged in as MAS the
// user owns them, logged in as JOZSI he does not.
const QString kTulajdonos = QStringLiteral("MAS");

// The walk's user interface: messages are recorded, questions answered No
// (or Cancel), and windows and file dialogs are named but not opened, so
// that a command that did not refuse shows what it did instead of stopping
// the test. Windows with a script (the registers walked) run it.
class TBejarasFelulet : public TesztFelulet {
 public:
  // The offered default button is ignored. With igen set the answer is Yes whatever the buttons
  // are; otherwise the answer is the one that should leave the data alone.
  QMessageBox::StandardButton kerdes(const QString& szoveg, const QString&, QMessageBox::StandardButtons gombok,
                                     QMessageBox::StandardButton) override {
    // Recorded before it is answered, so that a command that asked something shows up in elteres
    // even though the answer No stopped it from doing more.
    kerdesek.push_back(szoveg);
    if (igen)
      return QMessageBox::Yes;
    // Cancel goes before No where both are offered, because No can still mean going on: a
    // Yes/No/Cancel question is answered Cancel, a Yes/No question No.
    return gombok.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
  }
  // Stands in for running a dialog modally. A window whose class name has a script in ablakok is
  // shown and handed to the script; a window without one is noted by its class name and answered
  // as if the user had cancelled it. Because the call returns only after the script, a register
  // stays open for as long as its walk runs inside the script.
  int modal(QDialog* ablak) override {
    // The key is the class name known to Qt's meta-object system, so a script has to be registered
    // under exactly that name, for example "TPreviewForm".
    const auto it = ablakok.find(QString::fromLatin1(ablak->metaObject()->className()));
    if (it == ablakok.end()) {
      megnyitottAblakok.push_back(QString::fromLatin1(ablak->metaObject()->className()));
      return QDialog::Rejected;
    }
    // The script is copied out of the map before it runs. A script runs many commands, and these
    // may come back to this method or change the map; the copy stays valid even if the entry it
    // came from is replaced or removed meanwhile.
    const std::function<int(QDialog*)> script = it->second;
    ablak->show();
    // Lets what the window has queued for its showing run first, so that the script finds the
    // window as a user would.
    QCoreApplication::processEvents();
    const int eredmeny = script(ablak);
    // Hidden before returning, as a closed modal window would be. Left visible, a window opened by
    // a command under test would still be on the screen when elteres looks for windows the command
    // has shown.
    ablak->hide();
    return eredmeny;
  }
  // The null string is what a cancelled file dialog gives, so the command ends there. The title is
  // kept with a prefix, which makes a request for a file appear in the walk's report beside the
  // windows opened.
  QString fajlMegnyitas(QWidget*, const QString& cim, const QString&, const QString&) override {
    megnyitottAblakok.push_back(QStringLiteral("fájl: ") + cim);
    return QString();
  }
  // Answered as cancelled as well, even in a batch (igen set), so nothing is written through this
  // dialog. An export that did not refuse is known by the title recorded here.
  QString fajlMentes(QWidget*, const QString& cim, const QString&, const QString&) override {
    megnyitottAblakok.push_back(QStringLiteral("fájl: ") + cim);
    return QString();
  }
  QString mappaValasztas(QWidget*, const QString& cim, const QString&) override {
    // The prefix "mappa: " is more than a label: elteres drops the entries that begin with it when
    // it judges a batch, since asking for the target folder is allowed there. Change it in both
    // places together.
    megnyitottAblakok.push_back(QStringLiteral("mappa: ") + cim);
    // A folder is given to a batch alone; any other command gets the null string of a cancelled
    // dialog.
    return igen ? mappa : QString();
  }
  // Clears the three records and nothing else. The scripts in ablakok, the answer in igen and the
  // folder stay, so elteres can call it before each command while a register's own script is still
  // running.
  void kezdes() {
    uzenetek.clear();
    kerdesek.clear();
    megnyitottAblakok.clear();
  }
  // A batch run through: its questions answered Yes, its folder given.
  bool igen = false;
  // Set by the fixture to its temporary directory. It is handed out by mappaValasztas only while
  // igen is true.
  QString mappa;
};

// A batch's note that it left out another user's documents.
const QString kCsakSajat = QStringLiteral("Jogosultsági okok miatt csak az Ön által kiállított számlák érintettek!");

// The codes denied together in the last run of each command, and the whole list meant by "*" in
// kihagyandoKodok. JelszoModositasJog is put in by hand, before the codes taken from JogKodok().
QStringList mindenJogkod() {
  QStringList l{JelszoModositasJog};
  for (const TJogKod& k : JogKodok())
    l << k.Kod;
  return l;
}

// Decides under which login name a right is tested: true for USER_OWNVIEW, USER_OWNEDIT and
// USER_OWNDELETE, false for a code like SZAMLA_UJ. The test looks at the start of the text, so a
// leading "?" has to be taken off before the call, as ablakBejaras does.
bool sajatJog(const QString& kod) { return kod.startsWith(QLatin1String("USER_OWN")); }

// The main window's commands that need no right: the menus, exit, the
// panel's hiding, its petty-cash note; the stock sheet runs the products
// button, the code lists and settings check each list and page where it is
// changed.
const QStringList kFoJogNelkul{QStringLiteral("ErtekesitesBtn"), QStringLiteral("BevetelezesBtn"),
                               QStringLiteral("UjBizonylatBtn"), QStringLiteral("LeltarBtn"),
                               QStringLiteral("KimutatBtn"),     QStringLiteral("TorzsBtn"),
                               QStringLiteral("BeallBtn"),       QStringLiteral("KilepBtn"),
                               QStringLiteral("Leltrvnyomtatsa1"), QStringLiteral("MenuInfoPultKI"),
                               QStringLiteral("LabelDB5InfoPanel")};

// The rights of each command of a window, each of which alone refuses it
// ("A+B": denied together; either allows the command), in the order the
// command asks them; an empty list: the administrator's command.
// "?USER_OWNVIEW": a batch over the listed documents that, without the
// right, leaves out another user's document and says so.
struct TAblakJogai {
  // It can be more than a class name: "TBeallitasFoForm/CegesBeallBtn" stands for the page that
  // button opens, so that the RendbenAct of each settings page has a row of its own.
  const char* ablak;  // empty: the main window
  std::vector<std::pair<const char*, const char*>> parancsok;
};

// To add a command, put its row under its window: a command found without a row and a row without
// a command are both reported by the full walk. The codes are split at spaces, so "USER_OWNVIEW
// SZAMLA_ELOKEP SZAMLA_UJ+SZAMLA_FELRETESZ" makes three runs with something denied, the last with
// two codes at once, and then the run with everything denied. Since one entry is denied at a time,
// a wrong order inside a row is not noticed.
const TAblakJogai kParancsJogok[] = {
    {"",
     {{"PartnerekBtn", "PARTNERNYILV_BELEP"},
      {"TermekekBtn", "TERMEKNYILV_BELEP"},
      {"HazipenztarBtn", "HAZIPENZTAR_BELEP"},
      {"Szmlk1", "SZAMLANYILV_BELEP"},
      {"Nyugtseladsok1", "NYUGTA_BELEP"},
      {"rajnlatok1", "ARAJANLATNYILV_BELEP"},
      {"Djbekrk1", "DIJBEKERONYILV_BELEP"},
      {"Szlltlevelek1", "SZALLITOLEVEL_BELEP"},
      {"Teljestsiigazolsok1", "TIG_BELEP"},
      {"VmegrendelesM1", "V_MEGRENDELES_BELEP"},
      {"MunkalapMenu2", "MUNKALAP_BELEP"},
      {"jszmlakilltsa1", "SZAMLA_UJ+SZAMLA_FELRETESZ"},
      {"KeziSzamlaMenu", "KEZISZAMLA_KEZELESE"},
      {"Ujnyugtaseladasmenu", "NYUGTA_UJ"},
      {"jrajnlatksztse1", "ARAJANLAT_UJ"},
      {"jdbekrksztse1", "DIJBEKERO_UJ"},
      {"jszlltlevlkilltsa1", "SZALLITOLEVEL_UJ"},
      {"jteljestsiigazols1", "TIG_UJ"},
      {"jvevimegrendelsrgztse1", "V_MEGRENDELES_UJ"},
      {"MunkalapMenu1", "MUNKALAP_UJ"},
      {"jbevtelezsrgztse1", "BEVETBIZONYLAT_UJ BESZERZESIAR_MEGTEKINT"},
      {"jbejvszmlargztse1", "BEJOVOSZAMLA_UJ BESZERZESIAR_MEGTEKINT"},
      {"jszlltimegrendelsrgztse1", "SZ_MEGRENDELES_UJ BESZERZESIAR_MEGTEKINT"},
      {"TobbRaktarMenu1", "ATADAS_UJ"},
      {"GyartasMenu1", "GYARTASBIZONYLAT_UJ"},
      {"SzetszerelesMenu1", "GYARTASBIZONYLAT_UJ"},
      {"jleltrkorrekcirgztse1", "LELTAR_UJ"},
      {"Leltrkorrekcikttekintse1", "LELTAR_BELEP"},
      {"Bevtelezsek1", "BEVETBIZONYLAT_BELEP BESZERZESIAR_MEGTEKINT"},
      {"Bejvszmlk1", "BEJOVOSZAMLA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"Szlltimegrendelsek1", "SZ_MEGRENDELES_BELEP BESZERZESIAR_MEGTEKINT"},
      {"TobbRaktarMenu2", "ATADAS_BELEP"},
      {"GyartasMenu2", "GYARTASBIZONYLAT_BELEP"},
      {"Eladsokalapjn1", "SZAMLANYILV_BELEP GRAFIKON_BELEP"},
      {"M1", "V_MEGRENDELES_BELEP GRAFIKON_BELEP"},
      {"Bejvszmlkalapjn3", "BEJOVOSZAMLA_BELEP GRAFIKON_BELEP"},
      {"Szmlkalapjn1", "SZAMLANYILV_BELEP TERMEKTOPLISTA_BELEP"},
      {"Vevimegrendelsekalapjn1", "V_MEGRENDELES_BELEP TERMEKTOPLISTA_BELEP"},
      {"Bejvszmlkalapjn1", "BEJOVOSZAMLA_BELEP TERMEKTOPLISTA_BELEP"},
      {"Szmlkalapjn2", "SZAMLANYILV_BELEP PARTNERTOPLISTA_BELEP"},
      {"Vevimegrendelsekalapjn2", "V_MEGRENDELES_BELEP PARTNERTOPLISTA_BELEP"},
      {"Bejvszmlkalapjn2", "BEJOVOSZAMLA_BELEP PARTNERTOPLISTA_BELEP"},
      {"Mindentermk1", "KESZLETERTEKLISTA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"Elfekvkszleteklistja1", "KESZLETERTEKLISTA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"Kszletmozgsoklistja1", "MOZGASLISTA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"SzavatossagMenu", "SZAVATOSSAGLISTA_BELEP"},
      {"RaktarankentiKeszlet", "RAKTARANKENTILISTA_BELEP"},
      {"Utnrendelendtermkeklistja1", "UTANRENDELESLISTA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"Szmlkttelei1", "SZAMLATETELLISTA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"Nyugtseladsokttelei1", "SZAMLATETELLISTA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"rajnlatokttelei1", "ARAJANLATNYILV_BELEP"},
      {"Djbekrkttelei1", "DIJBEKERONYILV_BELEP"},
      {"Szlltlevelekttelei1", "MOZGASLISTA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"Teljestsiigazolsokttelei1", "TIG_BELEP"},
      {"Vevimegrendelsekttelei1", "V_MEGRENDELES_BELEP"},
      {"MunkalapMenu3", "MOZGASLISTA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"Bevtelezsekttelei1", "MOZGASLISTA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"Bejvszmlkttelei1", "BEJOVOSZAMLA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"AdatasokTeteleiMenu", "MOZGASLISTA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"Szlltimegrendelsekttelei1", "SZ_MEGRENDELES_BELEP"},
      {"gyartasteteleiMenu", "MOZGASLISTA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"szetszerelesteteleiMenu", "MOZGASLISTA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"Leltrkorrekcikttelei1", "MOZGASLISTA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"Szmlatteleklistja2", "SZAMLATETELLISTA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"EgyszerstettFAanalitika1", "AFAANAL_BELEP"},
      {"TermekdijMenu1", "TERMEKDIJLISTA_BELEP"},
      {"Adhatsgiellenrzsiadatszolgltats1", "PTGSZLA_BELEP"},
      {"AltalanosFeladasMenu", "FELADASKONYVELESNEK_BELEP"},
      {"MenuInfoPultBE", "INFOPULT_MEGTEKINTES"},
      {"LabelDB1InfoPanel", "SZAMLANYILV_BELEP"},
      {"LabelDB2InfoPanel", "DIJBEKERONYILV_BELEP"},
      {"LabelDB3InfoPanel", "ARAJANLATNYILV_BELEP"},
      {"LabelDB4InfoPanel", "BEJOVOSZAMLA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"LabelDB6InfoPanel", "TERMEKNYILV_BELEP"},
      {"LabelDB7InfoPanel", "SZ_MEGRENDELES_BELEP BESZERZESIAR_MEGTEKINT"},
      {"LabelDB8InfoPanel", "V_MEGRENDELES_BELEP"},
      {"LabelDB9InfoPanel", "MUNKALAP_BELEP"},
      {"LabelDB10InfoPanel", "SZAMLANYILV_BELEP"}}},
    {"TSzamlanyilvForm",
     {{"EgyebMenu/Új kézi (számlatömbös) számla rögzítése", "KEZISZAMLA_KEZELESE"},
      {"EgyebMenu/Módosító (helyesbítő) számla kiállítása", "USER_OWNEDIT SZAMLA_HELYESBIT"},
      {"EgyebMenu/Számla beszámítása (pl. előleg)", "SZAMLA_BESZAMIT USER_OWNVIEW"},
      {"Boríték címzése/Kiválasztott partnernek", "BORITEK_CIMZESE"},
      {"Etikett nyomtatás/Kiválasztott partnernek", "PARTNER_ETIKETT"},
      {"E-mail küldése/Számla küldése", "SZAMLA_ELOKEP USER_OWNVIEW"},
      {"EgyebMenu/Csoport besorolás módosítása", "SZAMLACSOP_MODOSITAS USER_OWNEDIT"},
      {"EgyebMenu/NAV bekötés eseménynapló", "NAVBEKOTES"},
      {"Jobbgombosmenu/Számla megtekintése", "SZAMLA_ELOKEP USER_OWNVIEW"},
      {"Jobbgombosmenu/Számla beszámítása (pl. előleg)", "SZAMLA_BESZAMIT USER_OWNVIEW"},
      {"Jobbgombosmenu/Etikett nyomtatás a partnernek", "PARTNER_ETIKETT"},
      {"Jobbgombosmenu/Csoport besorolás módosítása", "SZAMLACSOP_MODOSITAS USER_OWNEDIT"},
      {"Jobbgombosmenu/NAV bekötés eseménynapló", "NAVBEKOTES"},
      {"UjAction", "SZAMLA_UJ+SZAMLA_FELRETESZ"},
      {"ModositAct", "SZAMLA_ELOKEP USER_OWNVIEW"},
      {"MasolasAct", "USER_OWNVIEW SZAMLA_ELOKEP SZAMLA_UJ+SZAMLA_FELRETESZ"},
      {"ToroltAct", "USER_OWNDELETE SZAMLA_STORNO USER_OWNEDIT"},
      {"NyomtatasAct", "SZAMLALISTA_NYOMTATAS"},
      {"ExcelAct", "SZAMLALISTA_NYOMTATAS"},
      {"KiegyenlitesAct", "KIEGY_BELEPES"},
      {"HelyesbitAct", "USER_OWNEDIT SZAMLA_HELYESBIT"},
      {"BeszamitasAct", "SZAMLA_BESZAMIT USER_OWNVIEW"},
      {"UjKeziSzamlaAct", "KEZISZAMLA_KEZELESE"},
      {"FelretettSzamlaMenu", "SZAMLA_UJ+SZAMLA_FELRETESZ"},
      {"KotegeltNyomtatasAct", "SZAMLA_ELOKEP ?USER_OWNVIEW"},
      {"KotegeltPDFAct", "SZAMLA_ELOKEP ?USER_OWNVIEW"},
      {"KotegeltEmailAct", "SZAMLA_ELOKEP ?USER_OWNVIEW"},
      {"EmailKuldSzamlaAct", "SZAMLA_ELOKEP USER_OWNVIEW"},
      {"KikuldveJelolesJobbGombMenu", "SZAMLA_ELOKEP USER_OWNVIEW"},
      {"Kivlasztottszmla1", "SZAMLA_ELOKEP USER_OWNVIEW"},
      {"Mindenszmla1", "SZAMLA_ELOKEP ?USER_OWNVIEW"},
      {"SzamlabolSzallitolevelAct", "SZALLITOLEVEL_UJ USER_OWNVIEW"},
      {"KapcsolodoSzallitolevelekAct", "SZALLITOLEVEL_BELEP"},
      {"EgyenlegkozloAct", "USER_OWNVIEW EGYENLEGKOZLO_UJ"},
      {"FizEmlekeztetoAct", "USER_OWNVIEW FIZEMLEKEZTETO_UJ"},
      {"FelszolitasAct", "USER_OWNVIEW FIZETESIFELSZOLITAS_UJ"},
      {"EgyenlegkozloEmailAct", "USER_OWNVIEW EGYENLEGKOZLO_UJ"},
      {"FizEmlekeztetoEmailAct", "USER_OWNVIEW FIZEMLEKEZTETO_UJ"},
      {"FelszolitasEmailAct", "USER_OWNVIEW FIZETESIFELSZOLITAS_UJ"},
      {"GarancialevelAct", "GARANCIALEVEL_NYOMTATAS USER_OWNVIEW"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"ErintettTermekekAct", "TERMEKNYILV_BELEP"},
      {"BoritekSoloAct", "BORITEK_CIMZESE"},
      {"Aktulistblzatalapjn1", "BORITEK_CIMZESE"},
      {"SoloEtikettAct", "PARTNER_ETIKETT"},
      {"MenuEtikettTablazatbol", "PARTNER_ETIKETT"},
      {"Bankikiegyenltsekbeemelsefjlbl1", "KIEGY_KEZELES"},
      {"CsopModAct", "SZAMLACSOP_MODOSITAS USER_OWNEDIT"},
      {"KeszletMozgasAct", "KESZLETMOZGAS_MEGVALTOZTATASA USER_OWNEDIT"},
      {"NAVStatusAct", "NAVBEKOTES"}}},
    {"TFelretettSzamlanyilvForm",
     {{"Jobbgombosmenu/Számla piszkozat törlése", "USER_OWNDELETE"},
      {"ToroltAct", "USER_OWNDELETE"},
      {"ElonezetAct", "SZAMLA_ELOKEP USER_OWNVIEW"},
      {"EmailAct", "SZAMLA_ELOKEP USER_OWNVIEW"}}},
    {"TSzallitolevelnyilvForm",
     {{"Szállítólevélből számla készítése/Kiválasztott szállítólevél alapján",
       "SZAMLA_UJ+SZAMLA_FELRETESZ USER_OWNVIEW"},
      {"Szállítólevélből számla készítése/Több kiválasztott szállítólevél alapján", "SZAMLA_UJ+SZAMLA_FELRETESZ"},
      {"Szállítólevélből számla készítése/Aktuális táblázat alapján", "SZAMLA_UJ+SZAMLA_FELRETESZ USER_OWNVIEW"},
      {"EgyebMenu/Kiadás másolása ellentétes előjellel (pl. visszáru befogadása)",
       "SZALLITOLEVEL_NYOMTATAS SZALLITOLEVEL_UJ USER_OWNVIEW"},
      {"EkaerMenu1/Kiválasztott szállítólevél alapján", "EKAER_FELADAS"},
      {"EkaerMenu1/Több kiválasztott szállítólevél alapján", "EKAER_FELADAS"},
      {"Jobbgombosmenu/Másolás", "SZALLITOLEVEL_NYOMTATAS SZALLITOLEVEL_UJ USER_OWNVIEW"},
      {"Jobbgombosmenu/Törlés", "SZALLITOLEVEL_TOROL USER_OWNDELETE"},
      {"UjAction", "SZALLITOLEVEL_UJ"},
      {"ModositAct", "SZALLITOLEVEL_MODOSIT USER_OWNEDIT"},
      {"MasolasAct", "SZALLITOLEVEL_NYOMTATAS SZALLITOLEVEL_UJ USER_OWNVIEW"},
      {"ToroltAct", "SZALLITOLEVEL_TOROL USER_OWNDELETE"},
      {"ExcelAct", "SZALLITOLEVEL_LISTANYOMTATAS"},
      {"StornoAct", "SZALLITOLEVEL_NYOMTATAS SZALLITOLEVEL_UJ USER_OWNVIEW"},
      {"BizNyomtatasAct", "SZALLITOLEVEL_NYOMTATAS USER_OWNVIEW"},
      {"ListaNyomtatasAct", "SZALLITOLEVEL_LISTANYOMTATAS"},
      {"EmailKuldSzallitoAct", "SZALLITOLEVEL_NYOMTATAS USER_OWNVIEW"},
      {"GarancialevelAct", "GARANCIALEVEL_NYOMTATAS USER_OWNVIEW"},
      {"KapcsolodoSzamlakAct", "SZAMLANYILV_BELEP"},
      {"KeszletMozgasAct", "KESZLETMOZGAS_MEGVALTOZTATASA USER_OWNEDIT"},
      {"SzallitobolSzamlaAct", "SZAMLA_UJ+SZAMLA_FELRETESZ USER_OWNVIEW"},
      {"TobbSzallitobolSzamlaAct", "SZAMLA_UJ+SZAMLA_FELRETESZ USER_OWNVIEW"},
      {"SzallitobolTeljIgazolasAct", "TIG_UJ USER_OWNVIEW"},
      {"EkaerSzallitobolAct", "EKAER_FELADAS"},
      {"KotegeltNyomtatasAct", "SZALLITOLEVEL_NYOMTATAS"},
      {"EkaerTablazatAct", "EKAER_FELADAS"},
      {"BoritekAct", "BORITEK_CIMZESE"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"ErintettTermekekAct", "TERMEKNYILV_BELEP"}}},
    {"TDijbekeronyilvForm",
     {{"UjAction", "DIJBEKERO_UJ"},
      {"ModositAct", "DIJBEKERO_MODOSIT USER_OWNEDIT"},
      {"MasolasAct", "DIJBEKERO_NYOMTATAS DIJBEKERO_UJ USER_OWNVIEW"},
      {"ToroltAct", "DIJBEKERO_TOROL USER_OWNDELETE"},
      {"ExcelAct", "DIJBEKERO_LISTANYOMTATAS"},
      {"BizNyomtatasAct", "DIJBEKERO_NYOMTATAS USER_OWNVIEW"},
      {"ListaNyomtatasAct", "DIJBEKERO_LISTANYOMTATAS"},
      {"EmailKuldDijbekeroAct", "DIJBEKERO_NYOMTATAS USER_OWNVIEW"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"ErintettTermekekAct", "TERMEKNYILV_BELEP"},
      {"BoritekAct", "BORITEK_CIMZESE"},
      {"MenuStatuszFolyamatban", "DIJBEKERO_STATUSZ USER_OWNEDIT"},
      {"MenuStatuszElfogadva", "DIJBEKERO_STATUSZ USER_OWNEDIT"},
      {"MenuStatuszElutasitva", "DIJBEKERO_STATUSZ USER_OWNEDIT"},
      {"AllapotAct", "DIJBEKERO_STATUSZ USER_OWNEDIT"},
      {"DijbekerobolSzamlaAct", "SZAMLA_UJ+SZAMLA_FELRETESZ USER_OWNVIEW"},
      {"DijbekerobolSzallitolevelAct", "SZALLITOLEVEL_UJ USER_OWNVIEW"},
      {"DijbekerobolTeljIgazolasAct", "TIG_UJ USER_OWNVIEW"},
      {"FizEmlekeztetoAct", "USER_OWNVIEW FIZEMLEKEZTETO_UJ"},
      {"FelszolitasAct", "USER_OWNVIEW FIZETESIFELSZOLITAS_UJ"},
      {"EmailKuldFizEmlekeztetoAct", "USER_OWNVIEW FIZEMLEKEZTETO_UJ"},
      {"EmailKuldFelszolitasAct", "USER_OWNVIEW FIZETESIFELSZOLITAS_UJ"}}},
    {"TAjanlatnyilvForm",
     {{"Árajánlatból díjbekérő készítése/Kiválasztott árajánlat alapján", "DIJBEKERO_UJ USER_OWNVIEW"},
      {"Árajánlatból díjbekérő készítése/Több kiválasztott árajánlat alapján", "DIJBEKERO_UJ"},
      {"Árajánlatból díjbekérő készítése/Aktuális táblázat alapján", "DIJBEKERO_UJ USER_OWNVIEW"},
      {"Árajánlatból megrendelés rögzítése/Kiválasztott árajánlat alapján", "V_MEGRENDELES_UJ USER_OWNVIEW"},
      {"Árajánlatból megrendelés rögzítése/Több kiválasztott árajánlat alapján", "V_MEGRENDELES_UJ"},
      {"Árajánlatból megrendelés rögzítése/Aktuális táblázat alapján", "V_MEGRENDELES_UJ USER_OWNVIEW"},
      {"Árajánlatból munkalap készítése/Kiválasztott árajánlat alapján", "MUNKALAP_UJ USER_OWNVIEW"},
      {"Árajánlatból munkalap készítése/Több kiválasztott árajánlat alapján", "MUNKALAP_UJ"},
      {"Árajánlatból munkalap készítése/Aktuális táblázat alapján", "MUNKALAP_UJ USER_OWNVIEW"},
      {"Árajánlatból nyugtás eladás rögzítése/Kiválasztott árajánlat alapján", "NYUGTA_UJ USER_OWNVIEW"},
      {"Árajánlatból nyugtás eladás rögzítése/Több kiválasztott árajánlat alapján", "NYUGTA_UJ"},
      {"Árajánlatból nyugtás eladás rögzítése/Aktuális táblázat alapján", "NYUGTA_UJ USER_OWNVIEW"},
      {"Árajánlatból szállítólevél készítése/Kiválasztott árajánlat alapján", "SZALLITOLEVEL_UJ USER_OWNVIEW"},
      {"Árajánlatból szállítólevél készítése/Több kiválasztott árajánlat alapján", "SZALLITOLEVEL_UJ"},
      {"Árajánlatból szállítólevél készítése/Aktuális táblázat alapján", "SZALLITOLEVEL_UJ USER_OWNVIEW"},
      {"Árajánlatból számla készítése/Kiválasztott árajánlat alapján", "SZAMLA_UJ+SZAMLA_FELRETESZ USER_OWNVIEW"},
      {"Árajánlatból számla készítése/Több kiválasztott árajánlat alapján", "SZAMLA_UJ+SZAMLA_FELRETESZ"},
      {"Árajánlatból számla készítése/Aktuális táblázat alapján", "SZAMLA_UJ+SZAMLA_FELRETESZ USER_OWNVIEW"},
      {"Árajánlatból teljesítési igazolás rögzítése/Kiválasztott árajánlat alapján", "TIG_UJ USER_OWNVIEW"},
      {"Árajánlatból teljesítési igazolás rögzítése/Több kiválasztott árajánlat alapján", "TIG_UJ"},
      {"Árajánlatból teljesítési igazolás rögzítése/Aktuális táblázat alapján", "TIG_UJ USER_OWNVIEW"},
      {"Jobbgombosmenu/Módosítás", "ARAJANLAT_MODOSIT USER_OWNEDIT"},
      {"Jobbgombosmenu/Másolás", "ARAJANLAT_NYOMTATAS ARAJANLAT_UJ USER_OWNVIEW"},
      {"Jobbgombosmenu/Törlés", "ARAJANLAT_TOROL USER_OWNDELETE"},
      {"Jobbgombosmenu/Állapot megváltoztatása", "ARAJANLAT_STATUSZ USER_OWNEDIT"},
      {"UjAction", "ARAJANLAT_UJ"},
      {"ModositAct", "ARAJANLAT_MODOSIT USER_OWNEDIT"},
      {"MasolasAct", "ARAJANLAT_NYOMTATAS ARAJANLAT_UJ USER_OWNVIEW"},
      {"ToroltAct", "ARAJANLAT_TOROL USER_OWNDELETE"},
      {"ExcelAct", "ARAJANLAT_LISTANYOMTATAS"},
      {"BizNyomtatasAct", "ARAJANLAT_NYOMTATAS USER_OWNVIEW"},
      {"ListaNyomtatasAct", "ARAJANLAT_LISTANYOMTATAS"},
      {"EmailKuldAjanlatAct", "ARAJANLAT_NYOMTATAS USER_OWNVIEW"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"ErintettTermekekAct", "TERMEKNYILV_BELEP"},
      {"BoritekAct", "BORITEK_CIMZESE"},
      {"MenuStatuszFolyamatban", "ARAJANLAT_STATUSZ USER_OWNEDIT"},
      {"MenuStatuszElfogadva", "ARAJANLAT_STATUSZ USER_OWNEDIT"},
      {"MenuStatuszElutasitva", "ARAJANLAT_STATUSZ USER_OWNEDIT"},
      {"AllapotAct", "ARAJANLAT_STATUSZ USER_OWNEDIT"},
      {"AjanlatbolDijbekeroAct", "DIJBEKERO_UJ USER_OWNVIEW"},
      {"AjanlatbolMegrendelesAct", "V_MEGRENDELES_UJ USER_OWNVIEW"},
      {"AjanlatbolMunkalapAct", "MUNKALAP_UJ USER_OWNVIEW"},
      {"AjanlatbolNyugtaAct", "NYUGTA_UJ USER_OWNVIEW"},
      {"AjanlatbolSzallitolevelAct", "SZALLITOLEVEL_UJ USER_OWNVIEW"},
      {"AjanlatbolSzamlaAct", "SZAMLA_UJ+SZAMLA_FELRETESZ USER_OWNVIEW"},
      {"AjanlatbolTeljIgazolasAct", "TIG_UJ USER_OWNVIEW"}}},
    {"TMunkalapnyilvForm",
     {{"Munkalapból árajánlat készítése/Kiválasztott munkalap alapján", "ARAJANLAT_UJ USER_OWNVIEW"},
      {"Munkalapból árajánlat készítése/Több kiválasztott munkalap alapján", "ARAJANLAT_UJ"},
      {"Munkalapból árajánlat készítése/Aktuális táblázat alapján", "ARAJANLAT_UJ USER_OWNVIEW"},
      {"Munkalapból díjbekérő készítése/Kiválasztott munkalap alapján", "DIJBEKERO_UJ USER_OWNVIEW"},
      {"Munkalapból díjbekérő készítése/Több kiválasztott munkalap alapján", "DIJBEKERO_UJ"},
      {"Munkalapból díjbekérő készítése/Aktuális táblázat alapján", "DIJBEKERO_UJ USER_OWNVIEW"},
      {"Munkalapból szállítólevél készítése/Kiválasztott munkalap alapján", "SZALLITOLEVEL_UJ USER_OWNVIEW"},
      {"Munkalapból szállítólevél készítése/Több kiválasztott munkalap alapján", "SZALLITOLEVEL_UJ"},
      {"Munkalapból szállítólevél készítése/Aktuális táblázat alapján", "SZALLITOLEVEL_UJ USER_OWNVIEW"},
      {"Munkalapból számla készítése/Kiválasztott munkalap alapján", "SZAMLA_UJ+SZAMLA_FELRETESZ USER_OWNVIEW"},
      {"Munkalapból számla készítése/Több kiválasztott munkalap alapján", "SZAMLA_UJ+SZAMLA_FELRETESZ"},
      {"UjAction", "MUNKALAP_UJ"},
      {"ModositAct", "MUNKALAP_MODOSIT USER_OWNEDIT"},
      {"MasolasAct", "MUNKALAP_NYOMTATAS MUNKALAP_UJ USER_OWNVIEW"},
      {"ToroltAct", "MUNKALAP_TOROL USER_OWNDELETE"},
      {"ExcelAct", "MUNKALAP_LISTANYOMTATAS"},
      {"BizNyomtatasAct", "MUNKALAP_NYOMTATAS USER_OWNVIEW"},
      {"ListaNyomtatasAct", "MUNKALAP_LISTANYOMTATAS"},
      {"EmailKuldMunkalapAct", "MUNKALAP_NYOMTATAS USER_OWNVIEW"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"ErintettTermekekAct", "TERMEKNYILV_BELEP"},
      {"BoritekAct", "BORITEK_CIMZESE"},
      {"GarancialevelAct", "GARANCIALEVEL_NYOMTATAS USER_OWNVIEW"},
      {"MunkalapbolSzamlaAct", "SZAMLA_UJ+SZAMLA_FELRETESZ USER_OWNVIEW"},
      {"MunkalapbolSzallitolevelAct", "SZALLITOLEVEL_UJ USER_OWNVIEW"},
      {"MunkalapbolDijbekeroAct", "DIJBEKERO_UJ USER_OWNVIEW"},
      {"MunkalapbolArajanlatAct", "ARAJANLAT_UJ USER_OWNVIEW"},
      {"MunkalapbolTeljIgazolasAct", "TIG_UJ USER_OWNVIEW"},
      {"TobbMunkalapbolSzamlaAct", "SZAMLA_UJ+SZAMLA_FELRETESZ USER_OWNVIEW"}}},
    {"TTignyilvForm",
     {{"UjAction", "TIG_UJ"},
      {"ModositAct", "TIG_MODOSIT USER_OWNEDIT"},
      {"MasolasAct", "TIG_NYOMTATAS TIG_UJ USER_OWNVIEW"},
      {"ToroltAct", "TIG_TOROL USER_OWNDELETE"},
      {"ExcelAct", "TIG_LISTANYOMTATAS"},
      {"BizNyomtatasAct", "TIG_NYOMTATAS USER_OWNVIEW"},
      {"ListaNyomtatasAct", "TIG_LISTANYOMTATAS"},
      {"EmailKuldAct", "TIG_NYOMTATAS USER_OWNVIEW"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"ErintettTermekekAct", "TERMEKNYILV_BELEP"},
      {"BoritekAct", "BORITEK_CIMZESE"},
      {"TIGbolSzamlaAct", "SZAMLA_UJ+SZAMLA_FELRETESZ USER_OWNVIEW"},
      {"TIBbolDijbekeroAct", "DIJBEKERO_UJ USER_OWNVIEW"},
      {"KapcsolodoSzamlaAct", "SZAMLANYILV_BELEP"}}},
    {"TGyartasnyilvForm",
     {{"UjAction", "GYARTASBIZONYLAT_UJ"},
      {"ModositAct", "GYARTASBIZONYLAT_MODOSIT USER_OWNEDIT"},
      {"MasolasAct", "GYARTASBIZONYLAT_NYOMTATAS GYARTASBIZONYLAT_UJ USER_OWNVIEW"},
      {"ToroltAct", "GYARTASBIZONYLAT_TOROL USER_OWNDELETE"},
      {"ExcelAct", "GYARTASBIZONYLAT_LISTANYOMTATAS"},
      {"UjSzetszerelesAct", "GYARTASBIZONYLAT_UJ"},
      {"ForditottAct", "GYARTASBIZONYLAT_UJ USER_OWNVIEW"},
      {"BizNyomtatasAct", "GYARTASBIZONYLAT_NYOMTATAS USER_OWNVIEW"},
      {"ListaNyomtatasAct", "GYARTASBIZONYLAT_LISTANYOMTATAS"},
      {"TermekAdatlapAct", "TERMEK_MEGTEKINT"},
      {"SzimulacioAct", "GYARTAS_SZIMULACIO USER_OWNVIEW"},
      {"ErintettTermekekAct", "TERMEKNYILV_BELEP"}}},
    {"TAtadasnyilvForm",
     {{"UjAction", "ATADAS_UJ"},
      {"ModositAct", "ATADAS_MODOSIT USER_OWNEDIT"},
      {"MasolasAct", "ATADAS_NYOMTATAS ATADAS_UJ USER_OWNVIEW"},
      {"ToroltAct", "ATADAS_TOROL USER_OWNDELETE"},
      {"ExcelAct", "ATADAS_LISTANYOMTATAS"},
      {"BizNyomtatasAct", "ATADAS_NYOMTATAS USER_OWNVIEW"},
      {"ListaNyomtatasAct", "ATADAS_LISTANYOMTATAS"},
      {"VonalkodNyomtAct", "TERMEK_VONALKODNYOMTATAS"},
      {"VonalkodNyomtAct2", "TERMEK_VONALKODNYOMTATAS"},
      {"ErintettTermekekAct", "TERMEKNYILV_BELEP"}}},
    {"TLeltarnyilvForm",
     {{"UjAction", "LELTAR_UJ"},
      {"ModositAct", "LELTAR_MODOSIT USER_OWNEDIT"},
      {"ToroltAct", "LELTAR_TOROL USER_OWNDELETE"},
      {"ExcelAct", "LELTAR_LISTANYOMTATAS"},
      {"JegyzokonyvAct", "LELTAR_NYOMTATAS USER_OWNVIEW"},
      {"ListaNyomtatasAct", "LELTAR_LISTANYOMTATAS"},
      {"ErintettTermekekAct", "TERMEKNYILV_BELEP"}}},
    {"TMegrendelesnyilvForm",
     {{"Megrendelésből díjbekérő készítése/Kiválasztott megrendelés alapján", "DIJBEKERO_UJ USER_OWNVIEW"},
      {"Megrendelésből díjbekérő készítése/Több kiválasztott megrendelés alapján", "DIJBEKERO_UJ"},
      {"Megrendelésből díjbekérő készítése/Aktuális táblázat alapján", "DIJBEKERO_UJ USER_OWNVIEW"},
      {"Megrendelésből munkalap készítése/Kiválasztott megrendelés alapján", "MUNKALAP_UJ USER_OWNVIEW"},
      {"Megrendelésből munkalap készítése/Több kiválasztott megrendelés alapján", "MUNKALAP_UJ"},
      {"Megrendelésből munkalap készítése/Aktuális táblázat alapján", "MUNKALAP_UJ USER_OWNVIEW"},
      {"Megrendelésből nyugtás eladás rögzítése/Kiválasztott megrendelés alapján", "NYUGTA_UJ USER_OWNVIEW"},
      {"Megrendelésből nyugtás eladás rögzítése/Több kiválasztott megrendelés alapján", "NYUGTA_UJ"},
      {"Megrendelésből nyugtás eladás rögzítése/Aktuális táblázat alapján", "NYUGTA_UJ USER_OWNVIEW"},
      {"Megrendelésből szállítói megrendelés készítése/Kiválasztott megrendelés alapján",
       "SZ_MEGRENDELES_UJ BESZERZESIAR_MEGTEKINT USER_OWNVIEW"},
      {"Megrendelésből szállítói megrendelés készítése/Több kiválasztott megrendelés alapján",
       "SZ_MEGRENDELES_UJ BESZERZESIAR_MEGTEKINT"},
      {"Megrendelésből szállítói megrendelés készítése/Aktuális táblázat alapján",
       "SZ_MEGRENDELES_UJ BESZERZESIAR_MEGTEKINT USER_OWNVIEW"},
      {"Megrendelésből szállítólevél készítése/Kiválasztott megrendelés alapján", "SZALLITOLEVEL_UJ USER_OWNVIEW"},
      {"Megrendelésből szállítólevél készítése/Több kiválasztott megrendelés alapján", "SZALLITOLEVEL_UJ"},
      {"Megrendelésből szállítólevél készítése/Aktuális táblázat alapján", "SZALLITOLEVEL_UJ USER_OWNVIEW"},
      {"Megrendelésből számla készítése/Kiválasztott megrendelésből 1 számla",
       "SZAMLA_UJ+SZAMLA_FELRETESZ USER_OWNVIEW"},
      {"Megrendelésből számla készítése/Több kiválasztott megrendelésből 1 számla", "SZAMLA_UJ+SZAMLA_FELRETESZ"},
      {"Megrendelésből számla készítése/Aktuális táblázat alapján 1 számla", "SZAMLA_UJ+SZAMLA_FELRETESZ USER_OWNVIEW"},
      {"Megrendelésből számla készítése/Kötegelt számlázás több kiválasztott megrendelésből", "SZAMLA_KOTEGELT"},
      {"Megrendelésből számla készítése/Kötegelt számlázás az aktuális táblázat alapján",
       "SZAMLA_KOTEGELT SZAMLA_UJ+SZAMLA_FELRETESZ USER_OWNVIEW"},
      {"Megrendelésből teljesítési igazolás rögzítése/Kiválasztott megrendelés alapján", "TIG_UJ USER_OWNVIEW"},
      {"Megrendelésből teljesítési igazolás rögzítése/Több kiválasztott megrendelés alapján", "TIG_UJ"},
      {"Megrendelésből teljesítési igazolás rögzítése/Aktuális táblázat alapján", "TIG_UJ USER_OWNVIEW"},
      {"Kiszedési lista készítése/Kiválasztott megrendelés alapján", "V_MEGRENDELES_LISTANYOMTATAS"},
      {"Jobbgombosmenu/Módosítás", "V_MEGRENDELES_MEGTEKINT USER_OWNVIEW"},
      {"Jobbgombosmenu/Másolás", "V_MEGRENDELES_MEGTEKINT V_MEGRENDELES_UJ USER_OWNVIEW"},
      {"Jobbgombosmenu/Törlés", "V_MEGRENDELES_TOROL USER_OWNDELETE"},
      {"Jobbgombosmenu/Megrendelés visszaigazolás nyomtatása",
       "V_MEGRENDELES_NYOMTATAS V_MEGRENDELES_MEGTEKINT USER_OWNVIEW"},
      {"Jobbgombosmenu/Állapot megváltoztatása", "V_MEGRENDELES_STATUSZ USER_OWNEDIT"},
      {"UjAction", "V_MEGRENDELES_UJ"},
      {"ModositAct", "V_MEGRENDELES_MEGTEKINT USER_OWNVIEW"},
      {"MasolasAct", "V_MEGRENDELES_MEGTEKINT V_MEGRENDELES_UJ USER_OWNVIEW"},
      {"ToroltAct", "V_MEGRENDELES_TOROL USER_OWNDELETE"},
      {"ExcelAct", "V_MEGRENDELES_LISTANYOMTATAS"},
      {"MegrendelesNyomtAct", "V_MEGRENDELES_NYOMTATAS V_MEGRENDELES_MEGTEKINT USER_OWNVIEW"},
      {"EmailKuldVisszaigazolasAct", "V_MEGRENDELES_NYOMTATAS V_MEGRENDELES_MEGTEKINT USER_OWNVIEW"},
      {"ListaNyomtatasAct", "V_MEGRENDELES_LISTANYOMTATAS"},
      {"KiszedesiListaAct", "V_MEGRENDELES_LISTANYOMTATAS"},
      {"KiszedesiListaTobbAct", "V_MEGRENDELES_LISTANYOMTATAS"},
      {"KiszedesiListaTablazatAct", "V_MEGRENDELES_LISTANYOMTATAS"},
      {"NyomtatasPopup/Megrendelés visszaigazolás nyomtatása",
       "V_MEGRENDELES_NYOMTATAS V_MEGRENDELES_MEGTEKINT USER_OWNVIEW"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"BoritekAct", "BORITEK_CIMZESE"},
      {"ErintettTermekekAct", "TERMEKNYILV_BELEP"},
      {"AllapotAct", "V_MEGRENDELES_STATUSZ USER_OWNEDIT"},
      {"MenuStatuszUj", "V_MEGRENDELES_STATUSZ USER_OWNEDIT"},
      {"MenuStatuszFolyamatban", "V_MEGRENDELES_STATUSZ USER_OWNEDIT"},
      {"MenuStatuszKiadva", "V_MEGRENDELES_STATUSZ USER_OWNEDIT"},
      {"MenuStatuszElintezett", "V_MEGRENDELES_STATUSZ USER_OWNEDIT"},
      {"WebmegrendelesAct", "V_MEGRENDELES_LETOLTES"},
      {"MegrendelesFelosztasAct",
       "V_MEGRENDELES_MEGTEKINT V_MEGRENDELES_MODOSIT V_MEGRENDELES_UJ USER_OWNVIEW USER_OWNEDIT"},
      {"MegrendelesbolDijbekeroAct", "DIJBEKERO_UJ USER_OWNVIEW"},
      {"MegrendelesbolMunkalapAct", "MUNKALAP_UJ USER_OWNVIEW"},
      {"MegrendelesbolNyugtaAct", "NYUGTA_UJ USER_OWNVIEW"},
      {"MegrendelesbolSzallMegrendelesAct", "SZ_MEGRENDELES_UJ BESZERZESIAR_MEGTEKINT USER_OWNVIEW"},
      {"MegrendelesbolSzallitolevelAct", "SZALLITOLEVEL_UJ USER_OWNVIEW"},
      {"MegrendelesbolSzamlaAct", "SZAMLA_UJ+SZAMLA_FELRETESZ USER_OWNVIEW"},
      {"MegrendelesbolTeljIgazolasAct", "TIG_UJ USER_OWNVIEW"}}},
    {"THazipenztarnyilvForm",
     {{"Jobbgombosmenu/Pénztárbizonylat nyomtatása", "HAZIPENZTARBIZONYLAT_NYOMTATAS"},
      {"UjAction", "HAZIPENZTAR_UJ"},
      {"ModositAct", "HAZIPENZTAR_MODOSITAS"},
      {"MasolasAct", "HAZIPENZTARBIZONYLAT_NYOMTATAS HAZIPENZTAR_UJ"},
      {"ToroltAct", "HAZIPENZTAR_TOROL"},
      {"ExcelAct", "HAZIPENZTAR_JELENTESNYOMTATAS"},
      {"ZarasAct", "HAZIPENZTAR_ZARASKEZELES"},
      {"KorabbiAct", "HAZIPENZTAR_MODOSITAS"},
      {"KesobbiAct", "HAZIPENZTAR_MODOSITAS"},
      {"BizonylatNyomtAct", "HAZIPENZTARBIZONYLAT_NYOMTATAS"},
      {"OsszesBizonylatAct", "HAZIPENZTARBIZONYLAT_NYOMTATAS"},
      {"IdoszakiJelentesAct", "HAZIPENZTAR_JELENTESNYOMTATAS"},
      {"NapiJelentesAct", "HAZIPENZTAR_JELENTESNYOMTATAS"}}},
    {"TNyugtanyilvForm",
     {{"UjAction", "NYUGTA_UJ"},
      {"ModositAct", "NYUGTA_MEGTEKINT USER_OWNVIEW"},
      {"MasolasAct", "NYUGTA_MEGTEKINT NYUGTA_UJ USER_OWNVIEW"},
      {"ToroltAct", "NYUGTA_TOROL USER_OWNDELETE"},
      {"ExcelAct", "NYUGTALISTA_NYOMTATAS"},
      {"BeszamitasAct", "NYUGTA_BESZAMIT USER_OWNVIEW"},
      {"BizNyomtatasAct", "NYUGTA_NYOMTATAS NYUGTA_MEGTEKINT USER_OWNVIEW"},
      {"ListaNyomtatasAct", "NYUGTALISTA_NYOMTATAS"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"ErintettTermekekAct", "TERMEKNYILV_BELEP"},
      {"GarancialevelAct", "GARANCIALEVEL_NYOMTATAS USER_OWNVIEW"}}},
    {"TTermeknyilvForm",
     {{"KeszletMozgasokAct", "MOZGASLISTA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"SzavatossagAttekinteseAct", "SZAVATOSSAGLISTA_BELEP"},
      {"GyartasSzimAct", "GYARTAS_SZIMULACIO"},
      {"WebaruhazFeladasAct", "WEBARUHAZ_FELADAS"},
      {"PartnerArakAct", "PARTNER_MEGTEKINT"},
      {"AtarazasAct", "TOMEGES_ATARAZAS ARMODOSITAS"},
      {"AfacsopmodAct", "AFAKULCS_CSOPMOD ARMODOSITAS"},
      {"Jobbgombosmenu/Vonalkód nyomtatás a termékhez", "TERMEK_VONALKODNYOMTATAS"},
      {"UjAction", "TERMEK_UJ"},
      {"ModositAct", "TERMEK_MEGTEKINT"},
      {"MasolasAct", "TERMEK_UJ TERMEK_MEGTEKINT"},
      {"ToroltAct", "TERMEK_TOROL"},
      {"NyomtatasAct", "TERMEKLISTA_NYOMTATAS"},
      {"VonalkodMenu/Kiválasztott termékhez", "TERMEK_VONALKODNYOMTATAS"},
      {"VonalkodMenu/Aktuális táblázat alapján", "TERMEK_VONALKODNYOMTATAS"},
      {"VonalkodMenu/Aktuális táblázat alapján (aktuális készlet szerint)", "TERMEK_VONALKODNYOMTATAS"},
      {"TorlesMenu/Kijelölt termék törlése", "TERMEK_TOROL"},
      {"TorlesMenu/Táblázatban látható összes termék törlése", ""},
      {"ToroltVisszaAct", "TERMEK_TOROL"},
      {"RejtettMenu/Táblázatban látható összes rejtett terméknél", ""},
      {"TermekSzamlaiAct", "SZAMLANYILV_BELEP"},
      {"TermekNyugtaiAct", "NYUGTA_BELEP"},
      {"TermekArajanlataiAct", "ARAJANLATNYILV_BELEP"},
      {"TermekDijbekeroiAct", "DIJBEKERONYILV_BELEP"},
      {"TermekSzallitoleveleiAct", "SZALLITOLEVEL_BELEP"},
      {"TermekTeljIgazolasaiAct", "TIG_BELEP"},
      {"TermekMegrendelesekAct", "V_MEGRENDELES_BELEP"},
      {"TermekMunkalapjaiAct", "MUNKALAP_BELEP"},
      {"TermekAtadasaiAct", "ATADAS_BELEP"},
      {"TermekBevetelezeseiAct", "BEVETBIZONYLAT_BELEP BESZERZESIAR_MEGTEKINT"},
      {"TermekBejSzamlaiAct", "BEJOVOSZAMLA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"TermekGyartasaiAct", "GYARTASBIZONYLAT_BELEP"},
      {"TermekSzallMegrendelesekAct", "SZ_MEGRENDELES_BELEP BESZERZESIAR_MEGTEKINT"},
      {"BevetelezesAct", "BEVETBIZONYLAT_UJ BESZERZESIAR_MEGTEKINT"},
      {"KiadasAct", "SZALLITOLEVEL_UJ"},
      {"AtadasAct", "ATADAS_UJ"},
      {"GyartasAct", "GYARTASBIZONYLAT_UJ"},
      {"SzetszerelesAct", "GYARTASBIZONYLAT_UJ"},
      {"ExcelMenu/Egyszerű lista (táblázatban látható oszlopok)", "TERMEKLISTA_NYOMTATAS"},
      {"ExcelMenu/Bővített lista (megjegyzés, utolsó beszerzési ár)", "TERMEKLISTA_NYOMTATAS"},
      {"ExcelMenu/Késztermék összetevők listája", "TERMEKLISTA_NYOMTATAS"},
      {"ExcelMenu/Környezetvédelmi termékdíj összetevők listája", "TERMEKLISTA_NYOMTATAS"},
      {"ImportMenu/Új tételek beemelése", "TERMEK_XLS_IMPORT ARMODOSITAS"},
      {"ImportMenu/Meglévő tételek adatainak (pl. árak) frissítése", "TERMEK_XLS_IMPORT ARMODOSITAS"},
      {"KepPopup/Kép gyorsnézet kikapcsolása", "BEALLIT_KEZELES"}}},
    {"TPartnernyilvForm",
     {{"EgyebMenu/Partner egyedi árai/kedvezményei", "PARTNER_MEGTEKINT"},
      {"Adatok beemelése Excel-ből/Új partnerek beemelése", "PARTNER_XLS_IMPORT"},
      {"Adatok beemelése Excel-ből/Meglévő partnerek adatainak frissítése", "PARTNER_XLS_IMPORT"},
      {"Jobbgombosmenu/Partner egyedi árai/kedvezményei", "PARTNER_MEGTEKINT"},
      {"Jobbgombosmenu/Etikett nyomtatás a partnernek", "PARTNER_ETIKETT"},
      {"UjAction", "PARTNER_UJ"},
      {"ModositAct", "PARTNER_MEGTEKINT"},
      {"MasolasAct", "PARTNER_UJ PARTNER_MEGTEKINT"},
      {"ToroltAct", "PARTNER_TOROL"},
      {"NyomtatasAct", "PARTNERLISTA_NYOMTATAS"},
      {"BoritekAct", "BORITEK_CIMZESE"},
      {"EtikettMenu/Kiválasztott partnernek", "PARTNER_ETIKETT"},
      {"EtikettMenu/Aktuális táblázat alapján", "PARTNER_ETIKETT"},
      {"TorlesMenu/Kijelölt partner törlése", "PARTNER_TOROL"},
      {"TorlesMenu/Táblázatban látható összes partner törlése", ""},
      {"ToroltVisszaAct", "PARTNER_TOROL"},
      {"RejtettMenu/Táblázatban látható összes rejtett partnernél", ""},
      {"PartnerSzamlaiAct", "SZAMLANYILV_BELEP"},
      {"PartnerNyugtaiAct", "NYUGTA_BELEP"},
      {"PartnerArajanlataiAct", "ARAJANLATNYILV_BELEP"},
      {"PartnerDijbekeroiAct", "DIJBEKERONYILV_BELEP"},
      {"PartnerSzallitoleveleiAct", "SZALLITOLEVEL_BELEP"},
      {"PartnerTeljIgazolasaiAct", "TIG_BELEP"},
      {"PartnerMegrendelesekAct", "V_MEGRENDELES_BELEP"},
      {"PartnerMunkalapjaiAct", "MUNKALAP_BELEP"},
      {"PartnerBevetelezeseiAct", "BEVETBIZONYLAT_BELEP BESZERZESIAR_MEGTEKINT"},
      {"PartnerBejSzamlaiAct", "BEJOVOSZAMLA_BELEP BESZERZESIAR_MEGTEKINT"},
      {"PartnerSzallMegrendelesekAct", "SZ_MEGRENDELES_BELEP BESZERZESIAR_MEGTEKINT"},
      {"ExcelMenu/Csak a táblázatban látható oszlopok", "PARTNERLISTA_NYOMTATAS"},
      {"ExcelMenu/A táblázatban látható oszlopok és a partner adatlapján lévő megjegyzések",
       "PARTNERLISTA_NYOMTATAS"}}},
    {"TBevetelezesnyilvForm",
     {{"Jobbgombosmenu/Másolás ellentétes előjellel", "BEVETBIZONYLAT_NYOMTATAS BEVETBIZONYLAT_UJ USER_OWNVIEW"},
      {"UjAction", "BEVETBIZONYLAT_UJ"},
      {"ModositAct", "BEVETBIZONYLAT_MODOSIT USER_OWNEDIT"},
      {"MasolasAct", "BEVETBIZONYLAT_NYOMTATAS BEVETBIZONYLAT_UJ USER_OWNVIEW"},
      {"ToroltAct", "BEVETBIZONYLAT_TOROL USER_OWNDELETE"},
      {"ExcelAct", "BEVETBIZONYLAT_LISTANYOMTATAS"},
      {"StornoAct", "BEVETBIZONYLAT_NYOMTATAS BEVETBIZONYLAT_UJ USER_OWNVIEW"},
      {"BizNyomtatasAct", "BEVETBIZONYLAT_NYOMTATAS USER_OWNVIEW"},
      {"ListaNyomtatasAct", "BEVETBIZONYLAT_LISTANYOMTATAS"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"ErintettTermekekAct", "TERMEKNYILV_BELEP"},
      {"KapcsolodoBejSzlaAct", "BEJOVOSZAMLA_BELEP"},
      {"BejSzlaKapocsLetrehozAct", "BEJOVOSZAMLA_BELEP USER_OWNEDIT"},
      {"BejSzlaKapocsTorolAct", "BEJOVOSZAMLA_BELEP USER_OWNDELETE"},
      {"BejSzlaRogzitAct", "BEJOVOSZAMLA_UJ USER_OWNVIEW"},
      {"BejSzlaListaAct", "BEJOVOSZAMLA_UJ USER_OWNVIEW"},
      {"BejSzlaKijelolesAct", "BEJOVOSZAMLA_UJ"},
      {"VonalkodnyomtAct", "TERMEK_VONALKODNYOMTATAS"},
      {"VonalkodnyomtAct2", "TERMEK_VONALKODNYOMTATAS"}}},
    {"TBejovoSzamlanyilvForm",
     {{"UjAction", "BEJOVOSZAMLA_UJ"},
      {"ModositAct", "BEJOVOSZAMLA_MEGTEKINT"},
      {"MasolasAct", "BEJOVOSZAMLA_MEGTEKINT BEJOVOSZAMLA_UJ"},
      {"ToroltAct", "BEJOVOSZAMLA_TOROL"},
      {"NyomtatasAct", "BEJOVOSZAMLA_LISTANYOMTATAS"},
      {"ExcelAct", "BEJOVOSZAMLA_LISTANYOMTATAS"},
      {"KiegyenlitesAct", "KIEGY_BELEPES"},
      {"BejovobolBevetAct", "BEVETBIZONYLAT_UJ"},
      {"KapcsolodoBevAct", "BEVETBIZONYLAT_BELEP"},
      {"BejovoszamlaImpAct", "BEJOVOSZAMLA_UJ BEJOVOSZAMLA_ONLINEIMPORT"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"ErintettTermekekAct", "TERMEKNYILV_BELEP"}}},
    {"TSzallMegrendelesnyilvForm",
     {{"Jobbgombosmenu/Megrendelés alapján bejövő számla rögzítése", "BEJOVOSZAMLA_UJ USER_OWNVIEW"},
      {"Jobbgombosmenu/Állapot megváltoztatása", "SZ_MEGRENDELES_STATUSZ USER_OWNEDIT"},
      {"UjAction", "SZ_MEGRENDELES_UJ"},
      {"ModositAct", "SZ_MEGRENDELES_MEGTEKINT USER_OWNVIEW"},
      {"MasolasAct", "SZ_MEGRENDELES_MEGTEKINT SZ_MEGRENDELES_UJ USER_OWNVIEW"},
      {"ToroltAct", "SZ_MEGRENDELES_TOROL USER_OWNDELETE"},
      {"ExcelAct", "SZ_MEGRENDELES_LISTANYOMTATAS"},
      {"AllapotAct", "SZ_MEGRENDELES_STATUSZ USER_OWNEDIT"},
      {"AllapotMenu/Új rendelés", "SZ_MEGRENDELES_STATUSZ USER_OWNEDIT"},
      {"AllapotMenu/Szállítás alatt", "SZ_MEGRENDELES_STATUSZ USER_OWNEDIT"},
      {"AllapotMenu/Beérkezett", "SZ_MEGRENDELES_STATUSZ USER_OWNEDIT"},
      {"BizNyomtatasAct", "SZ_MEGRENDELES_NYOMTATAS SZ_MEGRENDELES_MEGTEKINT USER_OWNVIEW"},
      {"ListaNyomtatasAct", "SZ_MEGRENDELES_LISTANYOMTATAS"},
      {"EmailAct", "SZ_MEGRENDELES_NYOMTATAS SZ_MEGRENDELES_MEGTEKINT USER_OWNVIEW"},
      {"BevetelezesAct", "USER_OWNVIEW BEVETBIZONYLAT_UJ"},
      {"BejSzlaRogzitAct", "BEJOVOSZAMLA_UJ USER_OWNVIEW"},
      {"BejSzlaKijelolesAct", "BEJOVOSZAMLA_UJ"},
      {"BejSzlaListaAct", "BEJOVOSZAMLA_UJ"},
      {"ReszteljesitesAct",
       "SZ_MEGRENDELES_MEGTEKINT SZ_MEGRENDELES_MODOSIT SZ_MEGRENDELES_UJ USER_OWNVIEW USER_OWNEDIT"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"ErintettTermekekAct", "TERMEKNYILV_BELEP"}}},
    {"TSzamlateteleslistaForm",
     {{"Jobbgombosmenu/Bizonylat további adatai", "SZAMLANYILV_BELEP"},
      {"ModositAct", "SZAMLANYILV_BELEP"},
      {"NyomtatasAct", "SZAMLATETELLISTA_NYOMTATAS"},
      {"ExcelAct", "SZAMLATETELLISTA_NYOMTATAS"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"TermekAdatlapAct", "TERMEK_MEGTEKINT"}}},
    {"TBejovoSzamlateteleslistaForm",
     {{"Jobbgombosmenu/Számla további adatai", "BEJOVOSZAMLA_BELEP"},
      {"ModositAct", "BEJOVOSZAMLA_BELEP"},
      {"NyomtatasAct", "BEJOVOSZAMLA_LISTANYOMTATAS"},
      {"ExcelAct", "BEJOVOSZAMLA_LISTANYOMTATAS"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"TermekAdatlapAct", "TERMEK_MEGTEKINT"}}},
    {"TAjanlatteteleslistaForm",
     {{"Jobbgombosmenu/Árajánlat további adatai", "ARAJANLATNYILV_BELEP"},
      {"ModositAct", "ARAJANLATNYILV_BELEP"},
      {"NyomtatasAct", "ARAJANLAT_LISTANYOMTATAS"},
      {"ExcelAct", "ARAJANLAT_LISTANYOMTATAS"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"TermekAdatlapAct", "TERMEK_MEGTEKINT"}}},
    {"TDijbekeroteteleslistaForm",
     {{"Jobbgombosmenu/Díjbekérő további adatai", "DIJBEKERONYILV_BELEP"},
      {"ModositAct", "DIJBEKERONYILV_BELEP"},
      {"NyomtatasAct", "DIJBEKERO_LISTANYOMTATAS"},
      {"ExcelAct", "DIJBEKERO_LISTANYOMTATAS"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"TermekAdatlapAct", "TERMEK_MEGTEKINT"}}},
    {"TMegrendelesteteleslistaForm",
     {{"Jobbgombosmenu/Megrendelés további adatai", "V_MEGRENDELES_BELEP"},
      {"ModositAct", "V_MEGRENDELES_BELEP"},
      {"NyomtatasAct", "V_MEGRENDELES_LISTANYOMTATAS"},
      {"ExcelAct", "V_MEGRENDELES_LISTANYOMTATAS"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"TermekAdatlapAct", "TERMEK_MEGTEKINT"}}},
    {"TSzallMegrendelesteteleslistaForm",
     {{"Jobbgombosmenu/Bizonylat további adatai", "SZ_MEGRENDELES_BELEP"},
      {"ModositAct", "SZ_MEGRENDELES_BELEP"},
      {"NyomtatasAct", "SZ_MEGRENDELES_LISTANYOMTATAS"},
      {"ExcelAct", "SZ_MEGRENDELES_LISTANYOMTATAS"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"TermekAdatlapAct", "TERMEK_MEGTEKINT"}}},
    {"TPartnertoplistaForm",
     {{"Jobbgombosmenu/Számlák áttekintése", "NYUGTA_BELEP"},
      {"SzamlakAttekintesAct", "NYUGTA_BELEP"},
      {"NyomtatasAct", "PARTNERTOPLISTA_NYOMTATAS"},
      {"ExcelAct", "PARTNERTOPLISTA_NYOMTATAS"},
      {"NyugtakAttekintesAct", "NYUGTA_BELEP"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"BoritekAct", "BORITEK_CIMZESE"}}},
    {"TTermektoplistaForm",
     {{"Jobbgombosmenu/Számlák áttekintése", "SZAMLANYILV_BELEP"},
      {"SzamlakAttekintesAct", "SZAMLANYILV_BELEP"},
      {"NyomtatasAct", "TERMEKTOPLISTA_NYOMTATAS"},
      {"ExcelAct", "TERMEKTOPLISTA_NYOMTATAS"},
      {"NyugtakAttekintesAct", "NYUGTA_BELEP"},
      {"TermekAdatlapAct", "TERMEK_MEGTEKINT"}}},
    {"TUtanrendeleslistaForm",
     {{"Jobbgombosmenu/Szállítói megrendelés kiválasztott sor alapján", "SZ_MEGRENDELES_UJ"},
      {"Jobbgombosmenu/Szállítói megrendelés kiválasztott szállítóhoz tartozó sorok alapján", "SZ_MEGRENDELES_UJ"},
      {"ModositAct", "SZ_MEGRENDELES_UJ"},
      {"NyomtatasAct", "UTANRENDELESLISTA_NYOMTATAS"},
      {"ExcelAct", "UTANRENDELESLISTA_NYOMTATAS"},
      {"UresRendelesAct", "SZ_MEGRENDELES_UJ"},
      {"KivalasztottSorAct", "SZ_MEGRENDELES_UJ"},
      {"SzallitoSoraiAct", "SZ_MEGRENDELES_UJ"},
      {"TeljesListaAct", "SZ_MEGRENDELES_UJ"},
      {"TermekAdatlapAct", "TERMEK_MEGTEKINT"},
      {"SzallitoAdatlapAct", "PARTNER_MEGTEKINT"},
      {"VevoiRendelesekAct", "V_MEGRENDELES_BELEP"},
      {"SzallitoiRendelesekAct", "SZ_MEGRENDELES_BELEP"},
      {"UtolsoRendelesAct", "SZ_MEGRENDELES_BELEP"},
      {"GyartasSzimAct", "GYARTAS_SZIMULACIO"}}},
    {"TMozgaslistaForm",
     {{"Jobbgombosmenu/Bizonylat további adatai", "SZAMLANYILV_BELEP"},
      {"ModositAct", "SZAMLANYILV_BELEP"},
      {"NyomtatasAct", "MOZGASLISTA_NYOMTATAS"},
      {"ExcelAct", "MOZGASLISTA_NYOMTATAS"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"TermekAdatlapAct", "TERMEK_MEGTEKINT"}}},
    {"TRaktarankentilistaForm",
     {{"NyomtatasAct", "RAKTARANKENTILISTA_NYOMTATAS"},
      {"ExcelAct", "RAKTARANKENTILISTA_NYOMTATAS"},
      {"TermekAdatlapAct", "TERMEK_MEGTEKINT"}}},
    {"TKeszleterteklistaForm",
     {{"NyomtatasAct", "KESZLETERTEKLISTA_NYOMTATAS"},
      {"ExcelAct", "KESZLETERTEKLISTA_NYOMTATAS"},
      {"TermekAdatlapAct", "TERMEK_MEGTEKINT"}}},
    {"TSzavatossaglistaForm",
     {{"NyomtatasAct", "SZAVATOSSAGLISTA_NYOMTATAS"},
      {"ExcelAct", "SZAVATOSSAGLISTA_NYOMTATAS"},
      {"TermekAdatlapAct", "TERMEK_MEGTEKINT"}}},
    {"TTermekdijKimutForm",
     {{"Jobbgombosmenu/Bizonylat megtekintése", "SZAMLANYILV_BELEP"},
      {"ModositAct", "SZAMLANYILV_BELEP"},
      {"NyomtatasAct", "TERMEKDIJLISTA_NYOMTATAS"},
      {"ExcelAct", "TERMEKDIJLISTA_NYOMTATAS"},
      {"SzamlaMegtekintAct", "SZAMLANYILV_BELEP"},
      {"UAdatlapAct", "PARTNER_MEGTEKINT"},
      {"TermekAdatlapAct", "TERMEK_MEGTEKINT"}}},
    // The settings window: each page's opener, then each page's save.
    {"TBeallitasFoForm",
     {{"CegesBeallBtn", "BEALLIT_CEGESCIMADATOK"},
      {"AltBeallBtn", "BEALLIT_ALTALANOS"},
      {"SzamlazasBeallBtn", "BEALLIT_SZAMLAZAS+BEALLIT_KEZELES"},
      {"SzallitolevelBeallBtn", "BEALLIT_SZALLITOLEVEL"},
      {"BevetelezesBeallBtn", "BEALLIT_BEVETBIZONYLAT"},
      {"KezelesBeallBtn", "BEALLIT_KEZELES"},
      {"NyomtBeallBtn", "BEALLIT_NYOMTATO"},
      {"SzinBeallBtn", "BEALLIT_SZINEK"},
      {"EgyebMenu/Árajánlat beállításai", "BEALLIT_ARAJANLAT"},
      {"EgyebMenu/Díjbekérő beállításai", "BEALLIT_DIJBEKERO"},
      {"EgyebMenu/Garancialevél beállításai", "GARANCIALEVEL_BEALLIT"},
      {"EgyebMenu/Gyártás beállításai", "BEALLIT_GYARTASBIZONYLAT"},
      {"EgyebMenu/Megrendelés beállításai", "BEALLIT_V_MEGRENDELES+BEALLIT_SZ_MEGRENDELES+BEALLIT_KEZELES"},
      {"EgyebMenu/Munkalap beállításai", "BEALLIT_MUNKALAP"},
      {"EgyebMenu/Nyugtás eladás beállításai", "BEALLIT_BLOKK"},
      {"EgyebMenu/Raktárközi átadás beállításai", "BEALLIT_ATADAS"},
      {"EgyebMenu/Teljesítési igazolás beállításai", "BEALLIT_TIG"},
      {"EgyebMenu/Házipénztár beállítások", "BEALLIT_HAZIPENZTAR"}}},
    {"TBeallitasFoForm/CegesBeallBtn", {{"RendbenAct", "BEALLIT_CEGESCIMADATOK"}}},
    {"TBeallitasFoForm/AltBeallBtn", {{"RendbenAct", "BEALLIT_ALTALANOS"}}},
    {"TBeallitasFoForm/SzamlazasBeallBtn", {{"RendbenAct", "BEALLIT_SZAMLAZAS BEALLIT_KEZELES"}}},
    {"TBeallitasFoForm/SzallitolevelBeallBtn", {{"RendbenAct", "BEALLIT_SZALLITOLEVEL"}}},
    {"TBeallitasFoForm/BevetelezesBeallBtn", {{"RendbenAct", "BEALLIT_BEVETBIZONYLAT"}}},
    {"TBeallitasFoForm/KezelesBeallBtn", {{"RendbenAct", "BEALLIT_KEZELES"}}},
    {"TBeallitasFoForm/NyomtBeallBtn", {{"RendbenAct", "BEALLIT_NYOMTATO"}}},
    {"TBeallitasFoForm/SzinBeallBtn", {{"RendbenAct", "BEALLIT_SZINEK"}}},
    {"TBeallitasFoForm/EgyebMenu/Árajánlat beállításai", {{"RendbenAct", "BEALLIT_ARAJANLAT"}}},
    {"TBeallitasFoForm/EgyebMenu/Díjbekérő beállításai", {{"RendbenAct", "BEALLIT_DIJBEKERO"}}},
    {"TBeallitasFoForm/EgyebMenu/Garancialevél beállításai", {{"RendbenAct", "GARANCIALEVEL_BEALLIT"}}},
    {"TBeallitasFoForm/EgyebMenu/Gyártás beállításai", {{"RendbenAct", "BEALLIT_GYARTASBIZONYLAT"}}},
    {"TBeallitasFoForm/EgyebMenu/Megrendelés beállításai",
     {{"RendbenAct", "BEALLIT_V_MEGRENDELES BEALLIT_SZ_MEGRENDELES"}}},
    {"TBeallitasFoForm/EgyebMenu/Munkalap beállításai", {{"RendbenAct", "BEALLIT_MUNKALAP"}}},
    {"TBeallitasFoForm/EgyebMenu/Nyugtás eladás beállításai", {{"RendbenAct", "BEALLIT_BLOKK"}}},
    {"TBeallitasFoForm/EgyebMenu/Raktárközi átadás beállításai", {{"RendbenAct", "BEALLIT_ATADAS"}}},
    {"TBeallitasFoForm/EgyebMenu/Teljesítési igazolás beállításai", {{"RendbenAct", "BEALLIT_TIG"}}},
    {"TBeallitasFoForm/EgyebMenu/Házipénztár beállítások", {{"RendbenAct", "BEALLIT_HAZIPENZTAR"}}},
    {"TStilusBeallForm", {{"RendbenAct", "BEALLIT_SZAMLAZAS"}}},
    {"TEmailSablonSzerkForm", {{"Új", "MEGJEGYSABLON_UJ"}}},
    {"TTorzsTermekdijForm", {{"Új", "TERMEKDIJ_TORZS_UJ"}, {"Módosítás", "TERMEKDIJ_TORZS_MODOSIT"}}},
    // An invoice's settlements: the window, the editor's save, the export.
    {"TKiegyenlitForm", {{"UjBtn", "KIEGY_KEZELES"}, {"ModositBtn", "KIEGY_KEZELES"}, {"TorlesBtn", "KIEGY_KEZELES"}}},
    {"TKiegyenlitszerkForm", {{"Új", "KIEGY_KEZELES"}, {"Módosítás", "KIEGY_KEZELES"}}},
    {"TKiegyenlitExportForm", {{"RendbenAct", "KIEGY_BELEPES"}}},
    // The editors' saves; a price or discount changed asks its own right.
    {"TPartnerszerkForm",
     {{"Új partner", "PARTNER_UJ"},
      {"Módosítás", "PARTNER_MODOSIT"},
      {"Árkategória", "PARTNER_MODOSIT ARMODOSITAS"},
      {"Kedvezmény", "PARTNER_MODOSIT KEDVEZMENYMODOSITAS"}}},
    {"TTermekszerkForm",
     {{"Új termék", "TERMEK_UJ"}, {"Módosítás", "TERMEK_MODOSIT"}, {"Eladási ár", "TERMEK_MODOSIT ARMODOSITAS"}}},
    {"TPartneregyediarakSzerkForm/Á", {{"OKBtn", "PARTNER_EGYEDIAR_SZERK ARMODOSITAS"}}},
    {"TPartneregyediarakSzerkForm/K", {{"OKBtn", "PARTNER_EGYEDIAR_SZERK KEDVEZMENYMODOSITAS"}}},
    {"TPartneregyediarakSzerkForm/P", {{"OKBtn", "PARTNER_EGYEDIAR_SZERK ARMODOSITAS KEDVEZMENYMODOSITAS"}}},
    {"TPartneregyediarakSzerkForm/T", {{"OKBtn", "PARTNER_EGYEDIAR_SZERK ARMODOSITAS"}}},
    {"TAtarazasForm", {{"RendbenAct", "TOMEGES_ATARAZAS ARMODOSITAS"}}},
    {"TAfacsopmodForm", {{"RendbenAct", "AFAKULCS_CSOPMOD ARMODOSITAS"}}},
    // The account windows, the accounting exports, the petty-cash report.
    {"TNAVOnlineszamlaBeallForm", {{"RendbenAct", "NAVBEKOTES"}}},
    {"TESzamlaBeallForm", {{"RendbenAct", "BEALLIT_SZAMLAZAS"}}},
    {"TAfaanalForm", {{"RendbenAct", "AFAANAL_BELEP"}}},
    {"TFeladasKonyvelesnekForm", {{"RendbenAct", "FELADASKONYVELESNEK_BELEP"}}},
    {"THazipenztarjelentesForm", {{"RendbenAct", "HAZIPENZTAR_JELENTESNYOMTATAS"}}},
    // The print and export windows that commands open: their OK.
    {"TNavEllenorzesForm", {{"RendbenAct", "PTGSZLA_BELEP"}}},
    {"TEkaerFeladasForm", {{"RendbenAct", "EKAER_FELADAS"}}},
    {"TBoritekForm", {{"RendbenAct", "BORITEK_CIMZESE"}}},
    {"TFelszolitasForm/F", {{"RendbenAct", "FIZETESIFELSZOLITAS_UJ"}}},
    {"TFelszolitasForm/1", {{"RendbenAct", "FIZEMLEKEZTETO_UJ"}}},
    {"TFelszolitasForm/E", {{"RendbenAct", "EGYENLEGKOZLO_UJ"}}},
    {"THazipenztarZarasForm", {{"RendbenAct", "HAZIPENZTAR_ZARASKEZELES"}}},
    {"THazipenztarnyomtForm", {{"RendbenAct", "HAZIPENZTARBIZONYLAT_NYOMTATAS"}}},
    {"TMegrendelesnyomtForm", {{"RendbenAct", "V_MEGRENDELES_NYOMTATAS V_MEGRENDELES_MEGTEKINT"}}},
    {"TSzallMegrendelesnyomtForm", {{"RendbenAct", "SZ_MEGRENDELES_NYOMTATAS SZ_MEGRENDELES_MEGTEKINT"}}},
    {"TGarancialevelnyomtForm", {{"RendbenAct", "GARANCIALEVEL_NYOMTATAS"}}},
    {"TPartnerEtikettForm", {{"RendbenAct", "PARTNER_ETIKETT"}}},
    {"TVonalkodNyomtForm", {{"RendbenAct", "TERMEK_VONALKODNYOMTATAS"}}},
    // The administrator's editors.
    {"TFelhasznalokModForm", {{"Új fiók", ""}, {"Saját jelszó", "JELSZO_MODOSITAS"}}},
    {"TMainForm", {{"LabelJelszoMod", "JELSZO_MODOSITAS"}}},
    {"TBejelentkezesForm/CEGEK", {{"RendbenAct", "CEG_BELEPES"}}},
    {"TJogosultsagokForm", {{"MentesAct", ""}}},
    {"TCegekModForm", {{"MentesAct", ""}}},
    // The imports' write steps.
    {"TPartnerImportForm", {{"Beemelés", "PARTNER_XLS_IMPORT ARMODOSITAS KEDVEZMENYMODOSITAS"}}},
    {"TTermekImportForm", {{"Beemelés", "TERMEK_XLS_IMPORT ARMODOSITAS"}}},
    {"TEgyediArImportForm", {{"Beemelés", "PARTNER_EGYEDIAR_SZERK ARMODOSITAS"}}},
    {"TKiegyenlitImportForm", {{"Beemelés", "KIEGY_KEZELES"}}},
    // The issuing windows' commands and saves that no register command asks:
    // the incoming invoice's entry window over the stored invoice.
    {"TBejovoszamlaRogzitForm",
     {{"Elrsitvonalakmdostsa1", "BEJOVOSZAMLA_PATHMODOSIT"}, {"ActMentes", "BEJOVOSZAMLA_MODOSIT"}}},
};

// The code lists: the tree node and the list's code, whose "_UJ",
// "_MODOSIT" and "_TOROL" the window's commands and the editor's save ask.
const std::pair<const char*, const char*> kTorzsJogok[] = {
    {"Raktár", "RAKTAR"},           {"Pénznem", "DEVIZANEM"},       {"Árfolyam", "ARFOLYAM"},
    {"ÁFA kulcs", "AFAKULCS"},      {"Fizetési mód", "FIZMOD"},     {"Szállítási mód", "SZALLMOD"},
    {"Partnercsoport1", "CSOPORTOK"}, {"Számla sablon", "MEGJEGYSABLON"}, {"Szállítói profil", "SZALLITOIPROFIL"},
    {"Környezetvédelmi termékdíj", "TERMEKDIJ_TORZS"}, {"Irányítószám", "IRSZ"}};

// The table by the walk's command names.
const std::map<QString, QStringList>& parancsJogai() {
  // Built at the first call and kept for the life of the program; callers get a reference to the
  // one map. Its keys have to be the same texts that the walk gives its commands, because rows and
  // commands find each other by this name alone. Iteration is in the order of the names, which is
  // also the order in which unmatched rows are reported.
  static const std::map<QString, QStringList> t = [] {
    std::map<QString, QStringList> m;
    // An empty window name gives the command alone as key, "HazipenztarBtn"; otherwise the two are
    // joined, "TSzamlanyilvForm:ToroltAct". Names are read as UTF-8 because they hold accented
    // letters. An empty rights text becomes an empty list, not a list with one empty code, so an
    // administrator's command has no single-right run and is tested with everything denied. The
    // same name given twice would keep its later row.
    for (const TAblakJogai& a : kParancsJogok)
      for (const auto& [parancs, jogok] : a.parancsok)
        m[(*a.ablak ? QString::fromUtf8(a.ablak) + QLatin1Char(':') : QString()) + QString::fromUtf8(parancs)] =
            QString::fromLatin1(jogok).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Adds the rows that follow one pattern, so that a new code list needs one pair in kTorzsJogok
    // and not five rows here.
    for (const auto& [node, kod] : kTorzsJogok) {
      const QString k = QString::fromLatin1(kod);
      // The tree node is part of the window's name, because one window shows all the lists. For
      // the pair "Pénznem" and DEVIZANEM the keys begin "TTorzsfoForm/Pénznem:", and UjAct there
      // needs DEVIZANEM_UJ.
      const QString ablak = QStringLiteral("TTorzsfoForm/") + QString::fromUtf8(node) + QLatin1Char(':');
      m[ablak + QStringLiteral("UjAct")] = {k + QStringLiteral("_UJ")};
      m[ablak + QStringLiteral("ModositAct")] = {k + QStringLiteral("_MODOSIT")};
      m[ablak + QStringLiteral("TorlesAct")] = {k + QStringLiteral("_TOROL")};
      // This list is edited in a window of its own; its two saves stand in the table above under
      // TTorzsTermekdijForm. Without the skip, rows for a TTorzsModForm editor would be added here
      // that the full walk then reports as having no command.
      if (k == QLatin1String("TERMEKDIJ_TORZS"))
        continue;
      // The editor is named by the list's code with its first letter kept and the rest in lower
      // case: DEVIZANEM gives "TTorzsModForm/Devizanem:" and IRSZ gives "TTorzsModForm/Irsz:". The
      // lowering applies to the part after the first letter alone.
      const QString szerkeszto = QStringLiteral("TTorzsModForm/") + k.at(0) + k.mid(1).toLower() + QLatin1Char(':');
      // The editor's save asks the same right as the command that opens the editor, but at another
      // moment, so it is a row of its own.
      m[szerkeszto + QStringLiteral("Új")] = {k + QStringLiteral("_UJ")};
      m[szerkeszto + QStringLiteral("Módosítás")] = {k + QStringLiteral("_MODOSIT")};
    }
    return m;
  }();
  return t;
}

}  // namespace

// Holds the walk and the state it shares. bejaras opens the windows and collects their commands
// with nyilvParancsok; ablakBejaras runs each command once for each entry of its row and once with
// everything denied; elteres makes one such run, with tiltas setting the denied codes before it
// and allapot comparing the data around it. An empty result means that all refused. The tests
// differ in which commands they put in csak and in which check they switch off before calling
// bejaras.
class ParancsJogok : public CegTeszt {
 protected:
  void SetUp() override {
    // The base class comes first, because the lines below already use the session's company and
    // store documents in the databases.
    CegTeszt::SetUp();
    main = std::make_unique<TMainForm>();
    main->CegID = Foablak().CegID;
    // The same 2 is written into the rows of tiltas as felhasznaloid. With another number here the
    // denials would belong to someone else, and the commands would run instead of refusing.
    main->FelhasznaloID = 2;
    main->FelhasznaloLoginNev = kFelhasznalo;
    // The currency of the documents stored by adatok.
    main->FoDevizanem = QStringLiteral("HUF");
    // The documents are stored before the other windows' data, because the settlement made by
    // AblakokAdatai belongs to an invoice that has to exist by then.
    adatok();
    AblakokAdatai(mappa.path());
    // One temporary directory serves both as the source of the imports' files and as the folder
    // given to the batches that ask for one. It is removed with the fixture.
    felulet.mappa = mappa.path();
    // The answer is fixed, so that the result does not depend on the printers of the machine the
    // test runs on.
    NyomtatoTelepitve() = [] { return true; };
    // Comes last, so that messages and questions go to the recording interface from the walk on,
    // and not while the data are being prepared.
    FeluletKezeloBeallitas(&felulet);
  }
  void TearDown() override {
    // The handler was given a pointer to a member of this fixture. It is set back to Ui() here,
    // before the fixture is destroyed, or later code would call into a dead object.
    FeluletKezeloBeallitas(&Ui());
    NyomtatoTelepitve() = nullptr;
    // The code whose checks are switched off is global. It is cleared here because JogkodKihagyasa
    // leaves it set, and because a failed assertion can end a test early; otherwise the next test
    // would run with a check missing.
    KihagyottJogkodTeszthez().clear();
    // The main window goes before the base class takes down what SetUp of the base class made, the
    // reverse of the order of creation.
    main.reset();
    CegTeszt::TearDown();
  }

  // The codes denied to the user in the session's company, in every
  // company to enter, and company-independently.
  void tiltas(const QStringList& kodok) {
    // The earlier denials are deleted first, so a call replaces the list and does not add to it.
    // With an empty list nothing is inserted afterwards, which is how tiltas({}) gives every right
    // back.
    Sql(RendszerConnection, QStringLiteral("delete from jogosultsagok"));
    // One row is written for each pair of company and code. The unions drop duplicates, so the
    // session's company appears once even if it is also in cegek. If it is number 5 and the only
    // one there, two denied codes give four rows: both codes under 5 and both under 0. The codes
    // travel as one comma-separated parameter, so a code must not contain a comma.
    Lekerdezes(RendszerConnection)
        .ExecSQL(QStringLiteral("insert into jogosultsagok (cegid, felhasznaloid, letiltottfunkcio) select c, 2, k "
                                "from (select id from cegek union select ?::integer union select 0) c (c), "
                                "unnest(string_to_array(?, ',')) k"),
                 {Foablak().CegID, kodok.join(QLatin1Char(','))});
  }
  // The documents, money, master data and accounts a refusal leaves as they
  // were.
  QString allapot() {
    // The state is one text with a checksum for each table, made of all its rows as text. The rows
    // are sorted by that text, so their physical order does not matter, and an empty table gives
    // the checksum of an empty text instead of null. Two equal results mean equal contents; the
    // result does not tell which table differs.
    QStringList tablak;
    // A table left out here is not watched: a command writing into it would still be caught by its
    // missing refusal, but not as a change of data. Add the table of any new kind of document or
    // code list.
    for (const char* t : {"szamla", "bejovoszamla", "penzmozgasok", "biztetel", "szallitolevel", "dijbekero",
                          "arajanlat", "munkalap", "teljigazolas", "megrendeles", "szmegrendeles", "bevetbizonylat",
                          "atadas", "leltar", "gyartasbizonylat", "ugyfel", "termek", "ugyfel_egyediarak",
                          "ugyfel_egyedikedv", "beallitasok", "raktar", "devizanem", "arfolyam", "afakulcs", "fizmod",
                          "szallmod", "csoportok", "megjegysablon", "szallitoiprofil", "termekdij_torzs", "irsz",
                          "polchely", "emailsablon", "logo"})
      tablak << QStringLiteral("(select md5(coalesce(string_agg(x::text, ',' order by x::text), '')) from %1 x)")
                    .arg(QString::fromLatin1(t));
    Lekerdezes q(MainConnection);
    // One query reads all the checksums, joined by "|". This is run after each command's run, so
    // it is kept to a single round trip for the company's database.
    q.Open(QStringLiteral("select concat_ws('|', ") + tablak.join(QStringLiteral(", ")) + QStringLiteral(") as a"));
    const QString ceg = q.AsString(QStringLiteral("a"));
    Lekerdezes r(RendszerConnection);
    // Users and companies are in the system database, so they need a query of their own. A user's
    // row counts with its password, so a password change is seen. Companies are watched by their
    // number and the sum of their buildno alone: a new company changes the first, a save that
    // raises buildno the second.
    r.Open(QStringLiteral("select concat_ws('|', (select string_agg(id || password || buildno, ',' order by id) "
                          "from felhasznalok), (select count(*) || ':' || coalesce(sum(buildno), 0) from cegek)) as a"));
    return ceg + QLatin1Char('|') + r.AsString(QStringLiteral("a"));
  }
  // The command run with the codes denied: what it did besides refusing
  // with the rights message alone; empty when it refused so. A change of
  // the data is reported once (elotte follows it).
  // A save's window is opened first with every right given. A batch
  // (szures) runs through and must leave another user's documents out.
  QString elteres(const TParancs& p, const QStringList& tiltott, QString& elotte, bool szures = false) {
    // The function that will really run. For a plain command it is futtatas; for a save it is
    // replaced below by the one that megnyitas returns.
    std::function<void()> futtatas = p.futtatas;
    if (p.megnyitas) {
      // Opening the window may ask rights itself, so all of them are given for that step. What is
      // tested is the save, not the opening.
      tiltas({});
      futtatas = p.megnyitas();
      // Taken again because opening the window may write something, and that must not be counted
      // against the save that follows.
      elotte = allapot();
    }
    // The rights are taken away between opening and saving. A window that read its rights once
    // when it opened and trusted them at the save is found by this order.
    tiltas(tiltott);
    // Remembers the top-level windows that exist before the run. The window of a save is already
    // among them, so it is not taken for something the save has shown.
    const QWidgetList ablakok = QApplication::topLevelWidgets();
    // Cleared after the opening step, so that messages or windows from the opening do not spoil
    // the count of the refusal's messages.
    felulet.kezdes();
    // A batch has to run to its end, or leaving out another user's document could not be seen; its
    // questions are therefore answered Yes. For any other command a question is already a
    // deviation and is answered No.
    felulet.igen = szures;
    QStringList l;
    // An exception becomes one more finding about this command, and the walk goes on with the next
    // one. Without this, one failing command would hide the results of all those after it.
    try {
      futtatas();
    } catch (const std::exception& e) {
      l << QStringLiteral("failed: ") + QString::fromUtf8(e.what());
    }
    // Set back at once, also after an exception, since it stands behind the catch. Left on, it
    // would make the next command's questions be answered Yes, and that command could really
    // change data.
    felulet.igen = false;
    // Turns any container of texts into one finding: two windows A and B under "opened" give
    // "opened [A | B]". It is generic because the recorded lists and the Qt string list are
    // different types.
    const auto felsorolas = [](const QString& mi, const auto& szovegek) {
      return mi + QStringLiteral(" [") + QStringList(szovegek.begin(), szovegek.end()).join(QStringLiteral(" | ")) +
             QLatin1Char(']');
    };
    const QStringList szovegek = felulet.szovegek();
    // A batch is judged by other rules than a refusal. It may ask questions, ask for a folder and
    // finish without a word. If it says anything, one of the messages must contain the note that
    // other users' documents were left out; the note is looked for inside the text, since it may
    // be part of a longer message.
    if (szures) {
      // Told, or nothing to tell; another's document neither shown nor changed.
      if (!szovegek.isEmpty() &&
          !std::any_of(szovegek.begin(), szovegek.end(), [](const QString& u) { return u.contains(kCsakSajat); }))
        l << felsorolas(QStringLiteral("took another user's document; messages"), szovegek);
      // This list hides the outer one of the same name, which holds the windows from before the
      // run and is needed again further down. Folder requests are dropped from it; any other
      // window or file dialog means that the batch went on with a document it had to leave out.
      QStringList ablakok;
      for (const QString& a : felulet.megnyitottAblakok)
        if (!a.startsWith(QLatin1String("mappa: ")))
          ablakok << a;
      if (!ablakok.isEmpty())
        l << felsorolas(QStringLiteral("opened"), ablakok);
    } else {
      // A refusal is exactly one message, equal to one of the known texts. Silence is reported
      // too, as "messages []", and so are two refusals in a row or a refusal followed by another
      // message.
      if (szovegek.size() != 1 || !kElutasitasok.contains(szovegek.value(0)))
        l << felsorolas(QStringLiteral("messages"), szovegek);
      // Even a question answered No is a finding: the right has to be asked before the user is.
      if (!felulet.kerdesek.empty())
        l << felsorolas(QStringLiteral("asked"), felulet.kerdesek);
      // The same holds for windows and dialogs that the interface named but did not open, the
      // choice of a file or folder included.
      if (!felulet.megnyitottAblakok.empty())
        l << felsorolas(QStringLiteral("opened"), felulet.megnyitottAblakok);
    }
    // Finds windows that were shown without going through modal(). Those from before the run are
    // passed over. A new one is reported and then hidden, so it does not stay on the screen for
    // the rest of the walk.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!ablakok.contains(w) && w->isVisible()) {
        l << QStringLiteral("showed ") + w->objectName();
        w->hide();
      }
    // The data are compared last, after the run is over, so a change is reported even if the
    // command showed a proper refusal as well.
    const QString utana = allapot();
    if (utana != elotte) {
      l << QStringLiteral("changed the data");
      // The changed state becomes the new basis. Otherwise each later command of the window would
      // be blamed for the same change.
      elotte = utana;
    }
    // The findings of one run in one line; an empty text is the good result. For a command that
    // should refuse it means refused and nothing else, for a batch that the other user's document
    // was left out.
    return l.join(QStringLiteral("; "));
  }
  // A window's commands walked: each right of the command's row alone, the
  // own-document rights on another user's document and the others on the
  // user's own (the user then logged in under the owner's name), then every
  // right at once on another user's document.
  void ablakBejaras(const std::vector<TParancs>& parancsok, QStringList& hibak) {
    // The state is read once for the window and then handed from run to run: elteres compares with
    // it and moves it on. This saves reading all the tables twice for each run.
    QString elotte = allapot();
    for (const TParancs& p : parancsok) {
      // With csak empty nothing is skipped. Otherwise the full name must match, so a walk
      // restricted to one command opens that command's window but runs nothing else in it.
      if (!csak.isEmpty() && !csak.contains(p.nev))
        continue;
      // Noted before the table is looked at, so bejart holds the commands that exist, whether or
      // not they have a row. At its end, bejaras uses it to find rows that belong to no command.
      bejart << p.nev;
      const auto sor = parancsJogai().find(p.nev);
      // A command missing from the table is itself an error: whoever adds a command has to say
      // which rights it needs. The run with everything denied below is still made for it.
      if (sor == parancsJogai().end())
        hibak << p.nev + QStringLiteral(": no row in the table");
      else
        for (const QString& csoport : sor->second) {
          // The "?" marks a batch that leaves documents out instead of refusing. It belongs to the
          // whole entry and is cut off before the codes are read.
          const bool szures = csoport.startsWith(QLatin1Char('?'));
          // "SZAMLA_UJ+SZAMLA_FELRETESZ" becomes two codes that are denied in the same run,
          // because either of them alone would let the command through. "?USER_OWNVIEW" becomes
          // the one code USER_OWNVIEW, with szures true.
          const QStringList kodok = csoport.mid(szures ? 1 : 0).split(QLatin1Char('+'));
          // Decided by the first code for the whole entry, so an own-document right and an
          // ordinary right must not be joined by "+".
          const bool sajat = !sajatJog(kodok.value(0));
          // The login name is changed, not the document. For SZAMLA_STORNO the user becomes MAS
          // and the invoice is his own, so that no own-document check can refuse in place of the
          // missing one. For USER_OWNDELETE he stays JOZSI and the invoice is another user's.
          Foablak().FelhasznaloLoginNev = sajat ? kTulajdonos : kFelhasznalo;
          const QString e = elteres(p, kodok, elotte, szures);
          // The report names command, entry and ownership, for example "TSzamlanyilvForm:ToroltAct
          // SZAMLA_STORNO (own document): " followed by the findings. TheWalkReportsACheckTakenOut
          // looks for this beginning up to the bracket, so the form must stay the same.
          if (!e.isEmpty())
            hibak << p.nev + QLatin1Char(' ') + csoport +
                         (sajat ? QStringLiteral(" (own document): ") : QStringLiteral(" (another user's): ")) + e;
        }
      // Back to the user who owns nothing, for the last run and for whatever follows the walk. The
      // loop above may have ended under the other name.
      Foablak().FelhasznaloLoginNev = kFelhasznalo;
      // szures stays false here even for a batch: with all codes denied a batch has to refuse with
      // the rights message like any other command. This is also the run that tests an
      // administrator's command, whose row is empty.
      const QString e = elteres(p, minden, elotte);
      if (!e.isEmpty())
        hibak << p.nev + QStringLiteral(" every right: ") + e;
    }
  }
  // One document of another user in every register, this month, with its
  // line where its list reads lines.
  void bizonylatok() {
    const QDate ma = QDate::currentDate();
    // The first day of the month is never later than today, so the documents are in the current
    // month and not in the future: on 17 May they are dated 1 May.
    const QDate kelt(ma.year(), ma.month(), 1);
    // One existing warehouse is used for all the stock lines and for both ends of the transfer;
    // its number is read, since it is not made by this test.
    const int raktar = SqlSzam(MainConnection, QStringLiteral("select min(id) from raktar"));
    // The one partner; the documents below point to it by ugyfelid 1.
    Sor(QStringLiteral("ugyfel"), {{"id", 1}, {"szlanev", "Vevő"}});
    // The one product, set up so that the lists have something to show: a minimum stock of 100
    // stands against lines that move 1 each, for the reorder list, and szavatossag is on for the
    // list of best-before dates. bejaras reports a list that comes up empty.
    Sor(QStringLiteral("termek"), {{"id", 1}, {"megnevezes", "Csavar"}, {"mee", "db"}, {"afakod", 1},
                                   {"keszletkezeles", "T"}, {"minkeszlet", 100}, {"szavatossag", "T"}});
    // The header shared by the registers that take the same fields. It carries the owner's name,
    // on which the own-document rights depend, and the id 1 to which the lines refer.
    const QVariantMap fej{
        {"id", 1}, {"ugyfelid", 1}, {"kelt", kelt}, {"felhasznalonev", kTulajdonos}, {"devizanem", "HUF"}};
    for (const char* t : {"szallitolevel", "dijbekero", "arajanlat", "munkalap", "megrendeles", "szmegrendeles"})
      Sor(QString::fromLatin1(t), fej);
    // A copy of the shared header with one field more: the certificate names an invoice as already
    // made from it.
    QVariantMap tig = fej;
    tig.insert(QStringLiteral("szamlakeszult"), QStringLiteral("SZ-9"));
    Sor(QStringLiteral("teljigazolas"), tig);
    // Stored with a field list of its own, since it is given no currency.
    Sor(QStringLiteral("bevetbizonylat"),
        {{"id", 1}, {"ugyfelid", 1}, {"kelt", kelt}, {"felhasznalonev", kTulajdonos}});
    // No user name is stored with the incoming invoice. In line with that, the rows of
    // TBejovoSzamlanyilvForm hold no own-document right, so it does not matter under which name
    // its commands run.
    Sor(QStringLiteral("bejovoszamla"), {{"ugyfelid", 1}, {"kelt", kelt}, {"szamlaszam", "BE-1"}, {"devizanem", "HUF"},
                                         {"arfolyam", 1}, {"brutto", 100}, {"fizetendo", 100}});
    // Source and target are the same warehouse; the walk needs a transfer to be listed, not a
    // meaningful one.
    Sor(QStringLiteral("atadas"), {{"id", 1}, {"forrasraktar", raktar}, {"celraktar", raktar}, {"kelt", kelt},
                                   {"felhasznalonev", kTulajdonos}});
    Sor(QStringLiteral("leltar"), {{"id", 1}, {"raktarid", raktar}, {"kelt", kelt}, {"felhasznalonev", kTulajdonos}});
    // Its product is the one stored above, so the register's command for the product's data sheet
    // has something to open.
    Sor(QStringLiteral("gyartasbizonylat"),
        {{"id", 1}, {"termekid", 1}, {"kelt", kelt}, {"felhasznalonev", kTulajdonos}});
    // Lines of several kinds of document share the table biztetel; fejtipus and fejid together say
    // to which document a line belongs. This one is stored apart from those in the loop below and
    // moves no stock.
    Sor(QStringLiteral("biztetel"),
        {{"fejtipus", "G"}, {"fejid", 1}, {"termekid", 1}, {"raktarid", raktar}, {"mennyiseg", 1}});
    // The cash entry takes its currency from the currencies of the company: the default one sorts
    // first, then the first by name, and one is kept. If there were no currency nothing would be
    // inserted, and the register would be reported as empty. It is an income of 100 dated to the
    // first of this month, like the other documents.
    Sql(MainConnection,
        QStringLiteral("insert into penzmozgasok (pvagyb, sorszam, devizanem, bevetel, kiadas, datum, bizonylatszam, "
                       "jogcim, ugyfelid, ugyfelnev, melleklet, szamlaid, buildno, osszeg1) select 'P', 1, megnevezes, "
                       "100, 0, date_trunc('month', now()), '', '', 1, '', 0, 0, 0, 0 from devizanem "
                       "order by alapertelmezett = 'T' desc, megnevezes limit 1"));
    // Receipts are kept in the same table as invoices and differ by tipusinfo. This one must not
    // appear among the invoices, where bejaras expects exactly one row.
    Sor(QStringLiteral("szamla"), {{"id", 2}, {"szamlaszam", "NY-1"}, {"ugyfelnev", "Vevő"}, {"kelt", kelt},
                                   {"devizanem", "HUF"}, {"arfolyam", 1}, {"tipusinfo", "N"},
                                   {"felhasznalonev", kTulajdonos}, {"tizedesbeallitasok", "2202"}});
    // Their lines, for the item lists and the reports.
    const QVariantMap tetel{{"fejid", 1},          {"termekid", 1},        {"termeknev", "Csavar"},
                            {"mee", "db"},         {"mennyiseg", 1},       {"egysegarnetto", 100},
                            {"netto", 100}};
    // The same line goes into each of these tables, because their documents all have the id 1.
    // Without it the item lists of quotes, orders and the others would have no row to walk on.
    for (const char* t : {"arajanlattetel", "dijbekerotetel", "teljigazolastetel", "megrendelestetel",
                          "szmegrendelestetel", "bejovoszamlatetel"})
      Sor(QString::fromLatin1(t), tetel);
    // The stock documents' lines move stock, the receipt's with a best-before date.
    for (const auto& [fejtipus, fejid] : {std::pair{"S", 1}, std::pair{"S", 2}, std::pair{"Z", 1}, std::pair{"+", 1},
                                         std::pair{"W", 1}, std::pair{"L", 1}, std::pair{"U", 1}}) {
      // Starts from the common line and adds what ties it to its document and what moves the
      // stock. The pairs in the loop's head are the document's kind and its id: "S" comes twice,
      // with 1 for the invoice and 2 for the receipt.
      QVariantMap t = tetel;
      t.insert(QStringLiteral("fejtipus"), QString::fromLatin1(fejtipus));
      t.insert(QStringLiteral("fejid"), fejid);
      t.insert(QStringLiteral("raktarid"), raktar);
      t.insert(QStringLiteral("datum"), kelt);
      // Each of these lines changes the stock by one piece, in the same direction whatever the
      // kind of document. The stock reports need a movement, not a correct balance.
      t.insert(QStringLiteral("keszletvaltozas"), 1);
      // Ten days after the document's date, so a line of 1 May is good until 11 May. It is set on
      // each line of the loop.
      t.insert(QStringLiteral("szavatossagido"), kelt.addDays(10));
      Sor(QStringLiteral("biztetel"), t);
    }
    // The invoice line's product fee, listed by its lines.
    RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Termekdij nezet teteles"), QStringLiteral("1"));
    // The fee is tied to the invoice's line by the line's id, which is read from biztetel. The
    // statement therefore has to come after the loop that stores the lines: with no such line the
    // select would find nothing and insert nothing, without an error.
    Sql(MainConnection,
        QStringLiteral("insert into termekdij_szamla (tablatipus, tetelsorid, termekdijid, tipus, ktkod, megnevezes, "
                       "dijtetel, mennyiseg, mee) select 'K', id, 0, 'T', '1', 'Doboz', 10, 1, 'kg' from biztetel "
                       "where fejtipus = 'S' and fejid = 1"));
  }
  // The documents the walk lists: one invoice of another user in the
  // invoice register, reported to the tax authority, pad invoices in use; a
  // parked draft; one document in every other register.
  void adatok() {
    BeallitasIr(QStringLiteral("Kézi számlák rögzítése"), QStringLiteral("1"));
    // The invoice on which most commands of the invoice register are tried. Its amounts agree:
    // 1000 net and 270 tax make 1270 gross, all of it payable. Its dates are fixed, unlike those
    // of the other documents, and bejaras does not switch off this register's filter, so the
    // invoice has to be in what the register lists when it opens.
    Sor(QStringLiteral("szamla"), {{"id", 1}, {"szamlaszam", "SZ-1"},       {"ugyfelnev", "Vevő"},     {"fizmodkod", 1},
                                   {"kelt", QDate(2026, 3, 2)},  {"esedekesseg", QDate(2026, 3, 10)},
                                   {"netto", 1000},              {"afa", 270},              {"brutto", 1270},
                                   {"fizetendo", 1270},          {"devizanem", "HUF"},      {"arfolyam", 1},
                                   {"tipusinfo", "G"},           {"tizedesbeallitasok", "2202"},
                                   {"felhasznalonev", kTulajdonos}, {"navstatus", 1}});
    // The draft has no invoice number and is told from invoices by tipusinfo. It has to be the one
    // row of the draft register and must stay out of the invoice register.
    Sor(QStringLiteral("szamla"), {{"id", 3}, {"ugyfelnev", "Vevő"}, {"kelt", QDate::currentDate()}, {"devizanem", "HUF"},
                                   {"arfolyam", 1}, {"tipusinfo", "F"}, {"felhasznalonev", kTulajdonos},
                                   {"tizedesbeallitasok", "2202"}});
    bizonylatok();
  }
  // Each command of the register but the right-free ones, as it stands on
  // its first row; a right-free name the window lacks is reported.
  std::vector<TParancs> nyilvParancsok(const QString& nev, QWidget* ablak, const QSet<QString>& jogNelkul,
                                       QStringList& hibak) {
    std::vector<TParancs> parancsok;
    QSet<QString> nevek;
    // The search goes down through all child objects, so the entries of the window's menus are
    // found beside its toolbar actions.
    for (QAction* a : ablak->findChildren<QAction*>()) {
      // Noted before anything is skipped, because the check at the end of this method has to find
      // the names that need no right among them.
      nevek << a->objectName();
      // A menu's own items are named by the menu and their text; its title
      // and the commands for later ("Hamarosan") are disabled. The sort menu
      // only orders the list.
      auto* menu = qobject_cast<QMenu*>(a->parent());
      // Its entries need neither a right nor a line in a list of exceptions.
      if (menu && menu->objectName() == QStringLiteral("RendezPopup"))
        continue;
      // An action with an object name is known by it. An unnamed one counts if it is a usable menu
      // entry, not a separator, a submenu or a disabled title, and is named by its menu:
      // "EgyebMenu/NAV bekötés eseménynapló". A menu without an object name lends its title
      // instead, as in "Szállítólevélből számla készítése/Aktuális táblázat alapján". So changing
      // such a text changes the key in the table.
      const QString parancs = !a->objectName().isEmpty() ? a->objectName()
                              : menu && a->isEnabled() && !a->isSeparator() && !a->menu()
                                  ? (menu->objectName().isEmpty() ? menu->title() : menu->objectName()) +
                                        QLatin1Char('/') + a->text()
                                  : QString();
      // What is left without a name, needs no right or is marked for later is not walked. A
      // command that is left out by mistake would show as a row without a command in the full
      // walk, provided that it has a row.
      if (parancs.isEmpty() || jogNelkul.contains(parancs) || a->toolTip() == QStringLiteral("Hamarosan"))
        continue;
      // The function keeps a bare pointer to the action, so it may be run only while the window is
      // alive. That is why the walks take place inside the windows' scripts, or while the window
      // is still a local variable of bejaras.
      parancsok.push_back({nev + QLatin1Char(':') + parancs, [a] {
                             // trigger() does nothing on a disabled action. Enabling it first
                             // makes the command's own code run, and it is there that the right
                             // has to be asked; a greyed-out button is not accepted as a check.
                             a->setEnabled(true);
                             a->trigger();
                           }});
    }
    // Keeps the lists of right-free commands up to date. A name that no longer fits would
    // otherwise stay there unnoticed, and could later excuse a new command that happened to get
    // it.
    for (const QString& n : jogNelkul)
      if (!nevek.contains(n))
        hibak << nev + QStringLiteral(": no command ") + n;
    return parancsok;
  }
  // Whether the walk (restricted to csak) goes through the window.
  bool ablakKell(const QString& ablak) const {
    // Compares the part before the colon: "TSzamlanyilvForm:ToroltAct" asks for the window
    // TSzamlanyilvForm. A name without a colon belongs to the main window, which is asked for by
    // the empty name. This saves opening windows in which a restricted walk has nothing to run.
    return csak.isEmpty() || std::any_of(csak.begin(), csak.end(), [&ablak](const QString& p) {
             return (p.contains(QLatin1Char(':')) ? p.section(QLatin1Char(':'), 0, 0) : QString()) == ablak;
           });
  }
  // The whole walk, or the commands named in csak: what was wrong.
  QStringList bejaras() {
    QStringList hibak;
    // A test may call bejaras twice, with and without a check, so the names from the earlier walk
    // have to go.
    bejart.clear();
    felulet.torles();
    // The main window's commands through the dispatcher.
    std::vector<TParancs> fo;
    // The commands come from the dispatcher's own list, so a new one is walked without any change
    // here, and is reported until it gets a row or an entry in kFoJogNelkul. The name is copied
    // into the function because the loop variable is gone by the time it runs.
    for (const TFoParancs& c : FoParancsok())
      if (!kFoJogNelkul.contains(c.Nev))
        fo.push_back({c.Nev, [nev = c.Nev] { FoParancsFuttatas(nev); }});
    // An exception for a command that no longer exists is an error too, as it is for the
    // registers.
    for (const QString& n : kFoJogNelkul)
      if (!FoParancsKereses(n))
        hibak << QStringLiteral("no main window command ") + n;

    // A register's commands that need no right: the frame's filter, refresh
    // and "Egyéb" menu, and those the register names.
    const auto es = [](const QStringList& tobbi) {
      // The common names come from the frame all registers share; a register adds its own by the
      // argument, or passes an empty list.
      const QStringList l = QStringList{QStringLiteral("SzuresAct"), QStringLiteral("SzuresKiAct"),
                                        QStringLiteral("FrissitAct"), QStringLiteral("EgyebAct")} +
                            tobbi;
      return QSet<QString>(l.begin(), l.end());
    };
    // This register and the one of drafts are made here and not by a main-window command. They
    // stay local variables until the end of the method, since the functions collected from them
    // point at their actions.
    TSzamlanyilvForm szamlak;
    szamlak.show();
    std::vector<TParancs> szamlaParancsok = nyilvParancsok(QStringLiteral("TSzamlanyilvForm"), &szamlak, es({}), hibak);
    QCoreApplication::processEvents();
    // Exactly one, not at least one: the receipt and the draft are in the same table and would
    // make it three. With another row first, the commands would act on a document that was not
    // meant.
    if (szamlak.SorDarab() != 1)
      hibak << QStringLiteral("TSzamlanyilvForm: the invoice is not listed");
    TFelretettSzamlanyilvForm felretettek;
    felretettek.show();
    QCoreApplication::processEvents();
    // Again exactly one: of the rows stored in szamla the draft register may list the draft alone.
    if (felretettek.SorDarab() != 1)
      hibak << QStringLiteral("TFelretettSzamlanyilvForm: the draft is not listed");
    std::vector<TParancs> felretettParancsok =
        nyilvParancsok(QStringLiteral("TFelretettSzamlanyilvForm"), &felretettek, es({}), hibak);

    // Every other register, item list and top list, opened by its main-window
    // command with every right given, on the whole list. Their commands that
    // need no right open a menu (whose items are commands of their own) or
    // show stock, serial numbers, a picture or what the list already shows.
    const QString nyomtatasMenu = QStringLiteral("NyomtatasAct");
    // For each window the main-window command that opens it, its class name and the commands that
    // need no right. The class name serves three purposes and has to be exact: modal() finds the
    // script by it, the table's rows begin with it and csak is matched against it. Where several
    // commands open windows of the same class, one of them is enough.
    const std::vector<std::tuple<QString, QString, QSet<QString>>> nyilvantartasok{
        {QStringLiteral("Szlltlevelek1"), QStringLiteral("TSzallitolevelnyilvForm"), es({nyomtatasMenu})},
        {QStringLiteral("Djbekrk1"), QStringLiteral("TDijbekeronyilvForm"), es({nyomtatasMenu})},
        {QStringLiteral("rajnlatok1"), QStringLiteral("TAjanlatnyilvForm"), es({nyomtatasMenu})},
        {QStringLiteral("MunkalapMenu2"), QStringLiteral("TMunkalapnyilvForm"), es({nyomtatasMenu})},
        {QStringLiteral("Teljestsiigazolsok1"), QStringLiteral("TTignyilvForm"), es({nyomtatasMenu})},
        {QStringLiteral("GyartasMenu2"), QStringLiteral("TGyartasnyilvForm"),
         es({nyomtatasMenu, QStringLiteral("KeszletInfoAct")})},
        {QStringLiteral("TobbRaktarMenu2"), QStringLiteral("TAtadasnyilvForm"), es({nyomtatasMenu})},
        {QStringLiteral("Leltrkorrekcikttekintse1"), QStringLiteral("TLeltarnyilvForm"), es({nyomtatasMenu})},
        {QStringLiteral("VmegrendelesM1"), QStringLiteral("TMegrendelesnyilvForm"),
         es({nyomtatasMenu, QStringLiteral("CalcTeljAct")})},
        {QStringLiteral("HazipenztarBtn"), QStringLiteral("THazipenztarnyilvForm"), es({nyomtatasMenu})},
        {QStringLiteral("Nyugtseladsok1"), QStringLiteral("TNyugtanyilvForm"), es({nyomtatasMenu})},
        {QStringLiteral("TermekekBtn"), QStringLiteral("TTermeknyilvForm"),
         es({QStringLiteral("ExcelAct"), QStringLiteral("KeszletInfoAct"), QStringLiteral("GyariszamokAct"),
             QStringLiteral("LotazonositokAct"), QStringLiteral("KepMegnyitAct")})},
        {QStringLiteral("PartnerekBtn"), QStringLiteral("TPartnernyilvForm"), es({QStringLiteral("ExcelAct")})},
        {QStringLiteral("Bevtelezsek1"), QStringLiteral("TBevetelezesnyilvForm"), es({nyomtatasMenu})},
        {QStringLiteral("Bejvszmlk1"), QStringLiteral("TBejovoSzamlanyilvForm"), es({})},
        {QStringLiteral("Szlltimegrendelsek1"), QStringLiteral("TSzallMegrendelesnyilvForm"), es({nyomtatasMenu})},
        {QStringLiteral("Szmlkttelei1"), QStringLiteral("TSzamlateteleslistaForm"), es({})},
        {QStringLiteral("Bejvszmlkttelei1"), QStringLiteral("TBejovoSzamlateteleslistaForm"), es({})},
        {QStringLiteral("rajnlatokttelei1"), QStringLiteral("TAjanlatteteleslistaForm"), es({})},
        {QStringLiteral("Djbekrkttelei1"), QStringLiteral("TDijbekeroteteleslistaForm"), es({})},
        {QStringLiteral("Vevimegrendelsekttelei1"), QStringLiteral("TMegrendelesteteleslistaForm"), es({})},
        {QStringLiteral("Szlltimegrendelsekttelei1"), QStringLiteral("TSzallMegrendelesteteleslistaForm"), es({})},
        {QStringLiteral("Szmlkalapjn2"), QStringLiteral("TPartnertoplistaForm"), es({})},
        {QStringLiteral("Szmlkalapjn1"), QStringLiteral("TTermektoplistaForm"), es({})},
        {QStringLiteral("Utnrendelendtermkeklistja1"), QStringLiteral("TUtanrendeleslistaForm"),
         es({QStringLiteral("UjAction"), QStringLiteral("KeszletInfoAct")})},
        {QStringLiteral("Kszletmozgsoklistja1"), QStringLiteral("TMozgaslistaForm"), es({})},
        {QStringLiteral("RaktarankentiKeszlet"), QStringLiteral("TRaktarankentilistaForm"),
         es({QStringLiteral("KeszletInfoAct")})},
        {QStringLiteral("Mindentermk1"), QStringLiteral("TKeszleterteklistaForm"), es({})},
        {QStringLiteral("SzavatossagMenu"), QStringLiteral("TSzavatossaglistaForm"), es({})},
        {QStringLiteral("TermekdijMenu1"), QStringLiteral("TTermekdijKimutForm"), es({})}};

    // Filled before the first walk, because ablakBejaras denies this list in the last run of each
    // command.
    minden = mindenJogkod();
    // The main window is asked for by an empty name, as its commands have no window in theirs.
    if (ablakKell(QString()))
      ablakBejaras(fo, hibak);
    if (ablakKell(QStringLiteral("TSzamlanyilvForm")))
      ablakBejaras(szamlaParancsok, hibak);
    if (ablakKell(QStringLiteral("TFelretettSzamlanyilvForm")))
      ablakBejaras(felretettParancsok, hibak);
    for (const auto& [parancs, osztaly, jogNelkul] : nyilvantartasok) {
      if (!ablakKell(osztaly))
        continue;
      // The walk before this one ended with everything denied. Without giving the rights back, the
      // main-window command would refuse and the register would not open.
      tiltas({});
      felulet.torles();
      // Shows whether the script ran. A command that opened nothing would otherwise pass for a
      // register without faults.
      bool megnyitva = false;
      // The walk of the register is put in as the script of its window. The two names are copied
      // by name into the capture because C++17 does not let a lambda capture structured bindings
      // directly; everything else is captured by reference, which holds because the script runs
      // during the call below.
      felulet.ablakok[osztaly] = [&, osztaly = osztaly, jogNelkul = jogNelkul](QDialog* d) {
        megnyitva = true;
        auto* nyilv = qobject_cast<TNyilvantartasKeret*>(d);
        // A register may open with a filter that hides the stored document; switching it off puts
        // the document in the list, where the commands find it.
        nyilv->SzuresKiAct->trigger();
        // With no row, a command has no document whose owner it could check, and its answer would
        // say nothing about the right.
        if (nyilv->SorDarab() < 1)
          hibak << osztaly + QStringLiteral(": nothing listed");
        // The commands are collected and run while the window is open inside modal(). If one of
        // them tries to open a window of a class without a script, it is named and cancelled
        // there, so the walk does not go deeper.
        ablakBejaras(nyilvParancsok(osztaly, d, jogNelkul, hibak), hibak);
        // The conversion gives the lambda the int result that the script type expects, instead of
        // the enumeration. The register closes as if cancelled.
        return int(QDialog::Rejected);
      };
      // Opens the register as the user would. The call comes back when the script above has gone
      // through all the register's commands.
      FoParancsFuttatas(parancs);
      // Caught here: the command refused, failed before opening, or opened a window of another
      // class than the one written in the list.
      if (!megnyitva)
        hibak << osztaly + QStringLiteral(": not opened");
    }
    // The code lists, the settings, the settlements and the saves.
    tiltas({});
    felulet.torles();
    // These windows are not filtered by ablakKell; ablakBejaras itself passes over the commands
    // that are not in csak. The rights are given back just before, because making the commands
    // opens the windows of the code lists and the settings.
    ablakBejaras(AblakParancsok(mappa.path()), hibak);
    // Every row of the table is a command of its window.
    if (csak.isEmpty())
      for (const auto& [nev, jogok] : parancsJogai())
        if (!bejart.contains(nev))
          hibak << nev + QStringLiteral(": in the table, not a command");
    // One line for each thing found wrong; empty when all the commands walked refused as the table
    // says.
    return hibak;
  }

  // Made in SetUp and destroyed in TearDown, before the base class ends the session.
  std::unique_ptr<TMainForm> main;
  // Installed as the program's interface by its address, so it has to live until TearDown puts the
  // usual one back.
  TBejarasFelulet felulet;
  // All the codes, set by bejaras for the run in which they are denied together.
  QStringList minden;
  // The walk restricted to these commands; empty: every command.
  QSet<QString> csak;
  // The names of the commands met in the latest walk, including those without a row in the table.
  QSet<QString> bejart;
  // The imports' workbooks.
  QTemporaryDir mappa;
};

// The full walk, with csak empty, so it also checks the table in the other direction, for rows
// that belong to no command.
TEST_F(ParancsJogok, EveryCommandRefusesWithItsRightDenied) {
  const QStringList hibak = bejaras();
  // The walk does not stop at the first finding. The failure message lists them all, one to a
  // line, so one run shows every command that has to be looked at.
  EXPECT_TRUE(hibak.isEmpty()) << hibak.join(QLatin1Char('\n')).toStdString();
}

// A document printed from its register goes to the preview, whose print and
// PDF ask the command's rights again: each taken away while the preview is
// open (by the administrator on another workstation), both refuse with the
// rights message and ask for no file. The own-document right decided what
// the preview shows and is not asked again.
TEST_F(ParancsJogok, ThePreviewOfADocumentsPrintAsksTheRegistersRightsAgain) {
  TPreviewForm elonezet;
  // Replaces the answer given in SetUp for this test: here no printer is installed. TearDown
  // clears it in either case.
  NyomtatoTelepitve() = [] { return false; };
  // The receipt's case below expects its print to come to TPreviewForm; the receipt printer is
  // therefore set to its graphic mode.
  RegistryIr(true, QStringLiteral("Blokknyomtató"), QStringLiteral("Üzemmód"), QStringLiteral("Grafikus"));
  // The parked draft's line; the documents' decimals.
  Sor(QStringLiteral("biztetel"), {{"fejtipus", "S"}, {"fejid", 3}, {"termekid", 1}, {"termeknev", "Csavar"},
                                   {"mee", "db"}, {"mennyiseg", 1}});
  // bizonylatok stored these documents without this setting, while the rows in szamla got it when
  // they were inserted. The walk does not need it, but here the documents are really drawn.
  for (const char* t : {"szallitolevel", "arajanlat", "atadas", "gyartasbizonylat", "leltar"})
    Sql(MainConnection, QStringLiteral("update %1 set tizedesbeallitasok = '2202'").arg(QLatin1String(t)));
  // One document to print: the main-window command that opens its register, the register's class,
  // the object name of the action that prints and the codes, separated by spaces, that the preview
  // must ask again. The rows leave out the own-document rights, which are settled before the
  // preview opens.
  struct TEset {
    const char* foParancs;  // empty: the register opened here
    const char* ablak;
    const char* parancs;
    const char* jogok;
  };
  // (A receipt's preview only shows the document: nothing to ask there.)
  const TEset esetek[] = {
      {"", "TSzamlanyilvForm", "ModositAct", "SZAMLA_ELOKEP"},
      {"", "TFelretettSzamlanyilvForm", "ElonezetAct", "SZAMLA_ELOKEP"},
      {"Szlltlevelek1", "TSzallitolevelnyilvForm", "BizNyomtatasAct", "SZALLITOLEVEL_NYOMTATAS"},
      {"rajnlatok1", "TAjanlatnyilvForm", "BizNyomtatasAct", "ARAJANLAT_NYOMTATAS"},
      {"TobbRaktarMenu2", "TAtadasnyilvForm", "BizNyomtatasAct", "ATADAS_NYOMTATAS"},
      {"GyartasMenu2", "TGyartasnyilvForm", "BizNyomtatasAct", "GYARTASBIZONYLAT_NYOMTATAS"},
      {"Leltrkorrekcikttekintse1", "TLeltarnyilvForm", "JegyzokonyvAct", "LELTAR_NYOMTATAS"},
      {"Nyugtseladsok1", "TNyugtanyilvForm", "BizNyomtatasAct", "NYUGTA_NYOMTATAS NYUGTA_MEGTEKINT"},
      {"HazipenztarBtn", "THazipenztarnyilvForm", "BizonylatNyomtAct", "HAZIPENZTARBIZONYLAT_NYOMTATAS"},
  };
  // The general rights message is the only one accepted here; the texts about another user's
  // documents would mean that the wrong right was asked.
  const QString jogUzenet = kElutasitasok.first();
  // Each code is taken away in a preview of its own. The receipt has two codes and so is printed
  // twice, and the nine rows make ten previews.
  for (const TEset& e : esetek)
    for (const QString& kod : QString::fromLatin1(e.jogok).split(QLatin1Char(' '))) {
      SCOPED_TRACE(std::string(e.ablak) + " " + kod.toStdString());
      // The case before this one ended with its code denied. The register and the print need all
      // the rights, so that the refusal can come from the preview alone.
      tiltas({});
      felulet.torles();
      bool megnyitva = false;
      // Runs when the print opens its preview: the right is taken away at that moment, then print
      // and PDF are both tried. The script has to be set before the register's command runs.
      felulet.ablakok[QStringLiteral("TPreviewForm")] = [&](QDialog* d) {
        megnyitva = true;
        // The place of this line is the point of the test: the right was there when the document
        // was sent to the preview and is gone when the user presses a button in it.
        tiltas({kod});
        auto* p = static_cast<TPreviewForm*>(d);
        // Each of the two gives one refusal, which makes the two messages expected below.
        p->NyomtatasAct->trigger();
        p->PDFBtn->click();
        return int(QDialog::Rejected);
      };
      // Prints the document from a register that is already open: switches off the filter if the
      // window has the common frame, then triggers the action found by its object name. Used for
      // both ways of opening a register.
      const auto nyomtatas = [&e](QWidget* nyilv) {
        if (auto* n = qobject_cast<TNyilvantartasKeret*>(nyilv))
          n->SzuresKiAct->trigger();
        nyilv->findChild<QAction*>(QString::fromLatin1(e.parancs))->trigger();
      };
      // An exception is recorded as a failure of this case, and the loop goes on to the next
      // document.
      try {
        // The invoices and the drafts have an empty command, so their registers are made here.
        // They are shown directly and do not pass through modal(), so events have to be processed
        // by hand before printing.
        if (!*e.foParancs) {
          // The pointer is of the common base type, because the two registers are different
          // classes; it closes and destroys the register at the end of the block.
          std::unique_ptr<QDialog> nyilv;
          if (QLatin1String(e.ablak) == QLatin1String("TSzamlanyilvForm"))
            nyilv = std::make_unique<TSzamlanyilvForm>();
          else
            nyilv = std::make_unique<TFelretettSzamlanyilvForm>();
          nyilv->show();
          QCoreApplication::processEvents();
          nyomtatas(nyilv.get());
        } else {
          // The other registers are opened by the main window and arrive in modal(), so the
          // printing is given as the script of the register. The preview then opens from inside
          // this script, one modal window within the other. The lambda is taken by reference,
          // which holds because the command below runs the script before this turn of the loop is
          // over.
          felulet.ablakok[QString::fromLatin1(e.ablak)] = [&nyomtatas](QDialog* d) {
            nyomtatas(d);
            return int(QDialog::Rejected);
          };
          FoParancsFuttatas(QString::fromLatin1(e.foParancs));
        }
      } catch (const std::exception& x) {
        ADD_FAILURE() << x.what();
      }
      // Without this, a print that never reached the preview could go unnoticed as to its cause;
      // the messages shown instead are printed with the failure.
      EXPECT_TRUE(megnyitva) << felulet.szovegek().join(QLatin1Char('|')).toStdString();
      // Exactly two refusals, one for the print and one for the PDF. A third message would mean
      // that something went on after a refusal, and a single one that one of the two did not ask.
      EXPECT_EQ(felulet.szovegek(), QStringList({jogUzenet, jogUzenet}));
      // The PDF command must refuse before it asks for a file name. The preview itself and the
      // registers opened by a command are not in this list, because they have scripts.
      EXPECT_TRUE(felulet.megnyitottAblakok.empty())
          << QStringList(felulet.megnyitottAblakok.begin(), felulet.megnyitottAblakok.end())
                 .join(QLatin1Char('|'))
                 .toStdString();
      // The codes that the preview has to ask are kept outside it. They must be gone when it
      // closes, or the next thing printed would be held to the rights of this document.
      EXPECT_TRUE(NyomtatasJogai().isEmpty());
    }
}

// The table fails when a check is missing: with every check of a command's
// code taken out (the code passes wherever it is asked), the walk of that
// command reports the code; with the checks in place the same walk finds
// nothing. Among them the storno and the settlement of the invoice
// register, whose other checks refuse another user's invoice anyway.
TEST_F(ParancsJogok, TheWalkReportsACheckTakenOut) {
  // Pairs of a command and one code from its row. The same command comes twice with different
  // codes, to show that the report names the very check that is missing and not just the command.
  const std::pair<const char*, const char*> esetek[] = {
      {"TSzamlanyilvForm:ToroltAct", "SZAMLA_STORNO"},
      {"TSzamlanyilvForm:ToroltAct", "USER_OWNDELETE"},
      {"TSzallitolevelnyilvForm:ToroltAct", "SZALLITOLEVEL_TOROL"},
      {"TSzamlanyilvForm:KiegyenlitesAct", "KIEGY_BELEPES"},
      {"THazipenztarnyilvForm:ToroltAct", "HAZIPENZTAR_TOROL"},
      {"HazipenztarBtn", "HAZIPENZTAR_BELEP"},
  };
  for (const auto& [parancs, kod] : esetek) {
    SCOPED_TRACE(std::string(parancs) + " " + kod);
    // Restricts both walks to this one command; its window is still opened in the usual way.
    csak = {QString::fromLatin1(parancs)};
    KihagyottJogkodTeszthez().clear();
    // The walk with the checks in place comes first. If it already found something, the second
    // walk could not show that its finding comes from the missing check.
    const QStringList ellenorzessel = bejaras();
    EXPECT_TRUE(ellenorzessel.isEmpty()) << ellenorzessel.join(QLatin1Char('\n')).toStdString();
    // From here on the checks of this code pass, though tiltas still denies it. The command then
    // goes on where it should have refused.
    KihagyottJogkodTeszthez() = QString::fromLatin1(kod);
    const QStringList nelkule = bejaras();
    // Cleared as soon as the walk is over, before the results are judged, so that no failure below
    // can leave the check switched off.
    KihagyottJogkodTeszthez().clear();
    // The start of the report expected, for example "TSzallitolevelnyilvForm:ToroltAct
    // SZALLITOLEVEL_TOROL (". The bracket closes the code: an entry that merely begins with the
    // same letters, or goes on with "+", does not match.
    const QString jelentes = QString::fromLatin1(parancs) + QLatin1Char(' ') + QString::fromLatin1(kod) + QStringLiteral(" (");
    // The missing check is reported by the run that denies this code alone. A finding from the run
    // with everything denied begins "every right" after the command and would not be enough.
    EXPECT_TRUE(std::any_of(nelkule.begin(), nelkule.end(),
                            [&jelentes](const QString& h) { return h.startsWith(jelentes); }))
        << nelkule.join(QLatin1Char('\n')).toStdString();
    // Nothing else may be reported: findings about other windows would mean that switching off one
    // code has disturbed the walk itself.
    EXPECT_TRUE(std::all_of(nelkule.begin(), nelkule.end(),
                            [&parancs](const QString& h) { return h.startsWith(QString::fromLatin1(parancs)); }))
        << nelkule.join(QLatin1Char('\n')).toStdString();
  }
}

// With every check of one code of the rights list taken out, the walk of
// the commands whose rows name the code reports them: the table fails
// without the code's checks. One instance per code named in the
// environment's LOMVARA_KIHAGYOTT_JOGKODOK (comma-separated, "*" for the
// whole list); scripts/jogkodok_kihagyasa.sh runs every code, in parallel.
class JogkodKihagyasa : public ParancsJogok, public testing::WithParamInterface<QString> {};

// Looks for the commands that name the code, walks them with the checks in place, then again with
// the code's checks switched off. It asks less than the test above, since one finding of any kind
// in the second walk is enough, but it can be run for any code.
TEST_P(JogkodKihagyasa, TheTableFailsWithoutTheCodesChecks) {
  const QString kod = GetParam();
  // Reads the entries as ablakBejaras does, without the "?" and split at "+", and compares whole
  // codes. SZAMLA_FELRETESZ is thus found in "SZAMLA_UJ+SZAMLA_FELRETESZ". For such a pair the
  // second walk still denies both codes, but passing one check is enough for the command to go on.
  for (const auto& [nev, jogok] : parancsJogai())
    for (const QString& csoport : jogok)
      if (csoport.mid(csoport.startsWith(QLatin1Char('?')) ? 1 : 0).split(QLatin1Char('+')).contains(kod))
        csak << nev;
  // Has to stop the test. An empty csak means no restriction, so going on would walk all the
  // commands, and a finding from somewhere else could pass for proof about this code.
  ASSERT_FALSE(csak.isEmpty()) << "no row of the table names " << kod.toStdString();
  const QStringList ellenorzessel = bejaras();
  // Also stops the test: if something is wrong with the checks in place, a finding in the second
  // walk proves nothing.
  ASSERT_TRUE(ellenorzessel.isEmpty()) << ellenorzessel.join(QLatin1Char('\n')).toStdString();
  // Not cleared in this test; TearDown does it, whichever way the test ends.
  KihagyottJogkodTeszthez() = kod;
  const QStringList hibak = bejaras();
  // On failure the commands that were walked are listed. They refused although the check was
  // switched off, so something else refuses in its place or the code is not asked where the table
  // says.
  EXPECT_FALSE(hibak.isEmpty()) << "every command of the code still refuses: "
                                << QStringList(csak.begin(), csak.end()).join(QStringLiteral(", ")).toStdString();
}

namespace {

// Read when the tests are registered, so the variable has to be set before the program starts.
// Without it the list is empty, no instance is made and an ordinary run is not slowed down.
std::vector<QString> kihagyandoKodok() {
  const QString kodok = qEnvironmentVariable("LOMVARA_KIHAGYOTT_JOGKODOK");
  // "*" is taken only when it stands alone. Otherwise "SZAMLA_UJ,,NYUGTA_UJ" gives two codes, as
  // empty parts are skipped. A code that is misspelt still makes an instance, which then fails
  // because no row of the table names it.
  const QStringList l = kodok == QLatin1String("*") ? mindenJogkod() : kodok.split(QLatin1Char(','), Qt::SkipEmptyParts);
  return {l.begin(), l.end()};
}

}  // namespace

// The code becomes the end of the test's name,
// "Kodonkent/JogkodKihagyasa.TheTableFailsWithoutTheCodesChecks/SZAMLA_UJ", so one code can be
// chosen by a filter. googletest accepts letters, digits and underscores there and wants each name
// once, so a code must not be listed twice in the variable.
INSTANTIATE_TEST_SUITE_P(Kodonkent, JogkodKihagyasa, testing::ValuesIn(kihagyandoKodok()),
                         [](const testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });
// googletest reports a parameterized suite that gets no instance as a failure. Here that is the
// usual case, whenever the variable is not set, so it is allowed explicitly.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(JogkodKihagyasa);
