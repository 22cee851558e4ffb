/*
 * Describes each document kind as a row of data and prepares the database for one such row at a
 * time, so that one test body can run over all kinds. A test takes a TFajta, stores its document
 * with TaroltBizonylat, copies it into the working tables with MunkaPeldany and then calls the
 * row's mentes to get a save ready to run. The order matters, because the working tables are
 * filled from the stored ones. Allapot, read before and after the save, shows whether anything was
 * written. Nothing here deletes the stored rows, so a test that goes through several kinds has to
 * remove them before the next one.
 */
#pragma once
// The document kinds of the save discipline's tests: every kind that saves
// through the issuing frame with its tables and its save, its stored
// documents and their working copies, on the race tests' company.
#include <QHash>
#include <QSqlDatabase>
#include <functional>
#include <memory>
#include <string_view>

#include "common/beallitasok.h"
#include "common/bizonylatkapcsolat.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "common/kiallitasmentes.h"
#include "common/nyilvantartaskeret.h"
#include "common/szamok.h"
#include "documents/keziszamla.h"
#include "documents/szamlabeszamitas.h"
#include "documents/szamlabetoltes.h"
#include "documents/szamlamentes.h"
#include "invoices/kotegeltszamlazas.h"
#include "orders/megrendeles.h"
#include "platform/db/lekerdezes.h"
#include "purchasing/bejovoszamla.h"
#include "purchasing/bevetelezes.h"
#include "purchasing/szallmegrendeles.h"
#include "retail/boltieladas.h"
#include "session/adatmodul.h"
#include "sales/munkalap.h"
#include "sales/szallitolevel.h"
#include "sales/szolgbizonylat.h"
#include "stockdocs/atadas.h"
#include "stockdocs/gyartas.h"
#include "stockdocs/leltar.h"
#include "tests/mentesfegyelem/versenyceg.h"

namespace {

// The kind's state with the opener's field (the document modified, 0 a
// new one) and the source, and its save.
template <class B, class F, class G>
TPeldany peldany(int id, const std::function<void(B&)>& forras, G gyar) {
  // The save is built on references to a->b and a->f, so the state lives on the heap and is
  // returned together with the save.
  auto a = std::make_shared<TAllapot<B, F>>();
  a->b.BizonylatID = id;
  // The source fields are filled in before gyar runs, so the save is created over a complete
  // state. An empty function means the document has no source.
  if (forras)
    forras(a->b);
  auto fajta = gyar(a->b, a->f);
  return {a, std::move(fajta)};
}

// TSzolgBizonylat is constructed from its kind's descriptor, so the default construction in
// peldany() does not fit it. The flag chooses the work sheet's own save instead of the one the
// other service documents share.
TPeldany szolg(const TSzolgFajta& fajta, int id, bool munkalap) {
  auto a = std::make_shared<TAllapot<TSzolgBizonylat, TSzolgFokusz>>(TAllapot<TSzolgBizonylat, TSzolgFokusz>{
      TSzolgBizonylat(fajta), TSzolgFokusz()});
  a->b.BizonylatID = id;
  auto f = munkalap ? MunkalapMentesFajta(a->b, QString(), 1, a->f) : SzolgMentesFajta(a->b, QString(), 1, a->f);
  return {a, std::move(f)};
}

// What a kind's row says: its tables (the stored header and lines, the
// lines' kind letter in BIZTETEL or none for a line table of its own, the
// working tables, the address row's kind letter, none without one), the
// stored header's own columns and its save.
struct TFajta {
  // Also the key by which fajta() finds the row, so it has to be unique in Fajtak().
  const char* nev;
  QString tabla, tetelTabla, fejTipus, fej, tetel, cim, cimTipus;
  QVariantMap fejErtekek;
  // Called with 0 for a new document or kId for a modification. It only builds the save; running
  // it is up to the test.
  std::function<TPeldany(int id)> mentes;
};

// Several kinds keep their lines in this one table. FEJID alone does not identify a document
// there, so queries on it also need the kind letter.
const QString kBiztetel = QStringLiteral("BIZTETEL");

}  // namespace

// Each stored document has the same ID. The pad invoice and the receipt even share SZAMLA and the
// line letter S, so one must be gone before the other is stored.
class BizonylatVerseny : public VersenyCeg {
 protected:
  // The stored document of the row: its header (id 7) with the partner,
  // one line of the product and an address row.
  void TaroltBizonylat(const TFajta& f, double mennyiseg = 1, double keszletvaltozas = 0) {
    // The row's own columns go in first and ID and BUILDNO after them, so a row cannot override
    // these two. The saves' check for changes starts from BUILDNO 0.
    QVariantMap fej = f.fejErtekek;
    fej.insert(QStringLiteral("ID"), kId);
    fej.insert(QStringLiteral("BUILDNO"), 0);
    // A partner given by the row is kept, and a table without the column is left alone.
    if (!fej.contains(QStringLiteral("UGYFELID")) && oszlopa(f.tabla, QStringLiteral("UGYFELID")))
      fej.insert(QStringLiteral("UGYFELID"), ugyfel);
    Sor(f.tabla, fej);
    QVariantMap tetel{{"FEJID", kId},         {"TERMEKID", termek}, {"TERMEKNEV", "Alma"},
                      {"MENNYISEG", mennyiseg}, {"AFAKOD", 1},      {"MEE", "db"}};
    // Some line tables have no warehouse column, and naming it there would make the insert fail.
    if (oszlopa(f.tetelTabla, QStringLiteral("RAKTARID")))
      tetel.insert(QStringLiteral("RAKTARID"), fo);
    // Only lines in BIZTETEL carry a kind letter, a stock change and a date. For a kind with its
    // own line table, keszletvaltozas is therefore ignored.
    if (!f.fejTipus.isEmpty()) {
      tetel.insert(QStringLiteral("FEJTIPUS"), f.fejTipus);
      tetel.insert(QStringLiteral("KESZLETVALTOZAS"), keszletvaltozas);
      tetel.insert(QStringLiteral("DATUM"), QDate::currentDate());
    }
    Sor(f.tetelTabla, tetel);
    if (!f.cim.isEmpty())
      Sor(QStringLiteral("cimbontas"), {{"FEJTIPUS", f.cimTipus}, {"FEJID", kId}});
  }

  // The working tables of the row, the stored document loaded into them as
  // its loading leaves them (a new one: ID 0, BUILDNO 0).
  void MunkaPeldany(const TFajta& f, bool uj = false) {
    // Temporary tables belong to one database session, so they are made on the connection whose
    // save will read them.
    Lekerdezes q(MainConnection);
    // Makes the call repeatable within a test. The pg_temp prefix keeps the drop away from a
    // permanent table of the same name.
    for (const QString& t : {f.fej, f.tetel, f.cim})
      if (!t.isEmpty())
        q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + t);
    // The copy takes the columns and their defaults but no keys or indexes.
    q.ExecSQL(QStringLiteral("create temp table %1 (like %2 including defaults)").arg(f.fej, f.tabla));
    // The stock correction's working header has one column more than LELTAR. It is added at the
    // end, so the select * below still lines up and the extra column takes its default 0.
    if (f.fej == QLatin1String("templeltarfej"))
      q.ExecSQL(QStringLiteral("alter table templeltarfej add column CSOPORT1 integer default 0"));
    q.ExecSQL(QStringLiteral("insert into %1 select * from %2 where ID = ?").arg(f.fej, f.tabla), {kId});
    // With the identity kept, a working line inserted without an ID still gets a number.
    q.ExecSQL(QStringLiteral("create temp table %1 (like %2 including defaults including identity)").arg(f.tetel, f.tetelTabla));
    // A working line may lack its date even where the stored column requires one.
    if (oszlopa(f.tetelTabla, QStringLiteral("DATUM")))
      q.ExecSQL(QStringLiteral("alter table %1 alter column DATUM drop not null").arg(f.tetel));
    // Other kinds may have lines with the same FEJID in BIZTETEL, so the letter is added to the
    // condition where the kind has one.
    q.ExecSQL(QStringLiteral("insert into %1 select * from %2 where FEJID = ?").arg(f.tetel, f.tetelTabla) +
                  (f.fejTipus.isEmpty() ? QString() : QStringLiteral(" and FEJTIPUS = '%1'").arg(f.fejTipus)),
              {kId});
    if (!f.cim.isEmpty()) {
      q.ExecSQL(QStringLiteral("create temp table %1 (like CIMBONTAS including defaults)").arg(f.cim));
      q.ExecSQL(QStringLiteral("insert into %1 select * from CIMBONTAS where FEJTIPUS = ? and FEJID = ?").arg(f.cim),
                {f.cimTipus, kId});
    }
    // Only the header is turned into a new document. The lines keep FEJID 7, and the stored
    // original stays in its table.
    if (uj)
      q.ExecSQL(QStringLiteral("update %1 set ID = 0, BUILDNO = 0").arg(f.fej));
  }

  // Rows of the stored document: header, its BUILDNO, lines, the lines'
  // quantity.
  QString Allapot(const TFajta& f) {
    Lekerdezes q(MainConnection);
    // The figures cover the whole tables, not just document 7, so an extra document written under
    // another ID shows up too. The BUILDNO values are joined in ID order to keep the text
    // comparable: two headers at 0 and 2 give "0,2".
    q.Open(QStringLiteral("select (select count(*) from %1) as fejek, (select string_agg(BUILDNO::text, ',' order by "
                          "ID) from %1) as buildno, (select count(*) from %2) as tetelek, (select sum(MENNYISEG) from "
                          "%2) as mennyiseg")
               .arg(f.tabla, f.tetelTabla));
    return q.AsString(QStringLiteral("fejek")) + QLatin1Char('/') + q.AsString(QStringLiteral("buildno")) +
           QLatin1Char('/') + q.AsString(QStringLiteral("tetelek")) + QLatin1Char('/') +
           q.AsString(QStringLiteral("mennyiseg"));
  }

  // PostgreSQL stores unquoted names in lower case while the rows use capitals, hence lower() on
  // both. The schema condition keeps working copies in the temporary schema out of the answer.
  static bool oszlopa(const QString& tabla, const QString& oszlop) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select 1 from information_schema.columns where table_schema = 'public' and table_name = "
                          "lower(?) and column_name = lower(?)"),
           {tabla, oszlop});
    return !q.Eof();
  }

  // Every kind that can be modified, with its working tables.
  static std::vector<TFajta> Fajtak() {
    // The values are positional and follow the field order of TFajta; an empty QString means the
    // kind has no such table or letter. The list is built anew on each call, so a caller may
    // change its copy freely.
    return {
        {"pad invoice", QStringLiteral("SZAMLA"), kBiztetel, QStringLiteral("S"), QStringLiteral("tempszamla"),
         QStringLiteral("tempszamlatetel"), QStringLiteral("tempszamlacimbontas"), QStringLiteral("S"),
         {{"SZAMLASZAM", "KK 1"}, {"TIPUSINFO", "K"}},
         [](int id) {
           return peldany<TKeziszamla, TKeziszamlaFokusz>(id, {}, [](auto& k, auto& f) { return KeziszamlaMentesFajta(k, f); });
         }},
        {"receipt", QStringLiteral("SZAMLA"), kBiztetel, QStringLiteral("S"), QStringLiteral("tempboltieladas"),
         QStringLiteral("tempboltieladastetel"), QStringLiteral("tempboltieladascimbontas"), QStringLiteral("S"),
         {{"SZAMLASZAM", "N 1"}, {"TIPUSINFO", "N"}, {"FIZMODKOD", 2}},
         [](int id) {
           // The receipt's save is a class constructed directly, so the steps of peldany() are
           // written out here.
           auto a = std::make_shared<TAllapot<TBoltieladas, TBoltieladasFokusz>>();
           a->b.BizonylatID = id;
           auto fajta = std::make_unique<TBoltieladasFajta>(a->b, false, a->f);
           return TPeldany{a, std::move(fajta)};
         }},
        {"delivery note", QStringLiteral("SZALLITOLEVEL"), kBiztetel, QStringLiteral("Z"),
         QStringLiteral("tempszallitolevel"), QStringLiteral("tempszallitobiztetel"),
         QStringLiteral("tempszallitolevelcimbontas"), QStringLiteral("Z"), {{"BIZONYLATSZAM", "SZ 1"}},
         [](int id) {
           return peldany<TSzallitolevel, TSzallitolevelFokusz>(
               id, {}, [](auto& s, auto& f) { return SzallitolevelMentesFajta(s, f); });
         }},
        {"quote", QStringLiteral("ARAJANLAT"), QStringLiteral("ARAJANLATTETEL"), QString(), QStringLiteral("temparajanlat"),
         QStringLiteral("temparajanlattetel"), QStringLiteral("temparajanlatcimbontas"), QStringLiteral("A"), {},
         [](int id) { return szolg(AjanlatFajta(), id, false); }},
        {"payment request", QStringLiteral("DIJBEKERO"), QStringLiteral("DIJBEKEROTETEL"), QString(),
         QStringLiteral("tempdijbekero"), QStringLiteral("tempdijbekerotetel"), QStringLiteral("tempdijbekerocimbontas"),
         QStringLiteral("D"), {{"FIZMODKOD", 2}}, [](int id) { return szolg(DijbekeroFajta(), id, false); }},
        {"certificate", QStringLiteral("TELJIGAZOLAS"), QStringLiteral("TELJIGAZOLASTETEL"), QString(),
         QStringLiteral("tempteljigazolas"), QStringLiteral("tempteljigazolastetel"),
         QStringLiteral("tempteljigazolascimbontas"), QStringLiteral("I"), {},
         [](int id) { return szolg(TigFajta(), id, false); }},
        {"work sheet", QStringLiteral("MUNKALAP"), kBiztetel, QStringLiteral("U"), QStringLiteral("tempmunkalap"),
         QStringLiteral("tempmunkalapbiztetel"), QStringLiteral("tempmunkalapcimbontas"), QStringLiteral("U"), {},
         [](int id) { return szolg(MunkalapFajta(), id, true); }},
        {"goods receipt", QStringLiteral("BEVETBIZONYLAT"), kBiztetel, QStringLiteral("+"),
         QStringLiteral("tempbevetbizonylat"), QStringLiteral("tempbevetbiztetel"),
         QStringLiteral("tempbevetbizonylatcimbontas"), QStringLiteral("+"), {},
         [](int id) {
           return peldany<TBevetelezes, TBevetelezesFokusz>(
               id, {}, [](auto& v, auto& f) { return BevetelezesMentesFajta(v, f); });
         }},
        {"incoming invoice", QStringLiteral("BEJOVOSZAMLA"), QStringLiteral("BEJOVOSZAMLATETEL"), QString(),
         QStringLiteral("tempbejovoszamla"), QStringLiteral("tempbejovoszamlatetel"), QString(), QString(),
         {{"SZAMLASZAM", "B-1"}, {"FIZMODKOD", 2}},
         [](int id) {
           auto a = std::make_shared<TAllapot<TBejovoszamla, TBejovoszamlaMezo>>();
           a->b.BizonylatID = id;
           // The same number as SZAMLASZAM in this row's header values; the two have to stay equal
           // for the document to count as opened with its own number.
           a->b.EredetiSzamlaszam = QStringLiteral("B-1");
           auto fajta = BejovoszamlaMentesFajta(a->b, 1, a->f);
           return TPeldany{a, std::move(fajta)};
         }},
        {"supplier order", QStringLiteral("SZMEGRENDELES"), QStringLiteral("SZMEGRENDELESTETEL"), QString(),
         QStringLiteral("tempszmegrendeles"), QStringLiteral("tempszmegrendelestetel"), QString(), QString(), {},
         [](int id) {
           return peldany<TSzallMegrendeles, TSzallMegrendelesFokusz>(
               id, {}, [](auto& m, auto& f) { return SzallMegrendelesMentesFajta(m, f); });
         }},
        {"customer order", QStringLiteral("MEGRENDELES"), QStringLiteral("MEGRENDELESTETEL"), QString(),
         QStringLiteral("tempmegrendeles"), QStringLiteral("tempmegrendelestetel"), QString(), QString(), {},
         [](int id) {
           return peldany<TMegrendeles, TMegrendelesFokusz>(
               id, {}, [](auto& m, auto& f) { return MegrendelesMentesFajta(m, f); });
         }},
        {"transfer", QStringLiteral("ATADAS"), kBiztetel, QStringLiteral("W"), QStringLiteral("tempatadas"),
         QStringLiteral("tempatadasbiztetel"), QStringLiteral("tempatadascimbontas"), QStringLiteral("W"),
         {{"FORRASRAKTAR", fo}, {"CELRAKTAR", bolt}},
         [](int id) {
           return peldany<TAtadas, TAtadasFokusz>(id, {}, [](auto& a, auto& f) { return AtadasMentesFajta(a, f); });
         }},
        {"production", QStringLiteral("GYARTASBIZONYLAT"), kBiztetel, QStringLiteral("G"),
         QStringLiteral("tempgyartasbizonylat"), QStringLiteral("tempgyartasbiztetel"),
         QStringLiteral("tempgyartascimbontas"), QStringLiteral("G"), {},
         [](int id) {
           return peldany<TGyartas, TGyartasFokusz>(id, {}, [](auto& g, auto& f) { return GyartasMentesFajta(g, f); });
         }},
        {"stock correction", QStringLiteral("LELTAR"), kBiztetel, QStringLiteral("L"), QStringLiteral("templeltarfej"),
         QStringLiteral("templeltartetel"), QString(), QString(), {{"RAKTARID", fo}, {"CIM", "Év végi leltár"}},
         [](int id) {
           return peldany<TLeltar, TLeltarFokusz>(id, {}, [](auto& l, auto& f) { return LeltarMentesFajta(l, f); });
         }},
    };
  }

  // Every stock-moving kind with a new document's save; the kinds that move
  // no stock (quote, payment request, certificate, orders, incoming
  // invoice) take no part.
  std::vector<std::pair<TFajta, std::function<TPeldany()>>> KeszletMozgatoFajtak() {
    // The issued invoice has no row in Fajtak(), so it borrows the pad invoice's tables under
    // another name. Its mentes is still the pad invoice's, so callers must use the second member
    // of the pair.
    TFajta szamla = fajta("pad invoice");
    szamla.nev = "invoice";
    return {
        {szamla,
         [] {
           // The state stays at its defaults: a new invoice without a source.
           auto a = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
           auto fajta = SzamlaMentesFajta(a->b, false, false, a->f);
           return TPeldany{a, std::move(fajta)};
         }},
        {fajta("pad invoice"), [this] { return fajta("pad invoice").mentes(0); }},
        {fajta("receipt"), [this] { return fajta("receipt").mentes(0); }},
        {fajta("delivery note"), [this] { return fajta("delivery note").mentes(0); }},
        {fajta("work sheet"), [this] { return fajta("work sheet").mentes(0); }},
        {fajta("goods receipt"), [this] { return fajta("goods receipt").mentes(0); }},
        {fajta("transfer"), [this] { return fajta("transfer").mentes(0); }},
        {fajta("production"), [this] { return fajta("production").mentes(0); }},
        {fajta("stock correction"), [this] { return fajta("stock correction").mentes(0); }},
        // Its working tables are the run's, made from an order (id 3) when it loads it.
        {{"batch invoicing", QStringLiteral("SZAMLA"), kBiztetel, QStringLiteral("S"), QStringLiteral("tempbizonylat"),
          QStringLiteral("tempbizonylattetel"), QString(), QString(), {{"SZAMLASZAM", "KB 1"}, {"TIPUSINFO", "G"}}},
         [this] {
           // The trailing () runs the function that forras() returns, so order 3 is stored at
           // once, before its line is added and the run loads it. This row leaves TFajta's mentes
           // empty, so only the pair's function can be called.
           forras(QStringLiteral("MEGRENDELES"), {{"UGYFELNEV", "Vevő Kft"}, {"FIZMODKOD", 2}, {"DEVIZANEM", "Ft"},
                                                  {"TIZEDESBEALLITASOK", "2200"}, {"KELT", QDate::currentDate()}})();
           return KotegeltSzamlazas(3);
         }},
    };
  }

  // The batch invoicing of the order (a line of 2 of the product), as its
  // run loads the order before the save.
  TPeldany KotegeltSzamlazas(int rendeles) {
    // Each call adds a line. A second call for the same order, without a cleanup between, would
    // load two lines and 4 pieces.
    Sor(QStringLiteral("MEGRENDELESTETEL"), {{"FEJID", rendeles}, {"RAKTARID", fo}, {"TERMEKID", termek},
                                             {"TERMEKNEV", "Alma"}, {"MEE", "db"}, {"MENNYISEG", 2}, {"AFAKOD", 1}});
    return KotegeltSzamlazasBetoltve(rendeles);
  }

  // A source document (id 3) of the partner.
  std::function<int()> forras(const QString& tabla, const QVariantMap& ertekek) {
    // Nothing is written until the returned function is called, so a whole table of cases can be
    // built first. The values are captured by copy and outlive the caller's map.
    return [this, tabla, ertekek] {
      QVariantMap sor = ertekek;
      // Set after the caller's values, so the ID is 3 whatever they hold, matching the returned
      // id.
      sor.insert(QStringLiteral("ID"), 3);
      if (oszlopa(tabla, QStringLiteral("UGYFELID")))
        sor.insert(QStringLiteral("UGYFELID"), ugyfel);
      Sor(tabla, sor);
      return 3;
    };
  }

  // An unknown name records a failure but does not stop the test. The empty row returned then has
  // a null nev and no save to call.
  static TFajta fajta(const char* nev) {
    for (const TFajta& f : Fajtak())
      if (QLatin1String(f.nev) == QLatin1String(nev))
        return f;
    ADD_FAILURE() << nev;
    return {};
  }

  // Sources use 3, so a stored invoice and an invoice serving as its source can be in SZAMLA
  // together.
  static constexpr int kId = 7;
};
