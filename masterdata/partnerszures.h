#pragma once
// "Partnernyilvántartás szűrése": the partner filter dialog and the
// conditions it adds to the partner register's list.
#include "common/szuresablakkeret.h"

class QGroupBox;

class TPartnerSzuresForm : public TSzuresAblakKeret {
  Q_OBJECT
 public:
  explicit TPartnerSzuresForm(QWidget* parent = nullptr);

  void SzuresTorlese() override;
  // The conditions on "ugyfel u", in the register's order.
  void Feltetelek(QStringList& where, QStringList& leiras) const;
  QString CsoportNev(int i) const;

  TTartomanyMezo *kod, *kedv;
  TSzovegMezo *nev, *orszag, *irsz, *varos, *cim, *posnev, *posorszag, *posirsz, *posvaros, *poscim,
      *kapcsolattarto, *telefonszam, *fax, *email, *web, *adoszam, *euadoszam, *bankszamlaszam, *azonosito,
      *megjegyzesszla, *megjegyzes;
  QComboBox *EgyediArCombo, *StatuszCombo, *ComboSzamlazasiMod;
  QGroupBox* GBUcsop[3];
  TSzuresCsopLista PartnerCsop1Lista, PartnerCsop2Lista, PartnerCsop3Lista, FizmodLista, ArkategoriaLista;
};
