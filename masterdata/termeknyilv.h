#pragma once
// "Terméknyilvántartás": the product register and product picker, with the
// stock, reserved and arriving quantities of one warehouse or of all.
#include "common/nyilvantartaskeret.h"

class QComboBox;
class TTermekSzuresForm;

class TTermeknyilvForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  // The filter dialog lives beside the register, created and reset by the
  // opener.
  explicit TTermeknyilvForm(TTermekSzuresForm* szuro, QWidget* parent = nullptr);

  // Warehouse shown at start: -1 all, 0 the default one, above 0 that one.
  int RaktarID = 0;
  bool MinKeszletJelzes = false;
  QString SulyTerfogatKezeles;
  bool PolchelyKezeles = false;
  QComboBox* DBComboRaktar;
  TTermekSzuresForm* SzuresForm;
  // The warehouse chosen in the combo; 0 for every warehouse.
  int ValasztottRaktarID() const;

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QVariant SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const override;
  QColor SorSzin(const QSqlRecord& sor) const override;
  TSzovegMezo* VillamSzuresMezo() const override;
  void NincsTalalat(const QString& mezo, const QString& szoveg) override;
  void SzuresKikapcsolasElott() override;
  void showEvent(QShowEvent* e) override;

 private:
  void raktarBeallitas();
  void parancsok();
  void szerkesztes(int termekId, int masolandoId);
  bool adottRaktarTermekei() const;
  QString polchelyRaktar() const;
  bool m_arszint[5] = {true, true, true, true, true};
  bool m_polchelyOszlop = false;
  bool m_indult = false;
};
