#pragma once
// "Összetevő megadása": one line of a product's component list, written
// into the editor's working table temposszetevok.
#include "common/parbeszedkeret.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TSzamMezo;

class TOsszetevokTetelForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TOsszetevokTetelForm(QWidget* parent = nullptr);

  int FoTermekID = 0;  // the edited product, 0 for a new one
  int TetelID = 0;     // line of temposszetevok to modify, 0 = new line

  QLabel* FejFelirat;
  QComboBox* DBTermeknev;
  QLineEdit* TermekkodEdit;
  QLineEdit* CikkszamEdit;
  TSzamMezo* MennyisegEdit;
  QLabel* RaktarCimke;
  QComboBox* RaktarCombo;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  bool Ellenorzesok();
  bool Adatmentes();
  void ActRendbenExecute();
  void DBTermeknevChange();
  // Leaving the code ("TERMEKKOD") or article number ("CIKKSZAM") field.
  void TermekkodCikkszamKereses(const QString& mezo);

 protected:
  void ElsoMegjelenes() override;

 private:
  void felepites();
  void Adatokbetoltese();
  int valasztottTermek() const;
  int talalat(const QString& mezo, const QString& szoveg) const;
  QString m_kodBelepeskor;
  QString m_cikkszamBelepeskor;
};

// The line of temposszetevok whose component contains the product, directly
// or through its own components; 0 when none (or for a new product).
int OsszetevoKorTetel(int termekId);
// The refusal of such a component.
QString OsszetevoKorUzenet(const QString& nev);
