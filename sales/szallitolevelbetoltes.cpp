// Loading a delivery note into its working tables: a stored note, a copy,
// the documents it is made from, or an empty one; its issuer and partner
// blocks, origin note and stock handling.
#include <QDate>

#include "common/adatlekerdezesek.h"
#include "common/kiallitasbetoltes.h"
#include "common/beallitasok.h"
#include "common/cimblokk.h"
#include "common/cimbontas.h"
#include "common/forditas.h"
#include "common/kiallitas.h"
#include "common/keszlet.h"
#include "common/megjelenites.h"
#include "common/sorszamok.h"
#include "documents/szamlabetoltes.h"
#include "documents/szamladeviza.h"
#include "documents/szamlatetelfajtak.h"
#include "documents/szamlatetelosszevonas.h"
#include "documents/szamlaugyfel.h"
#include "masterdata/termekarszamitas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "sales/szallitolevel.h"
#include "sales/szolgbizonylat.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");
const QString kSortores = QStringLiteral("\r\n");

void vegrehajtas(const QString& sql, const QVariantList& ertekek = {}) { Lekerdezes(MainConnection).ExecSQL(sql, ertekek); }

// There is no where clause: the work table holds one header row, and the update reaches it
// whatever its ID. With no row the update changes nothing, so uresFej or a stored note has to come
// first. The assignments become part of the statement text, the values are bound.
void fejIras(const QString& beallitas, const QVariantList& ertekek = {}) {
  vegrehajtas(QStringLiteral("update tempszallitolevel set ") + beallitas, ertekek);
}

bool beallitasIgaz(const QString& kulcs, const QString& alap) { return BeallitasOlvas(kulcs, alap) == QLatin1String("1"); }

// The stored note's header, lines (their ids kept) and address row; 0 gives
// empty tables.
void munkaTablakLetrehozasa(int id) {
  // The table names are fixed, so tables left from an earlier load have to go before the new ones
  // are created.
  SzallitolevelMunkaTablakTorlese();
  vegrehajtas(QStringLiteral("create temp table tempszallitolevel (like SZALLITOLEVEL including defaults including identity)"));
  vegrehajtas(QStringLiteral("create temp table tempszallitolevelcimbontas (like CIMBONTAS including defaults)"));
  SzamlaTetelMunkaTablaLetrehozas(SzallitolevelTetelMunkaTabla, QStringLiteral("BIZTETEL"));
  if (id <= 0)
    return;
  // The ID columns are identity columns, and PostgreSQL accepts the stored ids in them only with
  // "overriding system value".
  vegrehajtas(QStringLiteral("insert into tempszallitolevel overriding system value select * from SZALLITOLEVEL where ID = ?"),
              {id});
  vegrehajtas(QStringLiteral("insert into tempszallitobiztetel overriding system value select * from BIZTETEL "
                             "where FEJTIPUS = 'Z' and FEJID = ? order by ID"),
              {id});
  vegrehajtas(QStringLiteral("insert into tempszallitolevelcimbontas select * from CIMBONTAS where FEJTIPUS = 'Z' and FEJID = ?"),
              {id});
  MunkaTablaAzonositoIgazitas(SzallitolevelTetelMunkaTabla);
}

// The address row stands for the note being edited until it is stored.
void cimbontasSzallitolevelhez() {
  Lekerdezes q(MainConnection);
  // Keeps one row and drops the rest; ctid tells rows apart even when their contents are equal.
  // The key is then rewritten to 0 and 'Z', the key SzallitolevelCimbontasSor names, otherwise the
  // shared address functions would look for another row.
  q.ExecSQL(QStringLiteral("delete from tempszallitolevelcimbontas where ctid not in "
                           "(select ctid from tempszallitolevelcimbontas limit 1)"));
  q.ExecSQL(QStringLiteral("update tempszallitolevelcimbontas set FEJID = 0, FEJTIPUS = 'Z'"));
  CimbontasSorLetrehozas(q, SzallitolevelCimbontasSor(), false);
}

int nyelvBeallitas(const char* kulcs) { return BeallitasOlvas(QString::fromUtf8(kulcs), QStringLiteral("1")).toInt(); }

void uresFej() {
  // Removes whatever header is there before inserting, which keeps the single-row rule fejIras
  // relies on.
  vegrehajtas(QStringLiteral("delete from tempszallitolevel"));
  Lekerdezes d(MainConnection);
  // The default currency comes first, or the first by name when none is marked. The coalesce
  // matters because PostgreSQL puts nulls first in a descending order, so a currency with a null
  // flag would otherwise precede the default. HUF stands in when the table is empty.
  d.Open(QStringLiteral("select MEGNEVEZES from DEVIZANEM order by coalesce(ALAPERTELMEZETT = 'T', false) desc, "
                        "MEGNEVEZES limit 1"));
  vegrehajtas(QStringLiteral("insert into tempszallitolevel (ID, BIZONYLATSZAM, EV, SORSZAM, KIALLITONEV, KIALLITOADATOK, "
                             "UGYFELID, UGYFELNEV, UGYFELADATOK, KELT, TIZEDESBEALLITASOK, NYELVELSO, NYELVMASOD, "
                             "DEVIZANEM) values (0, '', 0, 0, '', '', 0, '', '', ?, '', ?, ?, ?)"),
              {QDate::currentDate().startOfDay(), nyelvBeallitas("Elsődleges nyelv"), nyelvBeallitas("Másodlagos nyelv"),
               d.Eof() ? QStringLiteral("HUF") : d.AsString(QStringLiteral("MEGNEVEZES"))});
}

// ---- sources ----

QString forrasFeltetel(const TSzallitolevel& b, const QString& oszlop) {
  // Several sources give "FEJID in (3,5)", a single one "FEJID = 3". The list is normalised again
  // here, so what enters the statement is integers and commas.
  const QString lista = SzallitolevelAzonositoLista(b.ForrasIDLista);
  return lista.isEmpty() ? oszlop + QStringLiteral(" = ") + QString::number(b.ForrasID)
                         : oszlop + QStringLiteral(" in ") + lista;
}

// The lines of an invoice or of work sheets as stored; of quotes, payment
// requests and orders by their line columns, each in a warehouse (orders
// keep theirs). A line with a gross unit price only takes its net one from
// its net amount, or from the gross unit price when its quantity is 0.
void forrasTetelek(const TSzallitolevel& b) {
  const QString& t = b.ForrasTipus;
  if (t == SzallitolevelForrasSzamla || t == SzallitolevelForrasMunkalap) {
    // "select *" fits because the work table was created with the columns of BIZTETEL. The ids
    // come along from the source lines, hence the id adjustment after the copy.
    vegrehajtas(QStringLiteral("insert into tempszallitobiztetel overriding system value select * from BIZTETEL "
                               "where FEJTIPUS = ? and ") +
                    forrasFeltetel(b, QStringLiteral("FEJID")) + QStringLiteral(" order by FEJID, ID"),
                {t == SzallitolevelForrasSzamla ? QStringLiteral("S") : QStringLiteral("U")});
    MunkaTablaAzonositoIgazitas(SzallitolevelTetelMunkaTabla);
  } else {
    // Columns shared by the line tables of quotes, payment requests and orders. The same list
    // serves the insert and the select, so the two cannot drift apart in order or number.
    const QString oszlopok = QStringLiteral(
        "TERMEKID, TERMEKNEV, TERMEKNEVNYOMT, TERMEKKOD, CIKKSZAM, VTSZ, MEE, MENNYISEG, EGYSEGARNETTO, EGYSEGARBRUTTO, "
        "NETTO, AFA, BRUTTO, ORIGEGYSEGARNETTO, ORIGEGYSEGARBRUTTO, AFAKOD, MEGJEGYZES, KEDVEZMENY, ARKATEGID");
    const bool megrendeles = t == SzallitolevelForrasMegrendeles;
    // The line table's name is the source type with TETEL after it; this rests on betoltes having
    // cleared types that are not among the five known ones. The ids are left out here, so the work
    // table numbers the lines itself.
    vegrehajtas(QStringLiteral("insert into tempszallitobiztetel (FEJTIPUS, FEJID, RAKTARID, KESZLETVALTOZAS, SULY, "
                               "TERFOGAT, ") +
                    oszlopok + QStringLiteral(") select 'Z', 0, ") +
                    (megrendeles ? QStringLiteral("RAKTARID") : QStringLiteral("?::integer")) +
                    QStringLiteral(", 0, 0, 0, ") + oszlopok + QStringLiteral(" from ") + t + QStringLiteral("TETEL where ") +
                    forrasFeltetel(b, QStringLiteral("FEJID")) + QStringLiteral(" order by FEJID, ID"),
                megrendeles ? QVariantList{} : QVariantList{ForrasTetelRaktar()});
  }
  // A line with NETTO 1000 and MENNYISEG 4 gets a net unit price of 250. The division runs only
  // for a non-zero quantity. The rounding for the other branch comes from the header's currency,
  // so the header must be filled before the lines. A line whose AFAKOD matches no row of AFAKULCS
  // is left as it is.
  vegrehajtas(QStringLiteral("update tempszallitobiztetel bt set EGYSEGARNETTO = case when bt.MENNYISEG <> 0 then "
                             "bt.NETTO / bt.MENNYISEG else ") +
                  NettoBruttobolSQL(QStringLiteral("coalesce(bt.EGYSEGARBRUTTO, 0)"), QStringLiteral("a.KULCS"),
                                    SzamlaTizedesek(SzallitolevelFejErtek(QStringLiteral("DEVIZANEM")).toString()).Egysegar) +
                  QStringLiteral(" end from AFAKULCS a where a.ID = bt.AFAKOD and coalesce(bt.EGYSEGARNETTO, 0) = 0 and "
                                 "coalesce(bt.EGYSEGARBRUTTO, 0) <> 0"));
  // Cuts the lines loose from their source: they now belong to the note being edited, and the
  // source's date and stock change are not carried over.
  vegrehajtas(QStringLiteral("update tempszallitobiztetel set FEJID = 0, FEJTIPUS = 'Z', DATUM = null, KESZLETVALTOZAS = 0"));
}

QString forrasHivatkozas(const Lekerdezes& f, const QString& mod) {
  // With the setting IKTATOSZAM the reference may be empty, and the caller then leaves that order
  // out; any other setting gives the order's ID.
  const QString iktato = f.AsString(QStringLiteral("IKTATOSZAM")).trimmed();
  if (mod.compare(QLatin1String("IKTATOSZAM"), Qt::CaseInsensitive) == 0)
    return iktato;
  return f.AsString(QStringLiteral("ID"));
}

// The sources' headers in date order: the first gives partner, currency,
// languages and address row; a source of another partner leaves the note
// without one. False when there is no source.
bool forrasFejek(TSzallitolevel& b) {
  const QString& t = b.ForrasTipus;
  const bool megrendeles = t == SzallitolevelForrasMegrendeles;
  const QString hivatkozasMod =
      BeallitasOlvas(QStringLiteral("Megrendelés hivatkozás feltüntetése"), QStringLiteral("ID"));
  Lekerdezes f(MainConnection);
  // The column list follows the source type: the stored issuer and partner blocks and the
  // languages are read for the sources other than orders, the reference and remark for orders. ID
  // breaks ties between sources of the same date, so the choice of the first one is stable.
  f.Open(QStringLiteral("select ID, UGYFELID, UGYFELNEV, DEVIZANEM") +
         (megrendeles ? QStringLiteral(", IKTATOSZAM, MEGJEGYZES")
                      : QStringLiteral(", KIALLITOADATOK, UGYFELADATOK, NYELVELSO, NYELVMASOD")) +
         (t == SzallitolevelForrasSzamla ? QStringLiteral(", SZAMLASZAM, KESZLETKEZELES") : QString()) +
         QStringLiteral(" from ") + t + QStringLiteral(" where ") + forrasFeltetel(b, QStringLiteral("ID")) +
         QStringLiteral(" order by KELT, ID"));
  // Leaves before anything is written, so the tables stay empty and the caller can fall back to an
  // empty note.
  if (f.Eof())
    return false;
  // The updates that follow need a row to work on.
  uresFej();
  const int ugyfel = f.AsInteger(QStringLiteral("UGYFELID"));
  fejIras(QStringLiteral("UGYFELID = ?, UGYFELNEV = coalesce(?, ''), DEVIZANEM = coalesce(?, DEVIZANEM)"),
          {ugyfel, f.AsString(QStringLiteral("UGYFELNEV")), f.AsString(QStringLiteral("DEVIZANEM"))});
  QStringList szamok;
  QStringList megjegyzesek;
  // An order brings its own names and addresses, so its ID is passed and they are read from the
  // order instead of the partner's record.
  if (megrendeles) {
    SzallitolevelUgyfelAdatokBeallitasa(b, ugyfel, f.AsInteger(QStringLiteral("ID")));
  } else {
    fejIras(QStringLiteral("KIALLITOADATOK = coalesce(?, ''), UGYFELADATOK = coalesce(?, ''), NYELVELSO = coalesce(?, 1), "
                           "NYELVMASOD = coalesce(?, 1)"),
            {f.AsString(QStringLiteral("KIALLITOADATOK")), f.AsString(QStringLiteral("UGYFELADATOK")),
             f.AsInteger(QStringLiteral("NYELVELSO")), f.AsInteger(QStringLiteral("NYELVMASOD"))});
    // Any address row present is replaced by the first source's, then rekeyed to the note by
    // cimbontasSzallitolevelhez.
    vegrehajtas(QStringLiteral("delete from tempszallitolevelcimbontas"));
    vegrehajtas(QStringLiteral("insert into tempszallitolevelcimbontas select * from CIMBONTAS where FEJTIPUS = ? and "
                               "FEJID = ? limit 1"),
                {BizonylatTipusBetu(t), f.AsInteger(QStringLiteral("ID"))});
    cimbontasSzallitolevelhez();
    if (t == SzallitolevelForrasSzamla) {
      szamok << f.AsString(QStringLiteral("SZAMLASZAM"));
      // Kept for SzallitolevelKeszletkezelesFigyelmeztetes, which warns when the invoice has
      // already moved the stock.
      b.ForrasKeszletmozgato = f.AsString(QStringLiteral("KESZLETKEZELES")) == QLatin1String("T");
    }
    // Refreshes the partner from the current record on top of the copied blocks. When there is no
    // partner or its record is gone this returns false, and the blocks copied from the source
    // remain.
    SzallitolevelUgyfelAdatokBeallitasa(b, ugyfel);
  }
  // The query still stands on the first source, so the loop covers that one too.
  for (; !f.Eof(); f.Next()) {
    // With partners 7, 7, 9, 8 the third source clears the partner; at the fourth the header
    // already holds 0, so nothing is cleared again. If the clearing is refused, the partner stays
    // and the next differing source tries once more.
    if (ugyfel > 0 && f.AsInteger(QStringLiteral("UGYFELID")) != ugyfel &&
        SzallitolevelFejErtek(QStringLiteral("UGYFELID")).toInt() != 0 && SzallitolevelUgyfelTorles())
      fejIras(QStringLiteral("UGYFELID = 0, UGYFELNEV = '', UGYFELADATOK = ''"));
    // The invoice number was added before the loop, and invoices have no remark to collect.
    if (t == SzallitolevelForrasSzamla)
      continue;
    if (!megrendeles) {
      szamok << f.AsString(QStringLiteral("ID"));
      continue;
    }
    const QString hivatkozas = forrasHivatkozas(f, hivatkozasMod);
    if (!hivatkozas.isEmpty())
      szamok << hivatkozas;
    const QString megjegyzes = f.AsString(QStringLiteral("MEGJEGYZES")).trimmed();
    // A remark is skipped when the collected text already contains it, ignoring case: after
    // "Sürgős szállítás" a later "sürgős" adds nothing. This also drops exact repeats from several
    // orders.
    if (!megjegyzes.isEmpty() && !megjegyzesek.join(kSortores).toUpper().contains(megjegyzes.toUpper()))
      megjegyzesek << megjegyzes;
  }
  b.ForrasSzamok = szamok.join(QStringLiteral(", "));
  b.ForrasMegjegyzes = megjegyzesek.join(kSortores);
  if (megrendeles) {
    // Short references go to their own header field and are cleared here so that the origin note
    // does not repeat them. "101, 102, 103" has 13 characters and moves; "1001, 1002, 1003" has 16
    // and stays in the origin note.
    if (!b.ForrasSzamok.isEmpty() && b.ForrasSzamok.trimmed().size() <= 15) {
      fejIras(QStringLiteral("MEGRENDELESSZAMA = ?"), {b.ForrasSzamok.trimmed()});
      b.ForrasSzamok.clear();
    }
    if (!beallitasIgaz(QStringLiteral("Megrendeles megjegyzesenek atvetele"), QStringLiteral("0")))
      b.ForrasMegjegyzes.clear();
  }
  // Emptying the numbers is enough to hide them: SzallitolevelSzarmaztatas writes its origin
  // sentence only when there are some.
  if (t == SzallitolevelForrasMunkalap &&
      !beallitasIgaz(QStringLiteral("Munkalap számának feltüntetése"), QStringLiteral("1")))
    b.ForrasSzamok.clear();
  return true;
}

// Lines merged by the source's setting; weight and volume from the
// products when no line has them.
void forrasTetelekUtan(const TSzallitolevel& b) {
  // Invoices and payment requests are not listed, so their lines are taken over unmerged.
  const std::pair<QString, const char*> osszevonasok[] = {
      {SzallitolevelForrasArajanlat, "Árajánlat sorösszevonás"},
      {SzallitolevelForrasMunkalap, "Munkalap sorösszevonás"},
      {SzallitolevelForrasMegrendeles, "Megrendelés sorösszevonás"}};
  // Merging is on unless the setting says otherwise, and needs at least two lines. It uses the
  // header's currency, so it too runs after the header is filled.
  for (const auto& [tipus, kulcs] : osszevonasok)
    if (b.ForrasTipus == tipus && beallitasIgaz(QString::fromUtf8(kulcs), QStringLiteral("1")) &&
        RekordSzam(MainConnection, QStringLiteral("*"), QStringLiteral("tempszallitobiztetel"), QString()) > 1)
      TobbtetelGongyolese(SzallitolevelTetelMunkaTabla, SzallitolevelFejErtek(QStringLiteral("DEVIZANEM")).toString());
  // A single line with its own weight or volume blocks the whole update, so values brought from
  // the source are not overwritten.
  if (BeallitasOlvas(QStringLiteral("Súly és térfogat kezelése"), QStringLiteral("Kikapcsolva")) !=
          QLatin1String("Kikapcsolva") &&
      !SorVan(QStringLiteral("select 1 from tempszallitobiztetel where coalesce(SULY, 0) <> 0 or coalesce(TERFOGAT, 0) <> 0")))
    HibaNelkulFut(MainConnection, [](Lekerdezes& q) {
      q.ExecSQL(QStringLiteral("update tempszallitobiztetel bt set SULY = t.SULY, TERFOGAT = t.TERFOGAT from TERMEK t "
                               "where bt.TERMEKID = t.ID"));
    });
}

// ---- header of a new note ----

QString keszletkezeles(const TSzallitolevel& b) {
  // Work sheets are decided before the setting is read: their note does not move stock even under
  // "Állandó", and the user is not asked.
  if (b.ForrasTipus == SzallitolevelForrasMunkalap)
    return QString();
  // "T" means the note moves stock, an empty string that it does not. "Állandó" gives "T" even for
  // a note made from an invoice; "Intelligens", like any value not handled above the last line,
  // gives "T" except when the source is an invoice.
  const QString mod = BeallitasOlvas(QStringLiteral("Szállítólevél készletkezelés módja"), QStringLiteral("Intelligens"));
  if (mod == QStringLiteral("Állandó"))
    return QStringLiteral("T");
  if (mod == QLatin1String("Nincs"))
    return QString();
  if (mod == QStringLiteral("Kérdéses"))
    return IgenNemKerdes(QStringLiteral("A kiállítani kívánt szállítólevél mozgassa a raktárkészletet?"),
                         QStringLiteral("Kérdés"))
               ? QStringLiteral("T")
               : QString();
  return b.ForrasTipus == SzallitolevelForrasSzamla ? QString() : QStringLiteral("T");
}

void masolatFej(TSzallitolevel& b) {
  // Turns the copy into its reverse: quantity 3 with NETTO 300 becomes -3 and -300. The unit
  // prices keep their sign, so quantity times price still equals the amount.
  if (b.KiallitasMod != 0)
    vegrehajtas(QStringLiteral("update tempszallitobiztetel set MENNYISEG = -MENNYISEG, NETTO = -NETTO, AFA = -AFA, "
                               "BRUTTO = -BRUTTO"));
  vegrehajtas(QStringLiteral("update tempszallitobiztetel set FEJID = 0, FEJTIPUS = 'Z'"));
  // The prefix has to be read now, while the header still carries the number of the note being
  // copied.
  if (b.TombValaszthato) {
    b.ElotagMegtartas = true;
    b.EredetiElotag = BizonylatszamElotag(SzallitolevelFejErtek(QStringLiteral("BIZONYLATSZAM")).toString());
  }
  // Clears what belongs to the copied note alone. Without emptying SZAMLAKESZULT the copy would
  // count as invoiced; the decimal settings are filled again later in betoltes.
  fejIras(QStringLiteral("NETTO = 0, AFA = 0, BRUTTO = 0, LOGOID = 0, TIZEDESBEALLITASOK = '', SZAMLAKESZULT = null"));
  SzallitolevelUgyfelAdatokBeallitasa(b, SzallitolevelFejErtek(QStringLiteral("UGYFELID")).toInt());
}

// Runs a query that yields an ID column and returns the first one, or 0 when there is no row,
// which the callers store as "none".
int elsoId(const QString& sql) {
  Lekerdezes q(MainConnection);
  q.Open(sql);
  return q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID"));
}

void ujFej(TSzallitolevel& b, bool masolat) {
  // A copy skips this branch and so keeps the remarks and the group of the note it was made from.
  if (!masolat) {
    b.AlapSablonID = elsoId(QStringLiteral("select ID from MEGJEGYSABLON where TIPUS = 'Z' and ALAPERTELMEZETT = 'T' "
                                           "order by MEGNEVEZES limit 1"));
    // Runs after the origin text has been written to FELSOMEGJEGYZES, so the template's upper text
    // may be used only when there is no origin text; the lower text always comes from the
    // template.
    if (b.AlapSablonID > 0) {
      Lekerdezes s(MainConnection);
      s.Open(QStringLiteral("select FELSOSABLON, ALSOSABLON from MEGJEGYSABLON where ID = ?"), {b.AlapSablonID});
      // The origin note stays on top.
      fejIras(QStringLiteral("FELSOMEGJEGYZES = ?, ALSOMEGJEGYZES = ?"),
              {b.SzarmaztatasSzoveg.isEmpty() ? s.Ertek(QStringLiteral("FELSOSABLON")) : QVariant(b.SzarmaztatasSzoveg),
               s.Ertek(QStringLiteral("ALSOSABLON"))});
    }
    fejIras(QStringLiteral("CSOPORT1 = ?"), {elsoId(QStringLiteral("select ID from CSOPORTOK where TIPUS = 'Z' and "
                                                                   "ALAPERTELMEZETT = 'T' order by ID limit 1"))});
  }
  // Common to new notes and copies: today's date and the current company's name, cut to 100
  // characters. keszletkezeles may put a question to the user, which happens before the update is
  // run.
  fejIras(QStringLiteral("BUILDNO = 0, PELDANYSZAM = 0, ARFOLYAM = 0, KELT = ?, KIALLITONEV = coalesce(?, ''), "
                         "KESZLETKEZELES = ?"),
          {QDate::currentDate().startOfDay(), CegnevLekerdezes(Foablak().CegID).left(100), keszletkezeles(b)});
}

// The issuer block of a new note: a note from a source (not an order) or
// a copy keeps the loaded block while profiles exist and no parts are
// stored; otherwise the block of its profile or of the default one.
void kiallito(const TSzallitolevel& b, bool masolat) {
  KiallitoBlokkBetoltes(SzallitolevelCimbontasSor(),
                        masolat || (!b.ForrasTipus.isEmpty() && b.ForrasTipus != SzallitolevelForrasMegrendeles),
                        SzamlaAlapProfil(), SzallitolevelSzallitoiprofil);
}

// A modification: the note still there and, when invoiced already, kept
// only when the user insists.
bool modositasBetoltes(TSzallitolevel& b) {
  // The work table was filled by the note's ID, so an empty one means that the stored note no
  // longer exists.
  if (!SorVan(QStringLiteral("select 1 from tempszallitolevel"))) {
    FigyelmeztetoUzenet(QStringLiteral("Ezt a szállítólevelet egy másik felhasználó törölte a rendszerből!"), kFigyelmeztetes);
    return false;
  }
  if (!SzallitolevelFejErtek(QStringLiteral("SZAMLAKESZULT")).toString().trimmed().isEmpty() &&
      !IgenNemKerdes(QStringLiteral("Ebből a szállítólevélből már készült számla!\rBiztos benne, hogy mégis módosítani "
                                    "szeretné a szállítólevél tartalmát?"),
                     QStringLiteral("Figyelem")))
    return false;
  // The number, its prefix, the year and the sequence are remembered as stored, before the user
  // can change the header.
  b.ElotagMegtartas = true;
  b.EredetiBizonylatszam = SzallitolevelFejErtek(QStringLiteral("BIZONYLATSZAM")).toString();
  b.EredetiElotag = BizonylatszamElotag(b.EredetiBizonylatszam);
  b.EredetiEv = SzallitolevelFejErtek(QStringLiteral("EV")).toInt();
  b.EredetiSorszam = SzallitolevelFejErtek(QStringLiteral("SORSZAM")).toInt();
  return true;
}

void szarmaztatasMegjelenitese(TSzallitolevel& b) {
  // Builds the text anew from the sources and keeps it in the object as well, because ujFej looks
  // there to decide between it and the template. An empty text leaves the header field alone.
  b.SzarmaztatasSzoveg = SzallitolevelSzarmaztatas(b);
  if (!b.SzarmaztatasSzoveg.isEmpty())
    fejIras(QStringLiteral("FELSOMEGJEGYZES = ?"), {b.SzarmaztatasSzoveg});
}

// ForrasID has two meanings: with a ForrasTipus it is the id of the source document, without one
// it is the id of a delivery note to modify or copy. The work tables are filled first, then a
// modification returns early with its stored header, while new notes go on through the copy,
// header, decimal and issuer steps in that order.
bool betoltes(TSzallitolevel& b) {
  // The results of an earlier load are reset, since an object used again would otherwise keep the
  // old source numbers, remarks and the accepted stock warning.
  b.ForrasKeszletmozgato = b.KeszletFigyelmeztetesElfogadva = b.ElotagMegtartas = false;
  b.ForrasSzamok.clear();
  b.ForrasBuildNo.clear();
  b.ForrasMegjegyzes.clear();
  b.SzarmaztatasSzoveg.clear();
  b.EredetiElotag.clear();
  b.AlapSablonID = 0;
  b.TelefonszamKell = beallitasIgaz(QStringLiteral("Szállítólevélen partner telefonszám"), QStringLiteral("0"));
  static const QStringList forrasok{SzallitolevelForrasSzamla, SzallitolevelForrasDijbekero, SzallitolevelForrasArajanlat,
                                    SzallitolevelForrasMegrendeles, SzallitolevelForrasMunkalap};
  // An unknown type or a missing id falls back to an empty note. The type is later used as a table
  // name in the queries, so no other value may get past this point.
  if (!b.ForrasTipus.isEmpty() && (!forrasok.contains(b.ForrasTipus) || b.ForrasID <= 0)) {
    b.ForrasTipus.clear();
    b.ForrasID = 0;
  }
  // A malformed list becomes empty here, after which ForrasID alone identifies the source.
  b.ForrasIDLista = SzallitolevelAzonositoLista(b.ForrasIDLista);
  const bool masik = !b.ForrasTipus.isEmpty();
  // For a source of another kind the tables are created empty, because ForrasID is then not the id
  // of a delivery note.
  munkaTablakLetrehozasa(masik ? 0 : b.ForrasID);
  if (masik) {
    // The invoice's, the orders' or the sheets' BUILDNO before their header and lines:
    // one changed after it is refused at the save.
    if (b.ForrasTipus == SzallitolevelForrasSzamla || b.ForrasTipus == SzallitolevelForrasMegrendeles ||
        b.ForrasTipus == SzallitolevelForrasMunkalap)
      b.ForrasBuildNo = ForrasBuildNo(b.ForrasTipus, SzolgForrasAzonositok(b.ForrasIDLista, b.ForrasID));
    // The header goes first because the lines need its currency; the origin text goes last because
    // it needs the languages and the numbers gathered by forrasFejek.
    if (forrasFejek(b)) {
      forrasTetelek(b);
      forrasTetelekUtan(b);
      szarmaztatasMegjelenitese(b);
    } else {
      b.ForrasTipus.clear();
      b.ForrasID = 0;
    }
  }
  // A modification leaves within this branch, so its date, number, decimal settings and stock
  // handling stay as stored.
  if (b.Modositas()) {
    b.Felirat = QStringLiteral("Szállítólevél módosítása");
    if (!modositasBetoltes(b))
      return false;
    cimbontasSzallitolevelhez();
    b.KiallitoProfil = KiallitoProfilJel(SzallitolevelCimbontasSor());
    return true;
  }
  b.Felirat = QStringLiteral("Új szállítólevél kiállítása");
  // A source or note that no longer exists gives an empty note.
  if (!SorVan(QStringLiteral("select 1 from tempszallitolevel"))) {
    // Must happen before masolat is worked out: with ForrasID at 0 the note counts as new and
    // receives the default remarks and group.
    b.ForrasID = 0;
    uresFej();
  }
  const bool masolat = b.ForrasTipus.isEmpty() && b.ForrasID != 0;
  // The address row has to carry the note's key before masolatFej refreshes the partner, which
  // writes to that row.
  cimbontasSzallitolevelhez();
  if (masolat)
    masolatFej(b);
  ujFej(b, masolat);
  // Set after masolatFej has emptied the field and once the currency is final, since the decimals
  // follow the currency.
  fejIras(QStringLiteral("TIZEDESBEALLITASOK = ?"),
          {SzamlaTizedesek(SzallitolevelFejErtek(QStringLiteral("DEVIZANEM")).toString()).Szoveg()});
  // The profile function that kiallito hands on reads the languages and the currency from the
  // header, so the header has to be complete by now.
  kiallito(b, masolat);
  b.KiallitoProfil = KiallitoProfilJel(SzallitolevelCimbontasSor());
  return true;
}

// The partner's block from the address row: address, tax numbers under
// their labels in the document languages, then the lower text.
void ugyfelcimkijelzes() {
  Lekerdezes c(MainConnection);
  c.Open(QStringLiteral("select * from tempszallitolevelcimbontas"));
  // Without a partner marked in the address row the block in the header is left as it is, for
  // instance one copied from the source.
  if (c.Eof() || c.AsString(QStringLiteral("VEVOADATOK")) != QLatin1String("T"))
    return;
  const int elso = SzallitolevelFejErtek(QStringLiteral("NYELVELSO")).toInt();
  const int masod = SzallitolevelFejErtek(QStringLiteral("NYELVMASOD")).toInt();
  const auto r = [&c](const char* mezo) { return c.AsString(QString::fromLatin1(mezo)); };
  QString s = r("VEVO_IRSZ") + QLatin1Char(' ') + r("VEVO_VAROS");
  // The country is added only when it differs from the default one, so a domestic address stays
  // short: "1011 Budapest", but "1010 Wien, Ausztria".
  if (r("VEVO_ORSZAG") != BeallitasOlvas(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország")))
    s += QStringLiteral(", ") + r("VEVO_ORSZAG");
  s += kSortores + r("VEVO_UTCA");
  if (!r("VEVO_ADOSZAM").trimmed().isEmpty())
    s += kSortores + ForditasLekerdezes(34, elso, masod) + QStringLiteral(": ") + r("VEVO_ADOSZAM");
  if (!r("VEVO_EUADOSZAM").trimmed().isEmpty())
    s += kSortores + ForditasLekerdezes(35, elso, masod) + QStringLiteral(": ") + r("VEVO_EUADOSZAM");
  if (!r("VEVO_EGYEBLENT").isEmpty())
    s += kSortores + r("VEVO_EGYEBLENT");
  SzallitolevelFejIras(QStringLiteral("UGYFELADATOK"), s);
}

// Form used for comparing addresses: case and surrounding spaces make no difference.
QString ossze(const QString& s) { return s.trimmed().toUpper(); }

// The delivery address when the partner has one that differs from the
// billing address, and the telephone when asked.
QString szallitasiBlokk(const TSzallitolevel& b, const Lekerdezes& u) {
  const auto m = [&u](const char* mezo) { return u.AsString(QString::fromLatin1(mezo)).trimmed(); };
  QString blokk;
  const char* parok[][2] = {{"SZLANEV", "POSNEV"}, {"SZLAORSZAG", "POSORSZAG"}, {"SZLAIRSZ", "POSIRSZ"},
                            {"SZLAVAROS", "POSVAROS"}, {"SZLACIM", "POSCIM"}};
  // One differing pair is enough: the same address under another POSNEV still counts as a separate
  // delivery address.
  bool eltero = false;
  for (const auto& par : parok)
    eltero = eltero || ossze(m(par[0])) != ossze(m(par[1]));
  // A delivery address lacking its postal code, town or street is not printed at all, even though
  // the missing part makes it differ from the billing address.
  if (!m("POSIRSZ").isEmpty() && !m("POSVAROS").isEmpty() && !m("POSCIM").isEmpty() && eltero) {
    const QString felirat = ForditasLekerdezes(158, SzallitolevelFejErtek(QStringLiteral("NYELVELSO")).toInt(),
                                               SzallitolevelFejErtek(QStringLiteral("NYELVMASOD")).toInt()) +
                            QLatin1Char(':');
    // Starts with a line break because the caller appends the block directly to the partner's
    // invoice remark.
    blokk += kSortores + felirat + kSortores;
    if (!m("POSNEV").isEmpty() && ossze(m("POSNEV")) != ossze(m("SZLANEV")))
      blokk += m("POSNEV") + kSortores;
    blokk += m("POSIRSZ") + QLatin1Char(' ') + m("POSVAROS");
    if (!m("POSORSZAG").isEmpty() &&
        m("POSORSZAG") != BeallitasOlvas(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország")))
      blokk += QStringLiteral(", ") + m("POSORSZAG");
    blokk += kSortores + m("POSCIM");
  }
  // Independent of the address: the telephone is printed even when the delivery address is left
  // out.
  if (b.TelefonszamKell && !m("TELEFON").isEmpty())
    blokk += kSortores + m("TELEFON");
  return blokk;
}

}  // namespace

const TCimbontasSor& SzallitolevelCimbontasSor() {
  // Names the table and the key, 0 and 'Z', under which the shared address functions find this
  // note's row. cimbontasSzallitolevelhez writes the same key, so the two have to change together.
  static const TCimbontasSor sor{QStringLiteral("tempszallitolevelcimbontas"), 0, QStringLiteral("Z")};
  return sor;
}

void SzallitolevelMunkaTablakTorlese() {
  for (const char* tabla : {"tempszallitolevel", "tempszallitobiztetel", "tempszallitolevelcimbontas"})
    TempTablaTorles(MainConnection, QString::fromLatin1(tabla));
}

QVariant SzallitolevelFejErtek(const QString& mezo, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  // The column name becomes part of the statement, so it must be a real column name. A temporary
  // table is visible only to the PostgreSQL session that created it, so kapcsolat has to name a
  // connection in that session. With no row the result is an invalid QVariant, which callers read
  // as 0 or an empty string.
  q.Open(QStringLiteral("select ") + mezo + QStringLiteral(" as ertek from tempszallitolevel"));
  return q.Eof() ? QVariant() : q.Ertek(QStringLiteral("ertek"));
}

void SzallitolevelFejIras(const QString& mezo, const QVariant& ertek) { fejIras(mezo + QStringLiteral(" = ?"), {ertek}); }

QString SzallitolevelAzonositoLista(const QString& lista) {
  // Brings a list to the form "(3,5,7)", with or without brackets and spaces in the input. One
  // part that is not an integer spoils the whole list: "3,x" and "3," both give an empty string
  // rather than a shortened list.
  QString belso = lista.trimmed();
  if (belso.startsWith(QLatin1Char('(')) && belso.endsWith(QLatin1Char(')')))
    belso = belso.mid(1, belso.size() - 2);
  if (belso.isEmpty())
    return QString();
  QStringList szamok;
  for (const QString& resz : belso.split(QLatin1Char(','))) {
    bool ok = false;
    const int id = resz.trimmed().toInt(&ok);
    if (!ok)
      return QString();
    szamok << QString::number(id);
  }
  return QLatin1Char('(') + szamok.join(QLatin1Char(',')) + QLatin1Char(')');
}

bool SzallitolevelBetoltese(TSzallitolevel& b) {
  try {
    return betoltes(b);
  } catch (const AdatbazisHiba& e) {
    // A lost connection is passed on to the caller, since no further work is possible on it; other
    // database errors are shown and end the load with false.
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("A szállítólevél adatainak betöltése nem sikerült!\n") + e.uzenet(), kFigyelmeztetes);
    return false;
  }
}

bool SzallitolevelUgyfelAdatokBeallitasa(TSzallitolevel& b, int ugyfelId, int megrendelesId) {
  if (ugyfelId <= 0)
    return false;
  Lekerdezes u(MainConnection);
  // Both queries return the same column names, so the steps below need not know where the data
  // came from. The order query takes the addresses from the order but the invoice remark from the
  // partner, and yields no row when the partner's record is gone.
  if (megrendelesId > 0)
    u.Open(QStringLiteral("select u.ID, m.UGYFELNEV as SZLANEV, m.SZLAORSZAG, m.SZLAIRSZ, m.SZLAVAROS, m.SZLACIM, "
                          "m.POSNEV, m.POSORSZAG, m.POSIRSZ, m.POSVAROS, m.POSCIM, m.TELEFON, m.ADOSZAM, m.EUADOSZAM, "
                          "u.MEGJEGYZESSZLA from UGYFEL u, MEGRENDELES m where m.UGYFELID = u.ID and m.ID = ?"),
           {megrendelesId});
  else
    u.Open(QStringLiteral("select ID, SZLANEV, SZLAORSZAG, SZLAIRSZ, SZLAVAROS, SZLACIM, POSNEV, POSORSZAG, POSIRSZ, "
                          "POSVAROS, POSCIM, TELEFON, ADOSZAM, EUADOSZAM, MEGJEGYZESSZLA from UGYFEL where ID = ?"),
           {ugyfelId});
  // False leaves the header, the address row and the partner block untouched.
  if (u.Eof())
    return false;
  // The order counts: the address row is written from the query, and ugyfelcimkijelzes then builds
  // the printed block from that row. szallitasiBlokk takes its label's languages from the header,
  // so those must be set earlier.
  fejIras(QStringLiteral("UGYFELID = ?, UGYFELNEV = ?"), {ugyfelId, u.AsString(QStringLiteral("SZLANEV")).left(100)});
  UgyfelCimbontasIras(SzallitolevelCimbontasSor(), u, u.AsString(QStringLiteral("MEGJEGYZESSZLA")) + szallitasiBlokk(b, u));
  ugyfelcimkijelzes();
  return true;
}

bool SzallitolevelUgyfelTorles() {
  // When the address row is not cleared the header keeps its partner too, so the two do not
  // disagree.
  if (!CimbontasTorles(SzallitolevelCimbontasSor(), QStringLiteral("V")))
    return false;
  fejIras(QStringLiteral("UGYFELID = 0, UGYFELNEV = '', UGYFELADATOK = ''"));
  return true;
}

void SzallitolevelSzallitoiprofil(int profilId) {
  // The block is built in the header's languages and currency and comes back through the callback,
  // which stores it in KIALLITOADATOK.
  SzallitoiProfilKiallitoBlokk(profilId, SzallitolevelCimbontasSor(),
                               SzallitolevelFejErtek(QStringLiteral("NYELVELSO")).toInt(),
                               SzallitolevelFejErtek(QStringLiteral("NYELVMASOD")).toInt(),
                               SzallitolevelFejErtek(QStringLiteral("DEVIZANEM")).toString(),
                               [](const QString& blokk) { SzallitolevelFejIras(QStringLiteral("KIALLITOADATOK"), blokk); });
}

QString SzallitolevelSzarmaztatas(const TSzallitolevel& b) {
  QString s;
  const QString& t = b.ForrasTipus;
  const int elso = SzallitolevelFejErtek(QStringLiteral("NYELVELSO")).toInt();
  const int masod = SzallitolevelFejErtek(QStringLiteral("NYELVMASOD")).toInt();
  // Fixed Hungarian sentences are used only when both languages are 1; any other pair gets a
  // translated label followed by the numbers.
  const bool magyar = elso == 1 && masod == 1;
  if (!b.ForrasSzamok.isEmpty()) {
    if (!magyar) {
      // Pairs each source type with the id of its label. The label for work sheets is lowered and
      // given a capital first letter, the others are used as translated.
      const std::pair<QString, int> tagok[] = {{SzallitolevelForrasMegrendeles, 157}, {SzallitolevelForrasDijbekero, 125},
                                               {SzallitolevelForrasSzamla, 153},      {SzallitolevelForrasArajanlat, 126},
                                               {SzallitolevelForrasMunkalap, 400}};
      for (const auto& [tipus, tag] : tagok)
        if (t == tipus)
          s = (tag == 400 ? NagyKezdobetu(ForditasLekerdezes(tag, elso, masod).toLower()) : ForditasLekerdezes(tag, elso, masod)) +
              QStringLiteral(": ") + b.ForrasSzamok;
    } else if (t == SzallitolevelForrasMegrendeles) {
      s = QStringLiteral("Megrendelés száma: ") + b.ForrasSzamok;
    } else if (t == SzallitolevelForrasDijbekero) {
      s = QStringLiteral("Ez a szállítólevél a(z) ") + b.ForrasSzamok + QStringLiteral(". sorszámú díjbekérő alapján készült.");
    } else if (t == SzallitolevelForrasSzamla) {
      s = QStringLiteral("Ez a szállítólevél a(z) ") + b.ForrasSzamok + QStringLiteral(" számú számla alapján készült.");
    } else {
      // Only quotes and work sheets reach this branch, so one test decides the noun.
      const QString szo = t == SzallitolevelForrasArajanlat ? QStringLiteral("árajánlat") : QStringLiteral("munkalap");
      const bool tobb = b.ForrasSzamok.contains(QLatin1Char(','));
      QString szamok = b.ForrasSzamok;
      // Gives each number its ordinal point: "12, 15" becomes "12,15", then "12., 15", and the
      // point after the last one comes from the sentence, so the result reads "12., 15. sorszámú
      // árajánlatok". Removing the spaces first keeps them from doubling.
      szamok.replace(QStringLiteral(", "), QStringLiteral(",")).replace(QLatin1Char(','), QStringLiteral("., "));
      s = QStringLiteral("Ez a szállítólevél a(z) ") + szamok + QStringLiteral(". sorszámú ") + szo +
          (tobb ? QStringLiteral("ok alapján készült.") : QStringLiteral(" alapján készült."));
    }
  }
  if (!b.ForrasMegjegyzes.isEmpty()) {
    // A blank line separates the remark from the origin sentence, but not when the remark stands
    // alone.
    if (!s.isEmpty())
      s += kSortores + kSortores;
    s += (magyar ? QStringLiteral("Megjegyzés") : ForditasLekerdezes(304, elso, masod)) + QLatin1Char(':') + kSortores +
         b.ForrasMegjegyzes;
  }
  return s;
}

void SzallitolevelNyelvValtozas(TSzallitolevel& b, bool blokkEpites) {
  // The texts built from labels are redone after a language change. A negative profile leaves the
  // issuer block as it is, and the partner block is rebuilt only on request.
  if (b.KiallitoProfil >= 0)
    SzallitolevelSzallitoiprofil(b.KiallitoProfil);
  if (blokkEpites)
    ugyfelcimkijelzes();
  // Without source numbers or a source remark, as in a modified note, the upper remark is left
  // alone.
  if (!b.ForrasSzamok.isEmpty() || !b.ForrasMegjegyzes.isEmpty())
    szarmaztatasMegjelenitese(b);
}

bool SzallitolevelKeszletkezelesFigyelmeztetes(TSzallitolevel& b) {
  // One acceptance lasts until the next load, which resets the flag in betoltes.
  if (b.KeszletFigyelmeztetesElfogadva)
    return true;
  QString forras;
  // A work sheet leads to the warning in each case, an invoice only when it moved stock and this
  // note does not.
  if (b.ForrasTipus == SzallitolevelForrasMunkalap)
    forras = QStringLiteral("munkalap");
  else if (b.ForrasTipus == SzallitolevelForrasSzamla && b.ForrasKeszletmozgato &&
           SzallitolevelFejErtek(QStringLiteral("KESZLETKEZELES")).toString() != QLatin1String("T"))
    forras = QStringLiteral("számla");
  if (forras.isEmpty())
    return true;
  // A refusal leaves the flag false, so the question returns at the next call.
  b.KeszletFigyelmeztetesElfogadva = IgenNemKerdes(
      QStringLiteral("FIGYELEM!\r\rA szállítólevél forrásául szolgáló ") + forras +
          QStringLiteral(" készletkezeléssel történt, ezért ez a szállítólevél már nem okoz ismételt készletváltozást!\r"
                         "A szállítólevél jelenlegi tartalmának megváltoztatása (pl. mennyiség módosítása, újabb tételek "
                         "felvitele, tétel törlése) nem javasolt!\r\rBiztos benne, hogy folytatja?"),
      kFigyelmeztetes);
  return b.KeszletFigyelmeztetesElfogadva;
}
