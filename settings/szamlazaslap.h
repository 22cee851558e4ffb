#pragma once
// The invoicing page: billing mode, proposals, languages, print options,
// signature lines and the company logo (company settings), and the invoice
// window's warnings of this workstation (user hive).
#include <QImage>

#include "settings/beallitaslap.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TSzamlazasLap : public TBeallitasLap {
  Q_OBJECT
 public:
  explicit TSzamlazasLap(QWidget* szulo);

  QCheckBox *CBSzamlaKelteModosithato, *CBSzamlaMentes, *CBKeziSzamla, *CBEUA, *CBUtbeszarWarn;
  QCheckBox *CBVevoPostacim, *CBTermekkodNyomt, *CBCikkszamNyomt, *CBVTSZNyomt, *CBGyariszamNyomt,
      *CBLotAzonositoNyomt, *CBSzavatossagNyomt, *CBSulySzamla, *CBTerfogatSzamla;
  QComboBox *ComboTeljesitesAlap, *ComboSzamlazasiMod, *ComboEmailKuldesFormatum, *ComboArfolyamAlap, *NyelvCombo1,
      *NyelvCombo2, *CBSzamlaEarCombo, *ComboSzamlaArfolyam;
  QLineEdit *EditSzamlaPeldany, *EditAlairas1, *EditAlairas2;
  QGroupBox *SzamlazasCsoport, *NyomtatasCsoport, *LogoCsoport, *GepCsoport;
  QLabel* LogoImg;
  QPushButton *SzamlatombBtn, *KepMegadasBtn, *KepTorlesBtn, *SzamlaStilusBtn, *EszamlaBeallBtn;
  // A new picture was chosen since the page was opened.
  bool LogoModositva = false;

  void LogokepMegadasaBtnClick();
  void LogoKepTorleseBtnClick();
  // Toggles fit mode of the preview.
  void LogoImgClick();
  bool VanLogo() const { return !m_logo.isNull(); }

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  QGroupBox* szamlazasCsoportLetrehozas();
  QGroupBox* nyomtatasCsoportLetrehozas();
  QGroupBox* logoCsoportLetrehozas();
  QGroupBox* gepCsoportLetrehozas();
  void kulcsokFelvetele();
  void nyelvKulcs(const QString& kulcs, QComboBox* lista);
  void betoltesUtan();
  bool ellenorzes();
  void logoMentes(Lekerdezes& q);
  void logoMutatas();

  QImage m_logo;
  bool m_illesztes = false;
  // The rights of the parts the page opened editable: its store needs them.
  QStringList m_jogok;
};
