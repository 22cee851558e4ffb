#pragma once
// E-mail templates (EMAILSABLON) and the account signature: the editor
// "Sablon szerkesztése" and the template menu of the e-mail windows.
#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTextEdit;
class TLevelFormazoSav;

class TEmailSablonSzerkForm : public QDialog {
  Q_OBJECT
 public:
  // alairasMod: the signature in alairas; else the template sablonId
  // (0 = new, copied from masolandoId when given).
  TEmailSablonSzerkForm(bool alairasMod, int sablonId, int masolandoId, QWidget* parent = nullptr);

  QLineEdit *NevEdit, *TargyEdit;
  QTextEdit* Szoveg;
  TLevelFormazoSav* FormazoSav;
  QPushButton *RendbenBtn, *MegseBtn;
  // The signature (RTF) in and out in signature mode.
  QString Alairas;
  // The row was missing at opening: the window closes at once.
  bool Hianyzik = false;

  void RendbenBtnClick();
  void MakroBeszuras(const QString& makro);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool EllenorzesOk();
  bool mentes();
  void makroMenu(QWidget* hol, const QPoint& pont);
  bool m_alairasMod;
  int m_sablonId;
  int m_buildno = 0;
};

// Opens the editor on the signature; true (and the new RTF) after OK.
bool AlairasSzerkesztes(QString& alairas, QWidget* szulo);

// Fills the template menu for the list and the place. utana runs after a
// change of the templates (true: the chosen template was edited).
void SablonMenuFeltoltes(QMenu* menu, QComboBox* lista, const QString& hely, QWidget* szulo,
                         std::function<void(bool modositott)> utana);

// Fills the template list ("<Sablon kiválasztása>" first), each item with
// its id and the BUILDNO it was read with, and selects the template.
void SablonListaBetoltes(QComboBox* lista, int valasztott);

// The operations of the menu, for tests and the batch window. A template
// changed or deleted since the list read it is not deleted.
bool SablonTorles(QComboBox* lista, const QString& hely);
bool SablonAlapertelmezett(QComboBox* lista, const QString& hely);
bool SablonAlapertelmezettTorles(const QString& hely);
