#pragma once
// "Terméknyilvántartás szűrése": the product filter dialog, the conditions
// it adds to the product register's list, and its saved state that the line
// editors keep between pickers.
#include <QDate>

#include "common/szuresablakkeret.h"

class QLabel;
class QGroupBox;

// The dialog's state, kept by a caller between pickers (the invoice comment,
// the group and VAT ticks and the special modes are not part of it; the four
// tick lists travel beside it).
struct TTermekSzuroAdatok {
  QString megnevezes, termekkod, cikkszam, vtsz, mee, megjegyzes, termekdijktkod, termekdijnev, polchely,
      osszetevotermek, KiszerelesMee;
  QString kodtol, kodig;
  QString eartol[4], earig[4];
  QString keszlettol, keszletig, haszonkulcstol, haszonkulcsig, sulytol, sulyig, terfogattol, terfogatig,
      foglalttol, foglaltig, erkeziktol, erkezikig, garanciaidotol, garanciaidoig, betetdijtol, betetdijig;
  quint8 megnevezesszurmod = 0, termekkodszurmod = 0, cikkszamszurmod = 0, vtszszurmod = 0, meeszurmod = 0,
         Kiszerelesmeeszurmod = 0, megjegyzesszurmod = 0, MinKeszletCombo = 0, termekdijktkodszurmod = 0,
         termekdijnevszurmod = 0, polchelyszurmod = 0, BetetdijCombo = 0, NincsKedvezmenyCombo = 0,
         NincsArresCombo = 0, StatuszCombo = 0, EgyediArCombo = 0, KeszletkezelesCombo = 0, FenykepCombo = 0,
         GaranciaCombo = 0, GaranciaTipusCombo = 0, GyariszamosCombo = 0, LotkezelesCombo = 0,
         SzavatossagCombo = 0, KiszerelesCombo = 0, OsszetevokCombo = 0, TermekdijCombo = 0;
  QDate fordulonap;
  bool Mentve = false;
};

class TTermekSzuresForm : public TSzuresAblakKeret {
  Q_OBJECT
 public:
  explicit TTermekSzuresForm(QWidget* parent = nullptr);

  void SzuresTorlese() override;
  void TermekSzuroAdatokElmentese(TTermekSzuroAdatok& adatok, TSzuresCsopLista& csop1, TSzuresCsopLista& csop2,
                                  TSzuresCsopLista& csop3, TSzuresCsopLista& afakulcsok) const;
  void TermekSzuroAdatokBetoltese(const TTermekSzuroAdatok& adatok, const TSzuresCsopLista& csop1,
                                  const TSzuresCsopLista& csop2, const TSzuresCsopLista& csop3,
                                  const TSzuresCsopLista& afakulcsok);

  // The first stage's conditions on "termek t"; alternative identifiers of
  // the duplicate modes are in the table when azonositoTabla is not empty.
  void Feltetelek(QStringList& where, QStringList& leiras, const QString& azonositoTabla) const;
  // The stock, reserved and arriving bounds, the minimum stock or the shelf
  // need the second stage.
  bool MasodikLepcso() const;
  void MasodikFeltetelek(QStringList& where, QStringList& leiras, bool polchelyOszlop) const;
  // Rows 1 to 4: the register's warehouse restriction does not apply then.
  bool KulonlegesMod() const;
  QString CsoportNev(int i) const;
  // The caption of a price level without its ":".
  QString ArszintNev(int i) const;
  QDate Fordulonap() const { return Datum(fordulonap); }

  TSzovegMezo *megnevezes, *termekkod, *cikkszam, *mee, *vtsz, *megjegyzes, *megjegyzesszla, *polchely,
      *termekdijktkod, *termekdijnev, *KiszerelesMee;
  TTartomanyMezo *kod, *ear[4], *haszonkulcs, *suly, *terfogat, *betetdij, *keszlet, *foglalt, *erkezik,
      *garanciaido;
  QComboBox *StatuszCombo, *EgyediArCombo, *BetetdijCombo, *KeszletkezelesCombo, *MinKeszletCombo,
      *NincsArresCombo, *NincsKedvezmenyCombo, *TermekdijCombo, *OsszetevokCombo, *GyariszamosCombo,
      *GaranciaCombo, *GaranciaTipusCombo, *FenykepCombo, *SzavatossagCombo, *LotkezelesCombo, *KiszerelesCombo;
  QComboBox* osszetevotermek;
  QDateEdit* fordulonap;
  QLabel* EarJelzo;
  QLabel* LabelEar[4];
  QGroupBox* GBTcsop[3];

  TSzuresCsopLista TermekCsop1Lista, TermekCsop2Lista, TermekCsop3Lista, AfakulcsLista;
  bool DuplaMegnevezes = false, DuplaTermekkod = false, DuplaCikkszam = false;
  // A product-id select composed by program code, "|", and its caption.
  QString TermekLekerdezes;
  bool OsszetevoValtozasTiltas = false;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  struct TMezoParok;
  TMezoParok mezoParok(TTermekSzuroAdatok& adatok) const;
  void feliratok();
  void fuggosegek();
  void osszetevoFrissites();
  void lathatosagok();
};
