#pragma once
// "Kiegyenlítések mentése Excelbe": the settlements of the invoice shown in
// the settlement window, of the invoices listed in the register behind it,
// or of a period, optionally only the petty-cash or only the bank ones,
// written into a spreadsheet.
#include "common/parbeszedkeret.h"

class DatumMezo;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

class TKiegyenlitExportForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TKiegyenlitExportForm(QWidget* parent = nullptr);

  QString KiegyenlitesIrany;  // "K" outgoing, "B" incoming invoices
  // The settlement window's invoice, and whether it lists settlements.
  int SzamlaID = 0;
  QString Szamlaszam;
  bool VanKiegyenlites = false;

  QRadioButton* KivalasztottRB;
  QRadioButton* BeszurtRB;
  QRadioButton* IdoszakRB;
  DatumMezo* kelttol;
  DatumMezo* keltig;
  QToolButton* IdoszakBtn;
  QComboBox* TipusCombo;
  QLineEdit* FajlEdit;
  QPushButton* TallozasBtn;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  // The invoices listed in the register behind (its working table).
  int BeszurtSzamlak() const;
  void Tallozas();
  void ActRendbenExecute();

 protected:
  void ElsoMegjelenes() override;
  // The export shows settlements: their viewing right as it runs.
  TIrasJog MentesJog() const override { return {{QStringLiteral("KIEGY_BELEPES")}}; }
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void felepites();
  void valasztasBeallitas();
  QString beallitasNev(const QString& tetel) const;
  bool ellenorzesek();
  void beallitasokMentese();
  bool exportalas();
  QString m_tempTabla;
};
