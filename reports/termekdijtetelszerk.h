#pragma once
// "Termékdíj megadása": one product-fee pairing of a product (a fee item and
// its quantity per unit of the product), written into the product editor's
// working table temptermekdijparositas.
#include "common/parbeszedkeret.h"

class QComboBox;
class QLabel;
class QPushButton;
class TSzamMezo;

class TTermekdijTetelForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TTermekdijTetelForm(QWidget* parent = nullptr);

  int TermekID = 0;  // the edited product, 0 for a new one
  int TetelID = 0;   // row of temptermekdijparositas to modify, 0 = new row

  QLabel* FejFelirat;
  QComboBox* DBTermekdij;
  QLabel* DijtetelLabel;
  TSzamMezo* MennyisegEdit;
  TSzamMezo* TermekdijEdit;
  QPushButton* HelpBtn;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  bool Ellenorzesok();
  bool Adatmentes();
  void ActRendbenExecute();
  // The fee of the quantity at the chosen item's rate, 2 decimals.
  void TermekDijCalcPro();
  // The quantity's unit from the chosen item.
  void SetMeetizedesKijelzes();
  void DBTermekdijChange();

 protected:
  void ElsoMegjelenes() override;

 private:
  void felepites();
  void Adatokbetoltese();
  int valasztottTetel() const;
};
