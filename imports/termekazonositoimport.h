#pragma once
// The wizards whose sheet names one product per row in one column, of the
// kind chosen beside it ("sorszám alapján" ... "cikkszám alapján"): the
// components and special-price imports. The column's products are looked
// up for the whole sheet before its first row.
#include "common/importvarazslokeret.h"
#include "imports/termekazonositas.h"

// The description of a wizard without a preview, its caption also the
// header's.
TImportVarazsloLeiras ElonezetNelkuliLeiras(const QString& szekcio, const QString& sugo, const QString& munkaTabla,
                                            const QString& cim, const QString& nevMezo);

class TTermekAzonositoImport : public TImportVarazsloKeret {
  Q_OBJECT
 public:
  QComboBox* TermekAzonCombo;

 protected:
  TTermekAzonositoImport(const TImportVarazsloLeiras& leiras, QWidget* parent);
  // The combo's remembered item (a number; unreadable: unchanged).
  void Elokeszites() override;
  void MasodikLepesMentes() override;
  void EllenorzesKezdete() override;
  // The row's product id, 0 with its log line when the cell names none.
  int SorTermek(int sor);

 private:
  QHash<QString, TTermekTalalat> m_termekek;
  bool m_betoltve = false;
};
