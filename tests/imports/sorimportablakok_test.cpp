// The line imports of every issuing window, by the settings the window
// registers and the contract the frame makes from its header: one workbook
// (a negative line with a discount, a line whose discount is over 100) and
// one collector text (a negative reading and a good one) into each window's
// working line table.
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <optional>

#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/kiallitaskeret.h"
#include "common/kiallitassorimport.h"
#include "documents/keziszamlarogzit.h"
#include "documents/szamlakiallit.h"
#include "documents/szamlatetel.h"
#include "documents/szamlatetelfajtak.h"
#include "imports/adatgyujto.h"
#include "imports/bizonylatxlsimport.h"
#include "orders/megrendelesrogzit.h"
#include "purchasing/bejovoszamlarogzit.h"
#include "purchasing/bevetelezeskiallit.h"
#include "purchasing/szallmegrendelesrogzit.h"
#include "retail/boltieladasrogzit.h"
#include "sales/ajanlatkiallit.h"
#include "sales/dijbekerokiallit.h"
#include "sales/munkalapkiallit.h"
#include "sales/szallitolevelkiallit.h"
#include "sales/tigkiallit.h"
#include "stockdocs/atadaskiallit.h"
#include "stockdocs/gyartaskiallit.h"
#include "tests/imports/sorimportteszt.h"

namespace {

using Keszito = std::function<std::unique_ptr<TKiallitasKeret>(TBizonylatKiallitTetelForm&)>;

// Puts the same two inputs through a list of issuing windows and compares the lines that arrive in
// each window's working table. A case holds a factory for its window, and the two templates here
// cover windows built with a line editor and windows built without one. For each case the test
// makes the window, prepares its working tables, lets SorImportAdatok fill the contract and copies
// that contract into the workbook wizard and then, where there is one, into the collector form.
// Both write to the same table, so it is emptied between them.
template <class Ablak>
Keszito szerkesztovel() {
  return [](TBizonylatKiallitTetelForm& t) { return std::make_unique<Ablak>(t); };
}

// Takes the editor only to fit the common signature and does not use it.
template <class Ablak>
Keszito onallo() {
  return [](TBizonylatKiallitTetelForm&) { return std::make_unique<Ablak>(); };
}

// A window's row: how it is made, the stored tables its working copies
// take, the workbook's lines expected as "quantity|discount|net unit
// price|kind|warehouse" and the collector's as "quantity|kind|warehouse";
// no collector lines: the window has none; empty: the text is refused.
struct AblakEset {
  // Used as the trace text, so a failure inside the loop tells which window it belongs to.
  const char* nev;
  Keszito keszites;
  const char* fejTabla;
  const char* tetelTabla;
  QStringList xls;
  std::optional<QStringList> adatgyujto;
};

}  // namespace

// Holds the ids that the cases share and the two helpers around an import: MunkaTablak sets up
// what the window reads, and Tetelek turns what was written into comparable text.
class SorImportAblakTeszt : public SorImportTeszt {
 protected:
  void SetUp() override {
    SorImportTeszt::SetUp();
    // A second warehouse beside the default one, so the results show whether a line took its
    // warehouse from the header or fell back to the default.
    raktar = Beszuras(QStringLiteral("raktar"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Központi")}});
    alapRaktar = SqlSzam(MainConnection, QStringLiteral("select id from raktar where alapertelmezett='T'"));
    partner = SqlSzam(MainConnection, QStringLiteral("select min(id) from ugyfel"));
  }
  // The window's working tables with a header row of the partner, the date
  // and the warehouse, where the header has those columns.
  void MunkaTablak(TKiallitasKeret& w, const AblakEset& e) {
    // The table names come from the window's own settings, so header and lines land where that
    // window looks for them.
    const QString fej = MunkaTablaNev(w.Beallitas().FejTabla);
    TempTablaTorles(MainConnection, fej);
    SzamlaTetelMunkaTablaLetrehozas(w.Beallitas().TetelTabla, QString::fromLatin1(e.tetelTabla));
    Lekerdezes q(MainConnection);
    // The copy has the stored table's columns but no rows, defaults or not-null rules, which is
    // why the insert below can add a row of nulls.
    q.ExecSQL(QStringLiteral("create temp table ") + fej + QStringLiteral(" as select * from ") +
              QString::fromLatin1(e.fejTabla) + QStringLiteral(" where false"));
    // The production's working header keeps its warehouse beside the stored columns.
    q.ExecSQL(QStringLiteral("alter table ") + fej + QStringLiteral(" add column if not exists raktarid integer"));
    q.ExecSQL(QStringLiteral("insert into ") + fej + QStringLiteral(" default values"));
    // Column names are in lower case because unquoted names are folded to it and the lookup in
    // information_schema compares them exactly.
    const std::pair<const char*, QVariant> fejErtekek[] = {
        {"ugyfelid", partner}, {"kelt", QDate(2026, 12, 1)}, {"forrasraktar", raktar}, {"raktarid", raktar}};
    for (const auto& [oszlop, ertek] : fejErtekek) {
      // Headers differ from window to window, and updating a column that is not there would be an
      // SQL error, so each value is written only after its column is found.
      q.Open(QStringLiteral("select 1 from information_schema.columns where table_name=? and column_name=?"),
             {fej, QString::fromLatin1(oszlop)});
      // No where clause is needed, as the header table holds exactly one row.
      if (!q.Eof())
        q.ExecSQL(QStringLiteral("update ") + fej + QStringLiteral(" set ") + QString::fromLatin1(oszlop) +
                      QStringLiteral("=?"),
                  {ertek});
    }
    // The window shows the document in forint at rate 1.
    const QSignalBlocker tilt(w.DBDevizanem);
    // Added first because setCurrentText on a list that cannot be edited selects existing entries
    // only. The blocker above keeps the change from reaching whatever is connected to the combo.
    if (w.DBDevizanem->findText(forint) < 0)
      w.DBDevizanem->addItem(forint);
    w.DBDevizanem->setCurrentText(forint);
    w.setArfolyam(1);
  }
  // The lines' columns as "a|b|c": "R" the header's warehouse, "A" the
  // default one, "-" a column the table does not have.
  QStringList Tetelek(const QString& tabla, std::initializer_list<const char*> oszlopok) {
    // Rows are read as JSON so that a missing column can be told from a null one; naming a missing
    // column in the select would fail the query.
    QStringList l;
    for (const QString& json : Sorok(QStringLiteral("select row_to_json(t)::text from ") + MunkaTablaNev(tabla) +
                                     QStringLiteral(" t order by id"))) {
      const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
      QStringList mezok;
      for (const char* m : oszlopok) {
        const QString k = QString::fromLatin1(m);
        // The order matters: absence is tested before null, and the two warehouse ids before plain
        // numbers. Going through double drops trailing zeros, so a stored 90.00 reads as "90". A
        // null gives an empty field.
        mezok << (!o.contains(k)               ? QStringLiteral("-")
                  : o.value(k).isNull()        ? QString()
                  : k == QLatin1String("raktarid") && o.value(k).toInt() == raktar     ? QStringLiteral("R")
                  : k == QLatin1String("raktarid") && o.value(k).toInt() == alapRaktar ? QStringLiteral("A")
                  : o.value(k).isString()      ? o.value(k).toString()
                                               : QString::number(o.value(k).toDouble()));
      }
      l << mezok.join(QLatin1Char('|'));
    }
    return l;
  }
  int raktar = 0;
  int alapRaktar = 0;
  int partner = 0;
};

TEST_F(SorImportAblakTeszt, EveryIssuingWindowTakesLinesByItsKind) {
  // The first line is -2 pieces at 100 less 10 percent, so 90 is the net price expected from most
  // windows. The second is 3 pieces at 200 with 120 percent, which is held to 100 and so ends at
  // price 0.
  const QString fajl = Munkafuzet({{QStringLiteral("92804357"), -2, 100, 10}, {QStringLiteral("92804357"), 3, 200, 120}});
  const auto sorok = [](std::initializer_list<const char*> l) {
    QStringList s;
    for (const char* t : l)
      s << QString::fromUtf8(t);
    return s;
  };
  // A "-" stands where the line table lacks the column. The incoming invoice has no discount
  // column and keeps the prices 100 and 200. Goods receipt, transfer and production drop the
  // negative workbook line and import the other at 200 with discount 0, yet receipt and production
  // accept -2 from the collector. Production needs its own lambda because its constructor takes a
  // text.
  const AblakEset esetek[] = {
      {"Számla", szerkesztovel<TSzamlaKiallitForm>(), "SZAMLA", "BIZTETEL", sorok({"-2|10|90|S|A", "3|100|0|S|A"}),
       sorok({"-2|S|A", "3|S|A"})},
      {"Kézi számla", szerkesztovel<TKeziszamlaRogzitForm>(), "SZAMLA", "BIZTETEL",
       sorok({"-2|10|90|S|A", "3|100|0|S|A"}), std::nullopt},
      {"Bolti eladás", onallo<TBoltieladasRogzitForm>(), "SZAMLA", "BIZTETEL",
       sorok({"-2|10|70.865|S|A", "3|100|0|S|A"}), sorok({"-2|S|A", "3|S|A"})},
      {"Bejövő számla", onallo<TBejovoszamlaRogzitForm>(), "BEJOVOSZAMLA", "BEJOVOSZAMLATETEL",
       sorok({"-2|-|100|-|-", "3|-|200|-|-"}), std::nullopt},
      {"Bevételezés", onallo<TBevetelezesKiallitForm>(), "BEVETBIZONYLAT", "BIZTETEL", sorok({"3|0|200|+|A"}),
       sorok({"-2|+|A", "3|+|A"})},
      {"Átadás", onallo<TAtadasKiallitForm>(), "ATADAS", "BIZTETEL", sorok({"3|0|200|W|R"}), QStringList()},
      {"Gyártás", [](TBizonylatKiallitTetelForm&) { return std::make_unique<TGyartasKiallitForm>(QStringLiteral("G")); },
       "GYARTASBIZONYLAT", "BIZTETEL", sorok({"3|0|200|G|R"}), sorok({"-2|G|R", "3|G|R"})},
      {"Vevői megrendelés", szerkesztovel<TMegrendelesRogzitForm>(), "MEGRENDELES", "MEGRENDELESTETEL",
       sorok({"-2|10|90|-|A", "3|100|0|-|A"}), sorok({"-2|-|A", "3|-|A"})},
      {"Szállítói megrendelés", szerkesztovel<TSzallMegrendelesRogzitForm>(), "SZMEGRENDELES", "SZMEGRENDELESTETEL",
       sorok({"-2|10|90|-|A", "3|100|0|-|A"}), sorok({"-2|-|A", "3|-|A"})},
      {"Szállítólevél", onallo<TSzallitolevelKiallitForm>(), "SZALLITOLEVEL", "BIZTETEL",
       sorok({"-2|10|90|Z|A", "3|100|0|Z|A"}), sorok({"-2|Z|A", "3|Z|A"})},
      {"Árajánlat", szerkesztovel<TAjanlatKiallitForm>(), "ARAJANLAT", "ARAJANLATTETEL",
       sorok({"-2|10|90|-|-", "3|100|0|-|-"}), sorok({"-2|-|-", "3|-|-"})},
      {"Díjbekérő", szerkesztovel<TDijbekeroKiallitForm>(), "DIJBEKERO", "DIJBEKEROTETEL",
       sorok({"-2|10|90|-|-", "3|100|0|-|-"}), sorok({"-2|-|-", "3|-|-"})},
      {"Teljesítési igazolás", szerkesztovel<TTigkiallitForm>(), "TELJIGAZOLAS", "TELJIGAZOLASTETEL",
       sorok({"-2|10|90|-|-", "3|100|0|-|-"}), std::nullopt},
      {"Munkalap", szerkesztovel<TMunkalapKiallitForm>(), "MUNKALAP", "BIZTETEL", sorok({"-2|10|90|U|A", "3|100|0|U|A"}),
       sorok({"-2|U|A", "3|U|A"})},
  };
  for (const AblakEset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // Declared before the window so that it is destroyed after it; a window made by szerkesztovel
    // is given a reference to this editor.
    TBizonylatKiallitTetelForm szerkeszto;
    const std::unique_ptr<TKiallitasKeret> w = e.keszites(szerkeszto);
    // Has to come before SorImportAdatok, which builds the contract from the header row.
    MunkaTablak(*w, e);
    TSorImportHivas h;
    SorImportAdatok(*w, h);
    // Transfer and production pass partner 0.
    EXPECT_EQ(h.PartnerID, h.BizonylatNev == QStringLiteral("Átadás") || h.BizonylatNev.startsWith(QStringLiteral("Gy"))
                               ? 0
                               : partner);
    // Created only when the contract names a fee table; an empty name means that the window has
    // none.
    if (!h.TermekdijTablaNev.isEmpty())
      TermekdijMunkaTablaLetrehozas(h.TermekdijTablaNev);
    {
      TBizonylatXLSImportForm x;
      // Assigns just the contract part of the form and leaves the rest of the wizard alone. It is
      // done before show, so the form opens with the window's settings.
      static_cast<TSorImportHivas&>(x) = h;
      x.show();
      x.TermekAzonCombo->setCurrentIndex(2);
      x.ComboEarTipus->setCurrentIndex(0);
      // The return value is not checked; the table comparison below decides, and the log is
      // printed if it fails.
      Beemeles(x, fajl, 1, 2,
               {{QStringLiteral("Termekkod"), QStringLiteral("A")}, {QStringLiteral("Mennyiseg"), QStringLiteral("B")},
                {QStringLiteral("Ear"), QStringLiteral("C")}, {QStringLiteral("Kedvezmeny"), QStringLiteral("D")}});
      EXPECT_EQ(Tetelek(h.TempTablaNev, {"mennyiseg", "kedvezmeny", "egysegarnetto", "fejtipus", "raktarid"}), e.xls)
          << Naplo(x).join(QLatin1Char('\n')).toStdString();
    }
    // The contract's empty collector type and the case's missing collector list have to agree in
    // both directions.
    EXPECT_EQ(h.AdatgyujtoTipus.isEmpty(), !e.adatgyujto.has_value());
    if (!e.adatgyujto)
      continue;
    // Removes the workbook's lines, which would otherwise show up in the collector's result.
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("delete from ") + MunkaTablaNev(h.TempTablaNev));
    TAdatgyujtoForm a;
    static_cast<TSorImportHivas&>(a) = h;
    a.show();
    a.RBAuto->setChecked(true);
    // A tab separates code and quantity, one reading to a line.
    a.Memo1->setPlainText(QStringLiteral("92804357\t-2\n92804357\t3"));
    // An empty expected list means that processing returns false; the transfer then gets no lines
    // at all, not even the valid 3.
    EXPECT_EQ(a.FeldolgozasPro(), !e.adatgyujto->isEmpty());
    EXPECT_EQ(Tetelek(h.TempTablaNev, {"mennyiseg", "fejtipus", "raktarid"}), *e.adatgyujto);
  }
}
