#pragma once
// The company data page: billing and postal address, tax numbers, the
// issuer block's free text, list headers, the QVik credentials and two
// company flags, all company settings.
#include "settings/beallitaslap.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TCimadatokLap : public TBeallitasLap {
  Q_OBJECT
 public:
  explicit TCimadatokLap(QWidget* szulo);

  QLineEdit *EditCegNev, *EditCegOrszag, *EditCegIrsz, *EditCegVaros, *EditCegCim;
  QLineEdit *EditPosNev, *EditPosOrszag, *EditPosIrsz, *EditPosVaros, *EditPosCim;
  QLineEdit *EditAdoszam, *EditEUAdoszam, *EditListaSor1, *EditListaSor2, *EditQvikTID, *EditQvikSecret;
  QPlainTextEdit* EditKiallitoMemo;
  QCheckBox *CBKiallitoOrszag, *CBFelhasznaloNyomt, *CBKATA;
  QPushButton* BtnCimatvet;
  // The tax number as loaded (or as the tax-authority set-up saved it).
  QString RegiAdoszam;

  // Address handlers of the fields (entering a postal code remembers it).
  void EditCegIrszExit();
  void EditPosIrszExit();
  void EditCegVarosExit();
  void EditPosVarosExit();
  void EditCegOrszagVagyCimExit();
  void BtnCimatvetClick();

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  void feluletLetrehozas();
  void kulcsokFelvetele();
  void qvikTitokFelvetele();
  bool ellenorzes();
  void postazasiAtvetel(bool csakUres);

  QString m_belepoIrsz;
  // A stored secret this workstation's key cannot open: kept as stored
  // while the field is left untouched.
  QString m_olvashatatlanTitok;
};
