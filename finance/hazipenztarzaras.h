#pragma once
// "Pénztár zárása": closes the register's petty-cash book up to a date,
// moves that date, or reopens the book.
#include "common/parbeszedkeret.h"

class DatumMezo;
class QPushButton;

// The right of the book's closing: the register's command and the
// window's OK ask it as they run.
inline const QString HazipenztarZarasJog = QStringLiteral("HAZIPENZTAR_ZARASKEZELES");

class THazipenztarZarasForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit THazipenztarZarasForm(QWidget* parent = nullptr);

  QString Devizanem;  // the register's current book

  DatumMezo* ZarasEdit;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  // OK: the closing's right (asked as it runs), the question, then the
  // closing.
  void RendbenActExecute();

 protected:
  void ElsoMegjelenes() override;
  TIrasJog MentesJog() const override { return {{HazipenztarZarasJog}}; }
};
