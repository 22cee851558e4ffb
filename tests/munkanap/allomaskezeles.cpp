/*
 * Plays the user of one workstation in a simulated working day: draws random lines and dates,
 * types them into the real windows, picks partners and register rows, and saves or gives up.
 * Windows are answered by scripts kept in Felulet.Ablakok under the window's class name, so a
 * script must be registered before the action that opens its window. Choices that paired stations
 * should share come from the Kozos stream, the others from Sajat or Veletlen. Attempted lines,
 * chosen partners and save outcomes are noted in Reszletek.
 */
#include "tests/munkanap/allomaskezeles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

#include "app/foparancsok.h"
#include "app/simplepanel.h"
#include "common/kiallitaskeret.h"
#include "common/nyilvantartaskeret.h"
#include "documents/szamlatetel.h"
#include "purchasing/bejovoszamlarogzittetel.h"
#include "masterdata/szammezo.h"
#include "tests/munkanap/munkaallomas.h"

namespace {

const QStringList kRaktarak{QStringLiteral("Főraktár"), QStringLiteral("Bolt")};
const QStringList kMonitorok{QStringLiteral("GY-1"), QStringLiteral("GY-2"), QStringLiteral("GY-3"),
                             QStringLiteral("GY-4"), QStringLiteral("GY-5")};
const QStringList kTelefonok{QStringLiteral("T-1"), QStringLiteral("T-2"), QStringLiteral("T-3")};
const QStringList kLotok{QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3")};

// Setting a value from code does not send the signals of a user's choice, so editingFinished or
// activated is emitted by hand. An empty text changes nothing, nor does one that a fixed list
// lacks.
void comboSzoveg(QComboBox* c, const QString& szoveg) {
  if (szoveg.isEmpty())
    return;
  if (c->isEditable()) {
    c->setEditText(szoveg);
    if (c->lineEdit())
      emit c->lineEdit()->editingFinished();
    return;
  }
  const int i = c->findText(szoveg);
  if (i >= 0) {
    c->setCurrentIndex(i);
    emit c->activated(i);
  }
}

}  // namespace

// Builds the log form of a line: code K, 2 pieces, warehouse Bolt, lot L1 and price 300 give "K
// 2@Bolt/L1$300". A "~" marks a line that takes its number or lot from the editor's offer.
QString TMunkanapSor::Leiras() const {
  QString s = Kod + (Nev.isEmpty() ? QString() : QStringLiteral("\"") + Nev + QLatin1Char('"')) + QLatin1Char(' ') +
              (Mennyiseg == kMaradek ? QStringLiteral("maradék") : QString::number(Mennyiseg));
  if (!Raktar.isEmpty())
    s += QLatin1Char('@') + Raktar;
  if (!Gyariszam.isEmpty())
    s += QLatin1Char('#') + Gyariszam;
  if (!Lot.isEmpty())
    s += QLatin1Char('/') + Lot;
  if (Kinalat >= 0)
    s += QStringLiteral("~");
  if (Ar != 0)
    s += QLatin1Char('$') + QString::number(Ar);
  return s;
}

TMunkanapSor VeletlenSor(TMunkaallomas& a, bool bevetel) {
  TVeletlen& v = a.Veletlen;
  TMunkanapSor s;
  const QStringList termekek{MunkanapTermek::Csavar,  MunkanapTermek::Kapcsolo, MunkanapTermek::Monitor,
                             MunkanapTermek::Telefon, MunkanapTermek::Festek,   MunkanapTermek::Keszlet};
  // Partners stay in step only while they make the same draws from the shared stream. Replacing a
  // kit by a component keeps to this, as neither calls for another shared draw below.
  TVeletlen& sajat = a.Sajat;
  TVeletlen& kozos = a.Kozos;
  s.Kod = kozos.Valaszt(termekek);
  s.Raktar = kozos.Valaszt(kRaktarak);
  // At a paired moment the kit's partner now and then takes one of its
  // components from the same warehouse.
  if (s.Kod == MunkanapTermek::Keszlet && a.Parban() && sajat.Esely(0.5))
    s.Kod = sajat.Esely(0.5) ? MunkanapTermek::Csavar : MunkanapTermek::Kapcsolo;
  s.Mennyiseg = sajat.Kozott(1, 3);
  // A serial number stands for one piece. The number is shared but the warehouse is drawn
  // separately, so partners may want the same number from different warehouses.
  if (s.Kod == MunkanapTermek::Monitor || s.Kod == MunkanapTermek::Telefon) {
    s.Mennyiseg = 1;
    s.Raktar = sajat.Valaszt(kRaktarak);
    s.Gyariszam = kozos.Valaszt(s.Kod == MunkanapTermek::Monitor ? kMonitorok : kTelefonok);
    // A receipt now and then brings a number never seen (the same for its
    // partners): two receipts of it into two warehouses meet.
    if (bevetel && kozos.Esely(0.4))
      s.Gyariszam = QStringLiteral("%1-%2").arg(s.Gyariszam.section(QLatin1Char('-'), 0, 0)).arg(kozos.Kozott(10, 9999));
  } else if (s.Kod == MunkanapTermek::Festek) {
    s.Lot = kozos.Valaszt(kLotok);
  }
  if (bevetel) {
    // Only receipts carry a price, a multiple of 100; 0 on outgoing lines leaves the editor's own
    // price alone.
    s.Ar = v.Kozott(1, 20) * 100;
    if (s.Gyariszam.isEmpty())
      s.Mennyiseg = sajat.Kozott(2, 6);
  } else {
    if (v.Esely(0.15))
      s.Nev = QStringLiteral("Akciós tétel");
    if (v.Esely(0.7))
      s.Kinalat = v.Szam(8);
  }
  return s;
}

QList<TMunkanapSor> VeletlenSorok(TMunkaallomas& a, bool bevetel, int db) {
  QList<TMunkanapSor> l;
  while (l.size() < db) {
    const TMunkanapSor elozo = l.isEmpty() ? TMunkanapSor{} : l.last();
    // An outgoing line of a product without numbers now and then comes
    // again under another name, for the last units the two take together.
    if (!bevetel && !elozo.Kod.isEmpty() && elozo.Gyariszam.isEmpty() && a.Veletlen.Esely(0.4)) {
      // The twin keeps product, warehouse and lot and only switches the name, from none to the
      // special one or back, so both lines draw on the same stock.
      TMunkanapSor iker = elozo;
      iker.Nev = elozo.Nev.isEmpty() ? QStringLiteral("Akciós tétel") : QString();
      iker.Mennyiseg = a.Sajat.Esely(0.5) ? TMunkanapSor::kMaradek : a.Sajat.Kozott(1, 3);
      l << iker;
    } else {
      l << VeletlenSor(a, bevetel);
    }
  }
  return l;
}

QDate VeletlenDatum(TMunkaallomas& a) {
  const QDate ma = QDate::currentDate();
  // Of the ten values, 0 to 5 mean today, 6 to 8 a day shortly before, and 9 a day in December of
  // last year.
  const int r = a.Veletlen.Szam(10);
  if (r < 6)
    return ma;
  if (r < 9)
    return ma.addDays(-a.Veletlen.Kozott(1, 5));
  return QDate(ma.year() - 1, 12, a.Veletlen.Kozott(1, 28));
}

namespace {

// The line's fields typed into the editor and posted.
void sorBeiras(TBizonylatKiallitTetelForm& f, const TMunkanapSor& s) {
  // The product goes in first, because the later steps ask whether its fields are editable,
  // enabled or shown.
  f.DBTermekkod->setText(s.Kod);
  f.TermekAdatokBeallitasa(0, QStringLiteral("TERMEKKOD"), false);
  if (!s.Nev.isEmpty() && !f.DBTermeknev->isReadOnly()) {
    f.DBTermeknev->setText(s.Nev);
    emit f.DBTermeknev->editingFinished();
  }
  if (!s.Raktar.isEmpty() && f.DBRaktarCombo->isEnabled())
    comboSzoveg(f.DBRaktarCombo, s.Raktar);
  f.EditMennyiseg->setErtek(s.Mennyiseg);
  emit f.EditMennyiseg->kilepes();
  if (s.Ar != 0 && f.EditOrigEgysegar->isEnabled()) {
    f.EditOrigEgysegar->setErtek(s.Ar);
    emit f.EditOrigEgysegar->kilepes();
  }
  for (QComboBox* c : {f.Editgyariszam, f.EditLotazonosito}) {
    if (!c->isVisibleTo(&f))
      continue;
    // The remainder fits any draw to the list: 7 with three offers picks index 1. With nothing
    // offered the line's own number or lot is used.
    if (s.Kinalat >= 0 && c->count() > 0) {
      const int i = s.Kinalat % c->count();
      c->setCurrentIndex(i);
      emit c->activated(i);
    } else {
      comboSzoveg(c, c == f.Editgyariszam ? s.Gyariszam : s.Lot);
    }
  }
  f.ActRendbenExecute();
}

}  // namespace

int SorBevitel(TMunkaallomas& a, QDialog* d, const TMunkanapSor& s) {
  auto& f = *static_cast<TBizonylatKiallitTetelForm*>(d);
  if (s.Mennyiseg != TMunkanapSor::kMaradek) {
    sorBeiras(f, s);
  } else {
    // More than there mostly is, then the maximum the editor's refusal
    // names (a kind that checks no stock takes the more).
    TMunkanapSor tobb = s;
    tobb.Mennyiseg = 9;
    // Remembers how many messages there were, so an earlier refusal is not taken for the answer to
    // this line.
    const qsizetype elotte = a.Felulet.Uzenetek().size();
    sorBeiras(f, tobb);
    static const QRegularExpression kMaximum(QStringLiteral("^A maximum kiadható mennyiség: ([0-9 ]+(,[0-9]+)?) "));
    const QStringList uj = a.Felulet.Uzenetek().mid(elotte);
    const QRegularExpressionMatch m = uj.isEmpty() ? QRegularExpressionMatch() : kMaximum.match(uj.last());
    if (f.isVisible() && m.hasMatch()) {
      f.EditMennyiseg->setErtek(
          m.captured(1).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
      emit f.EditMennyiseg->kilepes();
      f.ActRendbenExecute();
    }
  }
  // A refused line leaves the editor open: the user gives it up.
  if (f.isVisible() && f.result() != QDialog::Accepted)
    f.reject();
  return f.result();
}

// A line of an incoming invoice: the product, quantity and net amount.
int bejovoSorBevitel(QDialog* d, const TMunkanapSor& s) {
  auto& f = *static_cast<TBejovoszamlaRogzitTetelForm*>(d);
  f.DBTermekkod->setText(s.Kod);
  f.TermekAdatokBeallitasa(0, QStringLiteral("TERMEKKOD"));
  f.EditMennyiseg->setErtek(s.Mennyiseg);
  emit f.EditMennyiseg->kilepes();
  // The line's price is per unit while this editor takes the net amount: 4 pieces at 300 give
  // 1200.
  f.EditNetto->setErtek(s.Ar * s.Mennyiseg);
  f.SzamitasNettobol();
  f.ActRendbenExecute();
  if (f.isVisible() && f.result() != QDialog::Accepted)
    f.reject();
  return f.result();
}

void Sorok(TMunkaallomas& a, TKiallitasKeret& ablak, const QList<TMunkanapSor>& sorok) {
  // A command the window hides (a storno's lines) the user cannot give.
  if (!ablak.ActUjTetel->isVisible() || !ablak.ActUjTetel->isEnabled())
    return;
  for (const TMunkanapSor& s : sorok) {
    a.Reszletek << s.Leiras();
    // A line the editor refused is marked so in the log.
    const qsizetype hely = a.Reszletek.size() - 1;
    const auto jeloles = [&a, hely](int eredmeny) {
      if (eredmeny != QDialog::Accepted)
        a.Reszletek[hely] += QStringLiteral(" (elutasítva)");
      return eredmeny;
    };
    // Scripts for both editors are registered, as the document decides which one opens. They hold
    // copies of the line because they stay registered after the loop moves on.
    a.Felulet.Ablakok[QStringLiteral("TBizonylatKiallitTetelForm")] = [&a, s, jeloles](QDialog* d) {
      return jeloles(SorBevitel(a, d, s));
    };
    a.Felulet.Ablakok[QStringLiteral("TBejovoszamlaRogzitTetelForm")] = [s, jeloles](QDialog* d) {
      return jeloles(bejovoSorBevitel(d, s));
    };
    ablak.ActUjTetel->trigger();
    QCoreApplication::processEvents();
  }
}

// Returns the chosen partner's name, or an empty one if the command is not available or the
// register has no rows.
QString Partner(TMunkaallomas& a, TKiallitasKeret& ablak) {
  QString nev;
  if (!ablak.ActPartnerTalloz->isVisible() || !ablak.ActPartnerTalloz->isEnabled())
    return nev;
  a.Felulet.Ablakok[QStringLiteral("TPartnernyilvForm")] = [&a, &nev](QDialog* d) {
    auto& nyilv = *static_cast<TNyilvantartasKeret*>(d);
    if (!NyilvSor(a, nyilv))
      return int(QDialog::Rejected);
    nev = nyilv.AktualisErtek(QStringLiteral("SZLANEV")).toString();
    nyilv.accept();
    return nyilv.result();
  };
  ablak.ActPartnerTalloz->trigger();
  QCoreApplication::processEvents();
  a.Reszletek << QStringLiteral("partner ") + nev;
  return nev;
}

// mentett is a reference because the id is expected to arrive during the click; a copy would keep
// its old value. If it is not positive, sorozatban, when given, supplies the id. A result of 0 is
// logged as not saved.
int Mentes(TMunkaallomas& a, TKiallitasKeret& ablak, const int& mentett, const std::function<int()>& sorozatban) {
  const bool megse = a.Veletlen.Esely(0.05);
  a.Felulet.Ablakok[QStringLiteral("TSimplePanelForm")] = [megse](QDialog* d) {
    auto& panel = *static_cast<TSimplePanelForm*>(d);
    panel.CBNyomtatasKell->setChecked(false);
    panel.CBEmailKell->setChecked(false);
    (megse ? panel.MegseBtn : panel.RendbenBtn)->click();
    return panel.result();
  };
  // Comes right before the click, when all else is prepared, so that paired saves start close
  // together.
  a.Talalkozas();
  ablak.MentesBtn->click();
  QCoreApplication::processEvents();
  const int id = mentett > 0 ? mentett : (sorozatban ? sorozatban() : 0);
  a.Reszletek << (id > 0 ? QStringLiteral("mentve %1").arg(id) : QStringLiteral("nem mentve"));
  if (ablak.isVisible()) {
    // Given up: the window closed without saving.
    a.Felulet.Valaszok.push_back(QMessageBox::Yes);
    ablak.MegseBtn->click();
    QCoreApplication::processEvents();
    // Drops the Yes if closing asked nothing, or it would answer some later question.
    a.Felulet.Valaszok.clear();
  }
  return id;
}

// Runs pending events before the script, and skips the script if the window has closed itself by
// then.
void Ablakban(TMunkaallomas& a, const QString& osztaly, const std::function<void(QDialog*)>& script) {
  a.Felulet.Ablakok[osztaly] = [script](QDialog* d) {
    QCoreApplication::processEvents();
    if (d->isVisible())
      script(d);
    QCoreApplication::processEvents();
    return d->result();
  };
}

void Nyilvantartasban(TMunkaallomas& a, const QString& parancs, const QString& osztaly,
                      const std::function<void(TNyilvantartasKeret&)>& script) {
  // Closes a register that the script left open; otherwise the command that runs it would not
  // return.
  Ablakban(a, osztaly, [script](QDialog* d) {
    auto& nyilv = *static_cast<TNyilvantartasKeret*>(d);
    script(nyilv);
    if (nyilv.isVisible())
      nyilv.close();
  });
  FoParancsFuttatas(parancs);
  QCoreApplication::processEvents();
}

bool NyilvSor(TMunkaallomas& a, TNyilvantartasKeret& nyilv) {
  const int n = nyilv.SorDarab();
  // Leaves before the draw, since an empty register has no row to choose.
  if (n == 0)
    return false;
  // The shared stream: partners of a paired moment take the same row.
  const int sor = a.Kozos.Szam(n);
  nyilv.wwDBGrid1->setCurrentIndex(nyilv.wwDBGrid1->model()->index(sor, 0));
  return true;
}

void NyilvParancs(TNyilvantartasKeret&, QAction* parancs) {
  parancs->trigger();
  QCoreApplication::processEvents();
}
