/*
 * Builds the filter dialog of the cash book and turns its fields into SQL conditions with readable
 * lines beside them. The constructor creates the rows and then resets them. On each show the two
 * dates are noted, and reject puts them back. Feltetelek reads the current state of the controls
 * without changing them, and leaves the dates to DatumTol and DatumIg.
 */
#include "finance/hazipenztarszures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "common/datumido.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/registry/registry.h"

THazipenztarSzuresForm::THazipenztarSzuresForm(QWidget* parent)
    : TSzuresAblakKeret(QStringLiteral("HazipenztarSzuresForm"), QStringLiteral("Pénztárforgalom szűrése"),
                        QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {
  TLapSorok lap = Lap(QStringLiteral("&Pénztárforgalom [ Alt+P ]"));
  datum = DatumTartomanySor(lap, QStringLiteral("Dátum:"), QStringLiteral("datum"));
  sorszam = TartomanySor(lap, QStringLiteral("Sorszám (előtag nélkül):"), QStringLiteral("sorszam"), 6, true);
  bizonylatszam = SzovegSor(lap, QStringLiteral("Bizonylatszám:"), QStringLiteral("bizonylatszam"), 26, SzurModok);
  // The lambda reads ugyfelnev at the click, by which time the assignment has been made.
  ugyfelnev = KeresoSor(lap, 0, QStringLiteral("Partner neve:"), QStringLiteral("ugyfelnev"), 100,
                        QStringLiteral("PartnerKeresesBtn"), PartnerKeresesBtn,
                        [this] { PartnerMezoValasztas(*ugyfelnev); });
  jogcim = SzovegSor(lap, QStringLiteral("Jogcím:"), QStringLiteral("jogcim"), 15, SzurModok);
  szoveg = SzovegSor(lap, QStringLiteral("Szöveg:"), QStringLiteral("szoveg"), 50, SzurModok);
  bevetel = TartomanySor(lap, QStringLiteral("Bevétel:"), QStringLiteral("bevetel"), 14, false);
  kiadas = TartomanySor(lap, QStringLiteral("Kiadás:"), QStringLiteral("kiadas"), 14, false);
  // The kind boxes stand in place of the amounts' captions.
  const auto doboz = [this](TTartomanyMezo* mezo, const char* nev) {
    auto* cb = new QCheckBox(mezo->Felirat->text(), mezo->Felirat->parentWidget());
    cb->setObjectName(QString::fromLatin1(nev));
    mezo->Felirat->parentWidget()->layout()->replaceWidget(mezo->Felirat, cb);
    // replaceWidget only takes the label out of the layout; it remains a child of the page and
    // would still be drawn if not hidden.
    mezo->Felirat->hide();
    connect(cb, &QCheckBox::toggled, this, [this, cb, mezo] { osszegEngedelyezes(cb, mezo); });
    return cb;
  };
  CBBevetel = doboz(bevetel, "CBBevetel");
  CBKiadas = doboz(kiadas, "CBKiadas");
  // A change of mode drops the picked partner's id. Code that sets both must set the mode first,
  // or the id is lost.
  connect(ugyfelnev->Mod, &QComboBox::currentIndexChanged, this, [this] { ugyfelnev->TorzsID = 0; });
  connect(datum.Tol, &QDateEdit::editingFinished, this, [this] {
    if (NapiJelentes)
      DatumBeallitas(datum.Ig, Datum(datum.Tol));
  });
  KezdoMezo = [this]() -> QWidget* { return datum.Tol; };
  // Must come last, as it touches the boxes and amount fields made above.
  SzuresTorlese();
}

// Feltetelek reads the amount ranges whether or not their box is ticked, so switching off also
// resets both ends to 0 instead of leaving the typed numbers in force.
void THazipenztarSzuresForm::osszegEngedelyezes(QCheckBox* doboz, TTartomanyMezo* mezo) {
  const bool be = doboz->isChecked();
  for (QLineEdit* e : {mezo->Tol, mezo->Ig}) {
    e->setEnabled(be);
    if (!be)
      e->setText(QStringLiteral("0"));
  }
}

void THazipenztarSzuresForm::SzuresTorlese() {
  TSzuresAblakKeret::SzuresTorlese();
  CBBevetel->setChecked(false);
  CBKiadas->setChecked(false);
  // toggled does not fire when a box was already unticked, as in the constructor, so the fields
  // are switched off directly.
  osszegEngedelyezes(CBBevetel, bevetel);
  osszegEngedelyezes(CBKiadas, kiadas);
}

void THazipenztarSzuresForm::InduloElsoalaphelyzet() {
  QDate tol, ig;
  try {
    IdoszakDatumok(tol, ig,
                   RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Számla szűrés dátum intervallum"),
                                 QStringLiteral("EV")));
  } catch (const std::invalid_argument&) {
    // An unknown period code leaves both dates as they are.
    return;
  }
  DatumBeallitas(datum.Tol, tol);
  DatumBeallitas(datum.Ig, ig);
}

void THazipenztarSzuresForm::showEvent(QShowEvent* e) {
  if (NapiJelentes) {
    SzuresTorlese();
    DatumBeallitas(datum.Tol, QDate::currentDate());
    DatumBeallitas(datum.Ig, QDate::currentDate());
  }
  // Noted after the daily reset, so closing the daily report without OK returns to today and not
  // to the earlier period.
  m_tol = DatumTol();
  m_ig = DatumIg();
  TSzuresAblakKeret::showEvent(e);
}

// Closing without OK puts the dates back; the other fields keep what was
// typed.
void THazipenztarSzuresForm::reject() {
  DatumBeallitas(datum.Tol, m_tol);
  DatumBeallitas(datum.Ig, m_ig);
  TSzuresAblakKeret::reject();
}

// Each condition begins with AND, so the caller needs a WHERE before them, and a query that names
// its source hp. The helpers stand on the left of "|| szurt" on purpose: the other way round, the
// first condition found would keep the later helpers from running.
bool THazipenztarSzuresForm::Feltetelek(QStringList& where, QStringList& leiras) const {
  bool szurt = TartomanyFeltetel(where, leiras, *sorszam, QStringLiteral("hp.sorszam"), QStringLiteral("a sorszám"));
  // A partner picked from the register is matched by id, so 42 gives "AND (hp.ugyfelid=42) ". In
  // other modes, or without an id, the typed name is the condition.
  if (ugyfelnev->Mod->currentIndex() == 3 && ugyfelnev->TorzsID > 0) {
    where << QStringLiteral("AND (hp.ugyfelid=") + QString::number(ugyfelnev->TorzsID) + QStringLiteral(") ");
    leiras << QStringLiteral("partner kódja: ") + QString::number(ugyfelnev->TorzsID) + QLatin1Char(',');
    szurt = true;
  } else {
    szurt = SzovegFeltetel(where, leiras, *ugyfelnev, QStringLiteral("hp.ugyfelnev"), QStringLiteral("a név")) || szurt;
  }
  szurt = SzovegFeltetel(where, leiras, *bizonylatszam, QStringLiteral("hp.bizonylatszam"),
                         QStringLiteral("a bizonylatszám")) || szurt;
  szurt = SzovegFeltetel(where, leiras, *jogcim, QStringLiteral("hp.jogcim"), QStringLiteral("a jogcím")) || szurt;
  szurt = SzovegFeltetel(where, leiras, *szoveg, QStringLiteral("hp.szoveg"), QStringLiteral("a szöveg")) || szurt;
  szurt = TartomanyFeltetel(where, leiras, *bevetel, QStringLiteral("hp.bevetel"), QStringLiteral("a bevétel összege")) ||
          szurt;
  szurt = TartomanyFeltetel(where, leiras, *kiadas, QStringLiteral("hp.kiadas"), QStringLiteral("a kiadás összege")) ||
          szurt;
  // Both boxes ticked or both empty means both kinds, so no condition is added. With one ticked,
  // the other kind's amount must be 0: income alone gives "hp.kiadas=0".
  if (CBKiadas->isChecked() != CBBevetel->isChecked()) {
    where << (CBKiadas->isChecked() ? QStringLiteral("AND hp.bevetel=0 ") : QStringLiteral("AND hp.kiadas=0 "));
    leiras << (CBKiadas->isChecked() ? QStringLiteral("csak a kiadások,") : QStringLiteral("csak a bevételek,"));
    szurt = true;
  }
  return szurt;
}
