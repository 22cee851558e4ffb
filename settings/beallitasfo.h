#pragma once
// The settings window: a menu page of categories and one page per
// category; one page is visible at a time, F10 saves it, Esc leaves it
// without storing. The window closes only from the menu page.
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class TAltalanosLap;
class TBeallitasLap;
class TBlokkLap;
class TCimadatokLap;
class THazipenztarLap;
class TKezelesLap;
class TNyomtatoLap;
class TSzamlazasLap;
class TSzinMinta;

class TBeallitasFoForm : public QDialog {
  Q_OBJECT
 public:
  explicit TBeallitasFoForm(QWidget* szulo = nullptr);

  QFrame* FoPanel;
  TBeallitasLap* SzinPanel;
  TCimadatokLap* CimadatokPanel;
  TSzamlazasLap* SzamlazasPanel;
  TAltalanosLap* AltBeallPanel;
  TKezelesLap* KezelesPanel;
  TNyomtatoLap* NyomtPanel;
  TBlokkLap* BlokkBeallPanel;
  THazipenztarLap* HazipenztarPanel;
  QLabel* Image1;
  QLabel* AblakFejFelirat;
  QPushButton* OkBtn;
  QPushButton* MegseBtn;
  QPushButton* HelpBtn;
  QPushButton* AlsoButton1;
  QAction* RendbenAct;
  QMenu* EgyebMenu;
  QLineEdit* TablazatBetumeretEdit;

  // The page shown: FoPanel or one of the pages.
  QWidget* AktualisLap() const { return m_aktualis; }
  void PanelMegjelenit(QWidget* lap);
  void AblakFejFrissites(const QString& kep, const QString& felirat);
  void RendbenActExecute();
  void MegseBtnClick();
  void SzinBeallBtnClick();
  void CegesBeallBtnClick();
  void SzamlazasBeallBtnClick();
  void AltBeallBtnClick();
  void KezelesBeallBtnClick();
  void NyomtBeallBtnClick();
  void Blokkbelltsok1Click();
  void Hzipnztrbelltsok1Click();
  // "&NAV bekötés" of the company page.
  void NavBekotesBtnClick();
  // The bottom button: "&NAV bekötés" or, on the receipt-sale page, "&Pénztárgép".
  void AlsoButton1Click();
  void SzinekBeallitasa();
  void HelpBtnClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  QFrame* fejlecLetrehozas();
  QFrame* alsoSavLetrehozas();
  void foPanelLetrehozas();
  void egyebMenuLetrehozas();
  void szinPanelLetrehozas();
  void lapokLetrehozasa(QLayout* layout);
  void bizonylatLapokBekotese();
  void alsoGombBeallitas();
  // Enables an item of the "Egyéb beállítások" menu with its page.
  void egyebMenuPont(const QString& felirat, const std::function<void()>& megnyitas);
  // Opens a page after its right: header, stored values, first field.
  void lapMegnyitas(TBeallitasLap* lap, const QString& kep, const QString& felirat);

  QWidget* m_aktualis = nullptr;
  QFrame* m_fejlec = nullptr;
  QFrame* m_fejlecCsik = nullptr;
  QFrame* m_alsoSav = nullptr;
  QFrame* m_figyelem = nullptr;
  QLabel* m_f10 = nullptr;
  QAction* m_atadasMenu = nullptr;
  QLabel* m_alsoGombCimke = nullptr;
  std::vector<QWidget*> m_lapok;
};
