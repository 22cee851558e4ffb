#pragma once
// "Terméknyilvántartás nyomtatása": the product register's list as a simple
// portrait list, a detailed landscape list or a stock-count sheet with the
// serial numbers and LOT ids in stock.
#include <QHash>

#include "common/listanyomtkeret.h"

class QComboBox;
class QLabel;
class QRadioButton;
class TTermeknyilvForm;

class TTermeknyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  explicit TTermeknyomtForm(TTermeknyilvForm* nyilvantartas, QWidget* parent = nullptr);

  QRadioButton* RB1;
  QRadioButton* RB2;
  QRadioButton* RB3;
  QComboBox* EgysegarCombo;
  QCheckBox* CBPolchely;
  QCheckBox* CBGyariszam;
  QCheckBox* CBLOT;

  // 1 simple, 2 detailed, 3 stock-count sheet.
  int ListaTipus() const;
  // Serial numbers and LOT ids of the sheet by product id, as collected.
  QHash<int, QString> Gyariszamok;
  QHash<int, QString> LOTok;

 protected:
  void BeallitasokBetoltese() override;
  void BeallitasokMentese() override;
  std::unique_ptr<Riport> RiportFelepites() override;

 private:
  void tipusValtas();
  bool polchelyOszlop() const;
  QList<TListaOszlop> arOszlopok(int szint) const;
  QString raktarSor() const;
  // Collects the serial numbers or LOT ids of the listed products that
  // track them; on any error the box is unticked.
  void gyujtes(bool lot, const RiportAdatok& sorok);
  TTermeknyilvForm* m_termekek;
  QLabel* m_egysegarCimke;
};

// The name and unit-price decimals of a price level's currency: the home
// currency for level 1, else the one of the setting "n.egységár devizaid".
std::pair<QString, quint8> ArszintDevizaja(int szint);

// The register's "Nyomtatás" (F9).
void TermekListaNyomtatasBekotes(TTermeknyilvForm* nyilvantartas);
