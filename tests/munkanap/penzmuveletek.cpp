// The day's money: settlements of outgoing and incoming invoices through
// the bank or the petty-cash book, recorded, changed and deleted in the
// settlement window of a listed invoice; petty-cash entries, deletes, the
// order within a day and the book's closing.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QStackedWidget>
#include <QLineEdit>
#include <QPushButton>

#include "common/hazipenztar.h"
#include "common/nyilvantartaskeret.h"
#include "finance/hazipenztarszerk.h"
#include "finance/hazipenztarzaras.h"
#include "finance/kiegyenlit.h"
#include "finance/kiegyenlitimport.h"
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
  const bool uj = f.BizonylatID == 0;
  f.MentesBtn->click();
  if (f.isVisible())
    static_cast<QDialog&>(f).reject();
  if (uj && f.MentettID > 0)
    a.UjMentesek << QStringLiteral("P");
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

// A bank statement of fixed positions (date at 1-10 as day-month-year, the
// remittance at 12-31, the amount at 33-44) naming a few open invoices: the
// remaining amount, part of it, now and then the same transfer twice.
QByteArray kivonat(TMunkaallomas& a) {
  QByteArray sorok = "Bankszamlakivonat\r\n";
  const auto szamlak = a.Sorok(QStringLiteral(
      "select ID, SZAMLASZAM::text || '|' || (BRUTTO - KIEGYENLITVE)::text from SZAMLA where TIPUSINFO::text in "
      "('G','E') and BRUTTO > KIEGYENLITVE order by ID desc limit 6"));
  a.Reszletek << QStringLiteral("%1 nyitott számla").arg(szamlak.size());
  for (int i = a.Veletlen.Kozott(1, 3); i > 0 && !szamlak.isEmpty(); --i) {
    const QString szam = a.Veletlen.Valaszt(szamlak).second;
    double osszeg = szam.section(QLatin1Char('|'), 1).toDouble();
    if (a.Veletlen.Esely(0.3))
      osszeg = std::round(osszeg / 2);
    const QString sor = QStringLiteral("%1 %2 %3")
                            .arg(napiDatum(a).toString(QStringLiteral("dd-MM-yyyy")))
                            .arg(szam.section(QLatin1Char('|'), 0, 0), -20)
                            .arg(QString::number(osszeg, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')), 12);
    a.Reszletek << sor.simplified();
    sorok += sor.toUtf8() + "\r\n";
    if (a.Veletlen.Esely(0.2))
      sorok += sor.toUtf8() + "\r\n";
  }
  return sorok;
}

// The import wizard of the invoice register: the statement's file, its
// rows and positions, the check pass, then the import.
int kivonatImport(TMunkaallomas& a, QDialog* d) {
  auto& w = *static_cast<TKiegyenlitImportForm*>(d);
  const QByteArray tartalom = kivonat(a);
  const QString fajl = QDir(qEnvironmentVariable("LOMVARA_CONFIG_DIR")).filePath(QStringLiteral("kivonat.txt"));
  QFile f(fajl);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(tartalom) != tartalom.size())
    return -1;
  f.close();
  w.FajlNev->setText(fajl);
  w.EditInduloSor->setText(QStringLiteral("2"));
  w.EditZaroSor->setText(QString::number(tartalom.count('\n')));
  w.TovabbBtnClick();
  w.CBFixDatumSzoveg->setChecked(false);
  w.DatumPozTol->setValue(1);
  w.DatumPozIg->setValue(10);
  w.KozlemenyPozTol->setValue(12);
  w.KozlemenyPozIg->setValue(31);
  w.OsszegPozTol->setValue(33);
  w.OsszegPozIg->setValue(44);
  w.DatumFormatum->setCurrentText(QStringLiteral("NN-HH-ÉÉÉÉ"));
  w.TovabbBtnClick();
  if (w.PageControl1->currentIndex() == 2)
    w.TovabbBtnClick();
  a.Reszletek << (w.Importalva ? QStringLiteral("beemelve") : QStringLiteral("nem beemelve"));
  w.reject();
  return w.result();
}

void bankiImport(TMunkaallomas& a) {
  a.Felulet.Ablakok[QStringLiteral("TKiegyenlitImportForm")] = [&a](QDialog* d) { return kivonatImport(a, d); };
  Nyilvantartasban(a, QStringLiteral("Szmlk1"), QStringLiteral("TSzamlanyilvForm"), [](TNyilvantartasKeret& nyilv) {
    NyilvParancs(nyilv, nyilv.findChild<QAction*>(QStringLiteral("Bankikiegyenltsekbeemelsefjlbl1")));
  });
}

}  // namespace

QList<TAllomasMuvelet> PenzMuveletek() {
  return {
      {QStringLiteral("kiegyenlites"), 5, kiegyenlites("Szmlk1", "TSzamlanyilvForm")},
      {QStringLiteral("bejovo_kiegyenlites"), 2, kiegyenlites("Bejvszmlk1", "TBejovoSzamlanyilvForm")},
      {QStringLiteral("hazipenztar"), 4, hazipenztar},
      {QStringLiteral("banki_import"), 2, bankiImport},
  };
}
