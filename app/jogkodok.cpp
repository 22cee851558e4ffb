/*
 * Builds the table of user rights: each entry joins a right's code with the page, group, row and
 * caption under which it is presented. osszeallitas fills the table through Epito, which has one
 * method for plain lists and one for grids with column headings. The order of the calls and of the
 * literals inside them is the order of the finished table. JogKodok hands out the table and
 * JogLapok the page captions, and the two fit together because both use the same page constants.
 */
#include "app/jogkodok.h"

#include <initializer_list>
#include <utility>

namespace {

using Kodok = std::initializer_list<std::pair<const char*, const char*>>;      // code, caption
using RacsSorok = std::initializer_list<std::pair<const char*, QStringList>>;  // row label, codes by column

// The page constants serve both as captions and as the value that ties an entry to its page. An
// ampersand marks the shortcut letter in Qt captions, and the bracketed text repeats it for the
// reader, so change both together and keep the letters distinct among the pages.
const QString kAlap = QStringLiteral("&Alapfunkciók, kimutatások [ Alt+A ]");
const QString kErtekesites = QStringLiteral("É&rtékesítés [ Alt+R ]");
const QString kErtekesites2 = QStringLiteral("Értékesítés &2 [ Alt+2 ]");
const QString kErtekesites3 = QStringLiteral("Értékesítés &3 [ Alt+3 ]");
const QString kBevetelezes = QStringLiteral("&Bevételezés [ Alt+B ]");
const QString kLeltar = QStringLiteral("&Leltár, Pénzügy [ Alt+L ]");
const QString kEgyeb = QStringLiteral("&Egyéb [ Alt+E ]");

// Collects entries in call order. Both methods append to the same vector, so lists and grids may
// follow each other freely on a page.
class Epito {
 public:
  QVector<TJogKod> kodok;

  // Leaves the row label empty, which tells a list entry from a grid cell. Codes are plain ASCII
  // and are read as Latin-1, while group names and captions hold accented letters and need UTF-8.
  void lista(const QString& lap, const char* csoport, Kodok elemek) {
    for (const auto& [kod, felirat] : elemek)
      kodok.push_back(
          {lap, QString::fromUtf8(csoport), QString(), QString::fromLatin1(kod), QString::fromUtf8(felirat)});
  }

  // Makes one entry per cell: the row label goes into its own field and the column heading becomes
  // the caption. A row may have fewer codes than there are headings, and its last columns then
  // stay without a right. It must not have more, because fejlecek.at(i) would go out of range.
  void racs(const QString& lap, const char* csoport, const QStringList& fejlecek, RacsSorok sorok) {
    for (const auto& [sor, sorKodjai] : sorok)
      for (qsizetype i = 0; i < sorKodjai.size(); ++i)
        kodok.push_back({lap, QString::fromUtf8(csoport), QString::fromUtf8(sor), sorKodjai.at(i), fejlecek.at(i)});
  }
};

// The code lists of the master-data grid: code = list's right name + "_UJ",
// "_MODOSIT" or "_TOROL".
QStringList torzsKodok(const char* nev) {
  // RAKTAR gives RAKTAR_UJ, RAKTAR_MODOSIT and RAKTAR_TOROL. The order has to match the headings
  // of the master-data grid, since racs pairs codes and headings by position alone.
  const QString n = QString::fromLatin1(nev);
  return {n + QStringLiteral("_UJ"), n + QStringLiteral("_MODOSIT"), n + QStringLiteral("_TOROL")};
}

QVector<TJogKod> osszeallitas() {
  Epito e;
  // The page is empty because this right concerns entering a company and belongs to none of the
  // pages in JogLapok. Code that walks the pages by JogLapok will not meet this entry and has to
  // handle it separately.
  e.lista(QString(), "Cég kiválasztása", {{"CEG_BELEPES", "Belépés engedélyezve"}});

  // Codes are written out in full and do not follow one pattern: here PARTNERNYILV_BELEP opens the
  // register while PARTNER_UJ adds to it. Look a code up in the table and do not compose it from a
  // prefix and an action.
  e.lista(kAlap, "Partnernyilvántartás",
          {{"PARTNERNYILV_BELEP", "Partnernyilvántartás megtekintése"},
           {"PARTNER_UJ", "Új partner rögzítése"},
           {"PARTNER_MODOSIT", "Partner módosítása"},
           {"PARTNER_TOROL", "Partner törlése"},
           {"PARTNER_XLS_IMPORT", "Adatok importálása XLS fájlból"},
           {"PARTNERLISTA_NYOMTATAS", "Lista nyomtatása, exportálása"},
           {"BORITEK_CIMZESE", "Boríték címzése"},
           {"PARTNER_MEGTEKINT", "Partner adatlap megtekintése"},
           {"PARTNER_ETIKETT", "Partner etikett készítése"},
           {"PARTNER_EGYEDIAR_SZERK", "Egyedi ár- és kedvezmény szerkesztése"}});
  // Some rights in this group reach beyond the product register, such as BESZERZESIAR_MEGTEKINT,
  // whose caption covers the menu items tied to purchase prices.
  e.lista(kAlap, "Terméknyilvántartás",
          {{"TERMEKNYILV_BELEP", "Terméknyilvántartás megtekintése"},
           {"TERMEK_UJ", "Új tétel rögzítése"},
           {"TERMEK_MODOSIT", "Tétel módosítása"},
           {"TERMEK_TOROL", "Tétel törlése"},
           {"TERMEK_XLS_IMPORT", "Adatok importálása XLS fájlból"},
           {"TERMEKLISTA_NYOMTATAS", "Lista nyomtatása, exportálása"},
           {"AFAKULCS_CSOPMOD", "ÁFA kulcsok csoportos módosítása"},
           {"TERMEK_MEGTEKINT", "Tétel adatlap megtekintése"},
           {"TERMEK_VONALKODNYOMTATAS", "Vonalkód nyomtatás"},
           {"TOMEGES_ATARAZAS", "Tömeges átárazás funkció"},
           {"BESZERZESIAR_MEGTEKINT", "Beszerzési árhoz kapcsolódó menüpontok"},
           {"WEBARUHAZ_FELADAS", "Webáruháznak készlet-információ feladása"}});
  // The first code of a row is the viewing right and the second the printing right. Rows with a
  // single code, such as GRAFIKON_BELEP, can be viewed but have no separate printing right. Nine
  // rows with two codes and four with one make 22 entries.
  e.racs(kAlap, "Kimutatások", {QStringLiteral("Megtekintés"), QStringLiteral("Nyomtatás")},
         {{"Grafikonos kimutatások", {QStringLiteral("GRAFIKON_BELEP")}},
          {"Partnerforgalom kimutatás",
           {QStringLiteral("PARTNERTOPLISTA_BELEP"), QStringLiteral("PARTNERTOPLISTA_NYOMTATAS")}},
          {"Tételforgalom kimutatás",
           {QStringLiteral("TERMEKTOPLISTA_BELEP"), QStringLiteral("TERMEKTOPLISTA_NYOMTATAS")}},
          {"Készletérték kimutatás",
           {QStringLiteral("KESZLETERTEKLISTA_BELEP"), QStringLiteral("KESZLETERTEKLISTA_NYOMTATAS")}},
          {"Készletmozgások listája", {QStringLiteral("MOZGASLISTA_BELEP"), QStringLiteral("MOZGASLISTA_NYOMTATAS")}},
          {"Lejáró szavatosságú termékek",
           {QStringLiteral("SZAVATOSSAGLISTA_BELEP"), QStringLiteral("SZAVATOSSAGLISTA_NYOMTATAS")}},
          {"Raktárankénti készlet kimutatás",
           {QStringLiteral("RAKTARANKENTILISTA_BELEP"), QStringLiteral("RAKTARANKENTILISTA_NYOMTATAS")}},
          {"Utánrendelendő termékek listája",
           {QStringLiteral("UTANRENDELESLISTA_BELEP"), QStringLiteral("UTANRENDELESLISTA_NYOMTATAS")}},
          {"Eladott tételek (ELÁBÉ) kimutatás",
           {QStringLiteral("SZAMLATETELLISTA_BELEP"), QStringLiteral("SZAMLATETELLISTA_NYOMTATAS")}},
          {"Egyszerűsített ÁFA-analitika", {QStringLiteral("AFAANAL_BELEP")}},
          {"Körny. termékdíj kimutatás",
           {QStringLiteral("TERMEKDIJLISTA_BELEP"), QStringLiteral("TERMEKDIJLISTA_NYOMTATAS")}},
          {"Általános feladás készítése", {QStringLiteral("FELADASKONYVELESNEK_BELEP")}},
          {"Adóhatósági ellenőrzési adatszolg.", {QStringLiteral("PTGSZLA_BELEP")}}});

  // Cancelling and correcting have rights of their own here, and there is no deleting right as in
  // the receipt group that follows. The settings right is BEALLIT_SZAMLAZAS, not a code built on
  // SZAMLA.
  e.lista(kErtekesites, "Számlázás",
          {{"SZAMLA_UJ", "Új számla kiállítása"},
           {"SZAMLA_HELYESBIT", "Módosítás (helyesbítés)"},
           {"SZAMLA_STORNO", "Érvénytelenítés (stornózás)"},
           {"SZAMLA_ELOKEP", "Számla megtekintése"},
           {"SZAMLA_BESZAMIT", "Számla beszámítása (pl. előleg)"},
           {"SZAMLANYILV_BELEP", "Számlák áttekintése"},
           {"SZAMLALISTA_NYOMTATAS", "Lista nyomtatása, exportálása"},
           {"SZAMLACSOP_MODOSITAS", "Számlacsoport utólagos módosítása"},
           {"KEZISZAMLA_KEZELESE", "Kézi számlák rögzítése, módosítása"},
           {"BEALLIT_SZAMLAZAS", "Beállítások"},
           {"NAVBEKOTES", "NAV bekötés funkciók"},
           {"SZAMLA_FELRETESZ", "Számla félretétele"},
           {"SZAMLA_KOTEGELT", "Kötegelt számlázás"}});
  // The settings code is BEALLIT_BLOKK although the other codes of the group start with NYUGTA.
  // NYUGTALISTA_NYOMTATAS is for the list and NYUGTA_NYOMTATAS for a single receipt.
  e.lista(kErtekesites, "Nyugtás eladás",
          {{"NYUGTA_UJ", "Új nyugtamelléklet kiállítása"},
           {"NYUGTA_MODOSIT", "Módosítás"},
           {"NYUGTA_TOROL", "Törlés"},
           {"NYUGTA_BESZAMIT", "Melléklet beszámítása (pl. előleg)"},
           {"NYUGTA_BELEP", "Nyugtás eladások áttekintése"},
           {"NYUGTALISTA_NYOMTATAS", "Lista nyomtatása, exportálása"},
           {"NYUGTA_NYOMTATAS", "Nyugta nyomtatása"},
           {"BEALLIT_BLOKK", "Beállítások"},
           {"NYUGTA_MEGTEKINT", "Nyugtás eladás megtekintése"}});
  // The V_ prefix separates customer orders from the supplier orders below, which begin with SZ_.
  // Many captions are the same in both groups, for instance for V_MEGRENDELES_UJ and
  // SZ_MEGRENDELES_UJ, so an entry cannot be identified by its caption; use the code.
  e.lista(kErtekesites, "Vevői megrendelések",
          {{"V_MEGRENDELES_UJ", "Új megrendelés rögzítése"},
           {"V_MEGRENDELES_MODOSIT", "Módosítás"},
           {"V_MEGRENDELES_TOROL", "Törlés"},
           {"V_MEGRENDELES_STATUSZ", "Állapot módosítása"},
           {"V_MEGRENDELES_LISTANYOMTATAS", "Lista nyomtatása, exportálása"},
           {"V_MEGRENDELES_BELEP", "Megrendelések áttekintése"},
           {"V_MEGRENDELES_NYOMTATAS", "Megrendelés nyomtatása"},
           {"BEALLIT_V_MEGRENDELES", "Beállítások"},
           {"V_MEGRENDELES_LETOLTES", "Rendelés letöltése webáruházból"},
           {"V_MEGRENDELES_MEGTEKINT", "Megrendelés megtekintése"}});
  // Follows the customer orders except for the web shop download, which has no counterpart here.
  e.lista(kErtekesites, "Szállítói megrendelések",
          {{"SZ_MEGRENDELES_UJ", "Új megrendelés rögzítése"},
           {"SZ_MEGRENDELES_MODOSIT", "Módosítás"},
           {"SZ_MEGRENDELES_TOROL", "Törlés"},
           {"SZ_MEGRENDELES_STATUSZ", "Állapot módosítása"},
           {"SZ_MEGRENDELES_LISTANYOMTATAS", "Lista nyomtatása, exportálása"},
           {"SZ_MEGRENDELES_BELEP", "Megrendelések áttekintése"},
           {"SZ_MEGRENDELES_NYOMTATAS", "Megrendelés nyomtatása"},
           {"BEALLIT_SZ_MEGRENDELES", "Beállítások"},
           {"SZ_MEGRENDELES_MEGTEKINT", "Megrendelés megtekintése"}});

  // LISTANYOMTATAS in a code stands for printing or exporting the overview list, and NYOMTATAS
  // alone for printing one document. The two are granted separately.
  e.lista(kErtekesites2, "Szállítólevél",
          {{"SZALLITOLEVEL_UJ", "Új szállítólevél kiállítása"},
           {"SZALLITOLEVEL_MODOSIT", "Módosítás"},
           {"SZALLITOLEVEL_TOROL", "Törlés"},
           {"SZALLITOLEVEL_NYOMTATAS", "Szállítólevél nyomtatása"},
           {"SZALLITOLEVEL_BELEP", "Szállítólevelek áttekintése"},
           {"SZALLITOLEVEL_LISTANYOMTATAS", "Lista nyomtatása, exportálása"},
           {"BEALLIT_SZALLITOLEVEL", "Beállítások"},
           {"EKAER_FELADAS", "EKAER bejelentéshez feladás"}});
  // The overview right is DIJBEKERONYILV_BELEP, with NYILV in the name, unlike SZALLITOLEVEL_BELEP
  // above.
  e.lista(kErtekesites2, "Díjbekérő",
          {{"DIJBEKERO_UJ", "Új díjbekérő kiállítása"},
           {"DIJBEKERO_MODOSIT", "Módosítás"},
           {"DIJBEKERO_TOROL", "Törlés"},
           {"DIJBEKERO_NYOMTATAS", "Díjbekérő nyomtatása"},
           {"DIJBEKERO_STATUSZ", "Állapot módosítása"},
           {"DIJBEKERO_LISTANYOMTATAS", "Lista nyomtatása, exportálása"},
           {"DIJBEKERONYILV_BELEP", "Díjbekérők áttekintése"},
           {"BEALLIT_DIJBEKERO", "Beállítások"}});
  // Built like the group above, with ARAJANLATNYILV_BELEP as the overview right and a separate
  // right for changing the status.
  e.lista(kErtekesites2, "Árajánlat",
          {{"ARAJANLAT_UJ", "Új árajánlat kiállítása"},
           {"ARAJANLAT_MODOSIT", "Módosítás"},
           {"ARAJANLAT_TOROL", "Törlés"},
           {"ARAJANLAT_NYOMTATAS", "Árajánlat nyomtatása"},
           {"ARAJANLAT_STATUSZ", "Állapot módosítása"},
           {"ARAJANLAT_LISTANYOMTATAS", "Lista nyomtatása, exportálása"},
           {"ARAJANLATNYILV_BELEP", "Árajánlatok áttekintése"},
           {"BEALLIT_ARAJANLAT", "Beállítások"}});
  // The entries come in a different order from the neighbouring groups, with printing and settings
  // first. The table keeps this order, so a position within a group says nothing about the kind of
  // right.
  e.lista(kErtekesites2, "Munkalap",
          {{"MUNKALAP_NYOMTATAS", "Munkalap nyomtatása"},
           {"BEALLIT_MUNKALAP", "Beállítások"},
           {"MUNKALAP_UJ", "Új munkalap kiállítása"},
           {"MUNKALAP_BELEP", "Munkalapok áttekintése"},
           {"MUNKALAP_LISTANYOMTATAS", "Lista nyomtatása, exportálása"},
           {"MUNKALAP_TOROL", "Törlés"},
           {"MUNKALAP_MODOSIT", "Módosítás"}});

  // GARANCIALEVEL_BEALLIT carries the settings mark at its end, while the other document groups
  // put BEALLIT_ in front. A search by that prefix would miss it.
  e.lista(kErtekesites3, "Garancialevél",
          {{"GARANCIALEVEL_NYOMTATAS", "Garancialevél nyomtatása"}, {"GARANCIALEVEL_BEALLIT", "Beállítások"}});
  e.lista(kErtekesites3, "Teljesítési igazolás",
          {{"TIG_UJ", "Új teljesítési igazolás rögzítése"},
           {"TIG_MODOSIT", "Módosítás"},
           {"TIG_TOROL", "Törlés"},
           {"TIG_NYOMTATAS", "Teljesítési igazolás nyomtatása"},
           {"TIG_LISTANYOMTATAS", "Lista nyomtatása, exportálása"},
           {"TIG_BELEP", "Teljesítési igazolások áttekintése"},
           {"BEALLIT_TIG", "Beállítások"}});

  // No settings or document printing right exists in this group. BEJOVOSZAMLA_PATHMODOSIT covers
  // just the path of the referenced file, apart from the general right to modify.
  e.lista(kBevetelezes, "Bejövő számla",
          {{"BEJOVOSZAMLA_UJ", "Új számla rögzítése"},
           {"BEJOVOSZAMLA_MODOSIT", "Módosítás"},
           {"BEJOVOSZAMLA_TOROL", "Törlés"},
           {"BEJOVOSZAMLA_BELEP", "Számlák áttekintése"},
           {"BEJOVOSZAMLA_LISTANYOMTATAS", "Lista nyomtatása, exportálása"},
           {"BEJOVOSZAMLA_PATHMODOSIT", "Hiv. elérési útvonal módosítása"},
           {"BEJOVOSZAMLA_ONLINEIMPORT", "Számlák online importálása"},
           {"BEJOVOSZAMLA_MEGTEKINT", "Számla megtekintése"}});
  // The group bears nearly the same name as its page, but they are separate fields, and the page
  // constant also holds the ampersand and the shortcut text.
  e.lista(kBevetelezes, "Bevételezés",
          {{"BEVETBIZONYLAT_UJ", "Új bevételezés rögzítése"},
           {"BEVETBIZONYLAT_MODOSIT", "Módosítás"},
           {"BEVETBIZONYLAT_TOROL", "Törlés"},
           {"BEVETBIZONYLAT_NYOMTATAS", "Bevételezési bizonylat nyomtatása"},
           {"BEVETBIZONYLAT_BELEP", "Bevételezések áttekintése"},
           {"BEVETBIZONYLAT_LISTANYOMTATAS", "Lista nyomtatása, exportálása"},
           {"BEALLIT_BEVETBIZONYLAT", "Beállítások"}});
  e.lista(kBevetelezes, "Átadás",
          {{"ATADAS_UJ", "Új átadás rögzítése"},
           {"ATADAS_MODOSIT", "Módosítás"},
           {"ATADAS_TOROL", "Törlés"},
           {"ATADAS_BELEP", "Átadások áttekintése"},
           {"ATADAS_LISTANYOMTATAS", "Lista nyomtatása, exportálása"},
           {"ATADAS_NYOMTATAS", "Átadás bizonylat nyomtatása"},
           {"BEALLIT_ATADAS", "Beállítások"}});
  // GYARTAS_SZIMULACIO lacks the GYARTASBIZONYLAT prefix of the group's other document rights.
  e.lista(kBevetelezes, "Gyártási bizonylat",
          {{"GYARTASBIZONYLAT_UJ", "Új bizonylat rögzítése"},
           {"GYARTASBIZONYLAT_MODOSIT", "Módosítás"},
           {"GYARTASBIZONYLAT_TOROL", "Törlés"},
           {"GYARTASBIZONYLAT_BELEP", "Bizonylatok áttekintése"},
           {"GYARTASBIZONYLAT_LISTANYOMTATAS", "Lista nyomtatása, exportálása"},
           {"GYARTASBIZONYLAT_NYOMTATAS", "Gyártási bizonylat nyomtatása"},
           {"BEALLIT_GYARTASBIZONYLAT", "Beállítások"},
           {"GYARTAS_SZIMULACIO", "Gyártás-szimuláció"}});

  // The modifying right ends in _MODOSITAS here, not in _MODOSIT as in most groups, and printing a
  // voucher is HAZIPENZTARBIZONYLAT_NYOMTATAS. Closing a period and reopening it share the single
  // right HAZIPENZTAR_ZARASKEZELES.
  e.lista(kLeltar, "Házipénztár",
          {{"HAZIPENZTAR_UJ", "Új pénztárbizonylat"},
           {"HAZIPENZTAR_MODOSITAS", "Módosítás"},
           {"HAZIPENZTAR_TOROL", "Törlés"},
           {"HAZIPENZTARBIZONYLAT_NYOMTATAS", "Pénztárbizonylat nyomtatása"},
           {"HAZIPENZTAR_ZARASKEZELES", "Időszak zárása / feloldása"},
           {"HAZIPENZTAR_JELENTESNYOMTATAS", "Pénztárjelentés nyomtatása"},
           {"HAZIPENZTAR_BELEP", "Házipénztár áttekintése"},
           {"BEALLIT_HAZIPENZTAR", "Beállítások"}});
  // KIEGY_BELEPES allows looking at settlements and KIEGY_KEZELES handling them, each as an entry
  // of its own. The viewing code ends in _BELEPES, not in _BELEP.
  e.lista(kLeltar, "Pénzügyi funkciók",
          {{"KIEGY_KEZELES", "Kiegyenlítések kezelése"},
           {"KIEGY_BELEPES", "Kiegyenlítések megtekintése"},
           {"FIZETESIFELSZOLITAS_UJ", "Fizetési felszólítás készítése"},
           {"EGYENLEGKOZLO_UJ", "Egyenlegközlő készítése"},
           {"FIZEMLEKEZTETO_UJ", "Fizetési emlékeztető készítése"}});
  e.lista(kLeltar, "Leltár / készletkezelés",
          {{"LELTAR_UJ", "Új leltárkorrekció rögzítése"},
           {"LELTAR_MODOSIT", "Módosítás"},
           {"LELTAR_TOROL", "Törlés"},
           {"LELTAR_BELEP", "Leltárkorrekciók áttekintése"},
           {"LELTAR_LISTANYOMTATAS", "Lista nyomtatása, exportálása"},
           {"LELTAR_NYOMTATAS", "Jegyzőkönyv nyomtatása"},
           {"KESZLETMOZGAS_MEGVALTOZTATASA", "Készletmozgás megváltoztatása"}});

  // The three USER_OWN codes must be read by their captions: holding one lets a user view, modify
  // or delete documents of other users. The BEALLIT_ codes here are for general settings, while
  // those of single document kinds stand in their own groups.
  e.lista(kEgyeb, "Beállítások",
          {{"BEALLIT_KEZELES", "Kezelési beállítások"},
           {"BEALLIT_CEGESCIMADATOK", "Céges címadatok beállítása"},
           {"BEALLIT_ALTALANOS", "Általános beállítások"},
           {"BEALLIT_SZINEK", "Színek testre szabása"},
           {"BEALLIT_NYOMTATO", "Nyomtató beállítások"},
           {"INFOPULT_MEGTEKINTES", "Információs pult"},
           {"ARMODOSITAS", "Eladási árak és árkategória módosítása"},
           {"KEDVEZMENYMODOSITAS", "Kedvezmények módosítása"},
           {"USER_OWNVIEW", "Felhasználó más felhasználó bizonylatát is megtekintheti"},
           {"USER_OWNEDIT", "Felhasználó más felhasználó bizonylatát is módosíthatja"},
           {"USER_OWNDELETE", "Felhasználó más felhasználó bizonylatát is törölheti"}});
  // Eleven lists with three codes each give 33 entries. A further list needs one more row here
  // with its right name, and torzsKodok supplies the codes.
  e.racs(kEgyeb, "Törzsadatok", {QStringLiteral("Új tétel"), QStringLiteral("Módosítás"), QStringLiteral("Törlés")},
         {{"Raktárak", torzsKodok("RAKTAR")},
          {"Pénznemek", torzsKodok("DEVIZANEM")},
          {"Árfolyamok", torzsKodok("ARFOLYAM")},
          {"ÁFA kulcsok", torzsKodok("AFAKULCS")},
          {"Fizetési módok", torzsKodok("FIZMOD")},
          {"Szállítási módok", torzsKodok("SZALLMOD")},
          {"Csoportosítások", torzsKodok("CSOPORTOK")},
          {"Sablonszövegek", torzsKodok("MEGJEGYSABLON")},
          {"Szállítói profilok", torzsKodok("SZALLITOIPROFIL")},
          {"Körny. termékdíj", torzsKodok("TERMEKDIJ_TORZS")},
          {"Irányítószámok", torzsKodok("IRSZ")}});
  return e.kodok;
}

}  // namespace

const QVector<TJogKod>& JogKodok() {
  // Built at the first call and kept until the program ends, so the returned reference stays valid
  // and later calls cost nothing. The page constants must be initialised by then, so do not call
  // this from the initialiser of a global object in another source file.
  static const QVector<TJogKod> kodok = osszeallitas();
  return kodok;
}

const QStringList& JogLapok() {
  // Lists the seven pages in the order osszeallitas fills them. A new page constant must be added
  // here too, or its entries belong to a page that this list does not give.
  static const QStringList lapok{kAlap, kErtekesites, kErtekesites2, kErtekesites3, kBevetelezes, kLeltar, kEgyeb};
  return lapok;
}
