#pragma once
// The product data sheet: a product created, copied, viewed and changed with
// its prices, identifiers, shelf places and attributes, saved in one
// transaction under the change counter.
#include <QStringList>
#include <array>

#include "masterdata/termekforditas.h"
#include "session/foablakablakok.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TSzamMezo;
class TTermekFotoKeret;
class TTermekOsszetevokLap;
class TTermekTetelLap;
class TTermekTermekdijLap;

class TTermekszerkForm : public TAdatlapForm {
  Q_OBJECT
 public:
  explicit TTermekszerkForm(QWidget* parent = nullptr);
  ~TTermekszerkForm() override;

  QString HivoForm;
  int TermekID = 0;
  int MasolandoTermekID = 0;
  // MentettID (of TAdatlapForm) is the saved product's id.

  QLabel* FejFelirat;
  QLabel* SorszamLabel;
  QLabel* RejtettLabel;
  QTabWidget* PageControl1;
  QLineEdit* DBEditMegnevezes;
  QLineEdit* DBTermekkod;
  QLineEdit* DBCikkszam;
  QLineEdit* DBVtsz;
  QLineEdit* DBMee;
  QToolButton* VonalkodBtn;
  QToolButton* AlternativTermekkodBtn;
  QToolButton* AlternativCikkszamBtn;
  // Price levels 1-4 (index 0-3).
  std::array<QLabel*, 4> ArCimke;
  std::array<TSzamMezo*, 4> NettoAr;
  std::array<TSzamMezo*, 4> BruttoAr;
  QComboBox* DBAfakod;
  QLabel* HaszonkulcsCimke;
  TSzamMezo* Haszonkulcs;
  QLabel* UtolsoBeszarNetto;
  QLabel* UtolsoBeszarBrutto;
  QCheckBox* CBNincsKeszletkezeles;
  QCheckBox* CBOsszetevokbol;
  QCheckBox* CBGyariszamos;
  QCheckBox* CBSzavatossag;
  QCheckBox* CBLotkezeles;
  QCheckBox* CBKiszereles;
  QCheckBox* CBNincsArres;
  QCheckBox* CBNincsKedvezmeny;
  QLabel* AktKeszletCimke;
  QLabel* AktKeszlet;
  QLabel* KeszletInfo;
  QLabel* MinKeszletCimke;
  TSzamMezo* MinKeszlet;
  QLabel* RMinKeszletCimke;
  TSzamMezo* RMinKeszlet;
  QSpinBox* Garancia;
  QToolButton* GaranciaModeBtn;
  QLabel* SulyCimke;
  TSzamMezo* Suly;
  QLabel* TerfogatCimke;
  TSzamMezo* Terfogat;
  QLabel* KiszerelesCimke;
  TSzamMezo* KiszerelesMenny;
  QLineEdit* DBKiszerelesMee;
  QLabel* BetetDijCimke;
  TSzamMezo* EditBetetDij;
  QComboBox* BetetdijTypeCombo;
  QLabel* PolchelyCimke;
  QLineEdit* EditPolchely;
  QPushButton* PolchelyTallozBtn;
  std::array<QLabel*, 3> CsoportCimke;
  std::array<QComboBox*, 3> Csoport;
  QPlainTextEdit* DBMegjegyzes;
  QPlainTextEdit* DBMegjegyzesSzla;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;
  QPushButton* ElozoBtn;
  QPushButton* KovetkezoBtn;
  QPushButton* EgyediArBtn;
  QPushButton* IdegenNyelvBtn;
  TTermekOsszetevokLap* OsszetevokLap;
  TTermekTermekdijLap* TermekdijLap;
  TTermekFotoKeret* KepDoboz;
  TTermekForditasok Forditasok;

  bool Modositott = false;
  QStringList AlternativTermekkodok;
  QStringList AlternativCikkszamok;

  // Checks; true when the product may be saved.
  bool Ellenorzesok();
  // Checks and saves; true on success.
  bool Adatmentes();
  void RendbenActionExecute();
  void ElozoBtnClick();
  void KovetkezoBtnClick();

  // Prices (level 1-4).
  void NettoArExit(int szint);
  void BruttoArExit(int szint);
  void AutoArkalkulacio();
  void DBAfakodChange();
  void HaszonkulcsExit();
  double AfaKulcs() const;
  bool BruttoMod() const { return m_bruttoMod; }

  // Identifiers.
  void VonalkodBtnClick();
  void AlternativKodokMeghivas(const QString& tipus);

  // Attributes.
  void CBNincsKeszletkezelesClick();
  void CBKiszerelesClick();
  void DBMeeExit();
  QString GaranciaEgyseg() const { return m_garanciaEgyseg; }
  void GarMenuClick(const QString& egyseg);
  void PolchelyTallozBtnClick();
  // Components page shown while ticked; the working table built once.
  void CBOsszetevokbolClick();
  // The product's special prices; a new product is saved first.
  void EgyediArBtnClick();
  // The name in other languages, through the dictionary dialog.
  void NyelvBtnClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;
  void done(int r) override;
  // New or modified; the prices when changed.
  TIrasJog MentesJog() const override;

 private:
  void felepites();
  QWidget* altalanosLap();
  QWidget* arBlokk();
  QWidget* azonositoBlokk();
  QWidget* jellemzoBlokk();
  QWidget* keszletBlokk();
  QWidget* csoportBlokk();
  void FormShow();
  void kezdoMeret();
  void beallitasokOlvasasa();
  void TermekAdatokbetoltese();
  void lookupokMegnyitasa();
  void ujTermekAlapadatai();
  void masolas(int forrasId);
  void rekordBetoltes(const class Lekerdezes& q, bool masolat);
  void elotoltes();
  void munkatablasJeloles();
  void polchelyBetoltes(int forrasId, bool masolat);
  void tetelLapokBetoltese(int forrasId);
  bool termekdijLathato() const;
  std::array<TTermekTetelLap*, 2> tetelLapok() const;
  void azonositokBetoltese(int forrasId);
  void AltervativKodokShowhint();
  bool alternativKodnalUresFoadatOK();
  bool alternativKodokTalalat(const QString& tipus);
  bool betetdijEllenorzes();
  bool egysegValtozasOK();
  bool lookupokUjranyitasa();
  bool ertekek(QVariantMap& oszlopok) const;
  // The selling prices, VAT key and profit margin as the sheet shows them.
  QVariantList arak() const;
  bool iras();
  void mentesUtan(bool uj);
  void nyitoKeszletFelajanlas();
  void FigyelemSzinOnOff();
  void keszletFormatok();
  void BetetdijTypeComboLathatosagAllitasa();
  void UtolsoBeszarInfoFrissitese(double netto, double brutto);
  void betetdijTorles();
  void szintSzamitas(int szint, bool bruttobol);
  bool lepes(int irany);
  void hiba(QWidget* mezo, const QString& uzenet);
  void modositas();
  void setGaranciaEgyseg(const QString& egyseg);
  QString garanciaSzoveg() const;

  bool m_megnyitva = false;
  bool m_betoltes = false;
  bool m_bruttoMod = false;
  std::array<double, 4> m_arszorzo{};
  QString m_haszonkulcsMod;
  bool m_beszarLathato = false;
  bool m_arModositas = false;
  QVariantList m_betoltottArak;
  bool m_minKeszletFigyelmeztetes = false;
  bool m_polchelyKezeles = false;
  bool m_tobbRaktar = false;
  bool m_sulyLathato = false;
  bool m_terfogatLathato = false;
  bool m_betetdijLathato = false;
  int m_buildno = 0;
  bool m_keszletkezelesBetoltve = false;  // the stored product manages stock
  double m_haszonkulcsEmlek = 0;
  double m_taroltHaszonkulcs = 0;
  QString m_betoltottMee;
  QString m_meeBelepeskor;
  QString m_garanciaEgyseg = QStringLiteral("hónap");
  double m_aktKeszlet = 0;
};

// Installs the product editor's maker in FoablakAblakok().
void TermekszerkTelepitese();
