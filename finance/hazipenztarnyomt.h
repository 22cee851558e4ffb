#pragma once
// "Pénztárbizonylat nyomtatás": income and expense cash vouchers on A4 or
// A5, each repeated as many times as its copy count.
#include <QDialog>
#include <memory>

#include "common/listanyomtkeret.h"

class QLineEdit;
class QRadioButton;
class Riport;

// The vouchers' print right: the register's print commands and this
// window's OK ask it as they run, and their preview's print again.
inline const QString HazipenztarBizonylatNyomtatasJog = QStringLiteral("HAZIPENZTARBIZONYLAT_NYOMTATAS");

class THazipenztarnyomtForm : public QDialog {
  Q_OBJECT
 public:
  explicit THazipenztarnyomtForm(QWidget* parent = nullptr);

  int TizedesVeg = 0;
  // The ORDER BY terms of the register's list, for its vouchers.
  QString ListaRendezes;

  QRadioButton* A4Radio;
  QRadioButton* A5Radio;
  QLineEdit* BevetelPeldany;
  QLineEdit* KiadasPeldany;
  TNyomtatasiGombok Gombok;

  // One voucher of the table ("temphazipenztar", the register's list, or
  // "penzmozgasok") by the company's paper and copy settings: to the
  // preview, or straight to the printer. False with the message when the
  // row is gone.
  bool SzimplaBizonylatNyomtatas(int id, const QString& tabla, bool elonezet);
  // The vouchers of the register's list by the dialog's choices, with the
  // print right asked as it runs.
  void RendbenActExecute();
  // The report of the rows (id 0: every row of the list).
  std::unique_ptr<Riport> Riportkeszites(int id, const QString& tabla, bool a5, int bevetelPeldany,
                                         int kiadasPeldany);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool m_megnyitva = false;
};
