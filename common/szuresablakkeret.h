#pragma once
// The frame of the filter dialogs of the registers. The dialog is the
// register's filter record: the register reads its controls whenever it
// rebuilds its list. Texts, ranges, dates and combos are live ("Mégse"
// keeps what they hold); the ticks of the check lists reach their arrays
// only through "&Rendben", and every showing re-ticks the boxes from the
// arrays. A member dialog only describes its tabs, rows and reset values.
#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>

#include "common/szurofeltetel.h"

class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class TSzuresAblakKeretPrivat;

// A text condition: its mode combo and its text. Mode 3 "törzsből:" holds
// the id picked from master data; typing clears it.
struct TSzovegMezo {
  QLabel* Felirat = nullptr;
  QComboBox* Mod = nullptr;
  QLineEdit* Szoveg = nullptr;
  int TorzsID = 0;
  int AlapMod = 0;
};

// A range of two edits ("-tól", "-ig"). Amount edits show a zero as empty,
// so a bound of 0 is no bound.
struct TTartomanyMezo {
  QLabel* Felirat = nullptr;
  QLineEdit* Tol = nullptr;
  QLineEdit* Ig = nullptr;
  bool NullaUres = false;
  QString TolSzoveg() const;
  QString IgSzoveg() const;
};

struct TDatumTartomany {
  QDateEdit* Tol = nullptr;
  QDateEdit* Ig = nullptr;
};

// One check list with its array and the loader that fills an empty array.
struct TCheckLista {
  QListWidget* Lista = nullptr;
  TSzuresCsopLista* Tombok = nullptr;
  std::function<void(TSzuresCsopLista&, QListWidget&)> Betoltes;
  // The group box around the list, with its caption.
  QGroupBox* Doboz() const;
};

// Rows of a tab, in one or more columns of label and field.
struct TLapSorok {
  QGridLayout* Racs = nullptr;
  int Sor = 0;
  int Oszlop = 0;
  void UjOszlop();
};

// The fields of a "Tételek szerint" tab over the document's lines (alias
// bt); a row the tab lacks stays null.
struct TTetelLapMezok {
  TSzovegMezo *termeknev = nullptr, *termekkod = nullptr, *cikkszam = nullptr, *vtsz = nullptr, *gyariszam = nullptr,
              *lotazonosito = nullptr, *Mee = nullptr, *tetelmegjegyzes = nullptr;
  TTartomanyMezo *mennyiseg = nullptr, *egysegar = nullptr, *tetelnetto = nullptr, *tetelafa = nullptr,
                 *tetelbrutto = nullptr;
  QPushButton* TermekKeresesBtn = nullptr;
  // What the Vtsz and the quantity conditions read as.
  QString VtszLeiras, MennyisegLeiras;
};

// How a dialog's "Tételek szerint" tab differs from the full one.
struct TTetelLapLeiras {
  QString VtszFelirat;  // empty: no Vtsz row
  QString MennyisegFelirat = QStringLiteral("Mennyiség:");
  QString MennyisegLeiras = QStringLiteral("a tételnél megadott mennyiség");
  bool Osszegek = true;   // the unit price and the line amounts
  bool KetOszlop = true;  // the ranges in a second column
};

class TSzuresAblakKeret : public QDialog {
  Q_OBJECT
 public:
  ~TSzuresAblakKeret() override;

  static const QStringList SzurModok;     // "kezdődik:", "pontosan:", "tartalmazza:"
  static const QStringList TorzsSzurModok;  // the same and "törzsből:"
  static const QStringList ReszletModok;  // "kezdődik:", "tartalmazza:"

  // Every text, range, date, combo and tick back to its reset value; members
  // add their own captions and fields.
  virtual void SzuresTorlese();
  // Fills every check list that shows no lines yet from its array, loading
  // an empty array first; showing the dialog does it too.
  void CheckBoxFeltoltesek();

  QTabWidget* Lapok;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;
  QPushButton* SzuresKiBtn;
  QPushButton* HelpBtn;

  // Readers for the conditions; each adds nothing for an empty value.
  static bool SzovegFeltetel(QStringList& where, QStringList& leiras, const TSzovegMezo& mezo, const QString& oszlop,
                             const QString& felirat, const QString& idOszlop = QString());
  // "törzsből:" with a row picked from master data: "AND (<column>=<id>) "
  // and the prefix followed by the id; false otherwise.
  static bool TorzsAzonositoFeltetel(QStringList& where, QStringList& leiras, const TSzovegMezo& mezo,
                                     const QString& oszlop, const QString& leirasElotag);
  static bool ReszletFeltetel(QStringList& where, QStringList& leiras, const TSzovegMezo& mezo,
                              const QString& oszlop, const QString& felirat);
  static bool TartomanyFeltetel(QStringList& where, QStringList& leiras, const TTartomanyMezo& mezo,
                                const QString& oszlop, const QString& felirat);
  static bool DatumFeltetel(QStringList& where, QStringList& leiras, const TDatumTartomany& mezo,
                            const QString& oszlop, const QString& felirat);
  // A date edit of the frame: null while it shows empty.
  static QDate Datum(const QDateEdit* mezo);
  static void DatumBeallitas(QDateEdit* mezo, const QDate& datum);
  // The period of the user's registry value (section "Beállítások",
  // default "EV": this year) into the dates; false for an unknown code.
  static bool IdoszakBeallitas(const TDatumTartomany& mezo, const QString& registryErtek);
  // "törzsből:" with a picked row on the id column, otherwise the text on
  // the name column.
  static bool TorzsVagySzovegFeltetel(QStringList& where, QStringList& leiras, const TSzovegMezo& mezo,
                                      const QString& idOszlop, const QString& idLeiras, const QString& nevOszlop,
                                      const QString& nevFelirat);
  // The line conditions of a "Tételek szerint" tab; the serial numbers are
  // looked up among the lines of the document type.
  static bool TetelFeltetelek(QStringList& where, QStringList& leiras, const TTetelLapMezok& mezok,
                              const QString& bizonylatTipus);
  // The ticked groups of the lists on "<alias>.csoport1" to 3, told by the
  // lists' captions.
  static bool CsoportListakFeltetel(QStringList& where, QStringList& leiras, const std::array<TCheckLista*, 3>& listak,
                                    const QString& alias);
  static bool VanKijelolt(std::span<const TSzuresCsopLista> tombok);
  // "Bruttó egységár:" when the company uses gross prices, else "Nettó egységár:".
  static QString EgysegarFelirat();
  static bool NettoEgysegar(const TTartomanyMezo& egysegar);
  // Puts a pick from master data into a "törzsből:" field.
  static void TorzsbolValasztas(TSzovegMezo& mezo, int id, const QString& nev);

 protected:
  TSzuresAblakKeret(const QString& nev, const QString& cim, const QString& sugoLap, QWidget* parent);

  TLapSorok Lap(const QString& felirat);
  TSzovegMezo* SzovegSor(TLapSorok& lap, const QString& felirat, const QString& nev, int maxHossz,
                         const QStringList& modok, int alapMod = 0);
  // Digits only (sorszám, codes) or a number (amounts).
  TTartomanyMezo* TartomanySor(TLapSorok& lap, const QString& felirat, const QString& nev, int maxHossz,
                               bool csakSzamjegy, bool nullaUres = true);
  QComboBox* ValasztoSor(TLapSorok& lap, const QString& felirat, const QString& nev, const QStringList& elemek,
                         int alap = -1);
  QDateEdit* DatumSor(TLapSorok& lap, const QString& felirat, const QString& nev, const QString& megjegyzes = {});
  // Two dates with the calendar button of the frequently used periods.
  TDatumTartomany DatumTartomanySor(TLapSorok& lap, const QString& felirat, const QString& nev);
  // A group box with the list, "Mind kijelöl" and "Inverz", at the row and
  // column of the tab's grid.
  TCheckLista* CheckLista(QGridLayout* racs, int sor, int oszlop, const QString& cim, const QString& nev,
                          TSzuresCsopLista& tomb, std::function<void(TSzuresCsopLista&, QListWidget&)> betoltes);
  // Shows or hides a row by its field (and the label of the field).
  void SorLathatosag(QWidget* mezo, bool lathato);
  // A check list of the groups of a kind ("T1", "P2", ...) with "(Üres)".
  TCheckLista* CsoportCheckLista(QGridLayout* racs, int sor, int oszlop, const QString& cim, const QString& nev,
                                 TSzuresCsopLista& tomb, const QString& tipus);
  // F3 runs the search of the tab while that tab is active.
  void F3Kereses(int lap, QPushButton* gomb, std::function<void()> kereses);
  // A name picked from master data: the text row with the modes and
  // "törzsből:" (another mode forgets the pick), and its button
  // "Keresés [F3]" that runs the search (F3 on that tab); or "Keresés [F4]"
  // and F4, for a second search on the tab.
  TSzovegMezo* KeresoSor(TLapSorok& lap, int lapIndex, const QString& felirat, const QString& nev, int maxHossz,
                         const QString& gombNev, QPushButton*& gomb, std::function<void()> kereses,
                         Qt::Key billentyu = Qt::Key_F3);
  // The field that gets the focus when the dialog is shown.
  std::function<QWidget*()> KezdoMezo;
  // KezdoMezo by the user's "Számla szűrés felajánlás mező": "UGYFELNEV"
  // the name, "SZAMLASZAM" the number, otherwise the date.
  void FelajanlottKezdoMezo(QWidget* nev, QWidget* szam, QWidget* datum);
  // The check lists of the currencies, the VAT keys and the warehouses.
  TCheckLista* DevizanemCheckLista(QGridLayout* racs, int sor, int oszlop, TSzuresCsopLista& tomb);
  TCheckLista* AfakulcsCheckLista(QGridLayout* racs, int sor, int oszlop, TSzuresCsopLista& tomb);
  TCheckLista* RaktarCheckLista(QGridLayout* racs, int sor, int oszlop, TSzuresCsopLista& tomb);
  TCheckLista* RaktarCheckLista(QGridLayout* racs, int sor, int oszlop, TSzuresCsopLista& tomb, const QString& cim,
                                const QString& nev);
  // The check lists of the payment and shipping methods and of the users.
  TCheckLista* FizmodCheckLista(QGridLayout* racs, int sor, int oszlop, TSzuresCsopLista& tomb);
  TCheckLista* SzallmodCheckLista(QGridLayout* racs, int sor, int oszlop, TSzuresCsopLista& tomb);
  TCheckLista* FelhasznaloCheckLista(QGridLayout* racs, int sor, int oszlop, TSzuresCsopLista& tomb);
  // The three partner-group lists in row 0 and the three product-group
  // lists in row 1, columns 1 to 3, over the arrays in that order; captioned
  // with the company's group names unless feliratokkal is false.
  std::array<TCheckLista*, 6> PartnerTermekCsoportListak(QGridLayout* racs, const std::array<TSzuresCsopLista*, 6>& tombok,
                                                         bool feliratokkal = true);
  // The three product-group lists of the groups "T1" to "T3", at their row
  // and column each, captioned by TermekcsoportFeliratok.
  std::array<TCheckLista*, 3> TermekcsoportListak(QGridLayout* racs, const std::array<std::pair<int, int>, 3>& helyek,
                                                  TSzuresCsopLista* tombok);
  // "Termékcsoport (<the company's name of the n-th group>)", likewise
  // "Partnercsoport (...)".
  static void TermekcsoportFeliratok(const std::array<TCheckLista*, 3>& listak);
  static void PartnercsoportFeliratok(const std::array<TCheckLista*, 3>& listak);
  // The rows of a "Tételek szerint" tab on the tab lapIndex; the name's
  // search button runs termekKereses on it.
  void TetelSorok(TLapSorok& lap, int lapIndex, TTetelLapMezok& mezok, const TTetelLapLeiras& leiras,
                  const std::function<void(TSzovegMezo&)>& termekKereses);
  // Before the frame's showEvent: with the user's Enter navigation "&Rendben"
  // is no default and Tab skips the search buttons.
  void EnterNavigacioKeresoGombokkal(std::initializer_list<QPushButton*> keresoGombok);
  // Every range holds numbers or nothing; the first that does not is told
  // by its label, gets the focus, and false.
  bool SzamokEllenorzese();
  // Checks of "&Rendben"; false keeps the dialog open.
  virtual bool RendbenEllenorzes() { return true; }

  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  void rendben();
  void meretTartalomhoz();
  std::unique_ptr<TSzuresAblakKeretPrivat> d;
};
