/*
 * Builds the filter dialog of the warehouse stock list and keeps its choices consistent. The kind
 * of query governs the stock-only controls: bontasValtozas resets and disables them for reserved
 * and arriving quantities. Each attempt to close goes through done, which lets the base close the
 * dialog only when the number of ticked warehouses is acceptable. The list later collects the
 * product and group conditions through Feltetelek, while it reads the warehouses, kind and minimum
 * choice directly.
 */
#include "reports/raktarankentilistaszures.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>

#include "platform/ui/uzenetek.h"

namespace {

const QString kMinden = QStringLiteral("minden termék megjelenítése");

int kijeloltek(const QListWidget& lista) {
  int n = 0;
  for (int i = 0; i < lista.count(); ++i)
    n += lista.item(i)->checkState() == Qt::Checked ? 1 : 0;
  return n;
}

}  // namespace

TRaktarankentilistaSzuresForm::TRaktarankentilistaSzuresForm(QWidget* parent)
    : TKeszletTermekSzures(QStringLiteral("RaktarankentilistaSzuresForm"), parent) {
  VtszFelirat = QStringLiteral("a Vtsz/Teszor");
  TLapSorok lap = TermekLap();
  TermekSorok(lap, false);
  fordulonap = DatumSor(lap, QStringLiteral("Fordulónap:"), QStringLiteral("fordulonap"),
                        QStringLiteral("(készletmennyiség ezen a napon)"));
  BontasCombo = ValasztoSor(lap, QStringLiteral("Lekérdezés jellege:"), QStringLiteral("BontasCombo"),
                            {QStringLiteral("készletek raktárankénti eloszlása"),
                             QStringLiteral("vevői foglalások raktárankénti eloszlása"),
                             QStringLiteral("érkező készletek raktárankénti eloszlása")},
                            0);
  KeszletenCombo = ValasztoSor(lap, QStringLiteral("Készleten:"), QStringLiteral("KeszletenCombo"),
                               {QStringLiteral("csak a készleten lévő termékek"), kMinden});
  MinKeszletCombo = ValasztoSor(lap, QStringLiteral("Minimális készlet:"), QStringLiteral("MinKeszletCombo"),
                                {QStringLiteral("készletmennyiség a minimum alatt"),
                                 QStringLiteral("készletmennyiség nincs a minimum alatt"), kMinden});
  RaktarEsCsoportLapok(lap);

  connect(BontasCombo, &QComboBox::currentIndexChanged, this, [this] { bontasValtozas(); });
  // Comes last because the reset uses the controls created above.
  SzuresTorlese();
}

void TRaktarankentilistaSzuresForm::SzuresTorlese() {
  TKeszletTermekSzures::SzuresTorlese();
  KeszletenCombo->setCurrentIndex(1);
  MinKeszletCombo->setCurrentIndex(2);
  BontasCombo->setCurrentIndex(0);
  // Called directly because the combo box sends no signal when its index was already 0, as it is
  // in the constructor.
  bontasValtozas();
}

void TRaktarankentilistaSzuresForm::bontasValtozas() {
  const bool keszlet = BontasCombo->currentIndex() == 0;
  // Neutral values are set before disabling, since the list reads these controls even when they
  // are disabled. Returning to the stock kind only enables them; the earlier choices do not come
  // back.
  if (!keszlet) {
    KeszletenCombo->setCurrentIndex(1);
    MinKeszletCombo->setCurrentIndex(2);
    DatumBeallitas(fordulonap, QDate());
  }
  for (QWidget* w : std::initializer_list<QWidget*>{KeszletenCombo, MinKeszletCombo, fordulonap})
    w->setEnabled(keszlet);
}

// Runs on every close, "Mégse" included: nothing ticked means every
// warehouse, which must fit in one list too.
bool TRaktarankentilistaSzuresForm::raktarEllenorzes() {
  RendbenBtn->setFocus();
  const int t = kijeloltek(*RaktarCLB->Lista);
  const QString max = QStringLiteral("Egy kimutatásban egyszerre maximum ") + QString::number(kMaxRaktar) +
                      QStringLiteral(" raktár megjelenítése lehetséges!");
  // One ticked warehouse is refused and two up to kMaxRaktar are accepted. With none ticked the
  // length of the whole list decides.
  QString uzenet;
  if (t == 1)
    uzenet = QStringLiteral("A kimutatáshoz legalább 2 raktár kijelölése szükséges!");
  else if (t == 0 && RaktarCLB->Lista->count() > kMaxRaktar)
    uzenet = max + QStringLiteral("\nJelölje ki a lekérdezni kívánt raktárakat!");
  else if (t > kMaxRaktar)
    uzenet = max;
  if (uzenet.isEmpty())
    return true;
  FigyelmeztetoUzenet(uzenet);
  return false;
}

void TRaktarankentilistaSzuresForm::done(int r) {
  // Returning without the base call keeps the dialog open with its settings, so the user can
  // correct the ticks.
  if (!raktarEllenorzes())
    return;
  TKeszletTermekSzures::done(r);
}

void TRaktarankentilistaSzuresForm::Feltetelek(QStringList& where, QStringList& leiras) const {
  TermekFeltetelek(where, leiras);
  CsoportFeltetelek(where, leiras);
}
