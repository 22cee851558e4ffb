#pragma once
// The turnover lists: partners or products ranked by the turnover of sales
// ("SZAMLA"), incoming invoices ("BEJOVOSZAMLA") or customer orders
// ("MEGRENDELES") under that source's own filter, in the home currency or
// one foreign currency, with totals, print, spreadsheet and the documents
// behind a row. The partner and the item list are two settings of this
// window.
#include <functional>

#include "common/nyilvantartaskeret.h"
#include "common/szurtnyilvantartasok.h"
#include "invoices/szamlaszures.h"

class QCheckBox;
class TListanyomtKeret;

inline const QString kForrasSzamla = QStringLiteral("SZAMLA");
inline const QString kForrasBejovoszamla = QStringLiteral("BEJOVOSZAMLA");
inline const QString kForrasMegrendeles = QStringLiteral("MEGRENDELES");

// What tells the partner list and the item list apart.
struct TToplistaBeallitas {
  bool Termek = false;      // rows per product, else per partner
  QString AblakNev;         // "PartnertoplistaForm"
  QString Cim;              // "Partnerforgalom kimutatás"
  QString DarabSzo;         // "partner"
  QString SugoLap;
  QString AtszamolasKulcs;  // "Partnertoplista atszamolas tilt"
  QString NyomtatasJog;
  QString AdatlapJog;
  QString NincsAdatlap;     // the warning of a row without data sheet
  QString MenuCim;          // title of the right-button menu
  QString KulcsMezo;        // "UGYFELID": the row kept by F5
  QString NevMezo;          // "UGYFELNEV"
};

class TToplistaKeret : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  ~TToplistaKeret() override;

  const TToplistaBeallitas Beallitas;
  const QString Forras;

  // Each source's own filter; loaded into its dialog, saved back on OK.
  TSzamlaSzuroAdatok SzamlaSzuro;
  TSzamlaSzuroListak SzamlaListak;
  TMegrendelesSzuroAdatok MegrendelesSzuro;
  TMegrendelesSzuroListak MegrendelesListak;
  TBejovoszamlaSzuro BejovoSzuro;

  // The amounts of the current result: their currency and decimals, and
  // whether they are sums of document headers (then with the balance).
  QString OsszegDevizanem;
  int OsszegTizedes = 0;
  bool Fejosszeg = false;
  double OsszegNetto = 0, OsszegAfa = 0, OsszegBrutto = 0, OsszegKintlevoseg = 0, OsszegMennyiseg = 0;
  // The unit of every row (compared trimmed, case-blind); empty when they
  // differ.
  QString KozosMee;

  // "A külföldi pénznem ne legyen forintra átszámolva": shown when exactly
  // one foreign currency is ticked in a sales or incoming-invoice filter.
  QCheckBox* CBAtszamolasTilt;
  QAction* SzamlakAttekintesAct;
  QAction* NyugtakAttekintesAct;
  QAction* AdatlapAct;
  QAction* BoritekAct = nullptr;

  // The caption without the row count: "Partnerforgalom kimutatás eladások
  // alapján".
  QString ListaCim() const;
  // The user's starting period on the source's issue (or fulfilment) dates.
  void InduloElsoalaphelyzet();
  // The source's filter dialog over the list's filter; true when confirmed.
  // Without nincsFrissites the list is rebuilt from its first row.
  bool SzuresMeghivasa(bool nincsFrissites);
  void SzuresKikapcsolas();
  // F5: the current partner or product stays current while it is listed.
  void FrissitesSorral();
  void SzamlakAttekintes();
  void NyugtakAttekintes();
  void Adatlap();
  void Boritek();
  void ExcelExport();

 protected:
  TToplistaKeret(const TToplistaBeallitas& beallitas, const QString& forras,
                 std::function<std::unique_ptr<TListanyomtKeret>(TToplistaKeret*)> nyomtatas, QWidget* parent);

  QStringList ListaSQL(QStringList& leiras) override;
  void ListaEpitesUtan() override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QHash<QString, QString> OszlopLablecek() override;
  void done(int r) override;

 private:
  void parancsok();
  void menuk();
  // The currency of the amounts and the rate factor inside every sum.
  QString devizaBeallitas();
  QStringList szamlaSQL(QStringList& leiras, const QString& arfolyam);
  QStringList bejovoSQL(QStringList& leiras, const QString& arfolyam);
  QStringList megrendelesSQL(QStringList& leiras);
  // The listed columns, the grouping key and the measures over the line or
  // header alias.
  QString csoportMezok(const QString& fej) const;
  QString csoportKulcs(const QString& fej) const;
  QString merekek(const QString& alias, const QString& arfolyam, const QString& kintlevoseg) const;
  void calcOsszesen();
  bool nyugtakElerheto() const;
  int m_kulcsPozicio = 0;
};

// Opens the list modally over its starting period; the filter dialog first
// when the user asks for it.
void ToplistaMegnyitas(TToplistaKeret& lista);
// The main window's "Kimutatások" items of the sources whose filter dialog
// is installed; run after the subsystems installed theirs.
void ToplistakTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
