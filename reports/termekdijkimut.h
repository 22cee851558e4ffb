#pragma once
// "Környezetvédelmi termékdíj kimutatás": the product fee that the fee rows
// (termekdij_szamla) of a period's outgoing documents, or of its incoming
// invoices, carry. The summary view has one row per fee item and rate with
// the summed fee quantity and the fee; the itemised view one row per fee
// row with its document, partner, product and the line's prices. Both views
// are settings of this one window over one temporary table; it prints them,
// saves them as a spreadsheet and opens the document behind a row.
#include <functional>

#include "common/nyilvantartaskeret.h"

class QComboBox;
class TTermekdijKimutSzuresForm;

// Totals of the open view; a unit is empty when the rows carry several.
struct TTermekdijOsszesenek {
  double Mennyiseg = 0;  // fee quantity
  double TermekMennyiseg = 0;  // the lines' quantity (itemised)
  double Termekdij = 0;
  QString Mee;
  QString TermekMee;
};

class TTermekdijKimutForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  explicit TTermekdijKimutForm(TTermekdijKimutSzuresForm* szuro, QWidget* parent = nullptr);
  ~TTermekdijKimutForm() override;

  enum TNezet { Osszesitett = 0, Teteles = 1 };

  TTermekdijKimutSzuresForm* SzuresForm;
  QComboBox* NezetCombo;
  QAction* SzamlaMegtekintAct;

  TNezet Nezet() const { return m_nezet; }
  // Stores the view in the user's settings and builds it.
  void NezetValtas(TNezet nezet);
  const TTermekdijOsszesenek& Osszesen() const { return m_osszesen; }

  // The incoming kind unticked and the user's starting period in the issue
  // or the fulfilment dates.
  void InduloElsoalaphelyzet();
  void SzamlaMegtekintActExecute();
  void ExcelActExecute();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QHash<QString, QString> OszlopLablecek() override;
  void ListaEpitesUtan() override;

 private:
  void parancsok();
  void init();
  bool bejovo() const;
  QString tipusLeiras() const;
  QString dokumentumFeltetelek(QStringList& sql, QStringList& leiras) const;
  void dijFeltetelek(QStringList& sql, QStringList& leiras) const;
  void forras(QStringList& sql, QStringList& leiras, bool teteles) const;
  QString osszesitettSQL(QStringList& leiras) const;
  QString tetelesSQL(QStringList& leiras) const;
  void calcOsszesen();
  QString rendezesDontetlen(const QString& mezo) const;
  TNezet m_nezet = Osszesitett;
  TTermekdijOsszesenek m_osszesen;
};

// The main window's "Környezetvédelmi termékdíj kimutatás" through the
// shell's command setter.
void TermekdijKimutatasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
