/*
 * Describes how orders move between their temporary and permanent tables: column lists, table
 * names, messages and the insert text, for customer and supplier orders alike. The kind code picks
 * one of two descriptions, and the column lists feed both the insert statement and the description
 * of a stored order. Each description is built on first use and then handed out by reference, so
 * callers share it. Two functions work on the order itself: one clears references to deleted list
 * items in the working header, the other works out the amount payable.
 */
#include "orders/rendelesmentes.h"

#include <QRegularExpression>
#include <stdexcept>

#include "common/kiallitaslepesek.h"
#include "common/kozos.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"

namespace {

// The match is exact: any code other than a capital "V" is handled as a supplier order throughout
// this code.
bool vevoi(const QString& fajta) { return fajta == QLatin1String("V"); }

// Nothing is trimmed, so the literals must have no space after a comma, not even where they
// continue on a new line.
QStringList oszlopok(const char* lista) { return QString::fromLatin1(lista).split(QLatin1Char(',')); }

// A temporary table's plain name: letters, digits and "_", after an
// optional "#".
QString munkaTabla(const QString& tabla) {
  // The name is pasted into SQL text, where a placeholder cannot stand for a table, so its form is
  // checked first. "#tempmegrendeles" yields "tempmegrendeles"; a name with a space or a quote
  // throws.
  static const QRegularExpression nev(QStringLiteral("^#?([A-Za-z_][A-Za-z0-9_]*)$"));
  const QRegularExpressionMatch m = nev.match(tabla);
  if (!m.hasMatch())
    throw std::invalid_argument("Érvénytelen munkatábla: " + tabla.toStdString());
  return m.captured(1);
}

}  // namespace

// The names are read from the working header and written to the stored one, so each must exist in
// both tables. They stay lower case, because the exclusion of "id" and "buildno" in RendelesTarolt
// compares exactly.
const QStringList& RendelesFejOszlopok(const QString& fajta) {
  static const QStringList vevo = oszlopok(
      "id,ugyfelid,ugyfelnev,szlaorszag,szlairsz,szlavaros,szlacim,posnev,posorszag,posirsz,posvaros,poscim,"
      "kapcsolattarto,telefon,fax,email,adoszam,euadoszam,fizmodkod,szallmodkod,kuponkod,iktatoszam,kelt,elintezve,"
      "hatarido,netto,afa,brutto,fizetendo,megjegyzes,buildno,tizedesbeallitasok,devizanem,csoport1,statusz,foglalas,"
      "felhasznalonev,webshopbol,szamlakeszult");
  static const QStringList szallito = oszlopok(
      "id,ugyfelid,fizmodkod,szallmodkod,iktatoszam,kelt,vallhatarido,feladva,beerkezett,netto,afa,brutto,fizetendo,"
      "megjegyzes,buildno,tizedesbeallitasok,devizanem,csoport1,felhasznalonev");
  return vevoi(fajta) ? vevo : szallito;
}

// The row id is left out, so the insert does not carry the working table's line ids over.
const QStringList& RendelesTetelOszlopok() {
  static const QStringList tetel = oszlopok(
      "fejid,termekid,raktarid,termeknev,termeknevnyomt,termekkod,cikkszam,vtsz,mee,mennyiseg,egysegarnetto,"
      "egysegarbrutto,netto,afa,brutto,origegysegarnetto,origegysegarbrutto,afakod,megjegyzes,kedvezmeny,arkategid");
  return tetel;
}

// Only composes the statement; the caller runs it. For "#tempmegrendelestetel", a line and "V" it
// reads "insert into megrendelestetel (fejid,...) select fejid,... from tempmegrendelestetel order
// by id".
QString RendelesMentesTempbol(const QString& tabla, bool fej, const QString& fajta) {
  const QString forras = munkaTabla(tabla);
  const QString cel = QString(vevoi(fajta) ? QString() : QStringLiteral("sz")) +
                      (fej ? QStringLiteral("megrendeles") : QStringLiteral("megrendelestetel"));
  // One string serves both sides of the insert, as SQL pairs the columns by position and not by
  // name.
  const QString lista = (fej ? RendelesFejOszlopok(fajta) : RendelesTetelOszlopok()).join(QLatin1Char(','));
  // The ordering feeds the lines to the insert in the sequence of the working rows, although their
  // id is not copied.
  return QStringLiteral("insert into ") + cel + QStringLiteral(" (") + lista + QStringLiteral(") select ") + lista +
         QStringLiteral(" from ") + forras + (fej ? QString() : QStringLiteral(" order by id"));
}

const TKiallitasMentesLeiras& RendelesMentesLeiras(const QString& fajta) {
  const auto leiras = [](const QString& elotag, const QString& partner) {
    TKiallitasMentesLeiras l;
    l.Megnevezes = QStringLiteral("megrendelés");
    // The prefix "sz" gives "tempszmegrendeles", "tempszmegrendelestetel" and "szmegrendeles"; the
    // empty one gives the same names without it.
    l.FejMunkaTabla = QStringLiteral("temp") + elotag + QStringLiteral("megrendeles");
    l.TetelMunkaTabla = l.FejMunkaTabla + QStringLiteral("tetel");
    l.Tabla = elotag + QStringLiteral("megrendeles");
    l.SzamOszlop = QStringLiteral("id");
    l.Ezt = QStringLiteral("Ezt a megrendelést");
    l.HibaUzenet = QStringLiteral("A megrendelés mentése során hiba lépett fel! A művelet visszavonva!");
    l.TorzsadatUzenet = QStringLiteral("A mentés nem lehetséges, mert a megrendelést érintő adatokat (pl. raktár, "
                                       "termék, áfakulcs) egy másik felhasználó kitörölte!");
    l.PartnerUzenet = partner;
    // Both kinds' controls name the partner first after none.
    l.PartnerMezo = 1;
    return l;
  };
  static const TKiallitasMentesLeiras vevo =
      leiras(QString(), QStringLiteral("A kiválasztott vevőt egy másik felhasználó kitörölte!"));
  static const TKiallitasMentesLeiras szallito =
      leiras(QStringLiteral("sz"), QStringLiteral("A kiválasztott partnert egy másik felhasználó törölte a rendszerből!"));
  return vevoi(fajta) ? vevo : szallito;
}

const TTaroltBizonylat& RendelesTarolt(const QString& fajta) {
  const auto tarolt = [](const QString& fajta) {
    TTaroltBizonylat t;
    // Takes the header columns without the key and the build number, in their original order.
    for (const QString& o : RendelesFejOszlopok(fajta))
      if (o != QLatin1String("id") && o != QLatin1String("buildno"))
        t.FejOszlopok << o;
    const TKiallitasMentesLeiras& l = RendelesMentesLeiras(fajta);
    t.TetelMunkaTabla = l.TetelMunkaTabla;
    t.TetelTabla = l.Tabla + QStringLiteral("tetel");
    t.TetelOszlopok = RendelesTetelOszlopok().join(QLatin1Char(','));
    t.TetelFejTipus = false;
    return t;
  };
  // Built from fixed codes and not from the argument: a static is initialised once, so the first
  // caller's kind would otherwise stick for everyone.
  static const TTaroltBizonylat vevo = tarolt(QStringLiteral("V"));
  static const TTaroltBizonylat szallito = tarolt(QStringLiteral("SZ"));
  return vevoi(fajta) ? vevo : szallito;
}

// Changes the working header as it checks it: a group, payment or delivery method that no longer
// exists becomes 0. The returned flags tell what was found before the clearing, so the caller can
// still see which one was missing. The group is cleared without being reported.
TRendelesListak RendelesListakEllenorzese(const QString& fajta) {
  const QString fej = RendelesMentesLeiras(fajta).FejMunkaTabla;
  Lekerdezes q(MainConnection);
  // A group must exist and also be of this order kind, "M" for customer orders and "O" for the
  // others; an id belonging to another type is cleared too.
  q.ExecSQL(QStringLiteral("update %1 set CSOPORT1 = 0 where not exists (select 1 from CSOPORTOK c where c.ID = "
                           "%1.CSOPORT1 and c.TIPUS = '%2')")
                .arg(fej, vevoi(fajta) ? QStringLiteral("M") : QStringLiteral("O")));
  q.Open(QStringLiteral("select exists (select 1 from FIZMOD f where f.ID = m.FIZMODKOD) as fizmod, exists (select 1 "
                        "from SZALLMOD s where s.ID = m.SZALLMODKOD) as szallmod from ") +
         fej + QStringLiteral(" m"));
  // The values are filled by position, so payment must stay before delivery as in the struct.
  TRendelesListak l{q.AsInteger(QStringLiteral("fizmod")) != 0, q.AsInteger(QStringLiteral("szallmod")) != 0};
  // The same query object runs the updates below, so its result is closed first.
  q.Close();
  if (!l.Fizmod)
    q.ExecSQL(QStringLiteral("update ") + fej + QStringLiteral(" set FIZMODKOD = 0"));
  if (!l.Szallmod)
    q.ExecSQL(QStringLiteral("update ") + fej + QStringLiteral(" set SZALLMODKOD = 0"));
  return l;
}

double RendelesFizetendo(double brutto, const QString& devizanem, bool keszpenz) {
  if (!DevizanemForint(devizanem))
    return brutto;
  return keszpenz ? KeszpenzKerekites(brutto) : KerekitesTizedesre(brutto, 0);
}
