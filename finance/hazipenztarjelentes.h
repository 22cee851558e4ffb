#pragma once
// "Pénztárjelentés nyomtatása": the daily or period cash report of the
// register's listed rows, with the closing balance counted by
// denominations (by hand, or proposed by the window).
#include <QDate>
#include <QList>
#include <memory>

#include "common/parbeszedkeret.h"

class QCheckBox;
class QLabel;
class QTableWidget;
class QFrame;
class Riport;

// One denomination and the pieces counted of it.
struct TCimlet {
  double Cimlet = 0;
  int Darab = 0;
};

// The denominations of the currency's setting ("," separated, "." the
// decimal sign): pieces that are no number, not above 0 or 1,000,000,001 or
// more are skipped; rounded to the decimals, largest first, duplicates kept.
QList<TCimlet> CimletekBeallitasbol(const QString& lista, int tizedes);
// The counts that make the amount exactly with the fewest pieces, when the
// denominations can make it at all; otherwise the largest-first counts,
// which leave a rest. The same amount always gives the same counts.
void CimletekAutomatikusFeltoltese(QList<TCimlet>& cimletek, double osszeg, int tizedes);
// The report identifier: the to-date's year, month and day without leading
// zeros, "-N" and the days of the period ("2024-3-5-N5").
QString JelentesAzonosito(const QDate& tol, const QDate& ig);

class THazipenztarjelentesForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit THazipenztarjelentesForm(QWidget* parent = nullptr);

  QString TempTablaNev;
  QDate DatumTol, DatumIg;
  int TizedesVeg = 0;
  QString DevizaNev;
  QString CimletLista;
  bool Idoszaki = true;
  double NyitoEgyenleg = 0;

  double ZaroEgyenleg = 0;  // Z, after showing
  QList<TCimlet> Cimletek;

  QLabel* FejFelirat;
  QFrame* FigyelemPanel;
  QTableWidget* CimletGrid;
  QLabel* ZaroLabel;
  QLabel* OsszesenLabel;
  QCheckBox *CBAutomatikus, *CBCimletNelkul, *CBBizonylatszam, *CBRacsozas, *CBSatirozas;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  // The counted total, rounded to the decimals.
  double CimletOsszeg() const;
  void CimletDarabBeallitas(int sor, const QString& szoveg);
  void AutomatikusFeltoltes();
  void RendbenActExecute();
  std::unique_ptr<Riport> Riportkeszites() const;
  bool NapiJelentes() const;

 protected:
  void ElsoMegjelenes() override;
  // What its OK writes or prints needs the window's right, as it runs.
  TIrasJog MentesJog() const override { return {{QStringLiteral("HAZIPENZTAR_JELENTESNYOMTATAS")}}; }

 private:
  void felepites();
  void gridFrissites();
  void osszesenFrissites();
};
