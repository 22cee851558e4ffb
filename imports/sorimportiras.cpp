/*
 * Copies the checked rows of an import into the caller's line table, derives the product-fee rows
 * that belong to them, and fills the warehouse chooser. SorokBeirasa resolves table names through
 * HivoMunkaTabla, inserts the rows, collects the ids the insert returns and limits the fee insert
 * to those ids. Its statements run on the query it is handed, so they belong to whatever
 * transaction the caller has open there.
 */
#include "imports/sorimportiras.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QSqlRecord>

#include "common/kereses.h"
#include "common/keszlet.h"
#include "platform/registry/registry.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

// The name ends up inside SQL text, where an identifier cannot be a bound parameter, so it must
// first fit a pattern: an optional #, a letter or underscore, then up to 62 letters, digits or
// underscores.
QString HivoMunkaTabla(const QString& nev) {
  static const QRegularExpression minta(QStringLiteral("^#?[A-Za-z_][A-Za-z0-9_]{0,62}$"));
  if (!minta.match(nev).hasMatch())
    throw AdatbazisHiba(QStringLiteral("Érvénytelen munkatábla: ") + nev, QString(), false);
  return MunkaTablaNev(nev);
}

bool TermekdijTiltott(int ugyfelId) {
  return ugyfelId != 0 && RekordSzam(MainConnection, QStringLiteral("*"), QStringLiteral("ugyfel"),
                                     QStringLiteral("id=") + QString::number(ugyfelId) +
                                         QStringLiteral(" and termekdijtilt='T'")) > 0;
}

void SorokBeirasa(Lekerdezes& q, const QString& forras, const TSorImportHivas& h) {
  const QString tabla = HivoMunkaTabla(h.TempTablaNev);
  // Fetches no rows, just the column names; ID is left out below so that the target table numbers
  // its own lines.
  q.Open(QStringLiteral("select * from ") + forras + QStringLiteral(" where false"));
  QStringList oszlopok;
  const QSqlRecord r = q.Rekord();
  for (int i = 0; i < r.count(); ++i)
    if (r.fieldName(i).compare(QLatin1String("id"), Qt::CaseInsensitive) != 0)
      oszlopok << r.fieldName(i);
  const QString lista = oszlopok.join(QLatin1Char(','));
  QStringList ujak;
  // The returned ids are the target table's, not the source's. Lines that stood there before stay
  // out of the list and so get no second set of fees.
  for (q.Open(QStringLiteral("insert into ") + tabla + QStringLiteral(" (") + lista + QStringLiteral(") select ") + lista +
              QStringLiteral(" from ") + forras + QStringLiteral(" order by ID returning ID"));
       !q.Eof(); q.Next())
    ujak << QString::number(q.AsInteger(QStringLiteral("ID")));
  if (h.TermekdijTablaNev.isEmpty() || ujak.isEmpty() || TermekdijTiltott(h.PartnerID))
    return;
  // One row per new line and pairing: a quantity of 10 with a pairing quantity of 0.25 gives 2.5,
  // rounded, while mennyiseg1re keeps the 0.25.
  q.ExecSQL(QStringLiteral("insert into ") + HivoMunkaTabla(h.TermekdijTablaNev) +
                QStringLiteral(" (tablatipus,tetelsorid,termekdijid,tipus,ktkod,megnevezes,dijtetel,mee,megjegyzes,"
                               "mennyiseg,mennyiseg1re,nyomtrejt) select 'K',l.ID,tp.termekdijid,tt.tipus,tt.ktkod,"
                               "tt.megnevezes,tt.dijtetel,tt.mee,tt.megjegyzes,round((tp.mennyiseg*l.mennyiseg)::numeric,?),"
                               "tp.mennyiseg,tt.nyomtrejt from ") +
                tabla +
                QStringLiteral(" l join termekdij_parositas tp on tp.termekid=l.termekid join termekdij_torzs tt on "
                               "tt.id=tp.termekdijid where l.ID = any(?::int[]) order by l.ID, tp.id"),
            {Foablak().SulyTizedes, QLatin1Char('{') + ujak.join(QLatin1Char(',')) + QLatin1Char('}')});
}

void ImportRaktarLista(QComboBox* combo, int raktarId) {
  combo->clear();
  Lekerdezes r(MainConnection);
  TorzsadatListaSQL(r, QStringLiteral("select ID,MEGNEVEZES,ALAPERTELMEZETT from raktar"), QString(),
                    QStringLiteral("order by megnevezes"), 0, 0, QString(), QStringLiteral("raktar"),
                    EngedelyezettRaktarakLekerdezes());
  int alapertelmezett = -1;
  for (r.Open(); !r.Eof(); r.Next()) {
    combo->addItem(r.AsString(QStringLiteral("MEGNEVEZES")), r.AsInteger(QStringLiteral("ID")));
    if (alapertelmezett < 0 && r.AsString(QStringLiteral("ALAPERTELMEZETT")) == QLatin1String("T"))
      alapertelmezett = combo->count() - 1;
  }
  const int tarolt = RegistryOlvas(true, QStringLiteral("Beállítások"),
                                   QStringLiteral("Alapértelmezett raktár CÉGID") + QString::number(Foablak().CegID),
                                   QStringLiteral("0"))
                         .toInt();
  // findData gives -1 for a warehouse that is not in the list, so the choice falls through to the
  // next candidate; an empty list stays at -1.
  int i = raktarId >= 1 ? combo->findData(raktarId) : -1;
  if (i < 0 && tarolt > 0)
    i = combo->findData(tarolt);
  if (i < 0)
    i = alapertelmezett;
  combo->setCurrentIndex(i < 0 && combo->count() > 0 ? 0 : i);
}
