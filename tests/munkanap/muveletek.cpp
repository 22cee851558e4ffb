// The operations of the day's workstations, each through the program's own
// entrance: a main-window command and the window it opens, a register's
// command on a listed row.
#include <QComboBox>
#include <QDateEdit>

#include "app/foparancsok.h"
#include "app/kilepes.h"
#include "documents/szamlakiallit.h"
#include "purchasing/bevetelezeskiallit.h"
#include "tests/munkanap/allomaskezeles.h"
#include "tests/munkanap/munkaallomas.h"

namespace {

// The document's date as the user types it, then leaves the field.
void datum(QDateEdit* mezo, const QDate& d, const std::function<void()>& kilepes) {
  mezo->setDate(d);
  kilepes();
}

// A payment method of the combo at random.
void fizmod(TMunkaallomas& a, QComboBox* c) {
  if (c->count() == 0)
    return;
  c->setCurrentIndex(a.Veletlen.Szam(c->count()));
  a.Reszletek << c->currentText();
}

void szamlaUj(TMunkaallomas& a) {
  Ablakban(a, QStringLiteral("TSzamlaKiallitForm"), [&a](QDialog* d) {
    auto& ablak = *static_cast<TSzamlaKiallitForm*>(d);
    Partner(a, ablak);
    fizmod(a, ablak.DBFizmodkod);
    const QDate kelt = VeletlenDatum(a);
    if (kelt != QDate::currentDate()) {
      a.Reszletek << kelt.toString(Qt::ISODate);
      datum(ablak.DBKelt, kelt, [&ablak] { ablak.DBKeltExit(); });
      datum(ablak.DBTeljesites, kelt, [&ablak] { ablak.DBTeljesitesExit(); });
    }
    Sorok(a, ablak, VeletlenSorok(a, false));
    Mentes(a, ablak, ablak.Allapot.MentettID);
  });
  FoParancsFuttatas(QStringLiteral("jszmlakilltsa1"));
}

void bevetelezesUj(TMunkaallomas& a) {
  Ablakban(a, QStringLiteral("TBevetelezesKiallitForm"), [&a](QDialog* d) {
    auto& ablak = *static_cast<TBevetelezesKiallitForm*>(d);
    if (a.Veletlen.Esely(0.5))
      Partner(a, ablak);
    const QDate kelt = VeletlenDatum(a);
    if (kelt != QDate::currentDate()) {
      a.Reszletek << kelt.toString(Qt::ISODate);
      ablak.DBKelt->setDate(kelt);
    }
    Sorok(a, ablak, VeletlenSorok(a, true));
    Mentes(a, ablak, ablak.Bevetelezes.MentettID);
  });
  FoParancsFuttatas(QStringLiteral("jbevtelezsrgztse1"));
}

// The reporting run of every invoice due, as the program runs it at exit.
void feladas(TMunkaallomas&) {
  if (KilepesSzolgaltatasok().SzamlaFeladas)
    KilepesSzolgaltatasok().SzamlaFeladas(0, false);
}

}  // namespace

const QList<TAllomasMuvelet>& AllomasMuveletek() {
  static const QList<TAllomasMuvelet> m{
      {QStringLiteral("szamla_uj"), 6, szamlaUj},
      {QStringLiteral("bevetelezes_uj"), 4, bevetelezesUj},
      {QStringLiteral("feladas"), 1, feladas},
  };
  return m;
}
