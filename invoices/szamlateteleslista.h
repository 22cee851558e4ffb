#pragma once
// "Eladott tételek listája": the item rows of the outgoing invoices the
// filter selects, in the invoice currency and in the home currency, with the
// cost of goods sold, margin and markup by the chosen cost method; opens the
// document behind a row, prints the list or the cost report and saves it as
// a spreadsheet.
#include <functional>

#include "common/teteleslistakeret.h"
#include "invoices/szamlaszures.h"

class QComboBox;

// Totals of the listed rows with the cost and the margin (home-currency
// amounts in the home currency).
struct TEladottOsszesenek : TTetelOsszesenek {
  double BeszerzesiErtek = 0, ArresErtek = 0;
  // Ratios of the totals, in percent: margin over price, margin over cost
  // (100 when the cost total is not above 0).
  double ArresSzazalek() const;
  double HaszonSzazalek() const;
};

class TSzamlateteleslistaForm : public TTeteleslistaKeret {
  Q_OBJECT
 public:
  explicit TSzamlateteleslistaForm(QWidget* parent = nullptr);
  ~TSzamlateteleslistaForm() override;

  TSzamlaSzuroAdatok SzuroAdatok;
  TSzamlaSzuroListak SzuroListak;
  QComboBox* ComboBeszarCalc;
  bool TobbRaktar = false;
  // The frame's totals with the cost and the margin.
  const TEladottOsszesenek& Osszesen() const { return m_osszesen; }

  int BeszarMod() const;
  // By the cost method when one is chosen.
  bool NettoEgysegar() const override;
  // Resets the filter (all invoice kinds) and sets the starting period.
  void SzuroAlaphelyzet();
  void InduloElsoalaphelyzet();
  // The invoice filter dialog over the list's filter (receipt sales
  // offered); true when it closed with OK. Without nincsFrissites the list
  // is rebuilt from its first row.
  bool SzuresMeghivasa(bool nincsFrissites);
  void SzamlakAttekintes();
  // The margin ratios of the totals.
  QVariant SajatExportOsszeg(const QString& mezo) const override;

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  void SajatLablecek(QHash<QString, QString>& lablecek) override;

 private:
  void ujListaElejen();
  void beszarModValtas();
  QList<TTetelSQLOszlop> tetelOszlopok() const;
  QStringList tetelOszlopNevek() const;
  QString tetelekForras(QStringList& leiras, const QString& kapcsolas);
  QString tetelekSelect(const QString& forras, bool koltsegTabla, bool sorrendben = true) const;
  QString soronkentiBeszarForras() const;
  TEladottOsszesenek m_osszesen;
};

// The receipt-sale register of the receipt number, installed by the retail
// subsystem; unset, the document action shows "Hamarosan".
std::function<void(const QString& bizonylatszam)>& NyugtaEladasMegnyitas();

// Opens the list for the invoice kinds ("" all, "G12EK" invoices, "N"
// receipt sales), modally.
void EladottTetelekMegnyitasa(const QString& tipusok);
// The main window's three commands through the shell's command setter.
void EladottTetelekTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
