#pragma once
// The window "E-mail küldés": one message, as a rule with a document's PDF,
// the body from the place's default template or the signature, sent
// through the account of the user and company.
#include <QDialog>
#include <QStringList>

#include "session/foablakablakok.h"
#include "settings/levelszoveg.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTextEdit;
class TLevelFormazoSav;

class TEmailKuldesForm : public QDialog {
  Q_OBJECT
 public:
  explicit TEmailKuldesForm(const TEmailKuldesAdatok& adatok, QWidget* parent = nullptr);
  ~TEmailKuldesForm() override;

  QLineEdit *CimzettEdit, *MasolatEdit, *TitkosEdit, *TargyEdit;
  QListWidget* ListBox1;
  QTextEdit* Szoveg;
  TLevelFormazoSav* FormazoSav;
  QComboBox *FontossagCombo, *SablonCombo;
  QCheckBox* VisszaigazolasCB;
  QPushButton *KuldesBtn, *MegseBtn, *BeallitasokBtn, *SablonokBtn;
  QMenu* SablonMenu;

  QString BeallitasUtotag;
  TLevelMakrok Makrok;

  void KuldesBtnClick();
  void MellekletHozzaadas();
  void MellekletEltavolitas();
  void MellekletMegnyitas();
  void BeallitasokBtnClick();
  // Subject and body from the chosen template.
  void SablonValtas();
  // The template list again, keeping the chosen one.
  void SablonokBetoltese();

 protected:
  void showEvent(QShowEvent* e) override;

 public:
  void done(int r) override;

 private:
  void FormShow();
  void cimzettBetoltes();
  void alapTorzs();
  bool EllenorzesOk();
  bool EmailKuldesOk();
  void mellekletMenu(const QPoint& hol);
  bool bezarhato();

  TEmailKuldesAdatok m_adatok;
  bool m_kuldesFut = false;
  bool m_elkuldve = false;
};

// Installs the e-mail window and the batch window in FoablakAblakok().
void EmailAblakokTelepitese();
