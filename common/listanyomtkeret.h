#pragma once
// The frame of the register list prints: a small options window whose tick
// boxes are kept per user in the registry section "Nyomtatás", and the
// report it builds over the register's own list, in the register's order:
// a title band with the company's list header lines, the date, the row
// count and the filter description, column heads on every page, one line a
// row with its rule and its shading (every second row of a page), the page
// footer and a closing rule. The report goes to the shared preview; the
// window closes after a print from there.
#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/report/riport.h"

class QAction;
class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QVBoxLayout;
class TNyilvantartasKeret;

// The shared preview, installed by the shell: shows the report modally in
// the preview mode (0 normal, 3 margins locked, 4 barcode labels); true when
// it ended with OK (printed).
using TRiportElonezet = std::function<bool(Riport& riport, int elonezetMod)>;
TRiportElonezet& RiportElonezet();
// Shows the report in the installed preview; false without one.
bool ElonezetMegjelenites(Riport& riport, int elonezetMod);

// Whether the system has a printer; replaceable.
std::function<bool()>& NyomtatoTelepitve();
// Asks it; an empty one stands for the system's own answer.
bool NyomtatoVan();
// The warning "Ez a funkció jelenleg nem használható, mert nincs nyomtató
// telepítve!" and false when there is none. Only printing on a printer asks
// it: previews and PDF files need none.
bool NyomtatoEllenorzes();

// "Segítség" (F1, the help page), "&Rendben" (F10) and "Mégse" (Esc) in a
// row at the bottom of a print window; the window's position is kept while
// the program runs.
struct TNyomtatasiGombok {
  QPushButton* Rendben = nullptr;
  QPushButton* Megse = nullptr;
  QPushButton* Sugo = nullptr;
};
TNyomtatasiGombok NyomtatasiGombsor(QDialog* ablak, QBoxLayout* elrendezes, const QString& sugoOldal,
                                    const std::function<void()>& rendben);
// On first showing: the colours, Enter navigation (then "&Rendben" is not
// the default button) and the focus on "&Rendben".
void NyomtatasiAblakIndulas(QDialog* ablak, const TNyomtatasiGombok& gombok);

// What the title band of a list print shows.
struct TListaFej {
  QString Cim;               // "Terméknyilvántartás"
  QString DarabSzoveg;       // "( 12 tétel )"
  bool Datum = true;         // the print date and time at the right
  QStringList Szurofeltetelek;  // empty: an unfiltered list
  QStringList TovabbiSorok;     // lines under the filter description
};

// One column of a list print: its head, width (mm) and value.
struct TListaOszlop {
  QString Felirat;
  double Szelesseg = 20;
  QString Mezo;
  RiportErtek Ertek;  // instead of the field
  QString Formatum;
  Qt::Alignment Igazitas = Qt::AlignLeft;
  bool Sortores = false;  // wraps and grows the row
  QString Osszesen;       // bold in the summary band under the column, to its right
};

// A column of a list print by plan: head, relative width, field and kind
// ('s' wrapped text, 'd' date, 'c' centred text, 'n' amount).
struct TListaOszlopTerv {
  const char* Felirat;
  double Szelesseg;
  const char* Mezo;
  char Fajta;
};
// The columns of the plans, the amounts in the mask.
QList<TListaOszlop> ListaOszlopok(std::span<const TListaOszlopTerv> tervek, const QString& osszegMaszk);

// A column of the field; with decimals a number right-aligned in that
// format.
TListaOszlop ListaOszlop(const QString& felirat, double szelesseg, const QString& mezo, int tizedes = -1);

struct TListaStilus {
  bool Racsozas = false;   // a rule under every row
  bool Satirozas = true;   // the 2nd, 4th, ... row of each page shaded
};

// The 1-based number of the row within its page, for the conditions of a
// detail band; restarts on every page and with every layout.
class TOldalSorSzamlalo {
 public:
  int SorAzOldalon(const RiportKornyezet& k);

 private:
  std::vector<int> m_elsoSor;  // per page: the first row laid out on it
};

// The shading of a list line: the 2nd, 4th, ... row of each page, counted
// by the counter (one counter for the lines of one row).
void ListaSorSatirozas(RiportSav& sav, double szelesseg, const std::shared_ptr<TOldalSorSzamlalo>& szamlalo);

// The list report: title band, column heads repeated on every page, a line
// per row with rule and shading, page footer "n/m oldal" and a closing rule
// with the columns' totals under it. The columns fill the page width in
// their order.
void ListaRiportFelepites(Riport& riport, const TListaFej& fej, const QList<TListaOszlop>& oszlopok,
                          const TListaStilus& stilus);
// The width of the report's page between its margins.
double ListaOldalSzelesseg(const Riport& riport);
// The cell of a list line spanning the columns from elso to utolso, as the
// columns fill the report's page width.
QRectF ListaOszlopCella(const Riport& riport, const QList<TListaOszlop>& oszlopok, int elso, int utolso);
// The user's list shading colour ("Lista nyomtatás brush").
QColor ListaSatirozasSzin();
// "#,###0" with that many decimals.
QString SzamMaszk(int tizedes);

// The currency part of a list print over documents in several currencies:
// under a row of a foreign currency a second line with the home currency,
// the home amounts (the amount fields + "BASE") and the rate; in the summary
// "Összesen:" with the sums of each currency of the register's list table
// closed by a double line (none when the list holds the home currency only),
// then "Végösszesen (" + home currency + "):" with the register's home totals.
struct TDevizaBlokk {
  QString TempTabla;
  QStringList OsszegMezok;  // the four amounts, as the list's columns name them
  QStringList SorMezok;     // further fields on the second line only (unit price)
  int Tizedes = 2;          // of the per-currency amounts
  int VegosszegTizedes = 0;
  // The register's home-currency totals, in the order of the amounts.
  std::function<QList<double>()> AlapOsszegek;
  // The register's only currency; empty when it lists several.
  QString Devizanem;
  // The registry value of "Devizás összegek megjelenítése forintban is".
  QString OpcioErtek;
  // The rate of the second line spans the columns of these fields.
  QString ArfolyamTol = QStringLiteral("KELT");
  QString ArfolyamIg = QStringLiteral("KIEGYENLITES");
  // Decimals of the second line's home amounts; -1: the home currency's
  // total decimals.
  int AlapTizedes = -1;
};

// The totals of a list whose amounts stay in each document's currency.
struct TDevizankentiOsszesen {
  QString TempTabla;
  QStringList OsszegMezok;  // as the list's columns name them
  int Tizedes = 2;
  QList<double> Osszegek;  // the register's totals of its one currency
};

class TListanyomtKeret;
// The register's "Nyomtatás" (F9), or the command given: with rows and the
// right, the list print window made by the maker, shown modally; its
// preview needs no printer. A maker that refuses returns none.
void ListaNyomtatasParancs(TNyilvantartasKeret* nyilvantartas, const QString& jog,
                           const std::function<std::unique_ptr<TListanyomtKeret>()>& ablak,
                           QAction* parancs = nullptr);

class TListanyomtKeret : public QDialog {
  Q_OBJECT
 public:
  // The value names of the three common ticks are the prefix followed by
  // "rácsozás", "satírozás" and "dátum".
  TListanyomtKeret(const QString& nev, const QString& cim, const QString& sugoOldal, const QString& ertekElotag,
                   TNyilvantartasKeret* nyilvantartas, QWidget* parent = nullptr);
  ~TListanyomtKeret() override;

  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;
  QPushButton* HelpBtn;
  QCheckBox* CBRacsozas;
  QCheckBox* CBSatirozas;
  QCheckBox* CBDatum;
  // "Devizás összegek megjelenítése forintban is": made by the member's
  // option or by its currency part.
  QCheckBox* CBAlapvalutaKell = nullptr;

  // The right of the list's print, set by its opener: OK asks it again (it
  // may have been taken away since the window opened), and so do the
  // preview's print and PDF; none refuses.
  QString Jog;

  // OK (F10): the right, then keeps the options, builds the report and
  // shows it; closes when it was printed.
  void RendbenActExecute();
  // The report of the current options, as the preview gets it.
  std::unique_ptr<Riport> Riportkeszites();

 protected:
  // A tick box of the member under "Tartalmi beállítások:", kept under the
  // value name; a hidden box is neither read nor written.
  QCheckBox* Opcio(const QString& objektumNev, const QString& felirat, const QString& ertekNev, const QString& alap,
                   const QString& sugo = QString());
  // The member's other choices: read on showing, written on OK.
  virtual void BeallitasokBetoltese() {}
  virtual void BeallitasokMentese() {}
  // Before anything is kept or built: false leaves the window as it is.
  virtual bool EllenorzesOk() { return true; }
  // The member's report: its bands and columns (ListaRiportFelepites).
  virtual std::unique_ptr<Riport> RiportFelepites() = 0;

  // The currency part of the member's list (before showing): the option of
  // the home-currency line, hidden when the list's one currency is the home
  // currency.
  void DevizaBlokkBeallitas(const TDevizaBlokk& blokk);
  // Its second line and summary on the report of these columns (after
  // ListaRiportFelepites); the counter shades the line with its row.
  void DevizaBlokkRiport(Riport& riport, const QList<TListaOszlop>& oszlopok,
                         const std::shared_ptr<TOldalSorSzamlalo>& szamlalo) const;

  // The summary of such a list (after ListaRiportFelepites): with several
  // currencies in the list table "Összesen:" and a line of sums per
  // currency, else the caption of its one currency and the register's totals
  // under the amount columns on one line.
  void DevizankentiOsszesen(Riport& riport, const QList<TListaOszlop>& oszlopok, const TDevizankentiOsszesen& o) const;
  // That caption: "Összesen:", unless the member names the currency.
  virtual QString EgyDevizasOsszesenCim(const QString& devizanem) const;

  // The title band of the register's list: its row count followed by the
  // word, the date option and the filter description when filtered.
  TListaFej Fej(const QString& cim, const QString& darabSzo) const;
  TListaStilus Stilus() const;
  // An A4 report with the user's printer set-up and margins for lists.
  static std::unique_ptr<Riport> UjRiport(const QString& dokumentumNev, bool fekvo);
  // The rows of the register's list, in its order.
  std::shared_ptr<const RiportAdatok> Sorok() const;

  static QString Ertek(const QString& nev, const QString& alap);
  static void ErtekIras(const QString& nev, const QString& ertek);

  void showEvent(QShowEvent* e) override;

  TNyilvantartasKeret* Nyilvantartas;
  TNyomtatasiGombok Gombok;
  QGroupBox* TipusDoboz = nullptr;   // "Lista típusa:", filled by the member
  QVBoxLayout* TartalmiSorok;        // "Tartalmi beállítások:"
  QGroupBox* TartalmiDoboz;

 private:
  struct TOpcio {
    QCheckBox* doboz;
    QString ertekNev;
    QString alap;
  };
  void opciokBetoltese();
  void opciokMentese();
  std::shared_ptr<Riport> devizaBontas(double x, double szelesseg) const;
  std::shared_ptr<Riport> vegosszeg(double x, double szelesseg) const;
  TDevizaBlokk m_devizaBlokk;
  std::vector<TOpcio> m_opciok;
  bool m_megnyitva = false;
};
