#include "documents/szamlatetelosszevonas.h"

#include <QStringList>

#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/keszlet.h"
#include "common/szamok.h"
#include "documents/szamladatumok.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

const QString kTetelTabla = QStringLiteral("tempszamlatetel");
const QString kSorrendTabla = QStringLiteral("tempszamlatetelsorrend");

const QString kOszlopok = QStringLiteral(
    "FEJTIPUS, FEJID, RAKTARID, TERMEKID, TERMEKNEV, TERMEKNEVNYOMT, TERMEKKOD, CIKKSZAM, VTSZ, MEE, MENNYISEG, "
    "EGYSEGARNETTO, EGYSEGARBRUTTO, NETTO, AFA, BRUTTO, ORIGEGYSEGARNETTO, ORIGEGYSEGARBRUTTO, AFAKOD, MEGJEGYZES, "
    "KEDVEZMENY, KESZLETVALTOZAS, DATUM, ARKATEGID, SULY, TERFOGAT, GYARISZAM, LOTAZONOSITO, SZAVATOSSAGIDO, "
    "NAVCASEID");

// The kept line (a) like the line b: same product, warehouse, codes, prices,
// VAT key, discount, comment (trimmed, any case) and serial-number presence;
// the first by id.
QString OsszevonhatoSQL(bool bruttoMod, const QString& megtartottak) {
  return QStringLiteral(
             "select a.*, (select k.KULCS from AFAKULCS k where k.ID = a.AFAKOD) as kulcs "
             "from tempszamlatetel a, tempszamlatetel b where b.ID = ? "
             "and a.TERMEKID = b.TERMEKID and a.TERMEKNEV = b.TERMEKNEV and a.MEE = b.MEE and a.RAKTARID = b.RAKTARID "
             "and a.TERMEKKOD is not distinct from b.TERMEKKOD and a.CIKKSZAM is not distinct from b.CIKKSZAM "
             "and a.VTSZ is not distinct from b.VTSZ and a.LOTAZONOSITO is not distinct from b.LOTAZONOSITO "
             "and a.SZAVATOSSAGIDO is not distinct from b.SZAVATOSSAGIDO ") +
         (bruttoMod ? QStringLiteral("and a.EGYSEGARBRUTTO = b.EGYSEGARBRUTTO ")
                    : QStringLiteral("and a.EGYSEGARNETTO = b.EGYSEGARNETTO ")) +
         QStringLiteral(
             "and a.ORIGEGYSEGARNETTO = b.ORIGEGYSEGARNETTO and a.ORIGEGYSEGARBRUTTO = b.ORIGEGYSEGARBRUTTO "
             "and a.AFAKOD = b.AFAKOD and a.KEDVEZMENY = b.KEDVEZMENY "
             "and upper(trim(coalesce(a.MEGJEGYZES, ''))) = upper(trim(coalesce(b.MEGJEGYZES, ''))) "
             "and (trim(coalesce(a.GYARISZAM, '')) = '') = (trim(coalesce(b.GYARISZAM, '')) = '') "
             "and a.ID in (") +
         megtartottak + QStringLiteral(") order by a.ID limit 1");
}

struct TOsszeg {
  double netto = 0, brutto = 0, egysegarNetto = 0, egysegarBrutto = 0;
};

TOsszeg UjOsszegek(const Lekerdezes& a, double mennyiseg, bool bruttoMod, quint8 tizedes) {
  const double kulcs = a.AsFloat(QStringLiteral("kulcs"));
  TOsszeg o;
  o.egysegarNetto = a.AsFloat(QStringLiteral("EGYSEGARNETTO"));
  o.egysegarBrutto = a.AsFloat(QStringLiteral("EGYSEGARBRUTTO"));
  if (bruttoMod) {
    o.brutto = KerekitesTizedesre(o.egysegarBrutto * mennyiseg, tizedes);
    o.netto = NettoBruttobol(o.brutto, kulcs, tizedes);
    if (tizedes == 0)
      o.brutto = KerekitesTizedesre(o.netto + SzazalekErtek(o.netto, kulcs, tizedes), tizedes);
    if (mennyiseg != 0)
      o.egysegarNetto = o.netto / mennyiseg;
  } else {
    o.netto = KerekitesTizedesre(o.egysegarNetto * mennyiseg, tizedes);
    o.brutto = KerekitesTizedesre(o.netto + SzazalekErtek(o.netto, kulcs, tizedes), tizedes);
    if (mennyiseg != 0)
      o.egysegarBrutto = o.brutto / mennyiseg;
  }
  return o;
}

// Adds line b into the kept line a and deletes b.
void Osszevonas(Lekerdezes& q, const Lekerdezes& a, int bId, double bMennyiseg, const QString& bGyariszam,
                bool bruttoMod, quint8 tizedes) {
  const double mennyiseg = a.AsFloat(QStringLiteral("MENNYISEG")) + bMennyiseg;
  const TOsszeg o = UjOsszegek(a, mennyiseg, bruttoMod, tizedes);
  QString gyariszam = a.AsString(QStringLiteral("GYARISZAM"));
  if (!gyariszam.trimmed().isEmpty())
    gyariszam += QStringLiteral("\r\n") + bGyariszam;
  q.ExecSQL(QStringLiteral("update tempszamlatetel set MENNYISEG = ?, NETTO = ?, BRUTTO = ?, AFA = ?, "
                           "EGYSEGARNETTO = ?, EGYSEGARBRUTTO = ?, GYARISZAM = ? where ID = ?"),
            {mennyiseg, o.netto, o.brutto, o.brutto - o.netto, o.egysegarNetto, o.egysegarBrutto,
             a.IsNull(QStringLiteral("GYARISZAM")) ? a.Ertek(QStringLiteral("GYARISZAM")) : QVariant(gyariszam),
             a.AsInteger(QStringLiteral("ID"))});
  q.ExecSQL(QStringLiteral("delete from tempszamlatetel where ID = ?"), {bId});
}

quint8 SzamlaReszTizedes() {
  QString devizanem = SzamlaFejErtek(QStringLiteral("DEVIZANEM")).toString();
  if (devizanem.isEmpty())
    devizanem = AlapDevizanem();
  return DevizaTizedesBeallitas(0, devizanem, QStringLiteral("tizedesresz"));
}

}  // namespace

bool TobbtetelGongyolese() {
  const bool bruttoMod = BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("1");
  const quint8 tizedes = SzamlaReszTizedes();
  bool volt = false;
  const bool sikeres = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    Lekerdezes sorok(MainConnection);
    sorok.Open(QStringLiteral("select ID, MENNYISEG, GYARISZAM from tempszamlatetel order by ID"));
    if (sorok.Eof())
      return;
    QStringList megtartottak{QString::number(sorok.AsInteger(QStringLiteral("ID")))};
    for (sorok.Next(); !sorok.Eof(); sorok.Next()) {
      const int bId = sorok.AsInteger(QStringLiteral("ID"));
      Lekerdezes a(MainConnection);
      a.Open(OsszevonhatoSQL(bruttoMod, megtartottak.join(QLatin1Char(','))), {bId});
      if (a.Eof()) {
        megtartottak << QString::number(bId);
        continue;
      }
      Osszevonas(q, a, bId, sorok.AsFloat(QStringLiteral("MENNYISEG")), sorok.AsString(QStringLiteral("GYARISZAM")),
                 bruttoMod, tizedes);
      volt = true;
    }
  });
  if (!sikeres)
    FigyelmeztetoUzenet(QStringLiteral("A bizonylaton lévő tételek összevonása nem sikerült! Ellenőrizze a tételeket!"),
                        QStringLiteral("Figyelmeztetés"));
  if (volt || !sikeres)
    TablaTetelSorrendAllitas(QStringLiteral("termeknev"), true);
  return volt && sikeres;
}

bool TablaTetelSorrendAllitas(const QString& rendezes, bool nullasTorles) {
  QString sorrend;
  if (rendezes == QLatin1String("termeknev"))
    sorrend = QStringLiteral("TERMEKNEV, ID");
  else if (rendezes == QLatin1String("fejid,id"))
    sorrend = QStringLiteral("FEJID, ID");
  else
    return false;
  TempTablaTorles(MainConnection, kSorrendTabla);
  const bool sikeres = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("create temp table tempszamlatetelsorrend as select * from tempszamlatetel") +
              (nullasTorles ? QStringLiteral(" where MENNYISEG <> 0") : QString()));
    q.ExecSQL(QStringLiteral("delete from tempszamlatetel"));
    q.ExecSQL(QStringLiteral("insert into tempszamlatetel (ID, ") + kOszlopok +
              QStringLiteral(") overriding system value select row_number() over (order by ") + sorrend +
              QStringLiteral("), ") + QString(kOszlopok).replace(QStringLiteral("FEJID,"), QStringLiteral("0,")) +
              QStringLiteral(" from tempszamlatetelsorrend"));
    MunkaTablaAzonositoIgazitas(kTetelTabla);
  });
  TempTablaTorles(MainConnection, kSorrendTabla);
  return sikeres;
}

void MunkaTablaAzonositoIgazitas(const QString& munkaTabla) {
  const QString tabla = MunkaTablaNev(munkaTabla);
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("select setval(pg_get_serial_sequence(?, 'id'), coalesce((select max(ID) from ") + tabla +
                   QStringLiteral("), 0) + 1, false)"),
               {QStringLiteral("pg_temp.") + tabla});
}
