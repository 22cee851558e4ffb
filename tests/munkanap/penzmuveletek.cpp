// The day's money: settlements of outgoing and incoming invoices through
// the bank or the petty-cash book, recorded, changed and deleted in the
// settlement window of a listed invoice; petty-cash entries, deletes, the
// order within a day and the book's closing.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/hazipenztar.h"
#include "common/nyilvantartaskeret.h"
#include "finance/hazipenztarszerk.h"
#include "finance/hazipenztarzaras.h"
#include "finance/kiegyenlit.h"
#include "finance/kiegyenlitszerk.h"
#include "masterdata/szammezo.h"
#include "platform/ui/datummezo.h"
#include "tests/munkanap/allomaskezeles.h"
#include "tests/munkanap/munkaallomas.h"
#include "tests/munkanap/muveletek.h"

namespace {

// A date of the book: today or a few days back.
QDate napiDatum(TMunkaallomas& a) { return QDate::currentDate().addDays(-a.Veletlen.Kozott(0, 6)); }

// The settlement editor: the remaining amount as proposed, or part of it,
// or a round sum; now and then through the petty-cash book, back-dated.
int kiegyenlitesSzerkesztes(TMunkaallomas& a, QDialog* d) {
  auto& f = *static_cast<TKiegyenlitszerkForm*>(d);
  const int r = a.Veletlen.Szam(4);
  if (r == 1)
    f.OsszegEdit->setErtek(std::round(f.OsszegEdit->Ertek() / 2));
  else if (r == 2)
    f.OsszegEdit->setErtek(a.Veletlen.Kozott(1, 30) * 1000);
  if (a.Veletlen.Esely(0.3))
    f.HazipenztarCheck->setChecked(!f.HazipenztarCheck->isChecked());
  if (a.Veletlen.Esely(0.3))
    f.DatumEdit->setDate(napiDatum(a));
  a.Reszletek << QStringLiteral("%1%2 %3")
                     .arg(f.OsszegEdit->Ertek())
                     .arg(f.HazipenztarCheck->isChecked() ? QStringLiteral(" pénztár") : QString(),
                          f.DatumEdit->date().toString(Qt::ISODate));
  f.MentesBtn->click();
  if (f.isVisible())
    f.reject();
  return f.result();
}

// The settlement window of the listed invoice: a new settlement, the
// current one changed or deleted.
int kiegyenlitesAblak(TMunkaallomas& a, QDialog* d) {
  auto& k = *static_cast<TKiegyenlitForm*>(d);
  const int r = a.Veletlen.Szam(10);
  if (r < 6 || k.SorDarab() == 0) {
    a.Reszletek << QStringLiteral("új");
    k.UjBtn->click();
  } else if (r < 8) {
    a.Reszletek << QStringLiteral("módosítás");
    k.ModositBtn->click();
  } else {
    a.Reszletek << QStringLiteral("törlés");
    k.TorlesBtn->click();
  }
  QCoreApplication::processEvents();
  k.BezarBtn->click();
  return k.result();
}

std::function<void(TMunkaallomas&)> kiegyenlites(const char* parancs, const char* osztaly) {
  return [parancs, osztaly](TMunkaallomas& a) {
    a.Felulet.Ablakok[QStringLiteral("TKiegyenlitForm")] = [&a](QDialog* d) { return kiegyenlitesAblak(a, d); };
    a.Felulet.Ablakok[QStringLiteral("TKiegyenlitszerkForm")] = [&a](QDialog* d) {
      return kiegyenlitesSzerkesztes(a, d);
    };
    Nyilvantartasban(a, QString::fromLatin1(parancs), QString::fromLatin1(osztaly), [&a](TNyilvantartasKeret& nyilv) {
      if (!NyilvSor(a, nyilv))
        return;
      a.Reszletek << QStringLiteral("számla %1").arg(nyilv.AktualisID());
      NyilvParancs(nyilv, nyilv.findChild<QAction*>(QStringLiteral("KiegyenlitesAct")));
    });
  };
}

// A petty-cash entry: income or expense, back-dated, of a sum.
int penztarTetel(TMunkaallomas& a, QDialog* d) {
  auto& f = *static_cast<THazipenztarszerkForm*>(d);
  if (f.BizonylatID == 0 && f.TipusCombo->isEnabled())
    f.TipusCombo->setCurrentIndex(a.Veletlen.Szam(2));
  f.DatumEdit->setDate(napiDatum(a));
  if (f.NevEdit->text().isEmpty())
    f.NevEdit->setText(QStringLiteral("Pénztári vevő"));
  if (f.JogcimEdit->text().isEmpty())
    f.JogcimEdit->setText(QStringLiteral("vegyes"));
  if (f.BizonylatszamEdit->text().isEmpty())
    f.BizonylatszamEdit->setText(QStringLiteral("P-%1").arg(a.Szam));
  f.OsszegEdit->setErtek(a.Veletlen.Kozott(1, 40) * 500);
  a.Reszletek << QStringLiteral("%1 %2 %3")
                     .arg(f.TipusCombo->currentText())
                     .arg(f.OsszegEdit->Ertek())
                     .arg(f.DatumEdit->date().toString(Qt::ISODate));
  f.MentesBtn->click();
  if (f.isVisible())
    static_cast<QDialog&>(f).reject();
  return f.result();
}

// The book closed a few days on from where it stands, up to three days
// before today; a closing made is recorded with what it left closed.
int penztarZaras(TMunkaallomas& a, QDialog* d) {
  auto& z = *static_cast<THazipenztarZarasForm*>(d);
  const QDate ma = QDate::currentDate();
  const QDate eddig = HazipenztarZarasDatum(z.Devizanem);
  const QDate zaras = std::min((eddig.isValid() ? eddig : ma.addDays(-12)).addDays(a.Veletlen.Kozott(1, 3)), ma.addDays(-3));
  if (eddig.isValid() && zaras <= eddig) {
    z.reject();
    return z.result();
  }
  z.ZarasEdit->setDate(zaras);
  a.Reszletek << QStringLiteral("zárás ") + zaras.toString(Qt::ISODate);
  z.RendbenBtn->click();
  if (z.result() == QDialog::Accepted)
    a.ZarasRogzites(z.Devizanem, zaras);
  if (z.isVisible())
    z.reject();
  return z.result();
}

void hazipenztar(TMunkaallomas& a) {
  a.Felulet.Ablakok[QStringLiteral("THazipenztarszerkForm")] = [&a](QDialog* d) { return penztarTetel(a, d); };
  a.Felulet.Ablakok[QStringLiteral("THazipenztarZarasForm")] = [&a](QDialog* d) { return penztarZaras(a, d); };
  Nyilvantartasban(a, QStringLiteral("HazipenztarBtn"), QStringLiteral("THazipenztarnyilvForm"),
                   [&a](TNyilvantartasKeret& nyilv) {
                     const QStringList akciok{QStringLiteral("UjAction"),   QStringLiteral("UjAction"),
                                              QStringLiteral("UjAction"),   QStringLiteral("ModositAct"),
                                              QStringLiteral("ToroltAct"),  QStringLiteral("ZarasAct"),
                                              QStringLiteral("KorabbiAct"), QStringLiteral("KesobbiAct")};
                     const QString akcio = a.Veletlen.Valaszt(akciok);
                     a.Reszletek << akcio;
                     if (akcio != QLatin1String("UjAction") && akcio != QLatin1String("ZarasAct") &&
                         !NyilvSor(a, nyilv))
                       return;
                     NyilvParancs(nyilv, nyilv.findChild<QAction*>(akcio));
                   });
}

}  // namespace

QList<TAllomasMuvelet> PenzMuveletek() {
  return {
      {QStringLiteral("kiegyenlites"), 5, kiegyenlites("Szmlk1", "TSzamlanyilvForm")},
      {QStringLiteral("bejovo_kiegyenlites"), 2, kiegyenlites("Bejvszmlk1", "TBejovoSzamlanyilvForm")},
      {QStringLiteral("hazipenztar"), 4, hazipenztar},
  };
}
