#pragma once
// "Boríték címzése": one envelope for the address typed or handed in, or,
// in batch mode, one envelope for every partner of a register's list, with
// the sender as text, as the company logo or both, on four envelope sizes.
#include <QList>
#include <QSizeF>
#include <functional>
#include <memory>

#include "common/listanyomtkeret.h"
#include "common/parbeszedkeret.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

class TBoritekForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TBoritekForm(QWidget* parent = nullptr);

  // The addressee, one line each, printed unchanged.
  QPlainTextEdit* Memo1;
  // 0: one envelope for Memo1; otherwise one for every partner of Ugyfelek.
  int TobbCimzett = 0;
  // Batch mode: the partner id of every row of the opener's list (0 for a
  // row without a partner).
  QList<int> Ugyfelek;

  QRadioButton* NincsRB;
  QRadioButton* SzovegRB;
  QRadioButton* LogoRB;
  QRadioButton* LogoSzovegRB;
  QCheckBox* OrszagCB;  // "Feladónál ország megjelenítése"
  QList<QToolButton*> MeretGombok;  // LA4, LC6, LC6/5, LC5
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  // OK: the envelopes' right, asked as it runs, then the print.
  void RendbenBtnClick();
  // The envelope of the current settings for the addressee lines.
  std::unique_ptr<Riport> Riportkeszites(const QString& cimzett) const;

 protected:
  void ElsoMegjelenes() override;
  TIrasJog MentesJog() const override { return {{QStringLiteral("BORITEK_CIMZESE")}}; }

 private:
  void felepites();
  QString feladoMod() const;
  QString meret() const;
  void orszagEngedelyezes();
  void kotegeltNyomtatas();
  TNyomtatasiGombok m_gombok;
  QWidget* m_cimzettCsoport = nullptr;
  QLabel* m_fejlec = nullptr;
};

// The paper of the size value ("LA4", "LC6", "LC6/5", "LC5"), height ×
// width in millimetres; any other value is LC5.
QSizeF BoritekPapir(const QString& meret);
// The printed size (mm) of a logo of the pixel size in the 50 × 20 box:
// its own size at 3.78 pixels a millimetre, scaled down with its
// proportions kept when it is larger than the box.
QSizeF BoritekLogoMeret(const QSize& pixel);

// The openers of the registers: one envelope for the address text, or a
// batch over the partner ids of a list's rows.
void BoritekCimzes(const QString& cim);
void BoritekKotegelt(const QList<int>& ugyfelek);
// Runs on each batch envelope before it goes to the printer; replaceable.
std::function<void(Riport&)>& BoritekNyomtatoElott();
// Gives the registers' envelope hooks this window.
void BoritekTelepitese();
