#pragma once
// "Készlet-információ feltöltése webáruháznak": the upload settings of one
// web-shop connection (mode, server, file, content, warehouses) and their
// test.
#include <QList>

#include "common/parbeszedkeret.h"
#include "common/szurofeltetel.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The visible warehouses and the stored one (when hidden), by name; the
// stored one chosen, else the default warehouse, else the first.
void WebshopRaktarakBetoltese(QComboBox& combo, int taroltId);

class TWebaruhazFeltoltesBeallForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TWebaruhazFeltoltesBeallForm(QWidget* parent = nullptr);

  // The CIM of the connection's "RendXML webshopname" row (empty: the first
  // connection).
  QString WebaruhazKulcs;

  QLabel* LabelWebshopName;
  QComboBox* ComboUzemmod;
  QLineEdit* EditHost;
  QLineEdit* EditFTPUser;
  QLineEdit* EditFTPPass;
  QLineEdit* EditFTPPort;
  QComboBox* comboFTPmode;
  QCheckBox* CBPassive;
  QLineEdit* EditFtpDir;
  QLineEdit* EditFTPfajlnev;
  QComboBox* ComboArakkal;
  QComboBox* ComboKodolas;
  QCheckBox* CBRaktarankentKulon;
  QLabel* LabelFoRaktar;
  QComboBox* RaktarCombo;
  QCheckBox* CBNoNegativKeszlet;
  QCheckBox* CBAPIsArfeltoltes;
  QLineEdit* EditTimeOut;
  QPushButton* BtnTeszt;
  QGroupBox* GBRaktar;
  QListWidget* RaktarCLB;
  QPushButton* OKBtn;
  QPushButton* MegseBtn;

  void UzemmodValtozas();
  void FoRaktarLathatosag();
  // The checks before saving, in order; false after the first failure's
  // message.
  bool Ellenorzes();
  void MentesClick();
  void BtnTesztClick();

 protected:
  void ElsoMegjelenes() override;

 private:
  enum Uzemmod { Inaktiv, Api, Ftp, Csv };
  Uzemmod mod() const;
  bool unas() const;
  QString alapIdokorlat() const;
  bool raktarankentAktiv() const;
  void raktarakBetoltese();
  // The ticked warehouses as "[1][3]"; false after the message.
  bool raktarLista(QString& lista);
  bool fajlnevUtkozes();
  bool idokorlatEllenorzes();
  bool mentes();

  QString m_utotag;
  QString m_tipus;
  TSzuresCsopLista m_raktarak;
};
