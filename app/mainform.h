#pragma once
#include <QMainWindow>
#include <memory>

#include "app/foablakadatok.h"

class LinkCimke;
class QFrame;
class QLabel;
class TFolyamatbanForm;
class TKepTarForm;
class TScriptForm;

// The command line switches and the data source, as start-up reads them.
void ParancssorFeldolgozas(const QStringList& argumentumok, TMainFormAdatok& adatok);
void AdatforrasKiegeszites(TMainFormAdatok& adatok);

// The main window: it keeps the login and company state every window reads.
class TMainForm : public QMainWindow, public TMainFormAdatok {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  QLabel* AblakFejFelirat;
  QLabel* LabelVerzio;
  LinkCimke* LabelNevjegy;
  QLabel* FeliratCegnev;
  LinkCimke* LabelCegKarb;
  LinkCimke* LabelCegValasztas;
  LinkCimke* LabelUserKarb;
  LinkCimke* LabelJelszoMod;
  QFrame* FigyelemShape;
  QLabel* FigyelemLabel;

  // Start-up: settings, command line, server, system database, login,
  // company choice and entry. False: the program ends.
  bool FormCreate(const QStringList& argumentumok);
  // Enters the company whose id is in CegID.
  bool Cegbelepes();
  void FeliratCegnevKiirasFrissites();
  void AlabeallitasokEGYSZERIBetoltese();
  // Header links by role.
  void ModulFuggoEljaras();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void splashUzenet(const QString& szoveg);
  void gepBeallitasokOlvasasa();
  bool rendszerTablakEllenorzese();
  bool bejelentkezes();
  bool cegValasztas();
  QLabel* statuszCimke() const;

  std::unique_ptr<TScriptForm> m_scriptForm;
  std::unique_ptr<TFolyamatbanForm> m_folyamatbanForm;
  std::unique_ptr<TKepTarForm> m_kepTarForm;
};

extern TMainForm* MainForm;
