/*
 * Fills the temporary working tables and the state struct from which an invoice is issued, whether
 * it starts blank, from a stored invoice or from other documents. SzamlaAdatokBetoltese checks the
 * request, resets the state, drops the old tables and runs Betoltes, which copies the sources and
 * then applies negation, stock handling, defaults, dates, issuer profile and currency. The single
 * header row in tempszamla is both input and output of these steps: original values are read from
 * it before later steps blank them, so their order matters. A database error ends in a warning and
 * false, except a lost connection, which is passed on.
 */
#include "documents/szamlabetoltes.h"

#include <QHash>
#include <QStringList>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/bizonylatkapcsolat.h"
#include "common/cimblokk.h"
#include "common/cimbontas.h"
#include "common/forditas.h"
#include "common/keszlet.h"
#include "common/kiallitas.h"
#include "common/kiallitasmentes.h"
#include "common/megjelenites.h"
#include "common/megrendeleseladas.h"
#include "common/sorszamok.h"
#include "documents/szamlabeszamitas.h"
#include "documents/szamladatumok.h"
#include "documents/szamladeviza.h"
#include "documents/szamlamentes.h"
#include "documents/szamlatetelfajtak.h"
#include "documents/szamlatetelosszevonas.h"
#include "documents/szamlaugyfel.h"
#include "documents/termekdijtetel.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kSzallitolevel = QStringLiteral("SZALLITOLEVEL");
const QString kMunkalap = QStringLiteral("MUNKALAP");
const QString kArajanlat = QStringLiteral("ARAJANLAT");
const QString kDijbekero = QStringLiteral("DIJBEKERO");
const QString kTeljigazolas = QStringLiteral("TELJIGAZOLAS");
const QString kMegrendeles = QStringLiteral("MEGRENDELES");

QString DatumSzoveg(const QDate& d) { return d.toString(QStringLiteral("yyyy.MM.dd.")); }

// The ids of the opener's list "(1,2,3)", or the one source id; false when
// the list is not made of ids.
bool ForrasAzonositok(const TSzamlaKiallitAllapot& allapot, QList<int>& idk) {
  idk.clear();
  QString lista = allapot.ForrasIDLista.trimmed();
  if (lista.isEmpty()) {
    idk << allapot.ForrasID;
    return true;
  }
  // "(4, 7)" gives 4 and 7, while "()" and "(4,)" are refused because an empty part is no number.
  // Converting to int matters, since IdLista later puts the ids straight into SQL text.
  if (!lista.startsWith(QLatin1Char('(')) || !lista.endsWith(QLatin1Char(')')))
    return false;
  for (const QString& resz : lista.mid(1, lista.size() - 2).split(QLatin1Char(','))) {
    bool ok = false;
    const int id = resz.trimmed().toInt(&ok);
    if (!ok)
      return false;
    idk << id;
  }
  return !idk.isEmpty();
}

// Gives "4,7" without brackets or spaces; callers add the brackets of the "in (...)" themselves.
// The list must not be empty, which ForrasAzonositok ensures. The same text also serves as the
// reference of quotes and worksheets, where SzarmaztatasMegjelenitese counts on the plain comma.
QString IdLista(const QList<int>& idk) {
  QStringList s;
  for (int id : idk)
    s << QString::number(id);
  return s.join(QLatin1Char(','));
}

// Clears what an earlier load left behind but keeps the request itself: the mode, the source type
// and the source ids.
void AllapotAlaphelyzet(TSzamlaKiallitAllapot& a) {
  a.AlapszamlaNavos = a.FelretettBetoltve = a.ForrasKeszletmozgato = a.KeszletFigyelmeztetesElfogadva = false;
  a.TombRogzitett = false;
  for (QString* s : {&a.ForrasFizetesiAzonosito, &a.SzarmaztatasSzoveg, &a.ForrasHivatkozas, &a.ForrasMegjegyzes,
                     &a.CimkePostazasiCim, &a.CimkeAdoszam, &a.CimkeEUAdoszam, &a.BetoltottEgyebInfo,
                     &a.BetoltottElotag, &a.BeszamitottSzamlak})
    s->clear();
  a.ForrasBuildNo.clear();
  a.BeszamitottBuildNo.clear();
  a.HivatkozottBuildNo.clear();
  a.HivatkozottSzallitolevelBuildNo.clear();
  // -1 and 0 stand for "no lines of an earlier invoice"; Negalas overwrites them when there are
  // some.
  a.ElozmenyUtolsoTetelID = -1;
  a.ElozmenyTetelekSzama = 0;
  // Both stay set while loading: SzallitoiProfil releases the second, and Betoltes releases the
  // first as its last change to the state.
  a.OsszesitesSzunetel = a.KiallitoAdatokRogzitve = true;
  a.DevizaCsoportEngedelyezve = true;
  a.Arfolyam = 0;
  a.AlapTeljesites = QDate();
  a.SzallitoiProfilID = 0;
  // Empty names switch product fees off; ForrasTermekdijak and the offset code test for this and
  // not for the setting.
  const bool termekdij = TermekdijHasznalatban();
  a.TermekdijTempTabla = termekdij ? SzamlaTermekdijMunkaTabla : QString();
  a.TermekdijTabla = termekdij ? QStringLiteral("termekdij_szamla") : QString();
}

// A temporary table with the columns, defaults and identity of the model, so rows inserted without
// an id are numbered. Indexes and keys are not copied. Creation fails if the table already exists,
// hence the drop before each load.
void UresMunkaTabla(const QString& tabla, const QString& minta) {
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("create temp table ") + tabla + QStringLiteral(" (like ") + minta +
               QStringLiteral(" including defaults including identity)"));
}

// The address row stands for the invoice being issued.
void CimbontasSzamlahoz() {
  Lekerdezes q(MainConnection);
  // Keeps a single row; ctid tells rows apart even when their columns are equal. Which row stays
  // is not defined, so a caller with a particular row in mind must remove the others first.
  q.ExecSQL(QStringLiteral("delete from tempszamlacimbontas where ctid not in (select ctid from tempszamlacimbontas limit 1)"));
  // 0 is the header id of an invoice that has not been stored yet, and 'S' is the invoice's kind
  // letter.
  q.ExecSQL(QStringLiteral("update tempszamlacimbontas set FEJID = 0, FEJTIPUS = 'S'"));
  CimbontasSorLetrehozas(q, SzamlaCimbontasSor(), true);
}

// Copies the invoice, its lines, address row and fee rows, keeping the ids.
void SzamlaMasolasa(int szamlaId) {
  Lekerdezes q(MainConnection);
  UresMunkaTabla(QStringLiteral("tempszamla"), QStringLiteral("SZAMLA"));
  UresMunkaTabla(QStringLiteral("tempszamlacimbontas"), QStringLiteral("CIMBONTAS"));
  SzamlaTetelMunkaTablaLetrehozas(SzamlaTetelMunkaTabla, QStringLiteral("BIZTETEL"));
  TermekdijMunkaTablaLetrehozas(SzamlaTermekdijMunkaTabla);
  // Id 0 asks for the empty tables alone; the callers then add a blank header row.
  if (szamlaId == 0)
    return;
  // "select *" works because the working table was made from the same table and so has the same
  // column order. The override lets the stored ids into the identity column.
  q.ExecSQL(QStringLiteral("insert into tempszamla overriding system value select * from SZAMLA where ID = ?"),
            {szamlaId});
  q.ExecSQL(QStringLiteral("insert into tempszamlacimbontas select * from CIMBONTAS where FEJID = ? and FEJTIPUS = 'S'"),
            {szamlaId});
  q.ExecSQL(QStringLiteral("insert into tempszamlatetel overriding system value select * from BIZTETEL "
                           "where FEJTIPUS = 'S' and FEJID = ? order by ID"),
            {szamlaId});
  // Fee rows are found through the ids of the lines just copied, so the lines must come first and
  // keep their ids.
  q.ExecSQL(QStringLiteral("insert into tempszamlatetel_termekdij overriding system value select * from "
                           "TERMEKDIJ_SZAMLA where TABLATIPUS = 'K' and TETELSORID in (select ID from tempszamlatetel) "
                           "order by ID"));
  // Rows inserted with explicit ids do not advance the identity sequence; without an adjustment, a
  // line added later could be given an id already in use.
  MunkaTablaAzonositoIgazitas(SzamlaTetelMunkaTabla);
  MunkaTablaAzonositoIgazitas(SzamlaTermekdijMunkaTabla);
}

void ForrasMunkaTablak(const TSzamlaKiallitAllapot& a, const QList<int>& idk) {
  UresMunkaTabla(QStringLiteral("tempszamla"), QStringLiteral("SZAMLA"));
  UresMunkaTabla(QStringLiteral("tempszamlacimbontas"), QStringLiteral("CIMBONTAS"));
  SzamlaTetelMunkaTablaLetrehozas(SzamlaTetelMunkaTabla, QStringLiteral("BIZTETEL"));
  TermekdijMunkaTablaLetrehozas(SzamlaTermekdijMunkaTabla);
  // Just these two kinds keep their lines in BIZTETEL under their own letter. For the others the
  // line table stays empty here and ForrasTetelek fills it from the kind's own item table.
  if (a.ForrasTipus != kSzallitolevel && a.ForrasTipus != kMunkalap)
    return;
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("insert into tempszamlatetel overriding system value select * from BIZTETEL "
                           "where FEJTIPUS = ? and FEJID in (") +
                IdLista(idk) + QStringLiteral(") order by ID"),
            {BizonylatTipusBetu(a.ForrasTipus)});
  // A line keeps the note's kind letter while its note moved its goods; a
  // note that moved none leaves its lines to the invoice.
  if (a.ForrasTipus == kSzallitolevel)
    q.ExecSQL(QStringLiteral("update tempszamlatetel set FEJTIPUS = 'S' where FEJID in (select ID from SZALLITOLEVEL "
                             "where ID in (") +
              IdLista(idk) + QStringLiteral(") and KESZLETKEZELES is distinct from 'T')"));
  MunkaTablaAzonositoIgazitas(SzamlaTetelMunkaTabla);
  // Lines of several sources are ordered by source first, then by line, so that each source's
  // lines stay together.
  if (idk.size() > 1)
    TablaTetelSorrendAllitas(SzamlaTetelMunkaTabla, QStringLiteral("fejid,id"), false);
}

// A text bound as empty rather than NULL.
QString NemNull(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// Adds the header row that the other steps update, so the table must be empty at this point. The
// number is blank and its sequence 0, as none has been drawn yet. The three dates start as today
// and Datumok corrects them; the customer name is cut to 100 characters.
void UjFejSor(int ugyfelId, const QString& ugyfelNev, const QString& devizanem, const QString& kiallitoAdatok,
              const QString& ugyfelAdatok, int elsoNyelv, int masodikNyelv) {
  const QDateTime ma = QDate::currentDate().startOfDay();
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into tempszamla (SZAMLASZAM, SZAMLAEV, SZAMLASORSZAM, KIALLITONEV, KIALLITOADATOK, "
                              "UGYFELID, UGYFELNEV, UGYFELADATOK, FIZMODKOD, FIZMODNYOMT, KELT, TELJESITES, ESEDEKESSEG, "
                              "TIZEDESBEALLITASOK, NYELVELSO, NYELVMASOD, DEVIZANEM, TIPUSINFO) values "
                              "('', ?, 0, '', ?, ?, ?, ?, 0, '', ?, ?, ?, '', ?, ?, ?, 'G')"),
               {ma.date().year(), NemNull(kiallitoAdatok), ugyfelId, NemNull(ugyfelNev.left(100)),
                NemNull(ugyfelAdatok), ma, ma, ma, elsoNyelv, masodikNyelv, devizanem});
}

// The source type doubles as the table name, so it must have passed SzamlaForrasTipusErvenyes.
// Each kind selects extra columns that ElsoForras and TovabbiForras read for that kind, so the two
// sides have to change together. The order by date decides which source is the first and which
// date ForrasFejek ends up with.
QString ForrasFejSQL(const QString& tipus, const QList<int>& idk) {
  QString oszlopok = QStringLiteral("ID, UGYFELID, UGYFELNEV, KELT, DEVIZANEM");
  if (tipus == kMegrendeles)
    oszlopok += QStringLiteral(", IKTATOSZAM, MEGJEGYZES");
  else
    oszlopok += QStringLiteral(", KIALLITOADATOK, UGYFELADATOK, NYELVELSO, NYELVMASOD");
  if (tipus == kDijbekero)
    oszlopok += QStringLiteral(", FIZMODKOD, PAYMENTREFERENCE");
  if (tipus == kSzallitolevel)
    oszlopok += QStringLiteral(", BIZONYLATSZAM, KESZLETKEZELES, MEGRENDELESSZAMA");
  return QStringLiteral("select ") + oszlopok + QStringLiteral(" from ") + tipus + QStringLiteral(" where ID in (") +
         IdLista(idk) + QStringLiteral(") order by KELT, ID");
}

// An unset value counts as 1, the language that SzarmaztatasMegjelenitese takes for Hungarian; a
// text that is not a number gives 0.
int NyelvBeallitas(const QString& kulcs) {
  return BeallitasOlvas(kulcs, QStringLiteral("1")).trimmed().toInt();
}

// The reference of an order: its id, or by the setting its non-blank filing
// number.
QString MegrendelesHivatkozas(const Lekerdezes& f) {
  const QString iktatoszam = f.AsString(QStringLiteral("IKTATOSZAM")).trimmed();
  if (BeallitasOlvas(QStringLiteral("Megrendelés hivatkozás feltüntetése"), QStringLiteral("ID")) ==
          QLatin1String("IKTATOSZAM") &&
      !iktatoszam.isEmpty())
    return iktatoszam;
  return f.AsString(QStringLiteral("ID"));
}

// Gives "SZ12 (yyyy.MM.dd.)", or "SZ12 (yyyy.MM.dd., R7)" when the setting is on and the note has
// an order number. The commas are harmless in the final text, because the delivery note sentence
// does not look for plurals.
QString SzallitolevelHivatkozas(const Lekerdezes& f) {
  QString s = f.AsString(QStringLiteral("BIZONYLATSZAM")) + QStringLiteral(" (") +
              DatumSzoveg(f.AsDateTime(QStringLiteral("KELT")).date());
  const QString rendeles = f.AsString(QStringLiteral("MEGRENDELESSZAMA")).trimmed();
  if (BeallitasOlvas(QStringLiteral("Szallitolevelbol szamla megrendelesszam kell"), QStringLiteral("0")) ==
          QLatin1String("1") &&
      !rendeles.isEmpty())
    s += QStringLiteral(", ") + rendeles;
  return s + QLatin1Char(')');
}

// The first source fills the header, the address row and the customer.
void ElsoForras(TSzamlaKiallitAllapot& a, const Lekerdezes& f) {
  const QString& tipus = a.ForrasTipus;
  const int id = f.AsInteger(QStringLiteral("ID"));
  const bool rendeles = tipus == kMegrendeles;
  // The row has to exist before the customer and payment steps below, which write into it. An
  // order has no issuer, customer block or languages of its own, so those are left empty or taken
  // from the settings.
  UjFejSor(f.AsInteger(QStringLiteral("UGYFELID")), f.AsString(QStringLiteral("UGYFELNEV")),
           f.AsString(QStringLiteral("DEVIZANEM")), rendeles ? QString() : f.AsString(QStringLiteral("KIALLITOADATOK")),
           rendeles ? QString() : f.AsString(QStringLiteral("UGYFELADATOK")),
           rendeles ? NyelvBeallitas(QStringLiteral("Elsődleges nyelv")) : f.AsInteger(QStringLiteral("NYELVELSO")),
           rendeles ? NyelvBeallitas(QStringLiteral("Másodlagos nyelv")) : f.AsInteger(QStringLiteral("NYELVMASOD")));
  Lekerdezes q(MainConnection);
  if (!rendeles) {
    // The address row prepared earlier is removed first, since CimbontasSzamlahoz keeps one row
    // without choosing which. The source's row arrives with its own id and letter and is turned
    // into the invoice's by that call.
    q.ExecSQL(QStringLiteral("delete from tempszamlacimbontas"));
    q.ExecSQL(QStringLiteral("insert into tempszamlacimbontas select * from CIMBONTAS where FEJID = ? and FEJTIPUS = ?"),
              {id, BizonylatTipusBetu(tipus)});
  }
  CimbontasSzamlahoz();
  if (tipus == kSzallitolevel)
    a.ForrasHivatkozas = SzallitolevelHivatkozas(f);
  else if (tipus == kTeljigazolas)
    a.ForrasHivatkozas = DatumSzoveg(f.AsDateTime(QStringLiteral("KELT")).date());
  else if (rendeles)
    a.ForrasHivatkozas = MegrendelesHivatkozas(f);
  else
    a.ForrasHivatkozas = QString::number(id);
  if (rendeles)
    a.ForrasMegjegyzes = f.AsString(QStringLiteral("MEGJEGYZES")).trimmed();
  UgyfelAdatokBeallitasa(a, f.AsInteger(QStringLiteral("UGYFELID")), rendeles ? id : 0, true, true);
  // Written after the customer's data, so the payment method of the payment request is the one
  // that stands. Its payment reference goes into the state because Betoltes later blanks the
  // header column.
  if (tipus == kDijbekero) {
    SzamlaFejIras(QStringLiteral("FIZMODKOD"), f.AsInteger(QStringLiteral("FIZMODKOD")));
    a.ForrasFizetesiAzonosito = f.AsString(QStringLiteral("PAYMENTREFERENCE"));
  }
}

// A later source: a different customer leaves the invoice without one; the
// references grow.
void TovabbiForras(TSzamlaKiallitAllapot& a, const Lekerdezes& f, const QList<int>& idk) {
  // With customers 5, 5 and 8 the second source changes nothing and the third clears the customer.
  // From then on the header holds 0, so the test no longer applies and the invoice stays without a
  // customer even if a later source belongs to 5 again.
  const int fejUgyfel = SzamlaFejErtek(QStringLiteral("UGYFELID")).toInt();
  if (fejUgyfel != 0 && fejUgyfel != f.AsInteger(QStringLiteral("UGYFELID"))) {
    CimbontasTorles(SzamlaCimbontasSor(), QStringLiteral("V"));
    SzamlaFejIras(QStringLiteral("UGYFELID"), 0);
    SzamlaFejIras(QStringLiteral("UGYFELNEV"), QString());
    SzamlaFejIras(QStringLiteral("UGYFELADATOK"), QString());
  }
  // The whole list is written each time, not appended to, so repeating it for every further source
  // gives the same text. Payment requests and certificates have no branch here and keep the first
  // source's reference.
  if (a.ForrasTipus == kArajanlat || a.ForrasTipus == kMunkalap) {
    a.ForrasHivatkozas = IdLista(idk);
  } else if (a.ForrasTipus == kMegrendeles) {
    a.ForrasHivatkozas += QStringLiteral(", ") + MegrendelesHivatkozas(f);
    const QString megjegyzes = f.AsString(QStringLiteral("MEGJEGYZES")).trimmed();
    // A note that already occurs in the collected text, in whatever letter case, is not added
    // again; this keeps a remark shared by several orders from being repeated.
    if (!megjegyzes.isEmpty() && !a.ForrasMegjegyzes.toUpper().contains(megjegyzes.toUpper()))
      a.ForrasMegjegyzes += (a.ForrasMegjegyzes.isEmpty() ? QString() : QStringLiteral("\r\n")) + megjegyzes;
  } else if (a.ForrasTipus == kSzallitolevel) {
    a.ForrasHivatkozas += QStringLiteral(", ") + SzallitolevelHivatkozas(f);
  }
}

// Reads the source headers; the date of the sources for the fulfilment
// (invalid when none). False when no source exists: a new invoice then.
bool ForrasFejek(TSzamlaKiallitAllapot& a, const QList<int>& idk, QDate& forrasDatum) {
  Lekerdezes f(MainConnection);
  f.Open(ForrasFejSQL(a.ForrasTipus, idk));
  // With the type and id cleared, the rest of the load takes the path of a blank invoice,
  // including the header row that was not created here.
  if (f.Eof()) {
    a.ForrasTipus.clear();
    a.ForrasID = 0;
    return false;
  }
  for (bool elso = true; !f.Eof(); f.Next(), elso = false) {
    // One stock-moving delivery note among the sources is enough to set this.
    if (a.ForrasTipus == kSzallitolevel && f.AsString(QStringLiteral("KESZLETKEZELES")) == QLatin1String("T"))
      a.ForrasKeszletmozgato = true;
    if (elso)
      ElsoForras(a, f);
    else
      TovabbiForras(a, f, idk);
    // Overwritten in each round; as the sources come in date order, the latest date remains.
    if (a.ForrasTipus == kSzallitolevel || a.ForrasTipus == kTeljigazolas)
      forrasDatum = f.AsDateTime(QStringLiteral("KELT")).date();
  }
  // This and the next setting blank the collected texts before the sentence is put together, so
  // the call below must stay after them.
  if (a.ForrasTipus == kMunkalap &&
      BeallitasOlvas(QStringLiteral("Munkalap számának feltüntetése"), QStringLiteral("1")) == QLatin1String("0"))
    a.ForrasHivatkozas.clear();
  if (a.ForrasTipus == kMegrendeles &&
      BeallitasOlvas(QStringLiteral("Megrendeles megjegyzesenek atvetele"), QStringLiteral("0")) == QLatin1String("0"))
    a.ForrasMegjegyzes.clear();
  SzarmaztatasMegjelenitese(a);
  return true;
}

// When the user is limited to certain warehouses, the first of them is taken: "3,5" gives 3 even
// if another warehouse is the default. Without a limit the default one is used.
int AlapRaktar() {
  const QString lista = EngedelyezettRaktarakLekerdezes().trimmed();
  if (!lista.isEmpty())
    return lista.section(QLatin1Char(','), 0, 0).trimmed().toInt();
  Lekerdezes q(MainConnection);
  return AlapertelmezettIdLekerdezes(q, QStringLiteral("RAKTAR"));
}

// Lines of the source item table: every column the working line shares with
// it, in order of source and line, with ascending ids.
void ForrasTetelek(const TSzamlaKiallitAllapot& a, const QList<int>& idk) {
  const QString tetelTabla = a.ForrasTipus + QStringLiteral("TETEL");
  Lekerdezes o(MainConnection);
  // Asks the catalogue which columns the source item table and BIZTETEL have in common, so a
  // column present on one side alone is left out instead of breaking the insert. The excluded
  // names are either set explicitly below or, like SULY and TERFOGAT, filled in later.
  o.Open(QStringLiteral("select upper(s.column_name) as nev from information_schema.columns s "
                        "join information_schema.columns b on b.table_schema = 'public' and b.table_name = 'biztetel' "
                        "and b.column_name = s.column_name where s.table_schema = 'public' and s.table_name = lower(?) "
                        "and upper(s.column_name) not in ('ID', 'FEJTIPUS', 'DATUM', 'KESZLETVALTOZAS', 'SULY', 'TERFOGAT') "
                        "order by s.ordinal_position"),
         {tetelTabla});
  QStringList oszlopok;
  for (; !o.Eof(); o.Next())
    oszlopok << o.AsString(QStringLiteral("nev"));
  // True when the lines get the default warehouse. Only orders whose item table has a RAKTARID
  // column keep their own; in the other cases the column is taken off the list so that it is not
  // inserted twice.
  const bool raktar = a.ForrasTipus != kMegrendeles || !oszlopok.contains(QStringLiteral("RAKTARID"));
  if (raktar)
    oszlopok.removeAll(QStringLiteral("RAKTARID"));
  const QString lista = oszlopok.join(QStringLiteral(", "));
  // Ids continue from the highest one present: in an empty table three lines become 1, 2 and 3.
  // The kind letter 'S' leaves their stock movement to the invoice.
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into tempszamlatetel (ID, FEJTIPUS, DATUM, KESZLETVALTOZAS, SULY, TERFOGAT") +
                   (raktar ? QStringLiteral(", RAKTARID, ") : QStringLiteral(", ")) + lista +
                   QStringLiteral(") overriding system value select (select coalesce(max(ID), 0) from tempszamlatetel) + "
                                  "row_number() over (order by FEJID, ID), 'S', null, 0, 0, 0") +
                   (raktar ? QStringLiteral(", ") + QString::number(AlapRaktar()) + QStringLiteral(", ")
                           : QStringLiteral(", ")) +
                   lista + QStringLiteral(" from ") + tetelTabla + QStringLiteral(" where FEJID in (") + IdLista(idk) +
                   QStringLiteral(")"));
  MunkaTablaAzonositoIgazitas(SzamlaTetelMunkaTabla);
}

void ForrasTetelekOsszevonasa(const TSzamlaKiallitAllapot& a) {
  static const QHash<QString, QString> kBeallitas{
      {kArajanlat, QStringLiteral("Árajánlat sorösszevonás")},
      {kSzallitolevel, QStringLiteral("Több szállítólevélnél sorösszevonás")},
      {kMegrendeles, QStringLiteral("Megrendelés sorösszevonás")},
      {kMunkalap, QStringLiteral("Munkalap sorösszevonás")}};
  // Kinds missing from the table, such as payment requests, give an empty key and are not merged;
  // nor is there anything to merge with fewer than two lines. For the listed kinds merging is on
  // unless the setting says otherwise.
  const QString kulcs = kBeallitas.value(a.ForrasTipus);
  if (kulcs.isEmpty() || RekordSzam(MainConnection, QStringLiteral("ID"), QStringLiteral("tempszamlatetel"), QString()) < 2)
    return;
  if (BeallitasOlvas(kulcs, QStringLiteral("1")) == QLatin1String("1"))
    TobbtetelGongyolese(SzamlaTetelMunkaTabla, SzamlaFejErtek(QStringLiteral("DEVIZANEM")).toString());
}

// Runs when weight handling is on and no line has a weight or volume yet. Values copied from the
// source are thus left alone, while the zeros written by ForrasTetelek are replaced from the
// product record.
void SulyTerfogat() {
  if (BeallitasOlvas(QStringLiteral("Súly és térfogat kezelése"), QStringLiteral("Kikapcsolva")) ==
          QLatin1String("Kikapcsolva") ||
      SorVan(QStringLiteral("select 1 from tempszamlatetel where SULY <> 0 or TERFOGAT <> 0")))
    return;
  HibaNelkulFut(MainConnection, [](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("update tempszamlatetel t set SULY = coalesce(p.SULY, 0), TERFOGAT = coalesce(p.TERFOGAT, 0) "
                             "from TERMEK p where p.ID = t.TERMEKID"));
  });
}

// Creates the fee rows from the products' pairings, unless fees are off or the customer is
// exempted by TERMEKDIJTILT. It must follow the merging of lines, because the rows hold the line's
// id and a quantity worked out from it.
void ForrasTermekdijak(const TSzamlaKiallitAllapot& a) {
  if (a.TermekdijTempTabla.isEmpty() ||
      SorVan(QStringLiteral("select 1 from UGYFEL where ID = ") +
             QString::number(SzamlaFejErtek(QStringLiteral("UGYFELID")).toInt()) +
             QStringLiteral(" and TERMEKDIJTILT = 'T'")))
    return;
  // The fee quantity is the amount per unit times the line's quantity: 0.25 for 12 pieces gives 3,
  // rounded to the decimals of the setting, 4 by default.
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into tempszamlatetel_termekdij (TABLATIPUS, TETELSORID, TERMEKDIJID, TIPUS, KTKOD, "
                              "MEGNEVEZES, DIJTETEL, MEE, MEGJEGYZES, NYOMTREJT, MENNYISEG1RE, MENNYISEG) "
                              "select 'K', t.ID, d.ID, d.TIPUS, d.KTKOD, d.MEGNEVEZES, d.DIJTETEL, d.MEE, d.MEGJEGYZES, "
                              "d.NYOMTREJT, p.MENNYISEG, round((p.MENNYISEG * t.MENNYISEG)::numeric, ?) "
                              "from tempszamlatetel t join TERMEKDIJ_PAROSITAS p on p.TERMEKID = t.TERMEKID "
                              "join TERMEKDIJ_TORZS d on d.ID = p.TERMEKDIJID order by t.ID, p.ID"),
               {BeallitasOlvas(QStringLiteral("Súly tizedes"), QStringLiteral("4")).toInt()});
}

// The corrected invoice's lines appended unchanged, each with its fee rows.
bool HelyesbitettTetelekHozzafuzese(int szamlaId) {
  // Reads the stored invoice again and not the working lines, which Negalas has already turned
  // negative. Lines are inserted one at a time, since each new id is needed for the fee rows
  // belonging to that line.
  return EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    Lekerdezes sorok(MainConnection);
    sorok.Open(QStringLiteral("select ID from BIZTETEL where FEJTIPUS = 'S' and FEJID = ? order by ID"), {szamlaId});
    for (; !sorok.Eof(); sorok.Next()) {
      Lekerdezes uj(MainConnection);
      uj.Open(QStringLiteral("insert into tempszamlatetel (FEJTIPUS, FEJID, RAKTARID, TERMEKID, TERMEKNEV, TERMEKNEVNYOMT, "
                             "TERMEKKOD, CIKKSZAM, VTSZ, MEE, MENNYISEG, EGYSEGARNETTO, EGYSEGARBRUTTO, NETTO, AFA, BRUTTO, "
                             "ORIGEGYSEGARNETTO, ORIGEGYSEGARBRUTTO, AFAKOD, MEGJEGYZES, KEDVEZMENY, KESZLETVALTOZAS, DATUM, "
                             "ARKATEGID, SULY, TERFOGAT, GYARISZAM, SZAVATOSSAGIDO, LOTAZONOSITO, NAVCASEID) "
                             "select FEJTIPUS, FEJID, RAKTARID, TERMEKID, TERMEKNEV, TERMEKNEVNYOMT, TERMEKKOD, CIKKSZAM, "
                             "VTSZ, MEE, MENNYISEG, EGYSEGARNETTO, EGYSEGARBRUTTO, NETTO, AFA, BRUTTO, ORIGEGYSEGARNETTO, "
                             "ORIGEGYSEGARBRUTTO, AFAKOD, MEGJEGYZES, KEDVEZMENY, KESZLETVALTOZAS, DATUM, ARKATEGID, SULY, "
                             "TERFOGAT, GYARISZAM, SZAVATOSSAGIDO, LOTAZONOSITO, NAVCASEID from BIZTETEL where ID = ? "
                             "returning ID"),
              {sorok.AsInteger(QStringLiteral("ID"))});
      q.ExecSQL(QStringLiteral("insert into tempszamlatetel_termekdij (TABLATIPUS, TETELSORID, TERMEKDIJID, TIPUS, KTKOD, "
                               "MEGNEVEZES, DIJTETEL, MEGJEGYZES, MENNYISEG, MENNYISEG1RE, MEE, NYOMTREJT) "
                               "select 'K', ?, TERMEKDIJID, TIPUS, KTKOD, MEGNEVEZES, DIJTETEL, MEGJEGYZES, MENNYISEG, "
                               "MENNYISEG1RE, MEE, NYOMTREJT from TERMEKDIJ_SZAMLA where TABLATIPUS = 'K' and TETELSORID = ? "
                               "order by ID"),
                {uj.AsInteger(QStringLiteral("ID")), sorok.AsInteger(QStringLiteral("ID"))});
    }
  });
}

// Storno, correction and offset start from the source invoice's lines
// negated; a correction then repeats them unchanged. False when the
// repetition failed (told).
bool Negalas(TSzamlaKiallitAllapot& a) {
  // Blank invoices, plain copies, parked drafts and invoices made from other documents keep their
  // signs.
  if (a.ForrasID == 0 || a.KiallitasMod == KiallitasUj)
    return true;
  Lekerdezes q(MainConnection);
  // Unit prices are not touched: 3 pieces at 100 with net 300 become -3 at 100 with -300, so
  // quantity times price still gives the net amount.
  q.ExecSQL(QStringLiteral("update tempszamlatetel set MENNYISEG = -MENNYISEG, NETTO = -NETTO, AFA = -AFA, BRUTTO = -BRUTTO"));
  q.Open(QStringLiteral("select coalesce(max(ID), -1) as utolso, count(*) as db from tempszamlatetel"));
  if (a.KiallitasMod != KiallitasBeszamitas)
    a.ElozmenyUtolsoTetelID = q.AsInteger(QStringLiteral("utolso"));
  a.ElozmenyTetelekSzama = q.AsInteger(QStringLiteral("db"));
  q.ExecSQL(QStringLiteral("update tempszamlatetel_termekdij set MENNYISEG = -MENNYISEG"));
  if (a.KiallitasMod != KiallitasHelyesbites || HelyesbitettTetelekHozzafuzese(a.ForrasID))
    return true;
  FigyelmeztetoUzenet(QStringLiteral("A helyesbítendő számla tételeinek átvétele nem sikerült, a módosító (helyesbítő) "
                                     "számla nem állítható ki!"),
                      QStringLiteral("Figyelmeztetés"));
  return false;
}

int TobbSzamlatomb() {
  return RekordSzam(MainConnection, QStringLiteral("ID"), QStringLiteral("BIZONYLATTOMB"), QStringLiteral("TIPUS = 'S'"));
}

// A copy keeps the negated lines of the invoices its original offsets, and
// so offsets them again: by the original's links, with their BUILDNO now.
void MasoltBeszamitasok(TSzamlaKiallitAllapot& a) {
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select sz.ID, sz.SZAMLASZAM, sz.BUILDNO from BIZONYLATKAPCSOLAT k join SZAMLA sz on "
                             "sz.ID = k.CELID where k.TIPUS = ? and k.FEJTIPUS = 'S' and k.FEJID = ? and "
                             "k.CELTIPUS = 'S' order by k.ID"),
              {KapcsolatBeszamitas, a.ForrasID});
       !q.Eof(); q.Next()) {
    // Builds the same "|A1|A2|" form that BizonylatBeszamitasa extends, so an invoice already
    // offset by the original is recognised when the user picks it again.
    a.BeszamitottSzamlak += (a.BeszamitottSzamlak.isEmpty() ? QStringLiteral("|") : QString()) +
                            q.AsString(QStringLiteral("SZAMLASZAM")) + QLatin1Char('|');
    a.BeszamitottBuildNo.insert(q.AsInteger(QStringLiteral("ID")), q.AsInteger(QStringLiteral("BUILDNO")));
  }
}

// A copied, parked, cancelled or corrected invoice made ready for issuing.
void BetoltottSzamlaElokeszitese(TSzamlaKiallitAllapot& a) {
  Lekerdezes f(MainConnection);
  // Opened before the header is blanked below, and still the source of the original values
  // afterwards, such as the number, the rate and the BUILDNO. Reading them from tempszamla later
  // would give the cleared columns.
  f.Open(QStringLiteral("select * from tempszamla"));
  a.FelretettBetoltve = f.AsString(QStringLiteral("TIPUSINFO")) == QLatin1String("F");
  // With more than one number range, the loaded invoice stays in its own range, known by the
  // prefix of its number. A parked draft has that number in HIVATKOZASISZAM, which the update
  // below clears.
  if (TobbSzamlatomb() > 1) {
    a.TombRogzitett = true;
    a.BetoltottElotag = BizonylatszamElotag(
        f.AsString(a.FelretettBetoltve ? QStringLiteral("HIVATKOZASISZAM") : QStringLiteral("SZAMLASZAM")));
  }
  const bool hivatkozo = a.KiallitasMod == KiallitasStorno || a.KiallitasMod == KiallitasHelyesbites;
  if (hivatkozo)
    a.AlapszamlaNavos = f.AsInteger(QStringLiteral("NAVSTATUS")) > 0;
  // Kept in the state, because Betoltes sets the header's payment reference to null for the new
  // invoice.
  if (a.KiallitasMod == KiallitasStorno)
    a.ForrasFizetesiAzonosito = f.AsString(QStringLiteral("PAYMENTREFERENCE"));
  const QString eszamla = f.AsString(QStringLiteral("ESZAMLAFILE")).trimmed();
  // Blank means paper, the one fixed marker means EDI, and whatever else is stored there counts as
  // an electronic invoice through NAV.
  a.SzamlazasiMod = eszamla.isEmpty()                          ? QStringLiteral("Papír")
                    : eszamla == QLatin1String("EDI-INVOICE") ? QStringLiteral("EDI e-számla")
                                                               : QStringLiteral("NAV e-számla");
  // Totals, references and status belong to the earlier invoice and must not pass to the new one.
  // The values still needed from these columns have been read above.
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update tempszamla set NAVSTATUS = null, NETTO = 0, AFA = 0, BRUTTO = 0, FIZETENDO = 0, "
                              "HIVATKOZASISZAM = null, HIVATKOZASJELZO = null, TIZEDESBEALLITASOK = '', LOGOID = 0, "
                              "SZALLITOKESZULT = null"));
  SzamlaCimkekForditasa(f.AsInteger(QStringLiteral("NYELVELSO")), f.AsInteger(QStringLiteral("NYELVMASOD")),
                        a.CimkePostazasiCim, a.CimkeAdoszam, a.CimkeEUAdoszam);
  a.BetoltottEgyebInfo = f.AsString(QStringLiteral("EGYEBINFO"));
  const int ugyfel = f.AsInteger(QStringLiteral("UGYFELID"));
  if (a.KiallitasMod == KiallitasUj) {
    UgyfelAdatokBeallitasa(a, ugyfel, 0, false, false);
    if (a.FelretettBetoltve) {
      FelretettForrasokBetoltese(a, f.AsString(QStringLiteral("FELRETETTFORRASOK")));
      // The lines their delivery notes moved are the notes' again, as they
      // were when the draft was parked (its lines keep their ids here).
      Lekerdezes(MainConnection)
          .ExecSQL(QStringLiteral("update tempszamlatetel set FEJTIPUS = 'Z' where (select SZALLITOLEVELMOZGATTA from "
                                  "tempszamla) @> to_jsonb(ID)"));
    } else
      MasoltBeszamitasok(a);
  } else if (a.KiallitasMod == KiallitasBeszamitas) {
    // The template comes before the offset, because the offset note has to replace the template's
    // upper comment and takes its font.
    UgyfelAdatokBeallitasa(a, ugyfel, 0, false, true);
    if (const int sablon = AlapertelmezettSablon())
      SablonValasztas(a, sablon);
    BeszamitasBetoltese(a, f.AsString(QStringLiteral("SZAMLASZAM")), f.AsInteger(QStringLiteral("BUILDNO")));
  } else {
    if (a.KiallitasMod == KiallitasHelyesbites)
      a.AlapTeljesites = f.AsDateTime(QStringLiteral("TELJESITES")).date();
    // Read with the header copied, before anything the decisions take from it.
    a.HivatkozottBuildNo = {{f.AsInteger(QStringLiteral("ID")), f.AsInteger(QStringLiteral("BUILDNO"))}};
    // The new invoice points to the one it cancels or corrects: its number, with "S" for a storno
    // and "H" for a correction.
    SzamlaFejIras(QStringLiteral("HIVATKOZASISZAM"), f.AsString(QStringLiteral("SZAMLASZAM")));
    SzamlaFejIras(QStringLiteral("HIVATKOZASJELZO"),
                  a.KiallitasMod == KiallitasStorno ? QStringLiteral("S") : QStringLiteral("H"));
    // The original's exchange rate is reused and the currency group locked. Betoltes resets both
    // fields just before calling this method, so setting them any earlier would have no effect.
    a.Arfolyam = f.AsFloat(QStringLiteral("ARFOLYAM"));
    a.DevizaCsoportEngedelyezve = false;
  }
}

// A storno gives back what the cancelled invoice moved, whatever the stock
// setting says now: its stock effect when it moved stock (a line it moved
// none of, its delivery note having moved it, is marked as such), none
// when it did not, unless it was made from stock-moving delivery notes and
// the user wants the goods back. The notes read are kept with their BUILDNO.
bool sztornoKeszletmozgato(const QString& eredetiKeszlet, const QString& eredetiSzam,
                           QHash<int, int>& szallitolevelek) {
  if (eredetiKeszlet == QLatin1String("T")) {
    // Lines that moved no stock get the letter 'Z', for which SzamlaTetelKeszletvaltozasSQL gives
    // 0; the other lines put their quantity back.
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("update tempszamlatetel set FEJTIPUS = 'Z' where KESZLETVALTOZAS = 0"));
    return true;
  }
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ID, BUILDNO, KESZLETKEZELES from SZALLITOLEVEL where SZAMLAKESZULT = ? "
                        "order by KESZLETKEZELES nulls first, ID"),
         {eredetiSzam});
  // Nulls sort first, so a first row with 'T' rules out a note with an empty mark. The check does
  // not step forward, so the loop below starts from that same row and records each note.
  const bool mozgatott = !q.Eof() && q.AsString(QStringLiteral("KESZLETKEZELES")) == QLatin1String("T");
  for (; !q.Eof(); q.Next())
    szallitolevelek.insert(q.AsInteger(QStringLiteral("ID")), q.AsInteger(QStringLiteral("BUILDNO")));
  q.Close();
  // Asked only when the notes moved stock. "Yes" means the invoice will be issued again from the
  // delivery note, so the goods stay out and the result is false; "No" brings them back and gives
  // true.
  return mozgatott &&
         !IgenNemKerdes(
             QStringLiteral("FIGYELEM!\r\rAz érvényteleníteni kívánt számla készletmozgással járó szállítólevélből "
                            "készült!\rKívánja később a szállítólevélből megismételni a számla kiállítását?\r\rIgen "
                            "válasz esetén az érvénytelenítő számla már nem fogja érinteni a készletet,\rNem válasz "
                            "esetén az érvénytelenítő számlán lévő termékek visszakerülnek a raktárba!"),
             QStringLiteral("Kérdés"));
}

void KeszletkezelesDontes(TSzamlaKiallitAllapot& a, const QString& eredetiKeszlet, const QString& eredetiSzam) {
  // A parked draft keeps the decision stored with it, and lines from worksheets keep the letters
  // they were copied with.
  if (a.FelretettBetoltve || a.ForrasTipus == kMunkalap)
    return;
  const QString mod = BeallitasOlvas(QStringLiteral("Számla készletkezelés módja"), QStringLiteral("Intelligens"));
  // The setting's default, and any value not listed here, leads to the last branch, where each
  // line is judged by its letter.
  const bool beallitott = mod == QStringLiteral("Kérdéses") || mod == QStringLiteral("Állandó") ||
                          mod == QLatin1String("Nincs");
  bool mozgat = true;
  if (a.KiallitasMod == KiallitasStorno) {
    mozgat = sztornoKeszletmozgato(eredetiKeszlet, eredetiSzam, a.HivatkozottSzallitolevelBuildNo);
  } else if (beallitott) {
    // The setting decides for every line.
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update tempszamlatetel set FEJTIPUS = 'S'"));
    // "Nincs" needs no case of its own: it fails both comparisons and gives false.
    mozgat = mod == QStringLiteral("Kérdéses")
                 ? IgenNemKerdes(QStringLiteral("A kiállítani kívánt számla mozgassa a raktárkészletet?"),
                                 QStringLiteral("Kérdés"))
                 : mod == QStringLiteral("Állandó");
  } else {
    // Each line follows its delivery note: the invoice moves what the notes
    // did not.
    mozgat = a.ForrasTipus != kSzallitolevel ||
             SorVan(QStringLiteral("select 1 from tempszamlatetel where FEJTIPUS is distinct from 'Z'"));
  }
  // 'T' means that the invoice moves stock; otherwise the mark is written empty.
  SzamlaFejIras(QStringLiteral("KESZLETKEZELES"), mozgat ? QVariant(QStringLiteral("T")) : QVariant(QString()));
}

// Puts the record flagged as default first and otherwise takes the first by name; 0 when no record
// matches. "nulls last" is needed because an empty flag compares as null, which PostgreSQL would
// sort to the front in descending order.
int AlapertelmezettVagyElso(const QString& tabla, const QString& feltetel) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ID from ") + tabla + QStringLiteral(" where ") + feltetel +
         QStringLiteral(" order by (ALAPERTELMEZETT = 'T') desc nulls last, MEGNEVEZES, ID limit 1"));
  return q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID"));
}

// Defaults of a new invoice and of one made from another document.
void Alapertekek(TSzamlaKiallitAllapot& a) {
  if (const int sablon = AlapertelmezettSablon())
    SablonValasztas(a, sablon);
  // A payment method set earlier by the source or the customer is kept while its record exists; a
  // missing one is replaced by the default or, failing that, the first by name.
  if (!RekordLetezik(MainConnection, SzamlaFejErtek(QStringLiteral("FIZMODKOD")).toInt(), QStringLiteral("FIZMOD"),
                     QStringLiteral("ID")))
    SzamlaFejIras(QStringLiteral("FIZMODKOD"), AlapertelmezettVagyElso(QStringLiteral("FIZMOD"), QStringLiteral("true")));
  // An invoice made from other documents already has its currency and languages from the first
  // source, so these defaults are for the blank one.
  if (a.ForrasID == 0) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select MEGNEVEZES from DEVIZANEM order by (ALAPERTELMEZETT = 'T') desc nulls last, "
                          "MEGNEVEZES limit 1"));
    SzamlaFejIras(QStringLiteral("DEVIZANEM"), q.Eof() ? AlapDevizanem() : q.AsString(QStringLiteral("MEGNEVEZES")));
    SzamlaFejIras(QStringLiteral("NYELVELSO"), NyelvBeallitas(QStringLiteral("Elsődleges nyelv")));
    SzamlaFejIras(QStringLiteral("NYELVMASOD"), NyelvBeallitas(QStringLiteral("Másodlagos nyelv")));
  }
  Lekerdezes c(MainConnection);
  c.Open(QStringLiteral("select ID from CSOPORTOK where TIPUS = 'K' and ALAPERTELMEZETT = 'T' and TOROLT is null "
                        "order by ID limit 1"));
  SzamlaFejIras(QStringLiteral("CSOPORT1"), c.Eof() ? 0 : c.AsInteger(QStringLiteral("ID")));
}

void FejDatum(const QString& oszlop, const QDate& d) { SzamlaFejIras(oszlop, d.startOfDay()); }

// Issue, fulfilment and due dates.
void Datumok(TSzamlaKiallitAllapot& a, const QDate& forrasDatum) {
  const bool betoltott = a.ForrasTipus.isEmpty() && a.ForrasID != 0;
  const bool keltSzerkesztheto = SzamlaKeltSzerkesztheto();
  // Must be read before the issue date is overwritten below, as the test for a parked draft
  // compares it with today.
  const QDate tarolt = SzamlaFejErtek(QStringLiteral("KELT")).toDate();
  const QDate ma = QDate::currentDate();
  // Where the user may edit the issue date, a draft comes back with the dates it was parked with.
  if (a.FelretettBetoltve && keltSzerkesztheto)
    return;
  FejDatum(QStringLiteral("KELT"), ma);
  // In these cases just the issue date moves to today. A storno or correction keeps the fulfilment
  // and due dates of its original, and so does a draft parked today or one with no rule for the
  // fulfilment date.
  if ((a.FelretettBetoltve && (tarolt == ma || a.TeljesitesDatumMod.trimmed().isEmpty())) ||
      a.KiallitasMod == KiallitasStorno || a.KiallitasMod == KiallitasHelyesbites)
    return;
  const int napok = FizmodEsedekessegNapok(SzamlaFejErtek(QStringLiteral("FIZMODKOD")).toInt());
  // With 8 days of payment term, the due date is today plus 8. The fulfilment is the source
  // document's date when there is one, otherwise the due date in the "ESEDEKESSEG" mode and today
  // in the others.
  if (a.TeljesitesDatumMod != QLatin1String("TELJBOLFIZHAT")) {
    const QDate esedekesseg = ma.addDays(napok);
    FejDatum(QStringLiteral("ESEDEKESSEG"), esedekesseg);
    FejDatum(QStringLiteral("TELJESITES"), forrasDatum.isValid()                              ? forrasDatum
                                           : a.TeljesitesDatumMod == QLatin1String("ESEDEKESSEG") ? esedekesseg
                                                                                                 : ma);
  } else if (!betoltott) {
    const QDate teljesites = forrasDatum.isValid() ? forrasDatum : ma;
    FejDatum(QStringLiteral("TELJESITES"), teljesites);
    FejDatum(QStringLiteral("ESEDEKESSEG"), teljesites.addDays(napok));
  }
}

// The user's own choice is stored per company, with the company id as part of the registry name.
// If that profile no longer exists, the one flagged as default is taken, and 0 when there is none.
int FelhasznaloiAlapProfil() {
  const int id = RegistryOlvas(true, QStringLiteral("Beállítások"),
                               QStringLiteral("Alapértelmezett profil CÉGID") + QString::number(Foablak().CegID),
                               QStringLiteral("0"))
                     .toInt();
  if (SzallitoiProfilLetezik(id))
    return id;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ID from SZALLITOIPROFIL where ALAPERTELMEZETT = 'T' order by ID limit 1"));
  return q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID"));
}

void SzallitoiProfil(TSzamlaKiallitAllapot& a) {
  a.KiallitoAdatokRogzitve = false;
  Lekerdezes c(MainConnection);
  c.Open(QStringLiteral("select KIALLADATOK, KPROFILID from tempszamlacimbontas"));
  const bool blokk = !c.Eof() && c.AsString(QStringLiteral("KIALLADATOK")) == QLatin1String("T");
  // True when issuer data came along with the source. Orders are the exception among the source
  // documents, as they bring none.
  const bool masolat = (a.ForrasTipus.isEmpty() && a.ForrasID != 0) ||
                       (!a.ForrasTipus.isEmpty() && a.ForrasTipus != kMegrendeles);
  // The address row holds the issuer in parts, so its own profile is taken over; 0 replaces a
  // profile deleted since then.
  if (blokk) {
    const int profil = c.AsInteger(QStringLiteral("KPROFILID"));
    a.SzallitoiProfilID = SzallitoiProfilLetezik(profil) ? profil : 0;
  } else if (masolat && SorVan(QStringLiteral("select 1 from SZALLITOIPROFIL"))) {
    // -1 means that the issuer's text was copied from a source that names no profile, although
    // profiles exist. No default is applied, so the copied text is not overwritten.
    a.SzallitoiProfilID = -1;
  } else {
    SzallitoiprofilBeallitasa(a, FelhasznaloiAlapProfil());
  }
}

void Felirat(TSzamlaKiallitAllapot& a) {
  // An offset invoice falls into the last case and is titled as a new one.
  a.Felirat = a.KiallitasMod == KiallitasStorno       ? QStringLiteral("Érvénytelenítő (storno) számla kiállítása")
              : a.KiallitasMod == KiallitasHelyesbites ? QStringLiteral("Módosító (helyesbítő) számla kiállítása")
                                                       : QStringLiteral("Új számla kiállítása");
}

void HelyesbitoFigyelmeztetes(const QString& szamlaszam) {
  FigyelmeztetoUzenet(QStringLiteral("FIGYELEM!\r\rA módosító (helyesbítő) számlát az eredeti (téves) számlával (") +
                          szamlaszam +
                          QStringLiteral(") együtt szükséges átadni a vevő részére!\rAmennyiben a módosítás nem érinti "
                                         "a számla végösszegét, úgy a módosító (helyesbítő) számlát 0-ás VÉGÖSSZEGGEL "
                                         "kell kiállítani!"),
                      QStringLiteral("Figyelmeztetés"));
}

bool Betoltes(TSzamlaKiallitAllapot& a, const QList<int>& idk) {
  QDate forrasDatum;
  if (a.ForrasTipus.isEmpty()) {
    SzamlaMasolasa(a.ForrasID);
    // An invoice that is no longer stored leaves the header table empty; with the id at 0 the load
    // goes on as for a blank invoice.
    if (a.ForrasID != 0 && !SorVan(QStringLiteral("select 1 from tempszamla")))
      a.ForrasID = 0;
    CimbontasSzamlahoz();
  } else {
    // The BUILDNO before anything of the sources: one changed after it is
    // refused at the save. A note's marks are the ones the opener showed.
    if (a.ForrasTipus == kMegrendeles || MegrendelesTarto(a.ForrasTipus))
      a.ForrasBuildNo = ForrasBuildNo(a.ForrasTipus, idk);
    ForrasMunkaTablak(a, idk);
    CimbontasSzamlahoz();
    // Delivery notes and worksheets already have their lines from ForrasMunkaTablak; reading them
    // again would double them.
    if (ForrasFejek(a, idk, forrasDatum) && a.ForrasTipus != kSzallitolevel && a.ForrasTipus != kMunkalap)
      ForrasTetelek(a, idk);
    // Merging comes first, so that weights and fee rows are worked out for the final lines.
    ForrasTetelekOsszevonasa(a);
    SulyTerfogat();
    ForrasTermekdijak(a);
  }
  Felirat(a);
  Lekerdezes eredeti(MainConnection);
  // The original's values are saved here, because the preparation of a loaded invoice clears or
  // replaces several of these columns while the stock decision and the warnings still need them.
  eredeti.Open(QStringLiteral("select SZAMLASZAM, KELT, KESZLETKEZELES, ARFOLYAM from tempszamla"));
  const QString eredetiSzam = eredeti.Eof() ? QString() : eredeti.AsString(QStringLiteral("SZAMLASZAM"));
  const QDate eredetiKelt = eredeti.Eof() ? QDate() : eredeti.AsDateTime(QStringLiteral("KELT")).date();
  const QString eredetiKeszlet = eredeti.Eof() ? QString() : eredeti.AsString(QStringLiteral("KESZLETKEZELES"));
  const double taroltArfolyam = eredeti.Eof() ? 0 : eredeti.AsFloat(QStringLiteral("ARFOLYAM"));
  if (!Negalas(a))
    return false;
  a.Arfolyam = 0;
  a.DevizaCsoportEngedelyezve = true;
  // Worked out again here, as ForrasID may have been set to 0 above when the source was not found.
  const bool betoltott = a.ForrasTipus.isEmpty() && a.ForrasID != 0;
  if (a.ForrasID == 0)
    UjFejSor(0, QString(), AlapDevizanem(), QString(), QString(), 1, 1);
  else if (betoltott)
    BetoltottSzamlaElokeszitese(a);
  // Needs the parked mark, which the preparation of a loaded invoice sets, and the line letters in
  // their loaded state.
  KeszletkezelesDontes(a, eredetiKeszlet, eredetiSzam);
  // Removes the traces of the source's own life: delivery, settlement, payment request and
  // BUILDNO. The list of lines moved by delivery notes goes too, which is why a parked draft uses
  // it before this point.
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update tempszamla set ESZAMLAFILE = null, KIKULDVE = null, KIEGYENLITES = null, "
                              "PAYMENTURL = null, PAYMENTREFERENCE = null, KIEGYENLITVE = 0, BUILDNO = 0, PELDANYSZAM = 0, "
                              "SZALLITOLEVELMOZGATTA = null"));
  const bool hivatkozo = a.KiallitasMod == KiallitasStorno || a.KiallitasMod == KiallitasHelyesbites;
  // An invoice that refers to another cannot be dated before it; the others get a fixed lower
  // limit.
  a.LegkorabbiKelt = hivatkozo && eredetiKelt.isValid() ? eredetiKelt : QDate(2009, 1, 1);
  SzamlaFejIras(QStringLiteral("KIALLITONEV"),
                (CegnevLekerdezes(Foablak().CegID) +
                 KisadozoFelirat(BeallitasOlvas(QStringLiteral("KATA alany"), QStringLiteral("0")) == QLatin1String("1")))
                    .left(100));
  // The defaults come first, because they set the languages of a blank invoice, in which the
  // labels below are then translated.
  if (!betoltott)
    Alapertekek(a);
  if (!betoltott)
    SzamlaCimkekForditasa(SzamlaFejErtek(QStringLiteral("NYELVELSO")).toInt(),
                          SzamlaFejErtek(QStringLiteral("NYELVMASOD")).toInt(), a.CimkePostazasiCim, a.CimkeAdoszam,
                          a.CimkeEUAdoszam);
  // Relies on the payment method being final, since its days give the due date.
  Datumok(a, forrasDatum);
  SzallitoiProfil(a);
  a.ElozoDevizanem = SzamlaFejErtek(QStringLiteral("DEVIZANEM")).toString();
  DevizanemBeallitasai(a, true);
  // Put back after the currency settings, so that the rate saved with a parked draft wins over one
  // set by that step.
  if (a.FelretettBetoltve && SzamlaKeltSzerkesztheto())
    a.Arfolyam = taroltArfolyam;
  // The rate is carried in the state from here on, and the header column starts from 0.
  SzamlaFejIras(QStringLiteral("ARFOLYAM"), 0);
  a.OsszesitesSzunetel = false;
  if (a.KiallitasMod == KiallitasHelyesbites && a.ForrasID != 0)
    HelyesbitoFigyelmeztetes(eredetiSzam);
  return true;
}

// Sets the flag for the lifetime of the object, clearing it afterwards.
class BetoltesJelzo {
 public:
  explicit BetoltesJelzo(bool& jelzo) : m_jelzo(jelzo) { m_jelzo = true; }
  // Runs on each way out, including an exception or an early return, so the state cannot stay
  // marked as loading. It writes false and not the earlier value, so two nested objects on one
  // flag would clear it too soon.
  ~BetoltesJelzo() { m_jelzo = false; }

 private:
  bool& m_jelzo;
};

}  // namespace

// Besides checking the request, this keeps other texts out of the SQL, where the type is used as a
// table name.
bool SzamlaForrasTipusErvenyes(const QString& forrasTipus) {
  static const QStringList kTipusok{kSzallitolevel, kMunkalap, kArajanlat, kDijbekero, kTeljigazolas, kMegrendeles};
  return kTipusok.contains(forrasTipus);
}

bool SzamlaAdatokBetoltese(TSzamlaKiallitAllapot& allapot) {
  QList<int> idk;
  // The checks come before any reset, so a refused request leaves the state and the working tables
  // as they were. A source document goes only with the mode for a new invoice; the other modes
  // work from a stored invoice.
  if ((!allapot.ForrasTipus.isEmpty() && !SzamlaForrasTipusErvenyes(allapot.ForrasTipus)) ||
      !ForrasAzonositok(allapot, idk) ||
      (!allapot.ForrasTipus.isEmpty() && allapot.KiallitasMod != KiallitasUj)) {
    FigyelmeztetoUzenet(QStringLiteral("A számla forrásbizonylata nem értelmezhető!"), QStringLiteral("Figyelmeztetés"));
    return false;
  }
  BetoltesJelzo jelzo(allapot.Betoltes);
  AllapotAlaphelyzet(allapot);
  SzamlaMunkaTablakTorlese();
  try {
    return Betoltes(allapot, idk);
  } catch (const AdatbazisHiba& e) {
    // A lost connection is left to the caller, as a warning here would not help; other database
    // errors end the load. The working tables may then be half filled, and the next load drops
    // them.
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("A számla adatainak betöltése nem sikerült!\n") + e.uzenet(),
                        QStringLiteral("Figyelmeztetés"));
    return false;
  }
}

// A line of 3 pieces gives -3, and a storno line of -3 gives 3, so the goods return. Lines marked
// 'Z' give 0, because their delivery note accounts for the movement.
QString SzamlaTetelKeszletvaltozasSQL() {
  return QStringLiteral("case when FEJTIPUS = 'Z' then 0 else 0 - MENNYISEG end");
}

void SzarmaztatasMegjelenitese(TSzamlaKiallitAllapot& allapot) {
  const int elso = SzamlaFejErtek(QStringLiteral("NYELVELSO")).toInt();
  const int masod = SzamlaFejErtek(QStringLiteral("NYELVMASOD")).toInt();
  const bool magyar = elso == 1 && masod == 1;
  const QString& tipus = allapot.ForrasTipus;
  const QString& hiv = allapot.ForrasHivatkozas;
  QString megjegyzes;
  if (!hiv.isEmpty()) {
    if (magyar) {
      // A comma in the reference stands for several sources. "4,7" becomes "4., 7", and with the
      // text that follows it reads "4., 7. sorszámú árajánlatok"; a single "4" takes the singular
      // sentence.
      const bool tobb = hiv.contains(QLatin1Char(','));
      const QString tobbes = QString(hiv).replace(QStringLiteral(","), QStringLiteral("., "));
      if (tipus == kTeljigazolas)
        megjegyzes = QStringLiteral("Ez a számla a ") + hiv + QStringLiteral(" teljesítési dátumú teljesítési igazolás alapján készült.");
      else if (tipus == kMegrendeles)
        megjegyzes = QStringLiteral("Megrendelés száma: ") + hiv;
      else if (tipus == kSzallitolevel)
        megjegyzes = QStringLiteral("A számla a következő szállítólevél alapján készült: ") + hiv;
      else if (tipus == kDijbekero)
        megjegyzes = QStringLiteral("Ez a számla a(z) ") + hiv + QStringLiteral(". sorszámú díjbekérő alapján készült.");
      else if (tipus == kArajanlat)
        megjegyzes = QStringLiteral("Ez a számla a(z) ") + (tobb ? tobbes : hiv) +
                     (tobb ? QStringLiteral(". sorszámú árajánlatok alapján készült.")
                           : QStringLiteral(". sorszámú árajánlat alapján készült."));
      else if (tipus == kMunkalap)
        megjegyzes = QStringLiteral("Ez a számla a(z) ") + (tobb ? tobbes : hiv) +
                     (tobb ? QStringLiteral(". sorszámú munkalapok alapján készült.")
                           : QStringLiteral(". sorszámú munkalap alapján készült."));
    } else if (tipus == kTeljigazolas) {
      megjegyzes = ForditasLekerdezes(453, elso, masod) + QStringLiteral(" (") + ForditasLekerdezes(6, elso, masod) +
                   QStringLiteral(": ") + hiv + QLatin1Char(')');
    } else {
      static const QHash<QString, int> kCimkek{{kSzallitolevel, 127}, {kDijbekero, 125}, {kArajanlat, 126},
                                                {kMegrendeles, 157}, {kMunkalap, 400}};
      QString cimke = ForditasLekerdezes(kCimkek.value(tipus), elso, masod);
      // The worksheet label is recased to a capital followed by small letters, so "ABC DEF"
      // becomes "Abc def". The check for an empty text guards the access to the first character.
      if (tipus == kMunkalap) {
        cimke = cimke.toLower();
        if (!cimke.isEmpty())
          cimke[0] = cimke[0].toUpper();
      }
      megjegyzes = cimke + QStringLiteral(": ") + hiv;
    }
  }
  if (!allapot.ForrasMegjegyzes.isEmpty()) {
    if (!megjegyzes.isEmpty())
      megjegyzes += QStringLiteral("\r\n\r\n");
    megjegyzes += (magyar ? QStringLiteral("Megjegyzés") : ForditasLekerdezes(304, elso, masod)) +
                  QStringLiteral(":\r\n") + allapot.ForrasMegjegyzes;
  }
  // Stored even when empty: an empty text tells the offset code that the upper comment may be
  // replaced, while the header's comment itself is left as it is.
  allapot.SzarmaztatasSzoveg = megjegyzes;
  if (!megjegyzes.isEmpty())
    SzamlaFejIras(QStringLiteral("FELSOMEGJEGYZES"), megjegyzes);
}

// Runs before the tables are created, since creating one that already exists would fail.
// Everything in the present working copy is lost.
void SzamlaMunkaTablakTorlese() {
  for (const QString& tabla : {SzamlaFejMunkaTabla, SzamlaTetelMunkaTabla, SzamlaCimbontasMunkaTabla,
                               SzamlaTermekdijMunkaTabla})
    TempTablaTorles(MainConnection, tabla);
}

// The order of the tests is the priority: a missing exchange rate comes before all else, then the
// customer of a blank invoice. A storno has nothing to edit and goes to saving; for a loaded
// invoice it depends on whether it has lines.
TSzamlaKezdoFokusz SzamlaKezdoFokusz(const TSzamlaKiallitAllapot& allapot) {
  if (allapot.Arfolyam == 0)
    return TSzamlaKezdoFokusz::Arfolyam;
  if (allapot.ForrasID == 0)
    return TSzamlaKezdoFokusz::UgyfelNev;
  if (allapot.KiallitasMod == KiallitasStorno)
    return TSzamlaKezdoFokusz::Mentes;
  if (!allapot.ForrasTipus.isEmpty())
    return TSzamlaKezdoFokusz::Fizmod;
  return SorVan(QStringLiteral("select 1 from tempszamlatetel limit 1")) ? TSzamlaKezdoFokusz::TetelRacs
                                                                       : TSzamlaKezdoFokusz::UjTetel;
}

TSzamlaModVezerlok SzamlaModVezerlok(const TSzamlaKiallitAllapot& allapot) {
  TSzamlaModVezerlok v;
  // A storno must mirror its original, so lines, customer and dates are closed. A correction may
  // change those, but like the storno it has the remaining controls closed.
  v.TetelEsPartnerGombok = v.UgyfelFizmodDatumok = allapot.KiallitasMod != KiallitasStorno;
  v.Egyeb = allapot.KiallitasMod == KiallitasUj || allapot.KiallitasMod == KiallitasBeszamitas;
  v.DevizaNyelvek = allapot.DevizaCsoportEngedelyezve;
  return v;
}

// Makes a plain working copy without negation, defaults or new dates. It uses the same tables as
// the loader and so replaces an invoice being edited there. For id 0 or an invoice not found, a
// blank header is added and the result is false, yet the tables can be used.
bool SzamlaMunkaPeldany(int szamlaId) {
  SzamlaMunkaTablakTorlese();
  SzamlaMasolasa(szamlaId);
  const bool megvan = szamlaId != 0 && SorVan(QStringLiteral("select 1 from tempszamla"));
  if (!megvan)
    UjFejSor(0, QString(), AlapDevizanem(), QString(), QString(), 1, 1);
  CimbontasSzamlahoz();
  return megvan;
}

int SzamlaAlapProfil() { return FelhasznaloiAlapProfil(); }

// Follows the rules of SzallitoiProfil for other documents, reporting the profile through the
// callback. A copy with issuer parts reports its own profile, or 0 if that is gone. A copy without
// them makes no call while profiles exist, so its copied issuer text stays; in the remaining cases
// the user's default is reported.
void UjBizonylatKiallito(const QString& cimbontasTabla, bool masolat, const std::function<void(int profilId)>& profil) {
  Lekerdezes c(MainConnection);
  c.Open(QStringLiteral("select KIALLADATOK, KPROFILID from ") + MunkaTablaNev(cimbontasTabla));
  const bool reszek = !c.Eof() && c.AsString(QStringLiteral("KIALLADATOK")) == QLatin1String("T");
  const int profilId = c.Eof() ? 0 : c.AsInteger(QStringLiteral("KPROFILID"));
  // The values are taken out and the query closed before the callback runs, as the callback may
  // work on the same table.
  c.Close();
  if (masolat && reszek)
    profil(SzallitoiProfilLetezik(profilId) ? profilId : 0);
  else if (!(masolat && SorVan(QStringLiteral("select 1 from SZALLITOIPROFIL"))))
    profil(SzamlaAlapProfil());
}
