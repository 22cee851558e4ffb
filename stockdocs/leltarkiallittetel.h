#pragma once
// "Tétel szerkesztése": one line of the stock correction being entered. For
// the chosen stock-managed product it shows the book stock in the
// correction's warehouse on its date, takes the counted stock or the
// difference (each follows from the other) and stores the difference as
// the line's quantity, with serial numbers, LOT and expiry date for the
// products that track them. It writes the line into "#templeltartetel".
#include <QDialog>

#include "masterdata/termekszures.h"

class DatumMezo;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TSzamMezo;

class TLeltarKiallitTetelForm : public QDialog {
  Q_OBJECT
 public:
  explicit TLeltarKiallitTetelForm(QWidget* parent = nullptr);
  ~TLeltarKiallitTetelForm() override;

  // Set by the entry window before each showing: a new line or the line
  // TetelID; continuous entry; the correction modified (0 = new).
  bool UjTetel = true;
  int TetelID = 0;
  bool FolyamatosRogzites = false;
  int BizonylatID = 0;
  // Lines written during the last showing, and the last one's id.
  int MentettSorok = 0;
  int MentettTetelID = 0;

  QLabel* AblakFejFelirat;
  QLineEdit* DBTermeknev;
  QPushButton* TermekTallozBtn;
  QPushButton* UjTermekBtn;
  QPushButton* TermekAdatlapBtn;
  QLineEdit* DBTermekkod;
  QLineEdit* DBCikkszam;
  QLabel* RaktarFelirat;
  QLabel* DatumFelirat;
  TSzamMezo* EditGepiKeszlet;
  TSzamMezo* EditValosKeszlet;
  TSzamMezo* EditKulonbozet;
  QLabel* GyariszamFelirat;
  QComboBox* GyariszamCombo;
  QPushButton* GyariszamTallozBtn;
  QLabel* LOTFelirat;
  QComboBox* LOTCombo;
  QLabel* SzavatossagFelirat;
  DatumMezo* DBSzavatossag;
  QPlainTextEdit* DBMegjegyzes;
  QPushButton* OKBtn;
  QPushButton* MegseBtn;

  // Takes the product (by id, or by the typed code of the column
  // "TERMEKKOD" / "CIKKSZAM") into the line.
  void TermekAdatokBeallitasa(int termekId, const QString& oszlop = QString());
  void TermekTallozas(const QString& keresoSzoveg, const QString& oszlop);
  // Leaving "Valós készlet" and "Különbözet".
  void ValosKeszletKilepes();
  void KulonbozetKilepes();
  void GyariszamTallozBtnClick();
  // "&Rendben": the checks, then the line written; true when it was.
  bool ActRendbenExecute();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void elrendezes();
  void kapcsolatok();
  void TermekAdatokbetoltese();
  void KeszletKijelzes();
  void GyariszamesSzavatossagOnOff();
  void GyariszamEditVagyTalloz();
  void LOTKilepes();
  bool Ellenorzesok();
  bool Adatmentes();
  void kodKilepes(QLineEdit* mezo, bool& gepelt, const QString& oszlop);
  void ActUjTermekExecute();
  void ActTermekAdatlapExecute();
  int raktar() const;
  QDate datum() const;

  int m_termekId = 0;
  QString m_mee;
  bool m_gyariszamos = false, m_lot = false, m_szavatossag = false;
  QString m_gyariszamok;  // the list of serial numbers (several)
  QString m_lotBelepo;
  bool m_kodGepelt = false;
  bool m_cikkGepelt = false;
  bool m_betoltes = false;
  TTermekSzuroAdatok m_szuro;
  TSzuresCsopLista m_szuroListak[4];
  int m_utolsoTermek = 0;
};
