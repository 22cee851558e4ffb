#include "common/megrendeleseladas.h"

#include "common/bizonylatkapcsolat.h"
#include "common/sztornozas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqltomb.h"

namespace {

const QString kMegrendeles = QStringLiteral("M");
const QString kSzallitolevel = QStringLiteral("Z");

// The links by which delivery notes hold orders, over BIZONYLATKAPCSOLAT k.
QString lekotesFeltetel() {
  return QStringLiteral("k.TIPUS = '") + KapcsolatForras + QStringLiteral("' and k.FEJTIPUS = '") + kSzallitolevel +
         QStringLiteral("' and k.CELTIPUS = '") + kMegrendeles + QLatin1Char('\'');
}

// The rule every source of orders decides by, with its refusals.
TKiallitasForras megrendelesForras(const QList<int>& azonositok, const QHash<int, int>& buildNo, const QString& elotag) {
  TKiallitasForras f;
  f.Tabla = QStringLiteral("MEGRENDELES");
  f.Azonositok = azonositok;
  f.BuildNo = buildNo;
  f.Atalakitva = QStringLiteral("SZAMLAKESZULT");
  f.JelolesFeloldva = SztornozottSzamlaFeltetel(QStringLiteral("MEGRENDELES.SZAMLAKESZULT"));
  f.SzamOszlop = QStringLiteral("ID");
  f.AtalakitvaUzenet = elotag + QStringLiteral(" alapján időközben már számla készült: ");
  f.TorolveUzenet = elotag + QStringLiteral("ot egy másik felhasználó törölte!");
  f.ValtozottUzenet = elotag + QStringLiteral(" adatai időközben megváltoztak!");
  return f;
}

// The same, refused also while a standing delivery note holds an order.
TKiallitasForras tartottMegrendelesForras(const QList<int>& azonositok, const QHash<int, int>& buildNo,
                                          const QString& elotag) {
  TKiallitasForras f = megrendelesForras(azonositok, buildNo, elotag);
  f.Lekotve = QStringLiteral("select string_agg(z.BIZONYLATSZAM::text, ', ' order by z.BIZONYLATSZAM) from "
                             "BIZONYLATKAPCSOLAT k join SZALLITOLEVEL z on z.ID = k.FEJID where ") +
              lekotesFeltetel() + QStringLiteral(" and k.CELID = MEGRENDELES.ID");
  f.LekotveUzenet = elotag + QStringLiteral(" alapján időközben már szállítólevél készült: ");
  return f;
}

const QString kSzamlaJeloles = QStringLiteral("SZAMLAKESZULT = (select SZAMLASZAM from SZAMLA where ID = ?)");

}  // namespace

TKiallitasForras MegrendelesEladasForras(const QList<int>& azonositok, const QHash<int, int>& buildNo,
                                         const QString& elotag) {
  TKiallitasForras f = tartottMegrendelesForras(azonositok, buildNo, elotag);
  f.Jeloles = kSzamlaJeloles;
  return f;
}

TKiallitasForras MegrendelesSzallitolevelForras(const QList<int>& azonositok, const QHash<int, int>& buildNo) {
  TKiallitasForras f = tartottMegrendelesForras(
      azonositok, buildNo, QStringLiteral("A szállítólevél nem menthető, mert a forrásul szolgáló megrendelés"));
  f.Kapcsolat = KapcsolatForras;
  f.FejTipus = kMegrendeles;
  return f;
}

TKiallitasForras SzallitolevelekMegrendeleseiForras(Lekerdezes& q, const QList<int>& szallitolevelek,
                                                    const QHash<int, QString>& jelolve) {
  TKiallitasForras f;
  QList<int> azonositok;
  QHash<int, QString> rendelesJelolve;
  q.Open(QStringLiteral("select k.CELID, k.FEJID from BIZONYLATKAPCSOLAT k join MEGRENDELES m on m.ID = k.CELID "
                        "where ") +
             lekotesFeltetel() + QStringLiteral(" and k.FEJID = any(?::int[]) order by k.CELID"),
         {SQLSzamTomb(szallitolevelek)});
  for (; !q.Eof(); q.Next()) {
    const int rendeles = q.AsInteger(QStringLiteral("CELID"));
    const int szallitolevel = q.AsInteger(QStringLiteral("FEJID"));
    if (!azonositok.contains(rendeles))
      azonositok << rendeles;
    if (jelolve.contains(szallitolevel))
      rendelesJelolve.insert(rendeles, jelolve.value(szallitolevel));
  }
  q.Close();
  if (azonositok.isEmpty())
    return f;
  f = megrendelesForras(azonositok, {},
                        QStringLiteral("A számla nem menthető, mert a szállítólevél alapjául szolgáló megrendelés"));
  f.Jelolve = rendelesJelolve;
  f.Jeloles = kSzamlaJeloles;
  return f;
}

void MegrendelesLekotesMasolasa(Lekerdezes& q, int regi, int uj) {
  q.ExecSQL(QStringLiteral("insert into BIZONYLATKAPCSOLAT (TIPUS, FEJTIPUS, FEJID, CELTIPUS, CELID) select k.TIPUS, "
                           "k.FEJTIPUS, k.FEJID, k.CELTIPUS, ? from BIZONYLATKAPCSOLAT k where ") +
                lekotesFeltetel() + QStringLiteral(" and k.CELID = ? order by k.ID"),
            {uj, regi});
}

void MegrendelesLekotesTorlese(Lekerdezes& q, int id) {
  q.ExecSQL(QStringLiteral("delete from BIZONYLATKAPCSOLAT k where ") + lekotesFeltetel() +
                QStringLiteral(" and k.CELID = ?"),
            {id});
}
