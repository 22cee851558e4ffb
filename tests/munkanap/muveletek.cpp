// The operations of the day's workstations, each through the program's own
// entrance: a main-window command and the window it opens, a register's
// command on a listed row (or on several rows picked in its selection mode),
// the reporting run.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include "app/adatmod.h"
#include "app/foparancsok.h"
#include "app/kilepes.h"
#include "common/nyilvantartaskeret.h"
#include "invoices/elabeszamitas.h"
#include "invoices/kotegeltszamlazas.h"
#include "invoices/szamlateteleslista.h"
#include "orders/megrendelesfelosztas.h"
#include "platform/db/lekerdezes.h"
#include "tests/munkanap/allomaskezeles.h"
#include "tests/munkanap/invariansok.h"
#include "tests/munkanap/kiallitoablakok.h"
#include "tests/munkanap/munkaallomas.h"
#include "tests/munkanap/muveletek.h"

namespace {

// A new document through the main window's command.
std::function<void(TMunkaallomas&)> uj(const char* parancs) {
  return [parancs](TMunkaallomas& a) {
    KiallitoAblakok(a);
    FoParancsFuttatas(QString::fromLatin1(parancs));
  };
}

// A command of a register on the listed row(s); a document made from them
// records them as its sources (forras: the register's table), unless the
// register's own document is made again (a storno, a copy).
struct TNyilvParancs {
  const char* Akcio;
  int Suly;
  const char* Forras = nullptr;
  // The listed column of the row's link: a row listed as linked is made
  // into another document knowingly (the register shows the link and
  // passes it to the save, which refuses only a link made since).
  const char* Jelolo = nullptr;
  // The kind of document whose link the command removes: once the row's
  // link is gone, that document no longer holds the row.
  const char* Elengedi = nullptr;
};

struct TNyilv {
  const char* Parancs;
  const char* Osztaly;
  QList<TNyilvParancs> Akciok;
  // More for the registers of the rows sold once (orders, goods receipts).
  int Suly = 3;
};

// The picked rows of the selection mode the command opened: one to three
// rows toggled, then the pick. The pick plays the whole conversion, its save
// included, so the picked rows are the sources before it runs.
void kijeloles(TMunkaallomas& a, TNyilvantartasKeret& nyilv, QList<int>& forrasok) {
  // Enter on the row toggles it, as a double click does.
  for (int i = a.Veletlen.Kozott(1, 3); i > 0; --i)
    if (NyilvSor(a, nyilv))
      QTest::keyClick(nyilv.wwDBGrid1, Qt::Key_Return);
  const QList<int> kijelolt = nyilv.KijeloltAzonositok();
  a.Reszletek << QStringLiteral("kijelölve ") + QString::number(kijelolt.size());
  forrasok = kijelolt;
  nyilv.FrissitAct->trigger();
  QCoreApplication::processEvents();
  if (nyilv.KijeloloMod())
    nyilv.KijeloloModKi();
}

// A register's command by its name, or by its caption after "=" (a menu
// item of no name of its own).
QAction* nyilvAkcio(TNyilvantartasKeret& nyilv, const QString& nev) {
  if (!nev.startsWith(QLatin1Char('=')))
    return nyilv.findChild<QAction*>(nev);
  for (QAction* a : nyilv.findChildren<QAction*>())
    if (a->text() == nev.mid(1))
      return a;
  return nullptr;
}

// The orders invoiced by a batch run, each its invoice's source.
int kotegeltSzamlazas(TMunkaallomas& a, QDialog* d) {
  auto& k = *static_cast<TKotegeltSzamlazasForm*>(d);
  k.RendbenBtn->click();
  QCoreApplication::processEvents();
  const QStringList szamlak = k.SzamlaIDLista.split(QLatin1Char(','), Qt::SkipEmptyParts);
  const QStringList rendelesek = k.SzamlazottRendelesIDLista.split(QLatin1Char(','), Qt::SkipEmptyParts);
  a.Reszletek << QStringLiteral("kötegelt: %1 számla").arg(szamlak.size());
  for (qsizetype i = 0; i < std::min(szamlak.size(), rendelesek.size()); ++i)
    a.ForrasRogzites(QStringLiteral("S"), szamlak[i].toInt(), QStringLiteral("MEGRENDELES"), rendelesek[i].toInt(),
                     false);
  if (k.isVisible())
    k.reject();
  return k.result();
}

// An order split: each line's later part drawn, the split saved.
int felosztas(TMunkaallomas& a, QDialog* d) {
  auto& f = *static_cast<TMegrendelesFelosztasForm*>(d);
  for (int s = 0; s < f.Tetelek->rowCount(); ++s)
    f.Tetelek->setData(f.Tetelek->index(s, 4), a.Veletlen.Kozott(0, 2));
  f.ActMentesExecute();
  if (f.isVisible())
    f.reject();
  return f.result();
}

// The one-value dialog (a group): a value of its list.
int adatmod(TMunkaallomas& a, QDialog* d) {
  auto& f = *static_cast<TAdatmodForm*>(d);
  if (f.DBCsoport1->count() > 0)
    f.DBCsoport1->setCurrentIndex(a.Veletlen.Szam(f.DBCsoport1->count()));
  f.OKBtn->click();
  if (f.isVisible())
    f.reject();
  return f.result();
}

// The listed row a command may delete: its id and the BUILDNO the list
// shows, and the day's delete log as it stood before the command.
struct TListazottTorles {
  int ID = 0;
  QVariant Buildno;
  qint64 Naplo = 0;
};

TListazottTorles listazottTorlesElott(TNyilvantartasKeret& nyilv) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select coalesce(max(SORSZAM), 0) as n from ") + MunkanapToroltTabla);
  return {nyilv.AktualisID(), nyilv.AktualisErtek(QStringLiteral("buildno")), q.Ertek(QStringLiteral("n")).toLongLong()};
}

// A listed row this workstation deleted is deleted as the user saw it:
// the transaction that deleted it found it with the BUILDNO the list
// showed (its first change of the row, or the delete itself).
void listazottTorlesUtan(TMunkaallomas& a, const TListazottTorles& t) {
  if (!t.Buildno.isValid() || t.Buildno.isNull())
    return;
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select d.TABLA, (select e.BUILDNO from ") + MunkanapToroltTabla +
                  QStringLiteral(" e where e.XID = d.XID and e.TABLA = d.TABLA and e.ID = d.ID order by e.SORSZAM "
                                 "limit 1) as BUILDNO from ") +
                  MunkanapToroltTabla +
                  QStringLiteral(" d where d.SORSZAM > ? and d.ID = ? and d.TORLES and d.PID = pg_backend_pid()"),
              {t.Naplo, t.ID});
       !q.Eof(); q.Next())
    if (q.AsInteger(QStringLiteral("BUILDNO")) != t.Buildno.toInt())
    a.Felulet.Hibak << QStringLiteral("listázott sor törölve más állapotban: %1 %2 (listázva %3, törléskor %4)")
                           .arg(q.AsString(QStringLiteral("TABLA")))
                           .arg(t.ID)
                           .arg(t.Buildno.toInt())
                           .arg(q.AsInteger(QStringLiteral("BUILDNO")));
}

std::function<void(TMunkaallomas&)> nyilvParancs(const TNyilv& ny, const QString& nev) {
  return [ny, nev](TMunkaallomas& a) {
    QList<TNyilvParancs> akciok;
    int osszes = 0;
    for (const TNyilvParancs& p : ny.Akciok)
      if (!a.Kihagyva(nev, QString::fromUtf8(p.Akcio))) {
        akciok << p;
        osszes += p.Suly;
      }
    if (akciok.isEmpty())
      return;
    int h = a.Veletlen.Szam(osszes);
    TNyilvParancs p = akciok.first();
    for (const TNyilvParancs& j : akciok) {
      if (h < j.Suly) {
        p = j;
        break;
      }
      h -= j.Suly;
    }
    for (const TNyilvParancs& j : akciok)
      if (a.Torlo && qstrcmp(j.Akcio, "ToroltAct") == 0)
        p = j;
    a.Reszletek << QString::fromUtf8(p.Akcio);
    auto forrasok = std::make_shared<QList<int>>();
    auto jelolt = std::make_shared<bool>(false);
    TKiallitasTerv terv;
    const QString forrasTabla = p.Forras ? QString::fromLatin1(p.Forras) : QString();
    terv.Mentve = [&a, forrasok, jelolt, forrasTabla](const QString& fejTipus, int id) {
      // What sells a source: an invoice or receipt, an incoming invoice of
      // a goods receipt; an order is held too by a delivery note, work
      // sheet, payment request or certificate made of it.
      const bool rendelesTarto = forrasTabla == QLatin1String("MEGRENDELES") &&
                                 QStringList{QStringLiteral("Z"), QStringLiteral("U"), QStringLiteral("D"),
                                             QStringLiteral("I")}
                                     .contains(fejTipus);
      if (forrasTabla.isEmpty() || !(fejTipus == QLatin1String("S") || fejTipus == QLatin1String("B") || rendelesTarto))
        return;
      // The program lets a certificate be invoiced again, and a note or a
      // receipt once the user, told it was, goes on.
      bool tudott = forrasTabla == QLatin1String("TELJIGAZOLAS") || *jelolt;
      for (const QString& e : a.Felulet.Esemenyek)
        tudott = tudott || (e.startsWith(QStringLiteral("kérdés: ")) && e.endsWith(QStringLiteral("-> Igen")) &&
                            (e.contains(QStringLiteral("már készült számla")) ||
                             e.contains(QStringLiteral("már rögzített bejövő számlát"))));
      for (const int f : *forrasok)
        a.ForrasRogzites(fejTipus, id, forrasTabla, f, tudott);
    };
    KiallitoAblakok(a, terv);
    a.Felulet.Ablakok[QStringLiteral("TKotegeltSzamlazasForm")] = [&a](QDialog* d) { return kotegeltSzamlazas(a, d); };
    a.Felulet.Ablakok[QStringLiteral("TMegrendelesFelosztasForm")] = [&a](QDialog* d) { return felosztas(a, d); };
    a.Felulet.Ablakok[QStringLiteral("TAdatmodForm")] = [&a](QDialog* d) { return adatmod(a, d); };
    Nyilvantartasban(a, QString::fromLatin1(ny.Parancs), QString::fromLatin1(ny.Osztaly),
                     [&a, p, forrasok, jelolt](TNyilvantartasKeret& nyilv) {
                       if (!NyilvSor(a, nyilv))
                         return;
                       a.Reszletek << QStringLiteral("sor %1").arg(nyilv.AktualisID());
                       QAction* akcio = nyilvAkcio(nyilv, QString::fromUtf8(p.Akcio));
                       if (!akcio || !akcio->isEnabled() || !akcio->isVisible())
                         return;
                       *forrasok = {nyilv.AktualisID()};
                       *jelolt = p.Jelolo && nyilv.AktualisErtek(QString::fromLatin1(p.Jelolo)).toInt() > 0;
                       const int sor = nyilv.AktualisID();
                       const int kapcsolt =
                           p.Jelolo ? nyilv.AktualisErtek(QString::fromLatin1(p.Jelolo)).toInt() : 0;
                       const TListazottTorles torles = listazottTorlesElott(nyilv);
                       // Now and then the one that deletes waits for the
                       // partners' next press too (the save of the document
                       // they make of the row), so that the delete meets it.
                       if (a.Torlo && a.Sajat.Esely(0.5))
                         a.Talalkozas();
                       a.Talalkozas();
                       akcio->trigger();
                       QCoreApplication::processEvents();
                       listazottTorlesUtan(a, torles);
                       if (nyilv.KijeloloMod())
                         kijeloles(a, nyilv, *forrasok);
                       if (p.Elengedi && kapcsolt > 0) {
                         Lekerdezes q(MainConnection);
                         q.Open(QStringLiteral("select coalesce((select %1 from %2 where id=?), 0) as jel")
                                    .arg(QString::fromLatin1(p.Jelolo), QString::fromLatin1(p.Forras)),
                                {sor});
                         if (q.AsInteger(QStringLiteral("jel")) != kapcsolt)
                           a.ForrasElengedes(QString::fromLatin1(p.Elengedi), QString::fromLatin1(p.Forras), sor);
                       }
                     });
  };
}

// The registers and the commands the day uses.
const QList<TNyilv>& nyilvantartasok() {
  static const QList<TNyilv> l{
      {"Szmlk1",
       "TSzamlanyilvForm",
       {{"ToroltAct", 4},
        {"HelyesbitAct", 2},
        {"BeszamitasAct", 1},
        {"MasolasAct", 1},
        {"KeszletMozgasAct", 2},
        {"CsopModAct", 1},
        {"SzamlabolSzallitolevelAct", 1, "SZAMLA"}}},
      {"Nyugtseladsok1", "TNyugtanyilvForm", {{"ToroltAct", 2}, {"BeszamitasAct", 1}, {"MasolasAct", 1}}},
      {"Szlltlevelek1",
       "TSzallitolevelnyilvForm",
       {{"ToroltAct", 2},
        {"ModositAct", 2},
        {"StornoAct", 1},
        {"KeszletMozgasAct", 2},
        {"SzallitobolSzamlaAct", 4, "SZALLITOLEVEL"},
        {"TobbSzallitobolSzamlaAct", 2, "SZALLITOLEVEL"},
        {"SzallitobolTeljIgazolasAct", 1}}},
      {"VmegrendelesM1",
       "TMegrendelesnyilvForm",
       {{"ToroltAct", 1},
        {"ModositAct", 1},
        {"MegrendelesbolSzamlaAct", 4, "MEGRENDELES"},
        {"=Több kiválasztott megrendelésből 1 számla", 1, "MEGRENDELES"},
        {"=Kötegelt számlázás több kiválasztott megrendelésből", 2},
        {"MegrendelesbolNyugtaAct", 2, "MEGRENDELES"},
        {"MegrendelesbolSzallitolevelAct", 2, "MEGRENDELES"},
        {"MegrendelesbolMunkalapAct", 1, "MEGRENDELES"},
        {"MegrendelesbolTeljIgazolasAct", 1, "MEGRENDELES"},
        {"MenuStatuszElintezett", 1},
        {"MegrendelesFelosztasAct", 1}},
       6},
      {"rajnlatok1",
       "TAjanlatnyilvForm",
       {{"ToroltAct", 1}, {"AjanlatbolMegrendelesAct", 2}, {"AjanlatbolSzamlaAct", 2}, {"MenuStatuszElfogadva", 1}}},
      {"Djbekrk1", "TDijbekeronyilvForm", {{"ToroltAct", 1}, {"DijbekerobolSzamlaAct", 2}}},
      {"Teljestsiigazolsok1",
       "TTignyilvForm",
       {{"ToroltAct", 1}, {"ModositAct", 1}, {"TIGbolSzamlaAct", 3, "TELJIGAZOLAS"}}},
      {"MunkalapMenu2",
       "TMunkalapnyilvForm",
       {{"ToroltAct", 1}, {"ModositAct", 1}, {"MunkalapbolSzamlaAct", 3}}},
      {"Bevtelezsek1",
       "TBevetelezesnyilvForm",
       {{"ToroltAct", 3},
        {"ModositAct", 2},
        {"StornoAct", 1},
        {"BejSzlaRogzitAct", 3, "BEVETBIZONYLAT", "bejszlaid"},
        {"BejSzlaKapocsTorolAct", 1, "BEVETBIZONYLAT", "bejszlaid", "B"}},
       5},
      {"Bejvszmlk1", "TBejovoSzamlanyilvForm", {{"ToroltAct", 2}, {"ModositAct", 1}, {"BejovobolBevetAct", 2}}},
      {"Szlltimegrendelsek1",
       "TSzallMegrendelesnyilvForm",
       {{"ToroltAct", 1}, {"BevetelezesAct", 2}, {"BejSzlaRogzitAct", 1}}},
      {"TobbRaktarMenu2", "TAtadasnyilvForm", {{"ToroltAct", 2}, {"ModositAct", 2}}},
      {"GyartasMenu2", "TGyartasnyilvForm", {{"ToroltAct", 2}, {"ForditottAct", 1}}},
      {"Leltrkorrekcikttekintse1", "TLeltarnyilvForm", {{"ToroltAct", 1}, {"ModositAct", 1}}},
  };
  return l;
}

// The sold-items list with its FIFO cost (net or gross), which stores the
// products' layers at the start of its year.
void eladottTetelek(TMunkaallomas& a) {
  Ablakban(a, QStringLiteral("TSzamlateteleslistaForm"), [&a](QDialog* d) {
    auto& l = *static_cast<TSzamlateteleslistaForm*>(d);
    const int mod = a.Veletlen.Kozott(3, 4);
    a.Reszletek << ElabeModok().value(mod);
    l.ComboBeszarCalc->setCurrentIndex(mod);
    emit l.ComboBeszarCalc->activated(mod);
    QCoreApplication::processEvents();
    a.Reszletek << QStringLiteral("%1 sor").arg(l.SorDarab());
    l.close();
  });
  FoParancsFuttatas(QStringLiteral("Szmlatteleklistja2"));
}

// The reporting run of every invoice due, as the program runs it at exit.
void feladas(TMunkaallomas&) {
  if (KilepesSzolgaltatasok().SzamlaFeladas)
    KilepesSzolgaltatasok().SzamlaFeladas(0, false);
}

QList<TAllomasMuvelet> muveletek() {
  QList<TAllomasMuvelet> l{
      {QStringLiteral("szamla_uj"), 6, uj("jszmlakilltsa1")},
      {QStringLiteral("keziszamla_uj"), 1, uj("KeziSzamlaMenu")},
      {QStringLiteral("nyugta_uj"), 3, uj("Ujnyugtaseladasmenu")},
      {QStringLiteral("ajanlat_uj"), 1, uj("jrajnlatksztse1")},
      {QStringLiteral("dijbekero_uj"), 1, uj("jdbekrksztse1")},
      {QStringLiteral("szallitolevel_uj"), 4, uj("jszlltlevlkilltsa1")},
      {QStringLiteral("teljigazolas_uj"), 1, uj("jteljestsiigazols1")},
      {QStringLiteral("megrendeles_uj"), 3, uj("jvevimegrendelsrgztse1")},
      {QStringLiteral("munkalap_uj"), 1, uj("MunkalapMenu1")},
      {QStringLiteral("bevetelezes_uj"), 5, uj("jbevtelezsrgztse1")},
      {QStringLiteral("bejovoszamla_uj"), 1, uj("jbejvszmlargztse1")},
      {QStringLiteral("szallmegrendeles_uj"), 1, uj("jszlltimegrendelsrgztse1")},
      {QStringLiteral("atadas_uj"), 2, uj("TobbRaktarMenu1")},
      {QStringLiteral("gyartas_uj"), 2, uj("GyartasMenu1")},
      {QStringLiteral("szetszereles_uj"), 1, uj("SzetszerelesMenu1")},
      {QStringLiteral("leltar_uj"), 1, uj("jleltrkorrekcirgztse1")},
      {QStringLiteral("feladas"), 1, feladas},
      {QStringLiteral("eladott_tetelek"), 2, eladottTetelek},
  };
  for (const TNyilv& ny : nyilvantartasok()) {
    const QString nev = QString::fromLatin1(ny.Osztaly).mid(1).chopped(4).toLower();
    l << TAllomasMuvelet{nev, ny.Suly, nyilvParancs(ny, nev)};
  }
  return l + PenzMuveletek() + TorzsMuveletek();
}

}  // namespace

const QList<TAllomasMuvelet>& AllomasMuveletek() {
  static const QList<TAllomasMuvelet> m = muveletek();
  return m;
}
