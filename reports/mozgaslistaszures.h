#pragma once
// "Készletmozgások szűrése": the filter dialog of the stock movement list.
// The dialog is the list's filter record: the list reads its controls and
// arrays whenever it rebuilds, one SELECT per document kind.
#include <QChar>

#include "common/szuresablakkeret.h"

class QCheckBox;
class QPushButton;

// A stock-moving document kind as one SELECT of the list sees it: its
// stored letter, header table and the expressions over the header (sz) of
// its partner, document number and currency.
struct TMozgasFajta {
  QChar Betu;
  QString Tabla;
  QString Tipus;  // the BIZONYLATTIPUS expression
  QString PartnerID;
  QString PartnerNev;
  QString Bizonylatszam;
  bool Deviza = false;  // the header has a currency and a rate
};

// The home currency's code (DEVIZANEM row 1) as a literal: a constant keeps
// the kinds' SELECTs free of sub-plans, so the server may run them side by
// side.
QString HazaiDevizanemSQL();

class TMozgaslistaSzuresForm : public TSzuresAblakKeret {
  Q_OBJECT
 public:
  explicit TMozgaslistaSzuresForm(QWidget* parent = nullptr);
  ~TMozgaslistaSzuresForm() override;

  void SzuresTorlese() override;

  // The nine kind boxes.
  QCheckBox *CBTipusSzamla, *CBTipusNyugta, *CBTipusSzallitolevel, *CBTipusBevetelezes, *CBTipusLeltarkorrekcio,
      *CBTipusAtadas, *CBTipusGyartas, *CBTipusSzetszereles, *CBTipusMunkalap;
  QComboBox* combokeszletkezeles;
  TDatumTartomany kelt, szavatossagido;
  TSzovegMezo *bizonylatszam, *ugyfelnev, *polchely, *termeknev, *termekkod, *cikkszam, *vtsz, *gyariszam,
      *lotazonosito, *Mee, *tetelmegjegyzes;
  TTartomanyMezo *mennyiseg, *egysegar, *tetelnetto, *tetelafa, *tetelbrutto, *kedvezmeny;
  QPushButton *PartnerKeresesBtn, *TermekKeresesBtn;
  // Shown by the company's settings, fixed by the reset.
  bool SzavatossagLathato = false;
  bool PolchelyLathato = false;

  TSzuresCsopLista Devizanemek, Partnercsop[3], Termekcsop[3], Afakulcsok, Raktarak, RaktarakKI, RaktarakBE,
      Felhasznalok;

  // Whether the kind can be listed at all: work sheets with their function,
  // transfers with several warehouses, production with its function.
  static bool TipusElerheto(QChar betu);
  // The kind's box is ticked ("S" by either invoice box).
  bool TipusKijelolve(QChar betu) const;
  // The ticked kinds among the available ones, in the order of the list's
  // description; and whether every available kind is ticked.
  QStringList KijeloltTipusFeliratok() const;
  bool MindenTipusKijelolve() const;
  // Ticks one warehouse of "Érintett raktár" (the product register's).
  void RaktarKijeloles(int raktarId);

  // Joins the conditions need: the shelf of the row's product, the partner.
  bool PolchelyKell() const;
  bool PartnercsoportKell() const;
  // The product picked from the register, 0 when none.
  int TermekID() const;
  // The conditions of one kind's SELECT and their readable lines; the
  // transfer-only warehouse lines go to atadasLeiras.
  void Feltetelek(QStringList& where, QStringList& leiras, QStringList& atadasLeiras, const TMozgasFajta& f) const;

 protected:
  bool RendbenEllenorzes() override;
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  void bizonylatLap();
  void tetelLap();
  void csoportLap();
  void raktarLap();
  void partnerKereses();
  void termekKereses();
  bool tipusEllenorzes();
  QList<QCheckBox*> tipusDobozok() const;
  int m_raktarLap = 0;
};
