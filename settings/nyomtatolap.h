#pragma once
// The printer page: this workstation's printers and bins, duplex, PDF
// output, the margins of lists and documents, the look of lists and the
// receipt printer (graphic or direct mode), all in the user hive; and the
// receipt printer's test page.
#include "settings/beallitaslap.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class QWidget;
class TSzinMinta;

class TNyomtatoLap : public TBeallitasLap {
  Q_OBJECT
 public:
  explicit TNyomtatoLap(QWidget* szulo);

  QComboBox *NyomtatoCombo, *TalcaCombo, *ComboDuplex, *BoritekNyomtatoCombo, *BoritekTalcaCombo, *PDFCombo,
      *PDFComboQual, *BetutipusLista;
  QLineEdit *EditListaFelsoMargo, *EditListaAlsoMargo, *EditSzamlaFelsoMargo, *EditSzamlaAlsoMargo;
  TSzinMinta* CO_listasatir;
  QComboBox *BlokkModeCombo, *BlokknyomtatoCombo, *ComboBlokkBetumeret, *ComboKodolas;
  QLineEdit *EditBlokkGrafKPS, *EditBlokkSzelesseg, *EditBlokkFelsoMargo, *EditBlokkBalMargo, *BlokknyomtatoPort,
      *EditBlokkDirektKPS, *BlokkvezerloBegin, *BlokkvezerloEnd, *BlokkvezerloFontNormal, *BlokkvezerloFontKiemelt;
  QCheckBox *CBGrafIndigo, *CBDirektIndigo;
  QWidget *GrafikusPanel, *DirektPanel;
  QLabel* BlokkMagyarazat;
  QPushButton* BtnTesztOldal1;

  // Shows the group of the receipt-printer mode chosen.
  void BlokkModeComboChange();
  // Saves the page, then prints the receipt printer's test page.
  void BtnTesztOldal1Click();

 private:
  QWidget* nyomtatoCsoport();
  QWidget* margoCsoport();
  QWidget* blokkCsoport();
  QWidget* grafikusPanel();
  QWidget* direktPanel();
  void kulcsokFelvetele();
  void blokkKulcsokFelvetele();
  // A printer or bin list: filled from the names, "Default" shown in Hungarian.
  void nevLista(const QString& szekcio, const QString& kulcs, QComboBox* lista, QStringList (*nevek)());
  bool ellenorzes();
  bool grafikus() const;
  bool direkt() const;

  QStackedLayout* m_blokkLapok = nullptr;
  // The receipt-printer values are all read on opening; on saving only those
  // of the mode chosen are written.
  bool m_betoltes = false;
};
