#pragma once
// "Pénztár zárása": closes the register's petty-cash book up to a date,
// moves that date, or reopens the book.
#include "common/parbeszedkeret.h"

class DatumMezo;
class QPushButton;

class THazipenztarZarasForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit THazipenztarZarasForm(QWidget* parent = nullptr);

  QString Devizanem;  // the register's current book

  DatumMezo* ZarasEdit;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  void RendbenActExecute();

 protected:
  void ElsoMegjelenes() override;
};
