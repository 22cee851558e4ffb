#pragma once
// The frame of the register windows: the grid over the list's temporary
// table, the register and picker modes, incremental search, sorting by the
// column titles and the sort menu, row colours, calculated columns, the
// column layout kept per user, the caption with the row count, the filtered
// list marker and the button panel. A register supplies the statements that
// fill its temporary table, its columns and its commands; its filter dialog
// (a TSzuresAblakKeret) is the filter record.
//
// A register of stored documents names its kind (TNyilvBizonylat: kind
// letter, header table, right prefix) and how it issues one
// (TBizonylatKiallitas); the frame wires new, modify, copy and the opposite
// sign's copy with their rights once, and makes every change of a listed
// document (state, link, delete, storno, correction, stock switch) through
// one entrance (ListazottModositas) only while the document still stands as
// the list shows it: its row locked for update compares the listed BUILDNO,
// a document offset by another stored one is kept, stock is decided under
// the stock locks, nothing is written otherwise, and the warning comes after
// the transaction, with the list rebuilt.
#include <QDialog>
#include <QHash>
#include <QKeySequence>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "common/bizonylatkapcsolat.h"
#include "platform/db/adatbazis.h"

class LinkCimke;
class Lekerdezes;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSqlRecord;
class QTableView;
class TNyilvantartasKeretPrivat;
class TSzuresAblakKeret;
struct TListazottFej;
struct TSzovegMezo;

// A column of the grid; fields of the list without a column stay hidden.
struct TNyilvOszlop {
  QString Mezo;  // upper case; calculated fields are named "CALC..."
  QString Felirat;
  int Szelesseg = 10;  // characters
  bool Lathato = true;
  Qt::Alignment Igazitas = {};
  int Tizedes = -1;  // numbers shown grouped with these decimals; -1 as read
  QString Utotag;    // after a formatted number (" Ft", "%")
  // A calculated column sorted by this field of the list (its title click
  // and its sort-menu items sort by the field).
  QString RendezoMezo;
};

// The stored document each row of a document register stands for.
struct TNyilvBizonylat {
  QString Betu;       // its lines' kind letter (BIZTETEL.FEJTIPUS): "Z"
  QString Tabla;      // its header table: "SZALLITOLEVEL"
  QString JogElotag;  // its rights: "SZALLITOLEVEL" + "_UJ", "_MODOSIT" ...
  // The warnings when the listed document changed or went meanwhile begin
  // so: "Ezt a szállítólevelet" + " egy másik felhasználó módosította!
  // Frissítse a listát!".
  QString Targy;
  // Its FELHASZNALONEV names an owner: the own-document rights apply.
  bool Tulajdonos = true;
  // The warning when the listed document went meanwhile, where its kind has
  // its own; empty: Targy + " egy másik felhasználó már kitörölte! ...".
  QString Torolt;
};

// How a document register issues and opens its kind (BizonylatParancsok).
struct TBizonylatKiallitas {
  // The issuing window on the document modified (or 0) or copied (or 0) in
  // the mode (1 the opposite sign), and what follows its save; the saved
  // id, 0 when nothing was saved.
  std::function<int(int modositandoId, int masolandoId, int mod)> Ablak;
  // The current row's own conditions, each with its refusal: its lines'
  // warehouses may be used, its stored decimals fit the settings. Unset
  // ones pass.
  std::function<bool()> RaktarJog, TizedesekJok;
  // A stored document opens with "_MODOSIT" and "USER_OWNEDIT"; here with
  // "_MEGTEKINT" and "USER_OWNVIEW" (its window shows it and may save).
  bool MegtekintveNyilik = false;
  // A stored document may be copied, with this right besides "_UJ", asked
  // first.
  bool Masolhato = true;
  QString MasolasJog = QStringLiteral("_NYOMTATAS");
  // Further refusals of a modify or a copy, asked after the rights.
  std::function<bool()> ModositasFeltetel, MasolasFeltetel;
};

// The opener of a kind's issuing window (BizonylatID, ForrasID, and
// KiallitasMod where the kind has modes) on the document modified (or 0) or
// copied (or 0) in the mode.
template <class Nyito>
Nyito BizonylatNyito(int modositandoId, int masolandoId, int mod) {
  Nyito n;
  n.BizonylatID = modositandoId;
  n.ForrasID = modositandoId != 0 ? modositandoId : masolandoId;
  if constexpr (requires { n.KiallitasMod; })
    n.KiallitasMod = mod;
  return n;
}

// A refusal found by the work of ListazottModositas under its locks: the
// message is shown after the transaction, nothing is written.
struct TNyilvElutasitas {
  QString Uzenet;
};

// A change of a listed stored document (ListazottModositas): the one
// entrance of every register action that changes, removes, cancels or
// corrects a stored document. In one unit: its header row locked for update
// before anything else (so that it waits for a save that locks the
// document as its source), the register's own refusals (Tiltas) and the
// refusal while another stored document offsets it (Muvelet), then the
// listed state compared ("buildno=<listed><Feltetel>"), the stock decided
// under the stock locks where the company forbids negative stock (Keszlet),
// then "update <Tabla> set buildno=buildno+1,<Beallitas>" and the work.
struct TListazottModositas {
  QString Beallitas;            // "keszletkezeles='T'"; empty: BUILDNO only
  QVariantList Ertekek;         // of Beallitas's placeholders
  QString Feltetel;             // the listed state: " and bejszlaid=?"
  QVariantList FeltetelErtekek;  // of Feltetel's placeholders
  // The register's own refusals (throwing), asked under the row lock before
  // the listed state: a settlement stored meanwhile is named as such, not
  // as a change of the document.
  std::function<void(Lekerdezes&)> Tiltas;
  std::function<void(Lekerdezes&)> Munka;
  QString Hiba;  // the warning of a failed transaction
  // False after this register's own work changed the document since it was
  // listed (a document made from it, a change just made): the listed
  // BUILDNO no longer tells; Feltetel alone is compared.
  bool ListazottBuildno = true;
  // A delete, storno or correction: refused while another stored document
  // offsets the document (common/bizonylatkapcsolat.h), naming it.
  std::optional<TKapcsoltMuvelet> Muvelet;
  // The action removes the document's stock rows (Kivesz) or issues its
  // quantities (Kiad): decided under the stock locks on the rows as they
  // will stand (common/keszletutokep.h), stock below zero refused with
  // MinuszKeszletTiltasUzenet, a serial number or LOT with its check's
  // message.
  enum class TKeszlet { Nincs, Kivesz, Kiad } Keszlet = TKeszlet::Nincs;
  // Only the checks, before an issuing window that saves the cancelling or
  // correcting document: the header is not written, the work only reads.
  bool CsakEllenorzes = false;
  // The row is deleted instead of updated: the work first (its satellite
  // rows), then "delete from <Tabla> where id=? and buildno=<listed>",
  // which must find it. Needs the listed BUILDNO.
  bool Torles = false;
};

// The outcome of a listed change.
struct TListazottEredmeny {
  enum class TAllapot { Kesz, Valtozott, Torolt, Elutasitva, Hiba } Allapot = TAllapot::Hiba;
  QString Uzenet;  // of Elutasitva (may be empty: refused silently)
  bool Kesz() const { return Allapot == TAllapot::Kesz; }
};

// The unit of ListazottModositas on the connection for the document (id) of
// the kind, compared with the listed BUILDNO (-1 or ListazottBuildno false:
// not compared); shows nothing. A lost connection is passed on.
TListazottEredmeny ListazottBizonylatModositas(const TNyilvBizonylat& bizonylat, int id, int listazottBuildno,
                                               const TListazottModositas& modositas,
                                               const QString& kapcsolat = MainConnection);

// The listed change of the stock switch ("Készletmozgás megváltoztatása")
// of the document (id) of the register's kind: the head's mark and every
// line's stock change, on (be: minus the quantity, none for an invoice's
// line its delivery note moved) or off (0), while the mark is still the
// other; refused under the row's lock for a document
// whose pair decides its stock (a cancelled invoice, a storno, a delivery
// note an invoice was made from), and decided on the rows as they will
// stand (TKeszlet).
TListazottModositas KeszletmozgasModositas(const TNyilvBizonylat& b, int id, bool be);

// "A tétel adatai időközben megváltoztak, kérem, frissítse a listát!"
extern const QString ListazottTetelValtozott;

// A change or delete (Torles) of a listed row of a master table (a code
// list's item, a special price, a discount) that the list read with its
// BUILDNO: ListazottBizonylatModositas on the table without a document
// kind. A row changed or gone since it was listed is refused with
// ListazottTetelValtozott (Valtozott), a failed unit with m.Hiba (Hiba); the
// warning is left in Uzenet for the caller to show.
TListazottEredmeny ListazottSorModositas(const QString& tabla, int id, int listazottBuildno,
                                         const TListazottModositas& m, const QString& kapcsolat = MainConnection);

// What differs between the registers of the frame.
struct TNyilvantartasBeallitas {
  QString AblakNev;  // objectName, the window's single instance
  QString Cim;       // "Terméknyilvántartás"
  QString DarabSzo;  // the counter in the caption: "tétel", "partner"
  QString TempTabla;
  QString GridKulcs;  // key of the column layout
  QString SugoLap;
  QString KezdoRendezoMezo;
  // Field of the name searched by KeresettNev and by the quick filter.
  QString NevMezo;
  // User registry value naming the column current at start, and its default.
  QString FelajanlasKulcs;
  QString FelajanlasAlap;
  // After a rebuild the first row is current; otherwise the last.
  bool ElsoSorra = true;
  // Several rows may be selected (KijeloltAzonositok).
  bool TobbKijeloles = false;
  // A footer line under the grid with the register's totals (Osszesites).
  bool Osszesito = false;
  // Sorting by any other field also orders by this one (or these, separated
  // by commas) in the same direction.
  QString MasodikRendezoMezo;
  // The terms after the sort field (", kelt, id desc") by the sort field and
  // direction; when given, in place of MasodikRendezoMezo and the closing id.
  std::function<QString(const QString& mezo, const QString& irany)> RendezesDontetlen;
  // A footer row under the grid, a text under each column
  // (OszlopLablecek).
  bool OszlopLablec = false;
  // A click on the title of the sort column turns the direction at once;
  // otherwise a title clicked the first time sorts ascending.
  bool ElsoKattintasFordit = false;
  // Opened by another window (HivoAblakNev): the filter commands stay
  // enabled and refuse with the warning naming that window.
  bool HivoAblakFigyelmeztetes = false;
  // Lists of many rows: the sorted rows are held by the server and the grid
  // reads them in blocks as they are shown (LapozottLekerdezes), instead of
  // every row at once.
  bool Lapozott = false;
  // With Lapozott, the cursor holds only the places of the table's rows and
  // a block's rows are read from the table by them (LapozottTablaLekerdezes):
  // for wide lists, whose rows would be stored again. The list's table is not
  // changed once opened.
  bool LapozottHelyekkel = false;
  // The list's statements store the rows in the first order
  // (KezdoRendezoMezo ascending, then MasodikRendezoMezo): opened in that
  // order right after a build, the table is read as it lies, not sorted
  // again.
  bool EpitesSorrendben = false;
  // Settings of the connection while the list is built (name, value), reset
  // after, also when the build fails: e.g. lists that read a period's
  // document lines through the lines' document index, cached, set
  // random_page_cost low so that the index is preferred to reading every
  // line of every year.
  QList<std::pair<QString, QString>> EpitesBeallitasok;
  // A register of stored documents: the document of a row.
  TNyilvBizonylat Bizonylat;
  // Enter in the picker when no row is current (a search that matched
  // nothing): the warning, and the picker stays open.
  QString NincsIlyenUzenet = QStringLiteral("Nincs ilyen termék!");
};

class TNyilvantartasKeret : public QDialog {
  Q_OBJECT
 public:
  // Esc in the selection mode leaves the mode instead of closing.
  void reject() override;
  // The picker takes only a current row: without one it warns and stays.
  void accept() override;
  ~TNyilvantartasKeret() override;

  // Set by the opener before showing: -1 register mode; 0 picker mode; above
  // 0 picker mode starting on that row.
  int KivalasztasID = -1;
  QString KeresoSzoveg;  // picker: typed into the search box at start
  QString KeresettNev;   // picker without id: the first name starting with it
  QString KeresoOszlop;  // field of the column current at start
  // Caption of a window that opened the register over a filter of its own:
  // the filter commands are refused then.
  QString HivoAblakNev;
  int PozicioID = 0;  // row made current by the next rebuild; 0 = by setting
  QString RendezoMezo;
  QString RendezesIrany = QStringLiteral("ASC");
  QStringList SzuroFeltetelek;  // readable lines of the active filter

  // Rebuilds the temporary table and the grid; false when the database
  // refused (the message is shown and the list stays empty). A lost
  // connection gets the program's message and reconnection, then the list
  // is built again.
  bool GenerateQuery();
  // Rebuild on the current row and column.
  void Frissites();
  // Sorts the built list; a calculated field or one not in the list does
  // nothing.
  void Rendezes(const QString& mezo, const QString& irany);
  bool SorraAllas(int id);
  int AktualisID() const;
  QVariant AktualisErtek(const QString& mezo) const;
  int SorDarab() const;
  QList<int> KijeloltAzonositok() const;
  // The ids of every row, in list order.
  QList<int> ListaAzonositok() const;
  QString Felirat(const QString& mezo) const;
  // The footer text under the field's column.
  QString Lablec(const QString& mezo) const;
  // The ORDER BY terms of the open list.
  QString ListaRendezes() const;
  // Where the open list's rows are read from, in its order: its table and
  // the condition after it ("tempx where id>0 order by ...").
  QString ListaForras() const;

  // Selection mode over several rows: Enter, a double click or "Módosítás"
  // toggles the current row; "Frissítés" becomes "Kiválasztás" (F10), which
  // hands the selected ids to the work; "Bezárás" becomes "Mégse" (Esc),
  // which clears the selection and restores every button and command. The
  // row menu is off and the frame's commands other than modify, refresh and
  // filter off are disabled, with the member's own ones given here.
  void KijeloloModBe(std::function<void(const QList<int>&)> kivalasztas, const QList<QAction*>& tiltottak = {});
  void KijeloloModKi();
  bool KijeloloMod() const;

  QLabel* AblakFejFelirat;
  QLabel* szurtlistajelzo;
  LinkCimke* labelszureskikapcs;
  QLabel* LabelSorrendelotag;
  LinkCimke* SorrendFelirat;
  QLineEdit* KeresoMezo;
  QLabel* KeresesInfoLabel;
  QTableView* wwDBGrid1;
  QLabel* OsszesitoSor;
  QMenu* EgyebMenu;
  QMenu* Jobbgombosmenu;
  QPushButton* HelpBtn;
  QPushButton* KivalasztBtn;
  QPushButton* MegseBtn;
  // Frame commands; a register connects the ones it can do, the others stay
  // disabled with the hint "Hamarosan".
  QAction* UjAction;
  QAction* ModositAct;
  QAction* MasolasAct;
  QAction* ToroltAct;
  QAction* SzuresAct;
  QAction* SzuresKiAct;
  QAction* FrissitAct;
  QAction* NyomtatasAct;
  QAction* ExcelAct;
  QAction* EgyebAct;

  // Gives the command its work (enabled) or marks it for later (disabled,
  // "Hamarosan").
  static void ParancsBekotes(QAction* parancs, std::function<void()> munka);
  static void KesobbiParancs(QAction* parancs);
  // The bold first item of a pop-up menu.
  static QAction* MenuCim(QMenu* menu, const QString& felirat);
  // A menu item of a later command.
  static QAction* KesobbiMenupont(QMenu* menu, const QString& felirat);

  // Gives the command work on the current row: nothing on an empty list.
  void SorosParancs(QAction* parancs, std::function<void()> munka);
  // The own-document right of the current row's FELHASZNALONEV (always,
  // for a kind without owners).
  bool SajatJog(const QString& jog) const;
  // The warning that the current row's document changed (or went) since it
  // was listed: "Ezt a ... egy másik felhasználó módosította! Frissítse a
  // listát!".
  QString ValtozottUzenet() const;
  QString ToroltUzenet() const;
  // The current row's document as listed, for a delete of its own
  // (KeszletBizonylatTorles): its BUILDNO and the two warnings.
  TListazottFej ListazottFej() const;
  // Changes the current row's stored document in one unit, only while it
  // still holds the listed BUILDNO and state (ListazottBizonylatModositas).
  // True when written (or, CsakEllenorzes, allowed). Otherwise nothing is written and, after the
  // transaction, the warning shows: the document changed or went (the list
  // is then rebuilt on the row), the work's refusal (TNyilvElutasitas), or
  // the failure (Hiba).
  bool ListazottModositas(const TListazottModositas& modositas);
  // "Készletmozgás megváltoztatása" of the current row's document (szo:
  // "szállítólevél"; cim the question's caption): refused for a document
  // whose pair decides its stock (a cancelled invoice, a storno, a delivery
  // note invoiced), asked on or off, the reservations' question and the
  // negative-stock refusal first, then the head's mark and every line's
  // stock change in one listed change, the refusal and the stock decided
  // again under the locks (common/keszletutokep.h); told, warned of the
  // minimum stock, and the list rebuilt on it.
  void KeszletmozgasValtas(const QString& szo, const QString& cim);

 protected:
  TNyilvantartasKeret(const TNyilvantartasBeallitas& beallitas, TSzuresAblakKeret* szuro, QWidget* parent);

  // Statements that fill the temporary table (the frame drops it first),
  // and the readable lines of the filter.
  virtual QStringList ListaSQL(QStringList& leiras) = 0;
  // The columns in default order; asked after every rebuild.
  virtual QList<TNyilvOszlop> Oszlopok() const = 0;
  virtual QVariant SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const;
  // Background of a row; an invalid colour leaves the default. Hidden rows
  // (TOROLT = "T") by default.
  virtual QColor SorSzin(const QSqlRecord& sor) const;
  // Background of one cell, drawn black on it over the row's colours; an
  // invalid colour leaves the row's.
  virtual QColor CellaSzin(const QString& mezo, const QSqlRecord& sor) const;
  // The filter dialog's name field, which the quick filter fills.
  virtual TSzovegMezo* VillamSzuresMezo() const { return nullptr; }
  // After a search step found nothing.
  virtual void NincsTalalat(const QString& mezo, const QString& szoveg);
  // Before "Szűrés kikapcsolása" rebuilds.
  virtual void SzuresKikapcsolasElott() {}
  virtual QString Osszesites() const { return QString(); }
  // The footer texts by field, asked whenever the list is opened.
  virtual QHash<QString, QString> OszlopLablecek() { return {}; }
  // First step of every rebuild, before the list's statements.
  virtual void ListaEpitesElott() {}
  // After the list's statements ran, before the list is opened.
  virtual void ListaEpitesUtan() {}
  // The connection's settings for this build (EpitesBeallitasok).
  virtual QList<std::pair<QString, QString>> ListaEpitesBeallitasok() const;
  // The built table still lies in the first order (EpitesSorrendben); a
  // list that moves its rows after the build clears it, one built so in
  // some of its views only sets it.
  bool EpitesiSorrendben = false;

  // New (Ins), modify (Enter), copy (Ctrl+Ins) and, when given, the copy
  // with the opposite sign of the register's documents (Bizonylat): the
  // rights of the prefix ("_UJ"; "_MODOSIT" or "_MEGTEKINT" with the
  // own-document right; the copy's right, "_UJ" and "USER_OWNVIEW"), the
  // kind's conditions, the issuing window; the saved document becomes the
  // current row of the rebuilt list.
  void BizonylatParancsok(const TBizonylatKiallitas& kiallitas, QAction* storno = nullptr);
  // The issuing window of the kind on the document modified (or 0) or
  // copied (or 0) in the mode; the saved one becomes current. False when
  // nothing was saved.
  bool BizonylatKiallitas(int modositandoId, int masolandoId, int mod);

  // New (id 0), modify or copy (the copied id) through the data sheet; the
  // rights are the prefix + "_UJ" / "_MEGTEKINT". The saved row becomes
  // current; returns its id, 0 when nothing was saved.
  int AdatlapSzerkesztes(const QString& jogElotag, const std::function<int(const QString&, int, int)>& adatlap,
                         int id, int masolandoId);
  // The key of the column layout from now on (a list of several shapes).
  void GridKulcsValtas(const QString& gridKulcs);
  // The first sort field from now on (a list of several shapes).
  void KezdoRendezoMezoValtas(const QString& mezo);
  // A button of the panel for the command, with its key hint under it; at
  // the end, or at that place among the panel's buttons.
  QPushButton* ParancsGomb(QAction* parancs, const QString& kep, const QString& billentyu, int hely = -1);
  // Adds the command to the window, with its shortcut.
  QAction* Parancs(const QString& nev, const QString& felirat, const QKeySequence& billentyu = {});
  // A double click in the register mode runs the command instead of
  // "Módosítás".
  void DuplaKattintasParancs(QAction* parancs);
  // "Boríték címzése": the envelope to the current row's partner
  // (UGYFELID), empty on an empty list; "Hamarosan" while no envelope
  // window is installed.
  void BoritekParancs(QAction* parancs);
  // Lists that change nothing: the new, copy and delete buttons go.
  void SzerkesztoGombokElrejtese();
  // The commands of an item list: no new, copy or delete; the modify
  // command, captioned so, opens the row's document (button "Bizonylat");
  // the partner's and the product's data sheets (Ctrl+P, Ctrl+A) in
  // "Egyéb" and, after the document, in the right-button menu; without
  // their work, the sheet of the row's UGYFELID and TERMEKID (SorAdatlap).
  struct TTetelListaParancsok {
    QAction* Bizonylat;
    QAction* PartnerAdatlap;
    QAction* TermekAdatlap;
  };
  // The data sheet of the current row's id field: nothing on an empty list
  // or without the right; a row without one gets the warning.
  void SorAdatlap(const QString& jog, const QString& mezo, const QString& hiany,
                  int (*meghivas)(const QString& hivoForm, int id, int masolandoId));
  TTetelListaParancsok TetelListaParancsok(const QString& bizonylatFelirat, const std::function<void()>& bizonylat,
                                           const std::function<void()>& partnerAdatlap,
                                           const std::function<void()>& termekAdatlap);

  void showEvent(QShowEvent* e) override;
  void done(int r) override;
  TSzuresAblakKeret* Szuro;
  // The search strip, where a register adds its own choices (warehouse).
  QHBoxLayout* KeresoPanel = nullptr;

 private:
  void felepites();
  void gombPanel();
  void indulas();
  void megnyitas();
  bool epitesHiba(const AdatbazisHiba& e);
  void oszlopokBeallitasa();
  void leghosszabbErtekekOlvasasa();
  int tartalomSzelesseg(int oszlop) const;
  void rendezesFeliratFrissites();
  void fejlecKattintas(int oszlop);
  void szures();
  void szuresKi();
  bool hivoAblakTiltja() const;
  void enter();
  void frissitVagyKivalaszt();
  void kijeloloGombok(bool be);
  void villamSzures(const QString& szoveg);
  bool szamitott(const QString& mezo) const;
  QString rendezoKifejezes(const QString& mezo) const;
  QString listaFeltetel() const;
  int lapozottSorszam(int id) const;
  std::optional<int> lapozottKezdodoSor(int oszlop, const QString& szoveg);
  // The field a column sorts by: itself, the field of a calculated column
  // (RendezoMezo), empty for other calculated columns.
  QString rendezoMezoja(const QString& mezo) const;
  std::unique_ptr<TNyilvantartasKeretPrivat> d;
};
