#pragma once
// "Szállítói megrendelés rögzítése": an order placed with a supplier, new,
// copied, modified or made from customer orders or the reorder list, on the
// issuing-window frame: the supplier, order, promised, sent and arrival
// dates, filing number, payment and shipping method, currency, group and
// comment; the lines through the shared line editor, priced from the
// supplier's latest order.
#include <functional>

#include "common/kiallitaskeret.h"
#include "purchasing/szallmegrendeles.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class TBizonylatKiallitTetelForm;

class TSzallMegrendelesRogzitForm : public TKiallitasKeret {
  Q_OBJECT
 public:
  TSzallMegrendelesRogzitForm(TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent = nullptr);
  ~TSzallMegrendelesRogzitForm() override;

  // The opener's fields; MentettID and BeerkezettDatum the results.
  TSzallMegrendeles Megrendeles;

  QLabel* SorszamFelirat;
  QDateEdit* DBKelt;
  QDateEdit* DBVallhatarido;
  QDateEdit* DBFeladva;
  QLabel* BeerkezettLabel;
  QDateEdit* DBBeerkezett;
  QLineEdit* DBIktatoszam;
  QComboBox* DBFizmodkod;
  QComboBox* DBSzallmodkod;

  void FejMegjelenites() override;
  // The currency chosen in the combo: with a supplier the offer of the
  // prices of the supplier's latest order in it (unless `arKerdes` is off),
  // else the rate asked and the lines converted.
  void DevizaAllitas(const QString& uj, bool arKerdes);

 protected:
  bool BizonylatAdatokBetoltese() override;
  void BetoltesUtan() override;
  void FormClose() override;
  QList<TTetelOszlop> TetelOszlopok() const override;
  void TetelMeghivas(bool uj, int masolandoId) override;
  bool AtarazasAblak() override;
  bool RaktarValasztas() override;
  void UgyfelTallozas(const QString& keresoSzoveg) override;
  void UgyfelAtvetelAdatlapbol(int ugyfelId) override;
  void SzallitoiprofilValasztas(int) override {}
  void DevizanemValtozas() override;
  void done(int r) override;

 private:
  void fejMezok();
  void fejKapcsolatok();
  void listak();
  void devizaFormatumok();
  void ugyfelAtvetel(int ugyfelId);
  bool szallitoValasztas();
  void arfeltoltes(bool devizaMarad, bool euKihagyas);
  void fokusz(const TSzallMegrendelesFokusz& f);
  void ActMentesExecute();
  TBizonylatKiallitTetelForm& m_tetelSzerkeszto;
  QString m_devizanem;
};

// Opens the order window with its line editor for the opener's fields;
// refuses while an order window or a line editor is open. The saved order's
// id, 0 when nothing was saved; the arrival date of the saved order into
// `beerkezett` when given.
int SzallMegrendelesRogzites(const TSzallMegrendeles& forras, QDate* beerkezett = nullptr);

// Installs the main window's "Új szállítói megrendelés rögzítése".
void SzallMegrendelesRogzitesTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas);
