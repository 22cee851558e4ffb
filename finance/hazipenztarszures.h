#pragma once
// "Pénztárforgalom szűrése": the filter of the petty-cash book. The dialog
// is the register's filter record: the book reads its controls whenever it
// builds its list.
#include "common/szuresablakkeret.h"

class QCheckBox;

class THazipenztarSzuresForm : public TSzuresAblakKeret {
  Q_OBJECT
 public:
  explicit THazipenztarSzuresForm(QWidget* parent = nullptr);

  // The daily-report mode: the dialog opens reset on today, and the
  // from-date is copied into the to-date.
  bool NapiJelentes = false;

  TDatumTartomany datum;
  TTartomanyMezo* sorszam;
  TSzovegMezo *bizonylatszam, *ugyfelnev, *jogcim, *szoveg;
  QCheckBox *CBBevetel, *CBKiadas;
  TTartomanyMezo *bevetel, *kiadas;
  QPushButton* PartnerKeresesBtn;

  void SzuresTorlese() override;
  // Both dates of the period code of the user's setting "Számla szűrés
  // dátum intervallum" (the current year by default).
  void InduloElsoalaphelyzet();
  // The conditions other than the date and their readable lines; true when
  // any was added (the list counts as filtered then).
  bool Feltetelek(QStringList& where, QStringList& leiras) const;
  QDate DatumTol() const { return Datum(datum.Tol); }
  QDate DatumIg() const { return Datum(datum.Ig); }

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;

 private:
  void osszegEngedelyezes(QCheckBox* doboz, TTartomanyMezo* mezo);
  QDate m_tol, m_ig;
};
