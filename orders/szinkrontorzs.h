#pragma once
// "Törzsadatok azonosítása": which web-shop texts stand for one payment
// method, shipping method or order group in one web-shop connection.
#include "common/parbeszedkeret.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TSzinkronTorzsForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TSzinkronTorzsForm(QWidget* parent = nullptr);

  // "F" payment method, "Z" shipping method, "M" order group.
  QString ParositasTipus;
  // The connection's key suffix; empty for the first connection.
  QString WebTag;

  QLabel* Fejlec;
  QLabel* AdatNeveLabel;
  QComboBox* DBAdatCombo;
  QPlainTextEdit* Memo1;
  QPushButton* OKBtn;
  QPushButton* MegseBtn;

  void AdatValtozas();
  void MentesClick();

 protected:
  void ElsoMegjelenes() override;
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  QString tabla() const;
  QString csoportFeltetel() const;
  QVariant webtag() const;
};
