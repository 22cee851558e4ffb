#pragma once
// "Szűrés": the filter dialog of the charts. It builds no SQL: the chart
// queries read its controls and arrays at every refresh. The kind of the
// chart ("SZAMLA", "BEJOVOSZAMLA", "MEGRENDELES") decides which parts show.
#include <QHash>

#include "common/szuresablakkeret.h"

class QCheckBox;
class QGroupBox;
class QLabel;

class TGrafikonSzuresForm : public TSzuresAblakKeret {
  Q_OBJECT
 public:
  TGrafikonSzuresForm(const QString& forras, QWidget* parent = nullptr);
  ~TGrafikonSzuresForm() override;

  const QString Forras;

  // 0 issue date ("Bizonylat kelte:"), 1 fulfilment date; orders have only
  // the issue date. The reset leaves it as it is.
  QComboBox* DatumCombo;
  TDatumTartomany datum;
  TSzovegMezo *bizonylatszam, *ugyfelnev, *termeknev, *termekkod, *cikkszam, *vtsz, *mee;
  QPushButton *PartnerKeresesBtn, *TermekKeresesBtn;
  // "A külföldi pénznem ne legyen forintra átszámolva".
  QCheckBox* CBNoAtszamolas;
  // Paper A4, simplified, tax-authority e-invoice, EDI e-invoice, pad
  // invoice, receipt sale: sales only.
  QCheckBox *CBTipusInfoG, *CBTipusInfoE, *CBTipusInfo1, *CBTipusInfo2, *CBTipusInfoK, *CBTipusInfoN;
  QGroupBox* GBTipus;

  TSzuresCsopLista DevizanemLista, FizmodLista, BizonylatCsoportLista, PartnerCsoportLista[3], AfakulcsLista,
      TermekCsoportLista[3], RaktarLista, FelhasznaloLista;
  // The single currency chosen: the unit of unconverted amounts.
  QString Penznem;

  int PartnerID() const;
  int TermekID() const;
  // "Partnercsoport (<name>)", "Termékcsoport (<name>)" of group 1 to 3.
  QString PartnerCsoportFelirat(int i) const;
  QString TermekCsoportFelirat(int i) const;
  // The six type boxes in the order of their conditions.
  QList<QCheckBox*> TipusDobozok() const;
  bool TipusLathato() const;
  bool NyugtaLathato() const;
  bool RaktarLathato() const;
  bool FelhasznaloLathato() const;
  bool NoAtszamolasLathato();

  void SzuresTorlese() override;
  // Orders: only the home currency ticked, in the box and the array.
  void AlapPenznemreSzures();
  // Fills the array (and its box) when it is still empty.
  void ListaFeltoltes(TSzuresCsopLista& lista);
  // The validation of OK and of every closing.
  bool EllenorzesOk();

 protected:
  bool RendbenEllenorzes() override;
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  void raktarElhelyezes();
  void alapLap();
  void csoportLap();
  void egyebLap();
  int tickeltDevizak(QString& utolso) const;
  QHash<const TSzuresCsopLista*, TCheckLista*> m_listak;
  QLabel* m_datumFelirat = nullptr;
  QLabel* m_bizonylatszamFelirat = nullptr;
  QGroupBox* m_bizonylatCsoport = nullptr;
  QGroupBox* m_felhasznalo = nullptr;
  QGroupBox* m_raktar = nullptr;
  QGroupBox* m_partnerCsoport[3] = {};
  QGroupBox* m_termekCsoport[3] = {};
  QWidget* m_egyebLap = nullptr;
};
