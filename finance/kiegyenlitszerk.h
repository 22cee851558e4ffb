#pragma once
// "Kiegyenlítés szerkesztése": records a new settlement of an invoice or
// edits one, through the bank or straight through the petty-cash book.
#include <QDate>

#include "common/parbeszedkeret.h"

class DatumMezo;
class QCheckBox;
class QLabel;
class QLineEdit;
class TSzamMezo;

class TKiegyenlitszerkForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TKiegyenlitszerkForm(QWidget* parent = nullptr);

  int KiegyenlitesID = 0;  // 0: a new settlement
  int SzamlaID = 0;
  QString KiegyenlitesIrany;  // "K" outgoing, "B" incoming invoice
  int Tizedesjegy = 0;
  QString Devizanem;
  int MentettID = 0;  // the saved row, after OK

  QLabel* FejFelirat;
  DatumMezo* DatumEdit;
  TSzamMezo* OsszegEdit;
  QLineEdit* SzovegEdit;
  QCheckBox* HazipenztarCheck;
  QLabel* KerekitesLabel;
  QPushButton* MentesBtn;
  QPushButton* MegseBtn;

  bool Ellenorzesok();
  bool Adatmentes();
  void ActMentesExecute();
  void KerekitesKijelzes();

 protected:
  void ElsoMegjelenes() override;
  TIrasJog MentesJog() const override { return {{QStringLiteral("KIEGY_KEZELES")}}; }

 private:
  void felepites();
  bool betoltes();
  void ujAdatok();
  bool hiba(QWidget* mezo, const QString& uzenet);
  QDate m_regiDatum;
  int m_regiSorszam = 0;
  bool m_regiHazipenztar = false;
  int m_buildno = 0;
};
