/*
 * Describes, as data for the save frame, which rows a sale or a holder is made from and when they
 * must be refused. The kTartok table drives it: the link condition, the refusal texts and the way
 * a holder is sold are all derived from its rows. Orders start from megrendelesForras, get the
 * holder check in tartottMegrendelesForras, and the public functions then add what the save leaves
 * behind, a mark or a link. The sources are mostly SQL text that is not run here;
 * TartottMegrendelesekForras reads the links at once, and the last two functions write them.
 */
#include "common/megrendeleseladas.h"

#include <QStringList>

#include "common/bizonylatkapcsolat.h"
#include "common/sztornozas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqltomb.h"

namespace {

// Kind letters as they stand in FEJTIPUS and CELTIPUS of BIZONYLATKAPCSOLAT; a changed letter no
// longer matches the links already stored.
const QString kMegrendeles = QStringLiteral("M");
const QString kSzamla = QStringLiteral("S");

// How the invoice made of a holder records that it sold it.
enum class TTartoEladas {
  LatottJeloles,  // its mark, which passes as the user was shown it
  Jeloles,        // its mark, which passes once that invoice is cancelled
  Kapcsolat,      // the invoice's link to it, which holds until cancelled
  Nincs,          // nothing: its orders' marks alone
};

struct TTarto {
  const char* betu;
  const char* tabla;
  const char* szamOszlop;
  const char* nev;
  const char* targy;  // the name as an object: "szállítólevelet"
  TTartoEladas eladas;
};

// A row added here enters the link condition, the refusal text and the lookup by table together.
// The letter, table and number column go into SQL text as they are, so they must be plain names;
// nev and targy hold accented letters and have to be read with fromUtf8.
constexpr TTarto kTartok[] = {
    {"Z", "SZALLITOLEVEL", "BIZONYLATSZAM", "szállítólevél", "szállítólevelet", TTartoEladas::LatottJeloles},
    {"U", "MUNKALAP", "ID", "munkalap", "munkalapot", TTartoEladas::Kapcsolat},
    {"D", "DIJBEKERO", "ID", "díjbekérő", "díjbekérőt", TTartoEladas::Nincs},
    {"I", "TELJIGAZOLAS", "ID", "teljesítési igazolás", "teljesítési igazolást", TTartoEladas::Jeloles},
};

// The pointer leads into the constant table, so it stays valid. Case does not matter here, while
// LekotottForrasok and TartottTartoForras compare the table's name exactly. Callers must expect
// null for a table that is no holder's.
const TTarto* tarto(const QString& tabla) {
  for (const TTarto& t : kTartok)
    if (tabla.compare(QLatin1String(t.tabla), Qt::CaseInsensitive) == 0)
      return &t;
  return nullptr;
}

const QString kMunkalap = QStringLiteral("U");

// The links of kind "F" from the holders (kind letters) to orders (or to
// work sheets), over BIZONYLATKAPCSOLAT k.
QString lekotesFeltetel(const QString& celTipus = kMegrendeles) {
  QStringList betuk;
  for (const TTarto& t : kTartok)
    betuk << QLatin1Char('\'') + QLatin1String(t.betu) + QLatin1Char('\'');
  // With the default target this gives k.FEJTIPUS in ('Z','U','D','I') and k.CELTIPUS = 'M'. The
  // alias k is fixed, so every query using it must name BIZONYLATKAPCSOLAT k.
  return QStringLiteral("k.TIPUS = '") + KapcsolatForras + QStringLiteral("' and k.FEJTIPUS in (") +
         betuk.join(QLatin1Char(',')) + QStringLiteral(") and k.CELTIPUS = '") + celTipus + QLatin1Char('\'');
}

// SQL over a link k from a holder: "munkalap 12", null once the holder is
// gone.
QString tartoSzoveg() {
  // For a link with FEJTIPUS 'U' and FEJID 12 the arm reads the ID from MUNKALAP and gives
  // "munkalap 12". Without that row the subselect is null, and so is the whole concatenation;
  // string_agg then skips it, which keeps a leftover link out of the list of holders.
  QString eset = QStringLiteral("case k.FEJTIPUS");
  for (const TTarto& t : kTartok)
    eset += QStringLiteral(" when '") + QLatin1String(t.betu) + QStringLiteral("' then '") +
            QString::fromUtf8(t.nev) + QStringLiteral(" ' || (select h.") + QLatin1String(t.szamOszlop) +
            QStringLiteral("::text from ") + QLatin1String(t.tabla) + QStringLiteral(" h where h.ID = k.FEJID)");
  return eset + QStringLiteral(" end");
}

// The rule every source of orders decides by, with its refusals.
TKiallitasForras megrendelesForras(const QList<int>& azonositok, const QHash<int, int>& buildNo, const QString& elotag) {
  TKiallitasForras f;
  f.Tabla = QStringLiteral("MEGRENDELES");
  f.Azonositok = azonositok;
  f.BuildNo = buildNo;
  f.Atalakitva = QStringLiteral("SZAMLAKESZULT");
  // The condition names the column with its table, so the statement it is put into must use
  // MEGRENDELES without an alias.
  f.JelolesFeloldva = SztornozottSzamlaFeltetel(QStringLiteral("MEGRENDELES.SZAMLAKESZULT"));
  f.SzamOszlop = QStringLiteral("ID");
  f.AtalakitvaUzenet = elotag + QStringLiteral(" alapján időközben már számla készült: ");
  // The object's ending is a bare "t" joined to the prefix: "megrendelés" becomes "megrendelést".
  // An elotag must therefore end in a noun that takes it so.
  f.TorolveUzenet = elotag + QStringLiteral("t egy másik felhasználó törölte!");
  f.ValtozottUzenet = elotag + QStringLiteral(" adatai időközben megváltoztak!");
  return f;
}

// The same, refused also while a standing holder holds an order.
TKiallitasForras tartottMegrendelesForras(const QList<int>& azonositok, const QHash<int, int>& buildNo,
                                          const QString& elotag) {
  TKiallitasForras f = megrendelesForras(azonositok, buildNo, elotag);
  // A subselect tied to the order's row by MEGRENDELES.ID. Two standing holders give for example
  // "szállítólevél 7, munkalap 12", in the order their links were numbered; with none it is null.
  f.Lekotve = QStringLiteral("select string_agg(") + tartoSzoveg() +
              QStringLiteral(", ', ' order by k.ID) from BIZONYLATKAPCSOLAT k where ") + lekotesFeltetel() +
              QStringLiteral(" and k.CELID = MEGRENDELES.ID");
  f.LekotveUzenet = elotag + QStringLiteral(" alapján időközben már bizonylat készült: ");
  return f;
}

// The parameter is the stored invoice's ID, not its number: the number is looked up in SZAMLA by
// the statement that sets the mark, so the invoice's row must exist by then.
const QString kSzamlaJeloles = QStringLiteral("SZAMLAKESZULT = (select SZAMLASZAM from SZAMLA where ID = ?)");

}  // namespace

TKiallitasForras MegrendelesEladasForras(const QList<int>& azonositok, const QHash<int, int>& buildNo,
                                         const QString& elotag) {
  TKiallitasForras f = tartottMegrendelesForras(azonositok, buildNo, elotag);
  // A sale leaves a mark and no link, so Kapcsolat stays unset.
  f.Jeloles = kSzamlaJeloles;
  return f;
}

TKiallitasForras MegrendelesLekotoForras(const QList<int>& azonositok, const QHash<int, int>& buildNo,
                                         const QString& alany) {
  TKiallitasForras f = tartottMegrendelesForras(
      azonositok, buildNo, alany + QStringLiteral(" nem menthető, mert a forrásul szolgáló megrendelés"));
  // The reverse of a sale: a link and no mark, so the order stays unsold until the holder is
  // invoiced. FejTipus carries the letter of the held order, the same 'M' that lekotesFeltetel
  // looks for in CELTIPUS.
  f.Kapcsolat = KapcsolatForras;
  f.FejTipus = kMegrendeles;
  return f;
}

QList<TKiallitasForras> LekotottForrasok(const QString& forrasTipus, const QList<int>& azonositok,
                                         const QHash<int, int>& buildNo, const QString& alany) {
  if (forrasTipus == QLatin1String("MEGRENDELES"))
    return {MegrendelesLekotoForras(azonositok, buildNo, alany)};
  if (forrasTipus != QLatin1String("MUNKALAP"))
    return {};
  const QString eleje = alany + QStringLiteral(" nem menthető, mert a forrásul szolgáló ");
  // A work sheet needs two sources over the same ids, since Lekotve takes one query: the first
  // looks for an invoice that sold it, the second for another holder made of it. No shown marks
  // are passed, because a work sheet is judged by its link.
  return {TartoEladasForras(forrasTipus, azonositok, buildNo, {}, eleje),
          TartottTartoForras(forrasTipus, azonositok, eleje)};
}

TKiallitasForras TartottTartoForras(const QString& tabla, const QList<int>& azonositok, const QString& eleje) {
  TKiallitasForras f;
  if (tabla != QLatin1String("MUNKALAP"))
    return f;
  const QString elotag = eleje + QStringLiteral("munkalap");
  // Only judges: neither BuildNo nor a mark or link is set, as the source from TartoEladasForras
  // for the same rows carries those.
  f.Tabla = tabla;
  f.Azonositok = azonositok;
  f.SzamOszlop = QStringLiteral("ID");
  f.Lekotve = QStringLiteral("select string_agg(") + tartoSzoveg() +
              QStringLiteral(", ', ' order by k.ID) from BIZONYLATKAPCSOLAT k where ") + lekotesFeltetel(kMunkalap) +
              QStringLiteral(" and k.CELID = MUNKALAP.ID");
  f.LekotveUzenet = elotag + QStringLiteral(" alapján időközben már bizonylat készült: ");
  f.TorolveUzenet = elotag + QStringLiteral("ot egy másik felhasználó törölte!");
  return f;
}

bool MegrendelesTarto(const QString& tabla) { return tarto(tabla) != nullptr; }

TKiallitasForras TartoEladasForras(const QString& tabla, const QList<int>& azonositok, const QHash<int, int>& buildNo,
                                   const QHash<int, QString>& jelolve, const QString& eleje) {
  const TTarto* t = tarto(tabla);
  TKiallitasForras f;
  if (!t)
    return f;
  const QString elotag = eleje + QString::fromUtf8(t->nev);
  f.Tabla = QLatin1String(t->tabla);
  f.Azonositok = azonositok;
  f.BuildNo = buildNo;
  f.SzamOszlop = QLatin1String(t->szamOszlop);
  f.AtalakitvaUzenet = elotag + QStringLiteral(" alapján időközben már számla készült: ");
  // The deleted row is the object of this sentence, so targy is used: "szállítólevelet" and not
  // "szállítólevél".
  f.TorolveUzenet = eleje + QString::fromUtf8(t->targy) + QStringLiteral(" egy másik felhasználó törölte!");
  f.ValtozottUzenet = elotag + QStringLiteral(" adatai időközben megváltoztak!");
  switch (t->eladas) {
    case TTartoEladas::LatottJeloles:
    case TTartoEladas::Jeloles:
      f.Atalakitva = QStringLiteral("SZAMLAKESZULT");
      f.Jeloles = kSzamlaJeloles;
      // One column with two ways to let an existing mark pass: by the text the user saw for that
      // id, or by a condition that the invoice it names is cancelled.
      if (t->eladas == TTartoEladas::LatottJeloles)
        f.Jelolve = jelolve;
      else
        f.JelolesFeloldva = SztornozottSzamlaFeltetel(f.Tabla + QStringLiteral(".SZAMLAKESZULT"));
      break;
    case TTartoEladas::Kapcsolat:
      // Lists the numbers of the uncancelled invoices that have a link to this work sheet; null
      // when there is none. A cancelled invoice keeps its link but is left out by the "not"
      // condition, so the sheet can be invoiced again.
      f.Lekotve = QStringLiteral("select string_agg(sz.SZAMLASZAM::text, ', ' order by sz.SZAMLASZAM) from "
                                 "BIZONYLATKAPCSOLAT k join SZAMLA sz on sz.ID = k.FEJID where k.TIPUS = '") +
                  KapcsolatForras + QStringLiteral("' and k.FEJTIPUS = '") + kSzamla +
                  QStringLiteral("' and k.CELTIPUS = '") + QLatin1String(t->betu) + QStringLiteral("' and k.CELID = ") +
                  f.Tabla + QStringLiteral(".ID and not ") + SztornozottSzamlaFeltetel(QStringLiteral("sz.SZAMLASZAM"));
      // Reuses the text set before the switch, since here too the reason is an invoice already
      // made.
      f.LekotveUzenet = f.AtalakitvaUzenet;
      f.Kapcsolat = KapcsolatForras;
      f.FejTipus = QLatin1String(t->betu);
      break;
    case TTartoEladas::Nincs:
      // Neither mark nor link: the row is compared by BuildNo only, and a second sale is caught by
      // the marks on its orders.
      break;
  }
  return f;
}

TKiallitasForras TartottMegrendelesekForras(Lekerdezes& q, const QString& tabla, const QList<int>& tartok,
                                            const QHash<int, QString>& jelolve) {
  TKiallitasForras f;
  const TTarto* t = tarto(tabla);
  if (!t)
    return f;
  QList<int> azonositok;
  QHash<int, QString> rendelesJelolve;
  const bool latott = t->eladas == TTartoEladas::LatottJeloles;
  // The join drops links whose order no longer exists. The ids of the holders go in as one array
  // parameter, so their number does not change the statement.
  q.Open(QStringLiteral("select k.CELID, k.FEJID from BIZONYLATKAPCSOLAT k join MEGRENDELES m on m.ID = k.CELID "
                        "where ") +
             lekotesFeltetel() + QStringLiteral(" and k.FEJTIPUS = ? and k.FEJID = any(?::int[]) order by k.CELID"),
         {QLatin1String(t->betu), SQLSzamTomb(tartok)});
  for (; !q.Eof(); q.Next()) {
    const int rendeles = q.AsInteger(QStringLiteral("CELID"));
    const int forras = q.AsInteger(QStringLiteral("FEJID"));
    // An order held by two of the holders comes back twice but may be a source once.
    if (!azonositok.contains(rendeles))
      azonositok << rendeles;
    if (latott && jelolve.contains(forras))
      rendelesJelolve.insert(rendeles, jelolve.value(forras));
  }
  q.Close();
  if (azonositok.isEmpty())
    return f;
  // Starts from megrendelesForras and not from the held variant: the holders being invoiced hold
  // these orders themselves, so a check for standing holders would refuse every such invoice. No
  // BUILDNO is given, so there is none to compare.
  f = megrendelesForras(azonositok, {},
                        QStringLiteral("A számla nem menthető, mert a ") + QString::fromUtf8(t->nev) +
                            QStringLiteral(" alapjául szolgáló megrendelés"));
  f.Jelolve = rendelesJelolve;
  f.Jeloles = kSzamlaJeloles;
  return f;
}

void MegrendelesLekotesMasolasa(Lekerdezes& q, int regi, int uj) {
  // Only the target changes, so each holder keeps one link to the old order and gains one to the
  // new. The parameters follow the text: uj stands in the select list, regi in the condition.
  q.ExecSQL(QStringLiteral("insert into BIZONYLATKAPCSOLAT (TIPUS, FEJTIPUS, FEJID, CELTIPUS, CELID) select k.TIPUS, "
                           "k.FEJTIPUS, k.FEJID, k.CELTIPUS, ? from BIZONYLATKAPCSOLAT k where ") +
                lekotesFeltetel() + QStringLiteral(" and k.CELID = ? order by k.ID"),
            {uj, regi});
}

void ForrasKapcsolatokTorlese(Lekerdezes& q, const QString& betu, int id) {
  // Both directions go in one statement: for work sheet 12 the links where it is the holder and
  // those where it is held. Links of another TIPUS stay.
  q.ExecSQL(QStringLiteral("delete from BIZONYLATKAPCSOLAT where TIPUS = ? and ((FEJTIPUS = ? and FEJID = ?) or "
                           "(CELTIPUS = ? and CELID = ?))"),
            {KapcsolatForras, betu, id, betu, id});
}
