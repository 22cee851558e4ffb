#pragma once
// "Megrendelés lista nyomtatása": the customer-order register's list with
// its totals per currency; and "Kiszedési lista készítése": the stock-kept
// products of the chosen orders summed per product and warehouse, with the
// shelf location, on screen or in a spreadsheet.
#include "common/listanyomtkeret.h"

class QRadioButton;
class TMegrendelesnyilvForm;

class TMegrendeleslistanyomtForm : public TListanyomtKeret {
  Q_OBJECT
 public:
  // "MEGRENDELESLISTA" or "KISZEDESLISTA".
  TMegrendeleslistanyomtForm(TMegrendelesnyilvForm* nyilvantartas, const QString& listaTipus,
                             QWidget* parent = nullptr);

  const QString ListaTipus;
  // The picking list's orders as "(3,5)"; empty: every order of the list.
  QString MegrendelesIDLista;
  // The partner of a single order's picking list.
  QString VevoNev;
  QRadioButton* RB1;  // "Képernyőn"
  QRadioButton* RB2;  // "Excel állományban"

  // The picking list's rows: id, name, code, article number, shelf
  // location, warehouse, summed quantity, unit.
  RiportAdatok KiszedesiSorok() const;

 protected:
  std::unique_ptr<Riport> RiportFelepites() override;
  bool EllenorzesOk() override;
  void BeallitasokBetoltese() override;
  void BeallitasokMentese() override;

 private:
  bool kiszedes() const;
  std::unique_ptr<Riport> megrendelesLista();
  std::unique_ptr<Riport> kiszedesiLista();
  void kiszedesExport();
  TMegrendelesnyilvForm* m_megrendelesek;
  bool m_polchely;
  RiportAdatok m_sorok;
  // The unit of every row, empty when they differ; and the total quantity.
  QString m_kozosMee;
  double m_osszMennyiseg = 0;
};
