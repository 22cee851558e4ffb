#pragma once
// The frame of the item lists over the register frame: one row a document
// line. It owns what they share: the item-list commands (the document, the
// partner's and the product's data sheet), the column current at start, the
// decimals of the amounts, the rounded amount columns in the document's and
// in the home currency, their grid columns, the totals with their footers
// and spreadsheet sums, and the print command. A list supplies its
// description, its statement, its columns and its document command; its
// print uses the print helpers below.
#include "common/listanyomtkeret.h"
#include "common/nyilvantartaskeret.h"
#include "common/tetelosszesites.h"

// What differs between the item lists of the frame.
struct TTeteleslistaBeallitas {
  QString AblakNev;
  QString Cim;
  QString TempTabla;
  QString GridKulcs;
  QString SugoLap;
  QString MasodikRendezoMezo;
  QString NyomtatasJog;  // of the print and the spreadsheet
  // The document command ("Számla további adatai"); with a button caption
  // of its own ("Számla") the row menu's item is captioned as the command.
  QString BizonylatFelirat;
  QString BizonylatGomb;
  // Further fields of the table summed with the totals (TovabbiOsszeg).
  QStringList TovabbiOsszegek;
  // Fields written as percents into the spreadsheet.
  QStringList SzazalekMezok{QStringLiteral("KEDVEZMENY")};
  // With one currency the amounts take the home currency's decimals;
  // otherwise always two, the unit prices at least two.
  bool EgyDevizaHazaiTizedes = true;
  // The first row is current after the spreadsheet is written.
  bool ExportUtanElsoSor = false;
  // The amounts stay in each document's currency (orders): the home-currency
  // columns are zero and not summed, no home-currency footers, and the print
  // sums per currency without a grand total.
  bool CsakBizonylatDeviza = false;
  // The list's statements store the rows in its first order (issue date,
  // then the second sort field, then id): opened so, they are not sorted.
  bool EpitesSorrendben = false;
  // The grid's cursor holds only the places of the rows (LapozottHelyekkel
  // of the register frame): for lists of very many wide rows.
  bool LapozottHelyekkel = false;
  // The statement reads a period's lines through the lines' document index
  // (EpitesBeallitasok of the register frame).
  bool FejIndexesOlvasas = false;
  // The list's statement (FejTetelSQL, RendelesTetelSQL) ends with
  // ElsoSorrendSQL: its table lies in the first order, and the cursor holds
  // only the rows' places (the register frame's LapozottHelyekkel), so that
  // the list opens without a sort and without a second copy of its rows.
  bool ElsoSorrendbenEpitve = false;
};

// A column of the list's statement: its name and its expression.
struct TTetelSQLOszlop {
  QString Nev;
  QString Kifejezes;
};

class TTeteleslistaKeret : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  const TTeteleslistaBeallitas& TetelBeallitas() const { return m_beallitas; }
  // Decimals of the document-currency amounts and unit prices; several
  // currencies exist in the company.
  int OsszegTizedes = 2;
  int EgysegarTizedes = 2;
  bool TobbDeviza = false;
  const TTetelOsszesenek& Osszesen() const { return m_osszesen; }
  // A further field's total (lower case), after the list was opened.
  double TovabbiOsszeg(const QString& mezo) const { return m_tovabbi.value(mezo); }
  // The net unit price column is shown (else the gross one): by
  // "Bruttóár használat".
  virtual bool NettoEgysegar() const;
  // The spreadsheet's sum cell of a column of the list's own; null for the
  // frame's (further fields summed, the totals of TetelListaOsszesito).
  virtual QVariant SajatExportOsszeg(const QString& mezo) const;

  QAction* BizonylatAct;
  QAction* UAdatlapAct;
  QAction* TermekAdatlapAct;

 protected:
  // The print window's maker is given to the print command.
  TTeteleslistaKeret(const TTeteleslistaBeallitas& beallitas, TSzuresAblakKeret* szuro,
                     const std::function<void()>& bizonylat,
                     const std::function<std::unique_ptr<TListanyomtKeret>()>& nyomtatas, QWidget* parent);

  // The amounts of the line (alias tetel), rounded: mennyiseg, the unit
  // prices, netto, afa, brutto and, with the header's alias, their values
  // at its rate (…base).
  QList<TTetelSQLOszlop> OsszegKifejezesek(const QString& tetel, const QString& fej) const;
  // The same as "<expression> as <name>" each.
  QStringList OsszegOszlopokSQL(const QString& tetel, const QString& fej) const;
  // "create temp table" of the lines (alias szt) of a kind whose header
  // (alias fej) holds the partner's name, the date, currency and rate: the
  // date, header id and line id (the first order's keys, ahead of every
  // text column, so that a sort finds them at fixed places in the row), the
  // partner, the line's product texts, discount and comment, the amounts
  // and the VAT key's name; UGYFEL u and TERMEK t joined when a group asks
  // for them. The conditions follow it.
  QString FejTetelSQL(const QString& tetelTabla, const QString& fejTabla, const QString& fej, bool partnercsoport,
                      bool termekcsoport) const;
  // "order by" of the first order (date, header id, line id) over the first
  // three columns of FejTetelSQL and RendelesTetelSQL, after the conditions.
  static QString ElsoSorrendSQL();
  // The grid columns of the product: name, code, article number, tariff.
  QList<TNyilvOszlop> TermekOszlopok() const;
  // Quantity, unit, discount (when asked for), the unit price, currency,
  // VAT key and the three amounts.
  QList<TNyilvOszlop> OsszegOszlopok(bool kedvezmeny) const;
  // The rate and the home-currency unit price and amounts, shown with
  // several currencies; the columns given come before the amounts.
  QList<TNyilvOszlop> HazaiOszlopok(const QList<TNyilvOszlop>& osszegekElott = {}) const;
  // A total in the home currency with its name.
  static QString HazaiOsszegSzoveg(double ertek);
  // The list's footers beside the frame's.
  virtual void SajatLablecek(QHash<QString, QString>& lablecek) { Q_UNUSED(lablecek); }

  void ListaEpitesElott() override;
  QColor SorSzin(const QSqlRecord&) const override { return {}; }
  QHash<QString, QString> OszlopLablecek() override;

 private:
  TTeteleslistaBeallitas m_beallitas;
  TTetelOsszesenek m_osszesen;
  QHash<QString, double> m_tovabbi;
};

// The item lists of the customer and supplier orders: a filter record of
// their own with its dialog, the line's warehouse and, when shelves are
// managed, the product's shelf there; amounts in the order's currency only.
class TRendelesTeteleslistaKeret : public TTeteleslistaKeret {
  Q_OBJECT
 public:
  bool PolchelyKezeles = false;
  bool TobbRaktar = false;

  virtual void SzuroAlaphelyzet() = 0;
  // The filter dialog over the record; true on OK (then rebuilt unless
  // told not to).
  virtual bool SzuresMeghivasa(bool nincsFrissites) = 0;

 protected:
  // "Szűrés" and "Szűrés kikapcsolása" over the record.
  TRendelesTeteleslistaKeret(TTeteleslistaBeallitas beallitas, const std::function<void()>& bizonylat,
                             const std::function<std::unique_ptr<TListanyomtKeret>()>& nyomtatas, QWidget* parent);
  // "create temp table … as select" of the order lines (alias mt) with
  // their order (alias m): the date, order id and line id first (as in
  // FejTetelSQL), the partner's name by the expression, the header's texts,
  // the line's amounts (the home ones zero), VAT key, warehouse and shelf.
  // The FROM clause follows it, with RendelesTetelKapcsolatok right after
  // the lines' table.
  QString RendelesTetelSQL(const QString& ugyfelnev) const;
  // The joins of the VAT key and the warehouse to the lines (alias mt).
  static QString RendelesTetelKapcsolatok();
  // The order, its partner, the product, the warehouse (with several), the
  // amounts, the comment and the shelf.
  QList<TNyilvOszlop> Oszlopok() const override;
};

// The print helpers of the item lists.
// The unit price column, net or gross as the list shows it.
TListaOszlop TeteleslistaEgysegarOszlop(const TTeteleslistaKeret& lista);
// The issue date column, in the list's date format.
TListaOszlop TeteleslistaKeltOszlop();
// The product name, wrapped, with the lines given under it and then the
// comment when asked for and not empty.
TListaOszlop TeteleslistaNevOszlop(const std::function<QStringList(const RiportKornyezet&)>& alatta, bool megjegyzes);
// The discount column with its percent sign.
TListaOszlop TeteleslistaKedvezmenyOszlop();
// The quantity total with the unit, empty when the rows carry several units.
QString TeteleslistaMennyisegOsszesen(const TTeteleslistaKeret& lista);
// The per-currency block of the list's amounts (NETTO, AFA, BRUTTO), with
// the list's home totals, under the option of that registry value.
TDevizaBlokk TeteleslistaDevizaBlokk(const TTeteleslistaKeret& lista, const QString& opcioErtek);

// The print of an item list of one document kind: the list's columns with
// the home-currency line of foreign rows, the partner's name under the row
// and the comment under the name when asked for, the quantity total of one
// unit, the sums per currency and the home-currency grand total.
struct TTeteleslistanyomtBeallitas {
  QString Nev;
  QString Cim;  // of the dialog
  QString SugoLap;
  QString Elotag;     // of the registry values
  QString RiportCim;  // the report's title and document name
  // The rate of the home-currency line spans the columns of these fields.
  QString ArfolyamTol;
  QString ArfolyamIg;
};

class TTeteleslistanyomtKeret : public TListanyomtKeret {
  Q_OBJECT
 public:
  QCheckBox* CBPartner;
  QCheckBox* CBMegjegyzes;

 protected:
  TTeteleslistanyomtKeret(const TTeteleslistanyomtBeallitas& beallitas, TTeteleslistaKeret* lista, QWidget* parent);
  // The report's columns, the quantity among them.
  virtual QList<TListaOszlop> Oszlopok() const = 0;
  std::unique_ptr<Riport> RiportFelepites() override;

  TTeteleslistaKeret* Lista;

 private:
  QString m_riportCim;
};
