#pragma once
// "Partner adatainak módosítása" / "Új partner rögzítése": the data sheet of
// one customer or supplier (one UGYFEL row): loading, copying, the checks
// before saving, the save guarded by BUILDNO, and what the window completes
// while the user types (taxpayer look-up, postal codes and cities, the
// private-person switch, the mailing address).
#include <QHash>

#include "session/foablakablakok.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TPartnerszerkForm : public TAdatlapForm {
  Q_OBJECT
 public:
  explicit TPartnerszerkForm(QWidget* parent = nullptr);
  ~TPartnerszerkForm() override;

  int UgyfelID = 0;     // 0 = new partner
  int MasolandoID = 0;  // a new partner starts from this one's data
  QString HivoForm;
  bool Valtozott = false;

  // The line edit of a text column of UGYFEL ("SZLANEV", ...).
  QLineEdit* Mezo(const QString& oszlop) const;
  QLineEdit* DBEditSZLANEV;
  QLineEdit* DBEditADOSZAM;
  QLineEdit* DBEditEUADOSZAM;
  QCheckBox* CBMaganszemely;
  QComboBox* DBFizmodkod;
  QComboBox* DBCsoport[3];
  QLabel* CsoportFelirat[3];
  QDoubleSpinBox* EditKedvezmeny;
  QComboBox* ArkategCombo;
  QComboBox* ComboSzamlazasiMod;
  QPlainTextEdit* MemoMegjegyzesSzla;
  QPlainTextEdit* MemoMegjegyzes;
  QGroupBox* SzamlazasiCimBox;
  QLabel* FejFelirat;
  QLabel* UgyfelkodLabel;
  QLabel* Inaktivlabel;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;
  QPushButton* ElozoBtn;
  QPushButton* KovetkezoBtn;
  QPushButton* EgyediArBtn;
  QPushButton* EmailBtn;
  QPushButton* WEBBtn;
  QPushButton* BtnCimatvet;

  void UgyfelAdatokbetoltese();
  void TorzsFrissites(bool sqlUjra);
  bool Ellenorzesok();
  bool Adatmentes();
  bool ValtozasEllenor();
  void SetSzamlazasiMod(const QString& mod);
  // F10 / "Mentés": saves and closes with OK.
  void RendbenActionExecute();
  // "Előző" (-1) and "Következő" (+1) along the partner register's list.
  void Leptetes(int irany);

  // Entering and leaving the fields that complete others; the window calls
  // them on focus changes.
  void MezoBelepes(QWidget* mezo);
  void MezoKilepes(QWidget* mezo, QWidget* uj);
  void MaganszemelyValtas();
  void Cimatvetel();
  void WebMegnyitas();
  void EmailKuldes();
  void EgyediArak();
  // Cancel (button, Esc, closing): asks before dropping typed data.
  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;
  // New or modified; the price category and the discount when changed.
  TIrasJog MentesJog() const override;

 private:
  struct Privat;
  void felepites();
  void FormShow();
  void ujPartnerAlapadatai();
  void masolas(int forrasId);
  void megrendelesbol();
  void bejovoSzamlabol();
  void azonnaliBezaras();
  bool iras();
  void normalizalas();
  void adoszamKilepes(bool kenyszeritett);
  void irszKilepes(const QString& irszMezo, const QString& varosMezo, const QString& orszagMezo, bool masolas);
  void varosKilepes(const QString& irszMezo, const QString& varosMezo, bool masolas);
  void postazasiKitoltes();
  void ures(const QString& cel, const QString& forras);
  void lookupBeallitas(QComboBox* combo, int id);
  int lookupErtek(QComboBox* combo) const;
  void figyelmeztetes(const QString& uzenet, QWidget* mezo);
  QHash<QString, QLineEdit*> m_mezok;
  std::unique_ptr<Privat> d;
};

// Installs the editor as the partner data sheet of every window.
void PartnerszerkTelepitese();
