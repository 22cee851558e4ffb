/*
 * Builds the register's four Excel lists and hangs them on its export button as a menu. The plain
 * and the extended list start from the grid's own columns, the extended one wrapping the value
 * function to add fields from a second query. The component and product-fee lists come from their
 * own queries, held in memory. All of them cover the products in temptermekek or in the grid, and
 * pass one shared check before running.
 */
#include "masterdata/termekexport.h"

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QMenu>
#include <QSqlField>
#include <QSqlRecord>
#include <QTableView>

#include "common/keszlet.h"
#include "common/megjelenites.h"
#include "common/szamok.h"
#include "masterdata/nyilvexport.h"
#include "masterdata/termeknyilv.h"
#include "masterdata/termekszures.h"
#include "platform/db/lekerdezes.h"
#include "platform/spreadsheet/xlsxiro.h"
#include "platform/ui/gombmenu.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kTermeknyilvantartas = QStringLiteral("Terméknyilvántartás");

// Whole query result in memory, rows by index.
struct TLekerdezesSorok {
  // Records are copied out of the query, so values can be fetched by row index after the query
  // object is gone. The index is not checked; callers stay below SorDarab.
  QList<QSqlRecord> sorok;
  QVariant ertek(int sor, const QString& mezo) const { return ExportMezoErtek(sorok[sor].field(mezo)); }
};

// The sorted result is kept in server order, so the order by of each statement decides the order
// of the exported rows.
TLekerdezesSorok beolvasas(const QString& sql, const QVariantList& ertekek = {}) {
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  TLekerdezesSorok s;
  for (; !q.Eof(); q.Next())
    s.sorok << q.Rekord();
  return s;
}

TExportOszlop oszlop(const char* mezo, const QString& felirat, const QString& formatum = {}, int igazitas = 0) {
  return TExportOszlop{QString::fromLatin1(mezo), felirat, formatum, igazitas, false};
}

TExportTabla lekerdezesTabla(const std::shared_ptr<TLekerdezesSorok>& s, const QList<TExportOszlop>& oszlopok) {
  TExportTabla t;
  t.Oszlopok = oszlopok;
  t.SorDarab = int(s->sorok.size());
  // The lambda shares ownership of the rows, so the table can be copied or returned without losing
  // its data.
  t.Ertek = [s](int sor, const QString& mezo) { return s->ertek(sor, mezo); };
  return t;
}

QString penzFormatum(int tizedes, const QString& deviza) { return ExportSzamFormatum(tizedes, QLatin1Char(' ') + deviza); }

bool beszerzesiArLathato() {
  return JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("BESZERZESIAR_MEGTEKINT"), Foablak().CegID,
                                             Foablak().FelhasznaloID, true);
}

// The latest net or gross unit price that brought the product in on a goods
// receipt or an assembly, up to the stock date; 0 when none.
QString utolsoBeszerzesiAr(const QString& oszlop, const QString& nev, const QDate& fordulonap) {
  // The fragment begins with a comma and refers to t.id, so it fits only into a select list after
  // another column, with the product table aliased t. Date, document id and line id sort
  // descending, so among lines of the same day the one with the highest document id wins.
  return QStringLiteral(",coalesce((select round(bt2.") + oszlop + QStringLiteral(",") +
         QString::number(Foablak().FoDevizaEgysegarTizedes) +
         QStringLiteral(") from biztetel bt2 where bt2.fejtipus in ('+','G') and bt2.termekid=t.id and "
                        "bt2.keszletvaltozas>0") +
         DatumHatarFeltetel(QStringLiteral("bt2.datum"), fordulonap) +
         QStringLiteral(" order by bt2.datum desc, bt2.fejid desc, bt2.id desc limit 1),0) as ") + nev;
}

QColor listaSzin(const TTermeknyilvForm* nyilv, const TExportTabla& t, int sor) {
  // A deleted product takes its colour first, even if its stock is also low.
  if (t.Ertek(sor, QStringLiteral("TOROLT")).toString() == QLatin1String("T"))
    return WinSzin(Szinek().SzinGridTorolt);
  // Stock equal to the minimum is not marked: with a minimum of 5, a stock of 5 stays plain and
  // 4.9 is coloured. An invalid QColor stands for no colouring.
  if (nyilv->MinKeszletJelzes && !(t.Ertek(sor, QStringLiteral("MENNYISEG")).toDouble() >=
                                   t.Ertek(sor, QStringLiteral("MINKESZLET")).toDouble()))
    return WinSzin(Szinek().SzinSzamlaNincsNyomtatva);
  return QColor();
}

// The comments, the packaging, the last purchase prices (with the right)
// and the translated names, after the list's columns.
void bovites(TExportTabla& t, const TTermeknyilvForm* nyilv) {
  // The flag decides both the SQL and the column list. Without the right the prices are not even
  // queried; changing only one of the two places would give columns without data.
  const bool arak = beszerzesiArLathato();
  QString sql = QStringLiteral("select t.id,t.megjegyzes,t.megjegyzesszla,t.kiszerelesmenny,t.kiszerelesmee");
  const QDate fordulonap = nyilv->SzuresForm->Fordulonap();
  if (arak)
    sql += utolsoBeszerzesiAr(QStringLiteral("egysegarnetto"), QStringLiteral("utbeszarnetto"), fordulonap) +
           utolsoBeszerzesiAr(QStringLiteral("egysegarbrutto"), QStringLiteral("utbeszarbrutto"), fordulonap);
  // If there are no product translations at all, the language query is skipped and no language
  // columns appear.
  const TLekerdezesSorok nyelvek =
      RekordSzam(MainConnection, QStringLiteral("tipus"), QStringLiteral("forditastorzs"), QStringLiteral("tipus='T'")) > 0
          ? beolvasas(QStringLiteral("select id,megnevezes from nyelvek where id<>1 and id<=10 order by sorrend, megnevezes"))
          : TLekerdezesSorok{};
  // Each language adds one scalar subquery. Language id 3 gives the field nyelv3 here and the
  // column NYELV3 below, so both must be built from the same number. More than one translation row
  // per product and language would make the statement fail.
  for (const QSqlRecord& n : nyelvek.sorok)
    sql += QStringLiteral(",(select megnevezes from forditastorzs where tipus='T' and nyelvid=") +
           QString::number(n.value(0).toInt()) + QStringLiteral(" and forrasid=t.id) as nyelv") +
           QString::number(n.value(0).toInt());
  sql += QStringLiteral(" from termek t where t.id in (select id from temptermekek) order by t.id");
  // Rows are keyed by product id because the grid may be sorted differently from this query. The
  // shared pointer lets copies of the value function use one hash.
  auto adatok = std::make_shared<QHash<int, QSqlRecord>>();
  for (const QSqlRecord& r : beolvasas(sql).sorok)
    adatok->insert(r.value(QStringLiteral("id")).toInt(), r);
  const QString penz = penzFormatum(Foablak().FoDevizaEgysegarTizedes, Foablak().FoDevizanem);
  if (arak)
    t.Oszlopok << oszlop("UTBESZARNETTO", QStringLiteral("Ut. beszer. ár (nettó)"), penz, kXlsIgazitasJobb)
               << oszlop("UTBESZARBRUTTO", QStringLiteral("Ut. beszer. ár (bruttó)"), penz, kXlsIgazitasJobb);
  t.Oszlopok << oszlop("KISZERELESIEGYSEG", QStringLiteral("Kiszerelési egység"))
             << oszlop("MEGJEGYZESSZLA", QStringLiteral("Számla megjegyzés"))
             << oszlop("MEGJEGYZES", QStringLiteral("Megjegyzés"));
  for (const QSqlRecord& n : nyelvek.sorok)
    t.Oszlopok << TExportOszlop{QStringLiteral("NYELV") + QString::number(n.value(0).toInt()),
                                QStringLiteral("Megnevezés (") + n.value(1).toString() + QLatin1Char(')'), {}, 0, false};
  // At least 4 decimals are used for the package size: a stock setting of 2 gives 4, a setting of
  // 6 stays 6.
  const int tizedes = std::max<int>(KeszletMennyisegTizedes(), 4);
  // The list has none of these fields.
  t.Ertek = [lista = t.Ertek, adatok, tizedes](int sor, const QString& mezo) -> QVariant {
    const QSqlRecord r = adatok->value(lista(sor, QStringLiteral("ID")).toInt());
    // This column exists in no query; it is joined from quantity and unit. A null quantity, or a
    // product missing from the hash, gives an empty cell instead of a lone unit.
    if (mezo == QLatin1String("KISZERELESIEGYSEG")) {
      if (r.isNull(QStringLiteral("kiszerelesmenny")))
        return {};
      return SzamFormazas(r.value(QStringLiteral("kiszerelesmenny")).toDouble(), quint8(tizedes)) + QLatin1Char(' ') +
             r.value(QStringLiteral("kiszerelesmee")).toString();
    }
    // Column names are upper case and the fields lower case, hence the conversion. A name the
    // second query does not have goes to the original list.
    const int i = r.indexOf(mezo.toLower());
    return i < 0 ? lista(sor, mezo) : ExportMezoErtek(r.field(i));
  };
}

void listaExport(TTermeknyilvForm* nyilv, bool bovitett) {
  // The file is chosen first, so a cancel costs no query.
  const QString fajl = ExportFajlValasztas(kTermeknyilvantartas);
  if (fajl.isEmpty())
    return;
  // TOROLT and MINKESZLET are requested explicitly because listaSzin reads them by name, whether
  // or not the grid shows them.
  TExportTabla t = NyilvExportTabla(*nyilv, {QStringLiteral("TOROLT"), QStringLiteral("MINKESZLET")}, {},
                                    {{QStringLiteral("TOROLT"), QStringLiteral("Törölt (inaktív)")}},
                                    {QStringLiteral("HASZONKULCS")});
  if (bovitett)
    bovites(t, nyilv);
  // The colouring gets a copy of the table taken before SorSzin is set. Capturing t by reference
  // would leave a copied table pointing at this local variable.
  t.SorSzin = [nyilv, lista = t](int sor) { return listaSzin(nyilv, lista, sor); };
  ExportIras(t, fajl);
  // The grid returns to its first row but keeps the current column; the max turns the -1 of a
  // missing current index into column 0.
  nyilv->wwDBGrid1->setCurrentIndex(nyilv->wwDBGrid1->model()->index(0, std::max(0, nyilv->wwDBGrid1->currentIndex().column())));
}

// The product's own columns that the component and product-fee lists begin
// with.
QList<TExportOszlop> termekOszlopok(const QString& nevFelirat) {
  return {oszlop("ID", QStringLiteral("Sorszám")), oszlop("MEGNEVEZES", nevFelirat),
          oszlop("TERMEKKOD", QStringLiteral("Termékkód")), oszlop("CIKKSZAM", QStringLiteral("Cikkszám")),
          oszlop("TOROLT", QStringLiteral("Törölt"))};
}

// A list of the listed products' rows; nothing when it has none.
void lekerdezesExport(const QString& sql, const QString& alapNev, const QList<TExportOszlop>& oszlopok) {
  // Unlike listaExport, the query runs before the file is asked for, so an empty result ends
  // without a pointless dialog.
  auto s = std::make_shared<TLekerdezesSorok>(beolvasas(sql));
  if (s->sorok.isEmpty())
    return;
  const QString fajl = ExportFajlValasztas(alapNev);
  if (!fajl.isEmpty())
    ExportIras(lekerdezesTabla(s, oszlopok), fajl);
}

void osszetevokExport(TTermeknyilvForm* nyilv) {
  QList<TExportOszlop> o = termekOszlopok(QStringLiteral("Megnevezés"));
  o << oszlop("T2MEGNEVEZES", QStringLiteral("Összetevő neve")) << oszlop("ALTERMEKID", QStringLiteral("Sorszám"))
    << oszlop("T2TERMEKKOD", QStringLiteral("Termékkód")) << oszlop("T2CIKKSZAM", QStringLiteral("Cikkszám"))
    << oszlop("OMENNYISEG", QStringLiteral("Mennyiség"), ExportSzamFormatum(KeszletMennyisegTizedes(), QString()),
              kXlsIgazitasJobb)
    << oszlop("T2MEE", QStringLiteral("Mee."));
  // isHidden tells whether the combo itself was hidden, regardless of its parents' state. The
  // query returns the warehouse either way; only the column is left out.
  if (!nyilv->DBComboRaktar->isHidden())
    o << oszlop("ERINTETTRAKTAR", QStringLiteral("Érintett raktár"));
  lekerdezesExport(
      QStringLiteral(
          "select t.id,t.megnevezes,t.termekkod,t.cikkszam,t.torolt,o.altermekid,t2.megnevezes as t2megnevezes,"
          "t2.termekkod as t2termekkod,t2.cikkszam as t2cikkszam,o.mennyiseg as omennyiseg,t2.mee as t2mee,"
          "case when o.raktarid=0 then 'Automatikus' else (select r.megnevezes from raktar r where r.id=o.raktarid) "
          "end as erintettraktar from termek t join osszetevok o on o.fotermekid=t.id "
          "join termek t2 on t2.id=o.altermekid where t.id in (select id from temptermekek) order by t.id,o.id"),
      QStringLiteral("Késztermék összetevők"), o);
}

void termekdijExport() {
  const QString& deviza = Foablak().FoDevizanem;
  QList<TExportOszlop> o = termekOszlopok(QStringLiteral("Termék neve"));
  o << oszlop("KTKOD", QStringLiteral("Díjkód")) << oszlop("TTMEGNEVEZES", QStringLiteral("Termékdíj elnevezés"))
    << oszlop("TPMENNYISEG", QStringLiteral("Mennyiség"), ExportSzamFormatum(Foablak().SulyTizedes, QString()),
              kXlsIgazitasJobb)
    << oszlop("TTMEE", QStringLiteral("Mee."))
    << oszlop("DIJTETEL", QStringLiteral("Díjtétel"), penzFormatum(0, deviza), kXlsIgazitasJobb)
    << oszlop("CALCTERMEKDIJ", QStringLiteral("Termékdíj"), penzFormatum(2, deviza), kXlsIgazitasJobb)
    << oszlop("TTMEGJEGYZES", QStringLiteral("Záradékszöveg"));
  // The fee is rounded on the server to the 2 decimals of its column: 1.333 units at a rate of 19
  // give 25.327, exported as 25.33.
  lekerdezesExport(
      QStringLiteral("select t.id,t.megnevezes,t.termekkod,t.cikkszam,t.torolt,tp.mennyiseg as tpmennyiseg,"
                     "tt.mee as ttmee,tt.ktkod,tt.megnevezes as ttmegnevezes,tt.dijtetel,tt.megjegyzes as ttmegjegyzes,"
                     "round(tp.mennyiseg*tt.dijtetel,2) as calctermekdij from termekdij_parositas tp "
                     "join termekdij_torzs tt on tt.id=tp.termekdijid join termek t on t.id=tp.termekid "
                     "where t.id in (select id from temptermekek) order by t.id,tp.id"),
      QStringLiteral("Környezetvédelmi termékdíj összetevők"), o);
}

// Every export needs a non-empty list and the list-print right.
std::function<void()> feltetellel(TTermeknyilvForm* nyilv, std::function<void()> munka) {
  // The conditions are tested at each click, not when the menu is built, since the list changes
  // with the filter. An empty list ends it before the right is checked.
  return [nyilv, munka = std::move(munka)] {
    if (nyilv->SorDarab() > 0 && JogosultsagEllenorzes(QStringLiteral("TERMEKLISTA_NYOMTATAS")))
      munka();
  };
}

}  // namespace

void TermekExportBekotes(TTermeknyilvForm* nyilv) {
  // The window is the menu's parent and the context of the connections, so the captured raw
  // pointer is not used after the window is destroyed.
  auto* menu = new QMenu(nyilv);
  menu->setObjectName(QStringLiteral("ExcelMenu"));
  TNyilvantartasKeret::MenuCim(menu, QStringLiteral("Excelbe menteni kívánt oszlopok:"));
  menu->addAction(QStringLiteral("Egyszerű lista (táblázatban látható oszlopok)"), nyilv,
                  feltetellel(nyilv, [nyilv] { listaExport(nyilv, false); }));
  menu->addAction(QStringLiteral("Bővített lista (megjegyzés, utolsó beszerzési ár)"), nyilv,
                  feltetellel(nyilv, [nyilv] { listaExport(nyilv, true); }));
  QAction* osszetevok = menu->addAction(QStringLiteral("Késztermék összetevők listája"), nyilv,
                                        feltetellel(nyilv, [nyilv] { osszetevokExport(nyilv); }));
  QAction* termekdij = menu->addAction(QStringLiteral("Környezetvédelmi termékdíj összetevők listája"), nyilv,
                                       feltetellel(nyilv, [] { termekdijExport(); }));
  // Visibility is set anew at each opening from the filter's current state: either special list is
  // offered only while its combo stands at the first entry.
  QObject::connect(menu, &QMenu::aboutToShow, nyilv, [nyilv, osszetevok, termekdij] {
    osszetevok->setVisible(nyilv->SzuresForm->OsszetevokCombo->currentIndex() == 0);
    termekdij->setVisible(nyilv->SzuresForm->TermekdijCombo->currentIndex() == 0);
  });
  TNyilvantartasKeret::ParancsBekotes(nyilv->ExcelAct, [menu, nyilv] {
    // The button is looked up by name at the moment of the command, so it need not exist yet when
    // this function runs.
    MenuGombnal(menu, nyilv->findChild<QWidget*>(QStringLiteral("ExcelBtn")));
  });
}
