/*
 * Serves the document editors with header data and defaults. Editors register a function per
 * working table that supplies the current header; BizonylatEUAdoszamok later finds it by the same
 * normalised table name and derives both EU tax numbers from the header texts, the settings or the
 * partner's record. Separately, IntelligensFelajanlasTablak orders the tables from which
 * IntelligensFelajanlasLekerdezes looks up a partner's earlier documents. The rest are small
 * lookups that answer with an empty text or 0 when nothing fits.
 */
#include "common/kiallitas.h"

#include <QHash>

#include "common/adoszamszoveg.h"
#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "platform/db/lekerdezes.h"

namespace {

// The map is created on first use, so a registration works however early it runs. It is one map
// for the whole program: a second registration under the same table name replaces the first.
QHash<QString, std::function<TBizonylatFejAdatok()>>& fejForrasok() {
  static QHash<QString, std::function<TBizonylatFejAdatok()>> forrasok;
  return forrasok;
}

// Where the EU tax numbers of a line table's document come from.
enum class EUForras { Nincs, Szovegek, MegrendelesFej, Partner };

// The keys are lower case because the caller lowers the name before asking. An unlisted table
// gives Nincs, which leaves both tax numbers empty, so a new kind of working table needs an entry
// here.
EUForras euForras(const QString& munkaTabla) {
  static const QHash<QString, EUForras> forrasok = {
      {QStringLiteral("tempszamlatetel"), EUForras::Szovegek},
      {QStringLiteral("tempkeziszamlatetel"), EUForras::Szovegek},
      {QStringLiteral("temparajanlattetel"), EUForras::Szovegek},
      {QStringLiteral("tempdijbekerotetel"), EUForras::Szovegek},
      {QStringLiteral("tempteljigazolastetel"), EUForras::Szovegek},
      {QStringLiteral("tempszallitobiztetel"), EUForras::Szovegek},
      {QStringLiteral("tempmunkalapbiztetel"), EUForras::Szovegek},
      {QStringLiteral("tempbevetbiztetel"), EUForras::Szovegek},
      {QStringLiteral("tempmegrendelestetel"), EUForras::MegrendelesFej},
      {QStringLiteral("tempszmegrendelestetel"), EUForras::Partner},
      {QStringLiteral("tempbejovoszamlatetel"), EUForras::Partner}};
  return forrasok.value(munkaTabla, EUForras::Nincs);
}

QString szovegbolEUAdoszam(const QString& fajta, const QString& szoveg) {
  QString eu;
  QString belfoldi;
  AdoszamDetektFromBox(fajta, szoveg, eu, belfoldi);
  return eu;
}

}  // namespace

// The two purchase tables are recognised only when they stand alone in tablak, and give just the
// latest document, without languages. Otherwise each listed table adds one select and one bound
// ugyfelId, which must stay in step. For "szamla,megrendeles" the rows get UNIONPRIO 1 and 2, so
// on an equal KELT the invoice comes first. The casts give the united columns the same types in
// every table.
void IntelligensFelajanlasLekerdezes(Lekerdezes& q, const QString& tablak, int ugyfelId) {
  q.Close();
  q.SQL.clear();
  const QString beszerzes = tablak.toUpper();
  QVariantList ertekek;
  if (beszerzes == QLatin1String("BEJOVOSZAMLA") || beszerzes == QLatin1String("SZMEGRENDELES")) {
    q.SQL << QStringLiteral("select DEVIZANEM, FIZMODKOD from ") + tablak +
                 QStringLiteral(" where UGYFELID = ? order by KELT desc, ID desc limit 1");
    ertekek << ugyfelId;
  } else {
    const QStringList lista = tablak.split(QLatin1Char(','));
    for (int i = 0; i < lista.size(); ++i) {
      const QString tabla = lista.at(i).trimmed();
      const QString nyelvek = tabla.toUpper() == QLatin1String("MEGRENDELES")
                                  ? QStringLiteral("1 as NYELVELSO, 1 as NYELVMASOD, ")
                                  : QStringLiteral("NYELVELSO::integer, NYELVMASOD::integer, ");
      q.SQL << (i > 0 ? QStringLiteral("union all ") : QString()) +
                   QStringLiteral("select %1 as UNIONPRIO, ID::integer, KELT::timestamp, ").arg(i + 1) + nyelvek +
                   QStringLiteral("DEVIZANEM::text from ") + tabla + QStringLiteral(" where UGYFELID = ?");
      ertekek << ugyfelId;
    }
    q.SQL << QStringLiteral("order by KELT desc, UNIONPRIO, ID desc");
  }
  try {
    q.Open(q.SQL.join(QLatin1Char('\n')), ertekek);
  } catch (const AdatbazisHiba& e) {
    // A failed query only means that there is nothing to offer, so q is left closed and callers
    // must allow for that; a lost connection is passed on.
    q.Close();
    if (e.kapcsolatMegszakadt())
      throw;
  }
}

QString IntelligensFelajanlasTablak(const QString& sajat) {
  QStringList tablak{QStringLiteral("szamla"), QStringLiteral("teljigazolas"), QStringLiteral("szallitolevel"),
                     QStringLiteral("munkalap"), QStringLiteral("dijbekero"), QStringLiteral("arajanlat")};
  // Moves the document's own table to the front without listing it twice: "munkalap" gives
  // "munkalap,szamla,teljigazolas,szallitolevel,dijbekero,arajanlat". The comparison is
  // case-sensitive, so sajat must be in lower case.
  tablak.removeAll(sajat);
  tablak.prepend(sajat);
  return tablak.join(QLatin1Char(','));
}

QString BizonylatTipusBetu(const QString& fejTabla) {
  static const QHash<QString, QString> betuk = {
      {QStringLiteral("ARAJANLAT"), QStringLiteral("A")},     {QStringLiteral("ATADAS"), QStringLiteral("W")},
      {QStringLiteral("BEVETBIZONYLAT"), QStringLiteral("+")}, {QStringLiteral("DIJBEKERO"), QStringLiteral("D")},
      {QStringLiteral("TELJIGAZOLAS"), QStringLiteral("I")},  {QStringLiteral("MUNKALAP"), QStringLiteral("U")},
      {QStringLiteral("SZALLITOLEVEL"), QStringLiteral("Z")}, {QStringLiteral("SZAMLA"), QStringLiteral("S")}};
  // The keys are matched exactly, in upper case; any other name gives an empty text.
  return betuk.value(fejTabla);
}

// An empty function removes the registration. The stored function is called later, so whatever it
// refers to must live until it is removed or replaced.
void BizonylatFejForrasBeallitas(const QString& munkaTabla, std::function<TBizonylatFejAdatok()> forras) {
  const QString nev = MunkaTablaNev(munkaTabla).toLower();
  if (forras)
    fejForrasok().insert(nev, std::move(forras));
  else
    fejForrasok().remove(nev);
}

std::function<TBizonylatFejAdatok()> MunkaFejForras(const QString& fejTabla) {
  // The table name is captured by value, so the function can outlive the argument. The table is
  // read at each call, not at registration, so later edits are seen; an empty table gives the
  // default header.
  return [tabla = MunkaTablaNev(fejTabla)] {
    TBizonylatFejAdatok f;
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select KIALLITOADATOK, UGYFELADATOK, UGYFELID from ") + tabla);
    if (!q.Eof()) {
      f.KiallitoAdatok = q.AsString(QStringLiteral("KIALLITOADATOK"));
      f.UgyfelAdatok = q.AsString(QStringLiteral("UGYFELADATOK"));
      f.UgyfelID = q.AsInteger(QStringLiteral("UGYFELID"));
    }
    return f;
  };
}

void BizonylatEUAdoszamok(const QString& munkaTabla, QString& kiallitoEUAdoszam, QString& ugyfelEUAdoszam) {
  // Cleared first, so that the early return for an unknown table or a missing registration leaves
  // no numbers of an earlier document behind.
  kiallitoEUAdoszam.clear();
  ugyfelEUAdoszam.clear();
  const QString nev = MunkaTablaNev(munkaTabla).toLower();
  const EUForras forras = euForras(nev);
  const auto ablak = fejForrasok().value(nev);
  if (forras == EUForras::Nincs || !ablak)
    return;
  const TBizonylatFejAdatok fej = ablak();
  if (forras == EUForras::Szovegek) {
    kiallitoEUAdoszam = szovegbolEUAdoszam(QStringLiteral("K"), fej.KiallitoAdatok);
    ugyfelEUAdoszam = szovegbolEUAdoszam(QStringLiteral("V"), fej.UgyfelAdatok);
    return;
  }
  // Outside the text-based documents the company's own number comes from the settings. The
  // partner's comes from the header for a customer order, and from the partner's record by
  // UgyfelID for the rest.
  kiallitoEUAdoszam = BeallitasOlvas(QStringLiteral("CEG_EUADOSZAM"), QString()).trimmed().toUpper();
  ugyfelEUAdoszam = forras == EUForras::MegrendelesFej ? fej.EUAdoszam : EUAdoszamLekerdezes(fej.UgyfelID).toUpper();
}

QString EUAdoszamLekerdezes(int ugyfelId) {
  if (ugyfelId == 0)
    return QString();
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select EUADOSZAM from UGYFEL where ID = ?"), {ugyfelId});
  return q.Eof() ? QString() : q.AsString(QStringLiteral("EUADOSZAM")).trimmed();
}

int EUAAfakulcsAzonosito() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ID from AFAKULCS where ROVIDNEV = 'EUA' and KULCS = 0"));
  // Several matching rates are treated like none: 0 is returned rather than an arbitrary one of
  // them.
  return q.RecordCount() == 1 ? q.AsInteger(QStringLiteral("ID")) : 0;
}

bool SzamlaKeltEllenorzes(const QDate&) { return true; }
