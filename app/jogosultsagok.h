#pragma once
#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

// The connection that reads the warehouses of a company other than the
// current one.
inline const QString RaktarConnection = QStringLiteral("RaktarConnection");

// The rights editor: one user's denied functions and allowed warehouses,
// company by company.
class TJogosultsagokForm : public QDialog {
  Q_OBJECT
 public:
  explicit TJogosultsagokForm(QWidget* parent = nullptr);
  ~TJogosultsagokForm() override;

  int FelhasznaloID = 0;
  QString FelhasznaloNev;
  int BetoltottCegID = 0;
  bool Modositva = false;

  QLabel* FejFelirat;
  QGroupBox* GBCegKival;
  QComboBox* CegCombo;
  QCheckBox* CEG_BELEPES;
  QTabWidget* PageControl1;
  QListWidget* RaktarCLB;
  QPushButton* Mind1;
  QPushButton* Inverz1;
  QGroupBox* GBAtvet;
  QComboBox* ForrasFelhasznaloCombo;
  QComboBox* ForrasCegCombo;
  QPushButton* ForrasBtn;
  QPushButton* TeljesJogBtn;
  QPushButton* OKBtn;
  QPushButton* MegseBtn;
  // Every right's check box, named after its code, in component order.
  QList<QCheckBox*> Pipak;

  QCheckBox* Pipa(const QString& kod) const;

  void Adatbetoltes(int cegId, int felhasznaloId, bool masolas);
  bool Adatmentes();
  void CegComboChange();
  void CEG_BELEPESClick();
  void TeljesJogBtnClick();
  void ForrasBtnClick();
  void MentesActExecute();
  void Mind1Click();
  void Inverz1Click();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  void FormShow();
  QWidget* lapKeszites(const QString& lap);
  QGroupBox* csoportKeszites(const QString& lap, const QString& csoport, QWidget* szulo);
  void cegekBetoltese();
  void forrasokBetoltese();
  void MindenPipaBekapcs();
  void PipaKikapcs(const QString& nev);
  void raktarakBetoltese(int cegId);
  int tiltasokAlkalmazasa(int cegId, int felhasznaloId, bool raktarSorok);
  int kijeloltRaktarSzam() const;
  bool raktarEllenorzottMentes();
  void cegVisszaallitas();
};
