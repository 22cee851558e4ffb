#pragma once
// "Gyári számok áttekintése" / "LOT azonosítók áttekintése": the serial
// numbers or LOT ids of one product, in stock in a warehouse at a date or
// every one ever recorded. Reads only.
#include <QDate>
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TGyariszamInfoForm : public QDialog {
  Q_OBJECT
 public:
  explicit TGyariszamInfoForm(QWidget* parent = nullptr);

  // Set by the opener.
  int TermekID = 0;
  int RaktarID = 0;  // 0 = every warehouse
  QDate KeszletDatum;  // null = no date limit
  bool LOTNezet = false;

  QLabel* AblakFejFelirat;
  QLabel* TermekNev;
  QLabel* Sorszam;
  QLabel* Termekkod;
  QLabel* Cikkszam;
  QGroupBox* ListaCsoport;
  QLabel* RaktarCimke;
  QComboBox* DBComboRaktar;
  QComboBox* SzuresModCombo;
  QPlainTextEdit* Memo1;
  QPushButton* BezarasBtn;

  // The list of the chosen warehouse and filter.
  void GenerateQuery();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  bool m_betoltve = false;
};

// The overview of the product, shown modally.
void GyariszamInfoMegnyitasa(int termekId, int raktarId, const QDate& keszletDatum, bool lot);
