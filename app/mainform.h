#pragma once
#include <QMainWindow>
#include <memory>

#include "session/foablakadatok.h"

class LinkCimke;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;
class TFoMenuk;
class TGombPanel;
class TInfoPanel;
class TUzemszunetPanel;
enum class TModul;
class TFolyamatbanForm;
class TKepTarForm;
class TScriptForm;

// The command line switches and the data source, as start-up reads them.
void ParancssorFeldolgozas(const QStringList& argumentumok, TMainFormAdatok& adatok);
// The program's arguments after its name, the SQL password of "-P" among
// them; the password is wiped from the process's own argument memory, so
// that ps and /proc show only "-P" from then on.
QStringList ParancssorJelszoElrejtessel(int argc, char** argv);
void AdatforrasKiegeszites(TMainFormAdatok& adatok);

// The main window: it keeps the login and company state every window reads.
class TMainForm : public QMainWindow, public TMainFormAdatok {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  QLabel* AblakFejFelirat;
  QLabel* LabelVerzioszam;
  QLabel* LabelVerzio;
  LinkCimke* LabelNevjegy;
  QLabel* FeliratCegnev;
  LinkCimke* LabelCegKarb;
  LinkCimke* LabelCegValasztas;
  LinkCimke* LabelUserKarb;
  LinkCimke* LabelJelszoMod;
  QFrame* FigyelemShape;
  QLabel* FigyelemLabel;
  QFrame* FejlecCsik;
  TGombPanel* GombPanel;
  TInfoPanel* InfoPanel;
  TFoMenuk* Menuk;
  QLabel* ImgHatterkep;
  QPushButton* HelpBtn;
  TUzemszunetPanel* UzemszunetPanel;
  QTimer* MegrendelesLetoltTimer;
  QTimer* WebaruhazFeltoltesTimer;

  // Start-up: settings, command line, server, system database, login,
  // company choice and entry. False: the program ends.
  bool FormCreate(const QStringList& argumentumok);
  // Enters the company whose id is in CegID.
  bool Cegbelepes();
  void FeliratCegnevKiirasFrissites();
  void AlabeallitasokEGYSZERIBetoltese();
  // Header links by role.
  void ModulFuggoEljaras();

  // Frame (foablakkeret.cpp): colours, module switches, timers, background.
  void SzinekBeallitasa();
  void BlokkosErtekesitesMenukOnOff(bool lathato);
  void HazipenztarOnOff();
  void TobbRaktarMenuOnOff();
  void GyartasMenuOnOff();
  void MunkalapMenuOnOff();
  void TermekdijMenuOnOff();
  void MegrendelesLetoltTimerAllitas();
  void WebaruhazFeltoltesTimerAllitas();
  void InfoPanelFrissites();
  int InfopanelNavStatusFrissites(bool kenyszer);
  bool HatterkepBetoltese(const QString& fajl);
  void Httrkpmegvltoztatsa1Click();
  // Places the tax-authority outage banner after it was shown or hidden.
  void UzenetPanelekIgazitasa();
  // The resolution and DPI checks of the first showing.
  void FormShowEllenorzesek();
  // The warnings of the start-up and company entry that waited for the
  // main window (FoablakraVaroUzenetek), each once.
  void VaroUzenetekKiirasa();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void splashUzenet(const QString& szoveg);
  void gepBeallitasokOlvasasa();
  bool rendszerTablakEllenorzese();
  bool bejelentkezes();
  bool cegValasztas();
  QLabel* statuszCimke() const;
  void keretLetrehozas(QVBoxLayout* layout);
  void parancsokBekotese();
  void menuMutatas(const QString& menu, const QString& gomb);
  void modulKapcsolas(TModul modul, bool lathato);
  bool m_elsoMegjelenes = true;

  std::unique_ptr<TScriptForm> m_scriptForm;
  std::unique_ptr<TFolyamatbanForm> m_folyamatbanForm;
  std::unique_ptr<TKepTarForm> m_kepTarForm;
};

extern TMainForm* MainForm;
