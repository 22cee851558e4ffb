#include "tests/munkanap/kiallitoablakok.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "common/keszlet.h"
#include "common/nyilvantartaskeret.h"
#include "documents/keziszamlarogzit.h"
#include "documents/szamlakiallit.h"
#include "documents/szamlamentes.h"
#include "documents/szamlatetel.h"
#include "masterdata/szammezo.h"
#include "orders/megrendelesrogzit.h"
#include "platform/db/lekerdezes.h"
#include "purchasing/bejovoszamlarogzit.h"
#include "purchasing/bevetelezeskiallit.h"
#include "purchasing/szallmegrendelesrogzit.h"
#include "retail/boltieladasrogzit.h"
#include "sales/munkalapkiallit.h"
#include "sales/szallitolevelkiallit.h"
#include "sales/szolgkiallit.h"
#include "stockdocs/atadaskiallit.h"
#include "stockdocs/gyartaskiallit.h"
#include "stockdocs/leltarkiallit.h"
#include "stockdocs/leltarkiallittetel.h"
#include "tests/munkanap/allomaskezeles.h"
#include "tests/munkanap/munkaallomas.h"
#include "tests/support/teszt.h"

namespace {

// What the user gives an issuing window besides its lines: its own header
// fields. Whether its lines bring stock in (a price is typed), its stored
// document and the kind letter its sources are recorded under.
struct TAblak {
  bool Bevetel = false;
  int* Mentett = nullptr;
  QString FejTipus;
  bool Uj = true;  // a new document, not a stored one modified
  bool Sorok = true;
  // A counter sale of the main menu's series: once saved, the window loads
  // the next sale and clears its id.
  bool Sorozat = false;
};

// A combo's item at random, taken as the user picks it.
void veletlenElem(TMunkaallomas& a, QComboBox* c) {
  if (c->count() == 0)
    return;
  const int i = a.Veletlen.Szam(c->count());
  c->setCurrentIndex(i);
  emit c->activated(i);
  a.Reszletek << c->currentText();
}

// The combo's item of the text, taken as the user picks it.
void nevesElem(TMunkaallomas& a, QComboBox* c, const QString& szoveg) {
  const int i = c->findText(szoveg);
  if (i < 0)
    return;
  c->setCurrentIndex(i);
  emit c->activated(i);
  a.Reszletek << szoveg;
}

// A back-dated document date typed into the field, its exit handling run.
void datum(TMunkaallomas& a, QDateEdit* mezo, const std::function<void()>& kilepes = {}) {
  const QDate d = VeletlenDatum(a);
  if (!mezo || !mezo->isEnabled() || d == mezo->date())
    return;
  a.Reszletek << d.toString(Qt::ISODate);
  mezo->setDate(d);
  if (kilepes)
    kilepes();
}

// A partner picked when the window has none, or now and then another.
void partner(TMunkaallomas& a, TKiallitasKeret& k) {
  if (k.ActPartnerTalloz->isEnabled() && (k.DBUgyfelnev->text().isEmpty() || a.Veletlen.Esely(0.2)))
    Partner(a, k);
}

// A number from a few, so that two workstations type the same one.
QString beirtSzam(TMunkaallomas& a, const char* elotag) {
  return QString::fromLatin1(elotag) + QString::number(a.Veletlen.Kozott(1, 8));
}

// Text typed into the field key by key (what was there cleared first), then
// the field left.
void gepeles(TMunkaallomas& a, QLineEdit* mezo, const QString& szoveg) {
  mezo->setFocus();
  mezo->selectAll();
  QTest::keyClick(mezo, Qt::Key_Delete);
  Gepeles(mezo, szoveg);
  emit mezo->editingFinished();
  a.Reszletek << szoveg;
}

// A counted line of a stock count: the product, and the quantity found.
void leltarSor(TMunkaallomas& a, TLeltarKiallitForm& ablak) {
  const TMunkanapSor s = VeletlenSor(a, false);
  const double talalt = a.Veletlen.Kozott(0, 4);
  a.Reszletek << s.Kod + QStringLiteral(" talált ") + QString::number(talalt);
  a.Felulet.Ablakok[QStringLiteral("TLeltarKiallitTetelForm")] = [s, talalt](QDialog* d) {
    auto& f = *static_cast<TLeltarKiallitTetelForm*>(d);
    f.DBTermekkod->setText(s.Kod);
    f.TermekAdatokBeallitasa(0, QStringLiteral("TERMEKKOD"));
    if (f.GyariszamCombo->isVisibleTo(&f) && !s.Gyariszam.isEmpty())
      f.GyariszamCombo->setEditText(s.Gyariszam);
    if (f.LOTCombo->isVisibleTo(&f) && !s.Lot.isEmpty())
      f.LOTCombo->setEditText(s.Lot);
    f.EditValosKeszlet->setErtek(talalt);
    f.ValosKeszletKilepes();
    f.ActRendbenExecute();
    if (f.isVisible() && f.result() != QDialog::Accepted)
      f.reject();
    return f.result();
  };
  ablak.ActUjTetel->trigger();
  QCoreApplication::processEvents();
}

// An earlier invoice of the customer offset (an advance): one of the
// picker's list.
void beszamitas(TMunkaallomas& a, QAction* parancs) {
  a.Felulet.Ablakok[QStringLiteral("TSzamlaTallozForm")] = [&a](QDialog* d) {
    auto& nyilv = *static_cast<TNyilvantartasKeret*>(d);
    if (!NyilvSor(a, nyilv))
      return int(QDialog::Rejected);
    a.Reszletek << QStringLiteral("beszámítva ") + nyilv.AktualisErtek(QStringLiteral("SZAMLASZAM")).toString();
    nyilv.accept();
    return nyilv.result();
  };
  parancs->trigger();
  QCoreApplication::processEvents();
}

// The lines the window loaded (from a source) of a serial-numbered or
// LOT-tracked product without its number: each given one of the day's
// through the line editor, as the user must before the save.
void hianyzoAzonositok(TMunkaallomas& a, TKiallitasKeret& k) {
  if (!k.ActModositas->isVisible() || !k.ActModositas->isEnabled() || k.Beallitas().TetelTabla.isEmpty())
    return;
  const QString tabla = MunkaTablaNev(k.Beallitas().TetelTabla);
  Lekerdezes oszlopok(MainConnection);
  oszlopok.Open(QStringLiteral("select * from ") + tabla + QStringLiteral(" limit 0"));
  if (!oszlopok.VanMezo(QStringLiteral("GYARISZAM")) || !oszlopok.VanMezo(QStringLiteral("LOTAZONOSITO")))
    return;
  oszlopok.Close();
  const QList<QPair<int, QString>> sorok = a.Sorok(
      QStringLiteral("select bt.ID, t.TERMEKKOD::text from ") + tabla +
      QStringLiteral(" bt join TERMEK t on t.ID = bt.TERMEKID where (t.GYARISZAMOS = 'T' and coalesce(bt.GYARISZAM, "
                     "'') = '') or (t.LOTKEZELES = 'T' and coalesce(bt.LOTAZONOSITO, '') = '') order by bt.ID"));
  for (const auto& [id, kod] : sorok) {
    if (!k.SorraAllas(id))
      continue;
    TMunkanapSor s = VeletlenSor(a, false);
    while (s.Kod != kod)
      s = VeletlenSor(a, false);
    a.Reszletek << QStringLiteral("sor %1: %2").arg(id).arg(s.Gyariszam + s.Lot);
    // Mostly one the editor offers (on hand in the line's warehouse), now
    // and then one typed.
    const int kinalat = a.Veletlen.Esely(0.8) ? a.Veletlen.Szam(8) : -1;
    a.Felulet.Ablakok[QStringLiteral("TBizonylatKiallitTetelForm")] = [s, kinalat](QDialog* d) {
      auto& f = *static_cast<TBizonylatKiallitTetelForm*>(d);
      for (const auto& [c, szoveg] : {std::pair{f.Editgyariszam, s.Gyariszam}, std::pair{f.EditLotazonosito, s.Lot}}) {
        if (!c->isVisibleTo(&f))
          continue;
        if (kinalat >= 0 && c->count() > 0) {
          const int i = kinalat % c->count();
          c->setCurrentIndex(i);
          emit c->activated(i);
        } else if (!szoveg.isEmpty()) {
          c->setEditText(szoveg);
          emit c->lineEdit()->editingFinished();
        }
      }
      f.ActRendbenExecute();
      if (f.isVisible() && f.result() != QDialog::Accepted)
        f.reject();
      return f.result();
    };
    k.ActModositas->trigger();
    QCoreApplication::processEvents();
  }
}

// The window's own fields, by its kind; what it is.
TAblak elokeszites(TMunkaallomas& a, TKiallitasKeret& k) {
  if (auto* w = qobject_cast<TSzamlaKiallitForm*>(&k)) {
    partner(a, k);
    if (w->DBFizmodkod->isEnabled() && a.Veletlen.Esely(0.5))
      veletlenElem(a, w->DBFizmodkod);
    datum(a, w->DBKelt, [w] { w->DBKeltExit(); });
    if (w->BeszamitasAct->isVisible() && w->BeszamitasAct->isEnabled() && a.Veletlen.Esely(0.15))
      beszamitas(a, w->BeszamitasAct);
    return {false, &w->Allapot.MentettID, QStringLiteral("S")};
  }
  if (auto* w = qobject_cast<TKeziszamlaRogzitForm*>(&k)) {
    partner(a, k);
    gepeles(a, w->DBSzamlaszam, beirtSzam(a, "K-"));
    datum(a, w->DBKelt);
    return {false, &w->Keziszamla.MentettID, QStringLiteral("S"), w->Keziszamla.BizonylatID == 0};
  }
  if (auto* w = qobject_cast<TBoltieladasRogzitForm*>(&k)) {
    if (w->BeszamitasAct->isVisible() && w->BeszamitasAct->isEnabled() && a.Veletlen.Esely(0.1))
      beszamitas(a, w->BeszamitasAct);
    if (w->RBSzamlaIgen->isEnabled() && a.Veletlen.Esely(0.4)) {
      w->RBSzamlaIgen->setChecked(true);
      w->RBSzamlaIgenClick();
      partner(a, k);
    }
    if (w->DBFizmodkod->isEnabled()) {
      veletlenElem(a, w->DBFizmodkod);
      w->DBFizmodkodChange();
    }
    return {false, &w->Boltieladas.MentettID, QStringLiteral("S"), w->Boltieladas.BizonylatID == 0, true,
            w->Boltieladas.FoMenubol};
  }
  if (auto* w = qobject_cast<TSzallitolevelKiallitForm*>(&k)) {
    partner(a, k);
    datum(a, w->DBKelt, [w] { w->DBKeltExit(); });
    return {false, &w->Szallitolevel.MentettID, QStringLiteral("Z"), w->Szallitolevel.BizonylatID == 0};
  }
  if (auto* w = qobject_cast<TSzolgKiallitForm*>(&k)) {
    partner(a, k);
    if (auto* m = qobject_cast<TMunkalapKiallitForm*>(&k)) {
      if (m->MunkaLeirasEdit->currentText().isEmpty())
        gepeles(a, m->MunkaLeirasEdit->lineEdit(), QStringLiteral("Javítás"));
      if (m->DBEszkozAzonosito->text().isEmpty())
        gepeles(a, m->DBEszkozAzonosito, QStringLiteral("ESZK-%1").arg(a.Veletlen.Kozott(1, 9)));
      // A device not met before is named.
      if (m->EszkozNevEdit->currentText().isEmpty() && m->EszkozNevEdit->lineEdit())
        gepeles(a, m->EszkozNevEdit->lineEdit(), QStringLiteral("Laptop"));
    }
    datum(a, w->DBKelt);
    return {false, &w->Bizonylat.MentettID, w->Bizonylat.Fajta->Betu, w->Bizonylat.BizonylatID == 0};
  }
  if (auto* w = qobject_cast<TMegrendelesRogzitForm*>(&k)) {
    partner(a, k);
    return {false, &w->Megrendeles.MentettID, QStringLiteral("M"), w->Megrendeles.BizonylatID == 0};
  }
  if (auto* w = qobject_cast<TBevetelezesKiallitForm*>(&k)) {
    if (a.Veletlen.Esely(0.5))
      partner(a, k);
    datum(a, w->DBKelt);
    return {true, &w->Bevetelezes.MentettID, QStringLiteral("+"), w->Bevetelezes.BizonylatID == 0};
  }
  if (auto* w = qobject_cast<TBejovoszamlaRogzitForm*>(&k)) {
    partner(a, k);
    if (w->DBSzamlaszam->isEnabled() && w->DBSzamlaszam->text().isEmpty())
      gepeles(a, w->DBSzamlaszam, beirtSzam(a, "B-"));
    datum(a, w->DBKelt);
    return {true, &w->Bejovoszamla.MentettID, QStringLiteral("B"), w->Bejovoszamla.BizonylatID == 0};
  }
  if (auto* w = qobject_cast<TSzallMegrendelesRogzitForm*>(&k)) {
    partner(a, k);
    return {true, &w->Megrendeles.MentettID, QStringLiteral("R"), w->Megrendeles.BizonylatID == 0};
  }
  if (auto* w = qobject_cast<TAtadasKiallitForm*>(&k)) {
    if (w->DBForrasRaktar->isEnabled()) {
      const bool fobol = a.Veletlen.Esely(0.6);
      nevesElem(a, w->DBForrasRaktar, fobol ? QStringLiteral("Főraktár") : QStringLiteral("Bolt"));
      nevesElem(a, w->DBCelRaktar, fobol ? QStringLiteral("Bolt") : QStringLiteral("Főraktár"));
    }
    datum(a, w->DBKelt);
    return {false, &w->Atadas.MentettID, QStringLiteral("W"), w->Atadas.BizonylatID == 0};
  }
  if (auto* w = qobject_cast<TGyartasKiallitForm*>(&k)) {
    if (w->DBUgyfelnev->text().isEmpty()) {
      const QPair<int, QString> t = a.EgySor(QStringLiteral(
          "select distinct t.ID, t.MEGNEVEZES from TERMEK t join OSSZETEVOK o on o.FOTERMEKID = t.ID"));
      a.Reszletek << t.second;
      w->TermekAdatokBeallitasa(t.first, a.Veletlen.Kozott(1, 2));
    }
    veletlenElem(a, w->RaktarCombo);
    w->RaktarValtozas();
    datum(a, w->DBKelt);
    return {false, &w->Gyartas.MentettID, QStringLiteral("G"), w->Gyartas.BizonylatID == 0, false};
  }
  if (auto* w = qobject_cast<TLeltarKiallitForm*>(&k)) {
    if (w->DBRaktar->isEnabled())
      veletlenElem(a, w->DBRaktar);
    if (w->DBCim->text().isEmpty())
      gepeles(a, w->DBCim, QStringLiteral("Napi leltár"));
    for (int i = a.Veletlen.Kozott(1, 2); i > 0; --i)
      leltarSor(a, *w);
    return {false, &w->Leltar.MentettID, QStringLiteral("L"), w->Leltar.BizonylatID == 0, false};
  }
  return {};
}

}  // namespace

void KiallitoAblakok(TMunkaallomas& a, const TKiallitasTerv& terv) {
  a.Felulet.Tobbi = [&a, terv](QDialog* d) {
    auto* k = qobject_cast<TKiallitasKeret*>(d);
    if (!k)
      return -1;
    QCoreApplication::processEvents();
    // A window the loading refused closes at once.
    if (!k->isVisible())
      return k->result();
    const TAblak ablak = elokeszites(a, *k);
    if (!ablak.Mentett) {
      k->reject();
      return k->result();
    }
    if (ablak.Sorok) {
      hianyzoAzonositok(a, *k);
      int sorok = terv.UjSorok >= 0 ? terv.UjSorok : a.Veletlen.Kozott(0, 3);
      if (sorok == 0 && k->TetelSzam() == 0)
        sorok = 1;
      QList<TMunkanapSor> l;
      for (int i = 0; i < sorok; ++i)
        l << VeletlenSor(a, ablak.Bevetel);
      Sorok(a, *k, l);
    }
    // The series' stored sale: the newest of the workstation's user since
    // the save began (one operation at a time on a workstation).
    std::function<int()> sorozatban;
    if (ablak.Sorozat) {
      Lekerdezes q(MainConnection);
      q.Open(QStringLiteral("select coalesce(max(ID), 0) as id from SZAMLA"));
      const int elotte = q.AsInteger(QStringLiteral("id"));
      q.Close();
      sorozatban = [elotte] {
        Lekerdezes u(MainConnection);
        u.Open(QStringLiteral("select coalesce(max(ID), 0) as id from SZAMLA where ID > ? and "
                              "coalesce(FELHASZNALONEV, '') = ?"),
               {elotte, SzamlaFelhasznaloNev()});
        return u.AsInteger(QStringLiteral("id"));
      };
    }
    const int id = Mentes(a, *k, *ablak.Mentett, sorozatban);
    if (id > 0 && ablak.Uj)
      a.UjMentesek << ablak.FejTipus;
    if (id > 0 && terv.Mentve)
      terv.Mentve(ablak.FejTipus, id);
    return k->result();
  };
}
