// The day's master rows and rights: partners and products added, changed,
// hidden and shown again in their registers; the administrator taking a
// right from a workstation's user and giving it back.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>

#include "app/felhasznalok.h"
#include "app/jogosultsagok.h"
#include "common/nyilvantartaskeret.h"
#include "masterdata/partnerszerk.h"
#include "masterdata/partnernyilv.h"
#include "masterdata/partnerszures.h"
#include "masterdata/szammezo.h"
#include "masterdata/termeknyilv.h"
#include "masterdata/termekszures.h"
#include "masterdata/termekszerk.h"
#include "tests/munkanap/allomaskezeles.h"
#include "tests/munkanap/munkaallomas.h"
#include "tests/munkanap/muveletek.h"

namespace {

// A register command on a row at random (none for a new row).
void torzsNyilv(TMunkaallomas& a, const char* parancs, const char* osztaly, const QStringList& akciok) {
  Nyilvantartasban(a, QString::fromLatin1(parancs), QString::fromLatin1(osztaly), [&a, akciok](TNyilvantartasKeret& nyilv) {
    const QString akcio = a.Veletlen.Valaszt(akciok);
    a.Reszletek << akcio;
    // A hidden record is listed only by the filter's status "hidden", set
    // back once done.
    QComboBox* statusz = nullptr;
    if (akcio == QLatin1String("ToroltVisszaAct")) {
      if (auto* t = qobject_cast<TTermeknyilvForm*>(&nyilv))
        statusz = t->SzuresForm->StatuszCombo;
      else if (auto* p = qobject_cast<TPartnernyilvForm*>(&nyilv))
        statusz = p->SzuresForm->StatuszCombo;
    }
    if (statusz) {
      statusz->setCurrentIndex(1);
      nyilv.Frissites();
    }
    const auto vissza = qScopeGuard([statusz] {
      if (statusz)
        statusz->setCurrentIndex(0);
    });
    if (akcio != QLatin1String("UjAction") && !NyilvSor(a, nyilv))
      return;
    if (akcio != QLatin1String("UjAction"))
      a.Reszletek << QStringLiteral("sor %1").arg(nyilv.AktualisID());
    NyilvParancs(nyilv, nyilv.findChild<QAction*>(akcio));
  });
}

// A partner's data sheet: a new partner named, or the one listed given
// another phone number.
int partnerAdatlap(TMunkaallomas& a, QDialog* d) {
  auto& f = *static_cast<TPartnerszerkForm*>(d);
  if (f.DBEditSZLANEV->text().isEmpty()) {
    f.DBEditSZLANEV->setText(QStringLiteral("Új vevő %1-%2").arg(a.Szam).arg(a.Veletlen.Kozott(1, 99)));
    // A customer the day can invoice: a private person with an address.
    for (const auto& [oszlop, ertek] : {std::pair{"SZLAIRSZ", "1111"}, std::pair{"SZLAVAROS", "Budapest"},
                                       std::pair{"SZLACIM", "Minta utca 1."}})
      if (QLineEdit* m = f.Mezo(QString::fromLatin1(oszlop)))
        m->setText(QString::fromUtf8(ertek));
    f.CBMaganszemely->setChecked(true);
  }
  a.Reszletek << f.DBEditSZLANEV->text();
  f.RendbenBtn->click();
  if (f.isVisible())
    static_cast<QDialog&>(f).reject();
  return f.result();
}

void partnerMuvelet(TMunkaallomas& a) {
  a.Felulet.Ablakok[QStringLiteral("TPartnerszerkForm")] = [&a](QDialog* d) { return partnerAdatlap(a, d); };
  torzsNyilv(a, "PartnerekBtn", "TPartnernyilvForm",
             {QStringLiteral("UjAction"), QStringLiteral("ModositAct"), QStringLiteral("ModositAct"),
              QStringLiteral("ToroltAct"), QStringLiteral("ToroltVisszaAct")});
}

// A product's data sheet: its minimum stock changed, now and then its
// stock management switched.
int termekAdatlap(TMunkaallomas& a, QDialog* d) {
  auto& f = *static_cast<TTermekszerkForm*>(d);
  f.MinKeszlet->setErtek(a.Veletlen.Kozott(0, 3));
  if (a.Veletlen.Esely(0.2) && f.CBNincsKeszletkezeles->isEnabled()) {
    f.CBNincsKeszletkezeles->setChecked(!f.CBNincsKeszletkezeles->isChecked());
    f.CBNincsKeszletkezelesClick();
    a.Reszletek << (f.CBNincsKeszletkezeles->isChecked() ? QStringLiteral("készletkezelés ki")
                                                         : QStringLiteral("készletkezelés be"));
  }
  a.Reszletek << f.DBEditMegnevezes->text();
  f.RendbenBtn->click();
  if (f.isVisible())
    static_cast<QDialog&>(f).reject();
  return f.result();
}

void termekMuvelet(TMunkaallomas& a) {
  a.Felulet.Ablakok[QStringLiteral("TTermekszerkForm")] = [&a](QDialog* d) { return termekAdatlap(a, d); };
  // A product hidden (deleting one that is referred to hides it) is shown
  // again more often than hidden, so that the day's sales can name it.
  torzsNyilv(a, "TermekekBtn", "TTermeknyilvForm",
             {QStringLiteral("ModositAct"), QStringLiteral("ModositAct"), QStringLiteral("ModositAct"),
              QStringLiteral("ModositAct"), QStringLiteral("ToroltAct"), QStringLiteral("ToroltVisszaAct"),
              QStringLiteral("ToroltVisszaAct"), QStringLiteral("ToroltVisszaAct")});
}

// The rights editor of a user: one right of the day taken away or given
// back.
int jogok(TMunkaallomas& a, QDialog* d) {
  auto& j = *static_cast<TJogosultsagokForm*>(d);
  const QString kod = a.Veletlen.Valaszt(MunkanapJogok());
  QCheckBox* pipa = j.Pipa(kod);
  if (!pipa)
    return -1;
  pipa->setChecked(!pipa->isChecked());
  a.Reszletek << j.FelhasznaloNev + QLatin1Char(' ') + kod + (pipa->isChecked() ? QStringLiteral(" be") : QStringLiteral(" ki"));
  j.OKBtn->click();
  if (j.isVisible())
    static_cast<QDialog&>(j).reject();
  return j.result();
}

// The administrator's accounts window: a workstation's user, its rights.
void jogosultsagMuvelet(TMunkaallomas& a) {
  a.Felulet.Ablakok[QStringLiteral("TJogosultsagokForm")] = [&a](QDialog* d) { return jogok(a, d); };
  a.Felulet.Ablakok[QStringLiteral("TFelhasznalokForm")] = [&a](QDialog* d) {
    auto& f = *static_cast<TFelhasznalokForm*>(d);
    const int sorok = f.DBGrid1->model()->rowCount();
    if (sorok > 1) {
      f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(a.Veletlen.Szam(sorok), 0));
      f.JogosultsagBtn->click();
    }
    f.BezarBtn->click();
    return f.result();
  };
  FelhasznaloiFiokok();
}

}  // namespace

const QStringList& MunkanapJogok() {
  static const QStringList l{QStringLiteral("SZALLITOLEVEL_UJ"),  QStringLiteral("BEVETBIZONYLAT_UJ"),
                             QStringLiteral("V_MEGRENDELES_UJ"),  QStringLiteral("ATADAS_UJ"),
                             QStringLiteral("GYARTASBIZONYLAT_UJ"), QStringLiteral("HAZIPENZTAR_UJ"),
                             QStringLiteral("KIEGY_KEZELES"),     QStringLiteral("SZALLITOLEVEL_TOROL"),
                             QStringLiteral("BEVETBIZONYLAT_TOROL")};
  return l;
}

QList<TAllomasMuvelet> TorzsMuveletek() {
  return {
      {QStringLiteral("partner"), 2, partnerMuvelet},
      {QStringLiteral("termek"), 2, termekMuvelet},
      {QStringLiteral("jogosultsag"), 1, jogosultsagMuvelet},
  };
}
