#pragma once
// The special-price entry dialog: one special price ("Á", with the partner
// or the product fixed), one group discount ("K"), or the chooser that takes
// settings over from another partner ("P") or another product ("T", "O",
// "E"; the opener supplies the take-over).
#include "common/parbeszedkeret.h"
#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

class TPartneregyediarakSzerkForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TPartneregyediarakSzerkForm(QWidget* parent = nullptr);

  int UgyfelID = 0;
  int TermekID = 0;
  QChar Funkcio = QLatin1Char('P');
  int ModositandoID = 0;
  int MasolandoID = 0;
  int MentettID = 0;
  // Modes "T", "O" and "E": takes the chosen product's settings over onto
  // TermekID; true when it succeeded.
  std::function<bool(int termekId)> TermekAtvetel;

  QStackedWidget* Panelek;
  QLabel* FejFelirat;
  QPushButton* OKBtn;
  QPushButton* MegseBtn;
  // Price panel.
  QLabel* LookupLabel;
  QComboBox* LookupCombo;
  QLabel* Kereso1Label;
  QLineEdit* Kereso1;
  QLabel* Kereso2Label;
  QLineEdit* Kereso2;
  QLabel* ArLabel;
  QComboBox* ArtipusCombo;
  QDoubleSpinBox* ArEdit;
  QComboBox* DevizaCombo;
  QComboBox* ListaArCombo;
  QLabel* ListaArLabel;
  QLabel* ListaArErtek;
  // Discount panel.
  QComboBox* SzintCombo;
  QComboBox* CsoportCombo;
  QDoubleSpinBox* KedvezmenyEdit;
  // Take-over panels.
  QComboBox* PartnerCombo;
  QCheckBox* ArakCheck;
  QCheckBox* KedvCheck;
  QComboBox* TermekCombo;

  bool Ellenorzesok();
  bool Adatmentes();
  void OKBtnClick();
  // Currency and price type of the partner (rule: the first special price
  // fixes both).
  void ArtipusMezokBeallitasa();
  QString GetArtipusFromAblak() const;
  void ListaArComboChange();
  // Leaving a search field: 1 the first, 2 the second.
  void Kereses(int mezo);

 protected:
  void ElsoMegjelenes() override;
  TIrasJog MentesJog() const override;

 private:
  void felepites();
  void arPanel();
  void kedvezmenyPanel();
  void csoportLista();
  void lookupValtozas();
  void arFormatum();
  int partnerFix() const { return UgyfelID; }
  int valasztott(const QComboBox* combo) const;
  int aktualisUgyfel() const;
  int aktualisTermek() const;
  QString deviza() const;
  bool arEllenorzes();
  bool kedvEllenorzes();
  bool buildnoIras(const QString& tabla, const QVariantMap& oszlopok);
  QString m_devizanem;
  int m_buildno = 0;
  int m_sajatSorok = 0;
  QString m_elsoArtipus;
  bool m_elavult = false;  // the save met another user's change, told already
};
