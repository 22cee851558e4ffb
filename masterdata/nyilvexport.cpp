/*
 * Turns a register list, a query or a grid into an Excel sheet. The builders fill a TExportTabla
 * with columns and with callbacks for cell values, row colours and totals; ExportIras then pulls
 * the cells out row by row while writing. Register and query tables share one forward-reading
 * TExportOlvasas among their callbacks, whereas grid tables read the live model. The callbacks
 * hold plain pointers to the models, so the register or grid must outlive the table. An export
 * asks for the file name first and builds the table only when one was chosen.
 */
#include "masterdata/nyilvexport.h"

#include <QAction>
#include <QDir>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <memory>

#include "common/helyimappak.h"
#include "common/kozos.h"
#include "common/megjelenites.h"
#include "common/nyilvantartaskeret_p.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"
#include "common/teteleslistakeret.h"
#include "common/tetelosszesites.h"
#include "masterdata/partnernyilv.h"
#include "platform/db/adatbazis.h"
#include "platform/db/kurzorsorok.h"
#include "platform/registry/registry.h"
#include "platform/spreadsheet/xlsxiro.h"
#include "platform/ui/felulet.h"
#include "platform/ui/gombmenu.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kXlsPath = QStringLiteral("XLS path");

// How a column's values go into their cells.
enum class TCellaFajta { Ertek, Torolt, Szazalek, TobbSoros };

// Decided once per column by xlsxIras, not per cell. The TOROLT test comes before the percent
// flag, and the percent flag before the multi-line names.
TCellaFajta cellaFajta(const TExportOszlop& o) {
  if (o.Mezo == QLatin1String("TOROLT"))
    return TCellaFajta::Torolt;
  if (o.Szazalek)
    return TCellaFajta::Szazalek;
  // Multi-line texts keep their lines inside the cell.
  if (o.Mezo == QLatin1String("MEGJEGYZES") || o.Mezo == QLatin1String("MEGJEGYZESSZLA") ||
      o.Mezo == QLatin1String("TTMEGJEGYZES"))
    return TCellaFajta::TobbSoros;
  return TCellaFajta::Ertek;
}

void cellaIras(XlsxIro& xls, int sor, int oszlop, TCellaFajta fajta, const QVariant& ertek) {
  // A null leaves its cell unwritten, so it does not turn into 0 or an empty text.
  if (ertek.isNull() || !ertek.isValid())
    return;
  switch (fajta) {
    case TCellaFajta::Torolt:
      // Only the exact text "T" gives "Igen"; other values write an empty text.
      xls.Szoveg(sor, oszlop, ertek.toString() == QLatin1String("T") ? QStringLiteral("Igen") : QString());
      break;
    case TCellaFajta::Szazalek:
      // A stored 27 becomes 0.27, which the column's "0.00%" format shows as 27.00%.
      xls.Szam(sor, oszlop, ertek.toDouble() / 100);
      break;
    case TCellaFajta::TobbSoros:
      // Excel breaks lines inside a cell at a lone line feed, so the carriage returns are dropped.
      xls.Szoveg(sor, oszlop, ertek.toString().replace(QLatin1String("\r\n"), QLatin1String("\n")));
      break;
    case TCellaFajta::Ertek:
      xls.Ertek(sor, oszlop, ertek);
  }
}

// A value of a field of the type, numbers as numbers whatever form the
// driver hands them in.
QVariant szamkent(const QVariant& ertek, QMetaType tipus) {
  // The field's type decides, not the value's look: "12.5" from a double field becomes the number
  // 12.5, while "00123" from a text field stays text and keeps its zeros.
  if ((tipus.id() == QMetaType::Double || tipus.id() == QMetaType::Float) && ertek.typeId() != QMetaType::Double)
    return ertek.toDouble();
  return ertek;
}

// The rows of a query asked for one after the other, cell by cell, read
// forward through a cursor of their own a block at a time (each value
// converted when its cell asks for it); each field's place is looked up
// once. A row before the one read opens the query again. Rows that end
// before the one asked for (the list's table changed or went) throw, so
// that no file is written with the row's cells empty.
class TExportOlvasas {
 public:
  // Only stores the SQL; the query opens at the first call that needs the cursor.
  explicit TExportOlvasas(const QString& sql) : m_sql(sql) {}

  // The query's rows, counted before the first is read.
  int SorDarab() { return kurzor().SorDarab(); }
  // The query's field of the name (any case), -1 when it has none.
  int Mezo(const QString& nev) {
    kurzor();
    // On a fresh cursor this steps to row 0, and sorra(0) then finds it already current. With an
    // empty result m_vege is set, so later lookups do not step again.
    if (m_sor < 0 && !m_vege)
      lepes();
    auto hely = m_helyek.constFind(nev);
    if (hely == m_helyek.cend()) {
      const QSqlRecord& mezok = m_kurzor->Mezok();
      // Searched from the last field backwards, so of two fields with the same name the later one
      // wins: ID, NEV, ID gives 2 for "ID". A miss ends at -1 and is cached too.
      int i = mezok.count() - 1;
      while (i >= 0 && mezok.fieldName(i).compare(nev, Qt::CaseInsensitive) != 0)
        --i;
      hely = m_helyek.insert(nev, i);
    }
    return *hely;
  }
  // The field's value in the row as the driver gives it; a null gives an
  // empty value. Numbers as numbers: szamkent.
  QVariant Ertek(int sor, int mezo, bool szamkentIs = false) {
    // Positioning comes before the field test, so a row that cannot be read throws even when the
    // field does not exist.
    sorra(sor);
    if (mezo < 0 || m_kurzor->IsNull(mezo))
      return {};
    const QVariant v = m_kurzor->Ertek(mezo);
    return szamkentIs ? szamkent(v, m_kurzor->MezoTipus(mezo)) : v;
  }
  // The row's record, for the list's calculated fields.
  const QSqlRecord& Rekord(int sor) {
    sorra(sor);
    // Built once per row and shared by all calculated columns of it. The reference returned holds
    // the row's values only until another row's record is asked for.
    if (m_rekordSor != sor) {
      m_rekord = m_kurzor->Mezok();
      for (int i = 0; i < m_rekord.count(); ++i)
        m_rekord.setValue(i, m_kurzor->Ertek(i));
      m_rekordSor = sor;
    }
    return m_rekord;
  }

 private:
  // Opens the query at first use and again after sorra has dropped the cursor. The position goes
  // back to -1, before the first row, and the cached record is invalidated with it. The field
  // places in m_helyek are kept, which relies on the same SQL giving the same fields.
  TKurzorSorok& kurzor() {
    if (!m_kurzor) {
      m_kurzor = std::make_unique<TKurzorSorok>(MainConnection, m_sql);
      m_sor = -1;
      m_vege = false;
      m_rekordSor = -1;
    }
    return *m_kurzor;
  }
  // m_sor advances only when a row arrived; at the end it stays on the last row and m_vege stops
  // further steps.
  void lepes() {
    if (m_kurzor->Kovetkezo())
      ++m_sor;
    else
      m_vege = true;
  }
  // Moves the cursor to the row. From row 5, asking for 7 takes two steps; asking for 2 drops the
  // cursor, runs the query again and takes three steps from -1. In a result of three rows, asking
  // for row 3 stops at 2 and throws.
  void sorra(int sor) {
    if (m_kurzor && sor < m_sor)
      m_kurzor.reset();
    kurzor();
    while (m_sor < sor && !m_vege)
      lepes();
    if (m_sor != sor)
      throw AdatbazisHiba(QStringLiteral("A lista egy sora nem olvasható."), QString(), false);
  }

  QString m_sql;
  std::unique_ptr<TKurzorSorok> m_kurzor;
  int m_sor = -1;
  bool m_vege = false;  // no row after m_sor
  QHash<QString, int> m_helyek;
  QSqlRecord m_rekord;
  int m_rekordSor = -1;
};

// Row 0 holds the titles and the data fills rows 1 to SorDarab, so the totals go to SorDarab + 1.
// With 8 data rows that is index 9, Excel's row 10, and column C gets the range "C2:C9".
void osszesitoSor(XlsxIro& xls, const TExportTabla& t) {
  const int sor = t.SorDarab + 1;
  QString betu;
  for (int c = 0; c < t.Oszlopok.size(); ++c) {
    betu = ExcelOszlopKovetkezo(betu);
    const QVariant ertek = t.Osszesito(t.Oszlopok[c], betu + QLatin1Char('2') + QLatin1Char(':') + betu +
                                                            QString::number(std::max(2, t.SorDarab + 1)));
    if (ertek.typeId() == QMetaType::QString && ertek.toString().startsWith(QLatin1Char('=')))
      xls.Keplet(sor, c, ertek.toString());
    else
      xls.Ertek(sor, c, ertek);
  }
  xls.Felkover(sor, 0, int(t.Oszlopok.size()) - 1);
}

// The result is set only when the save is reached. An exception from a cell's value leaves before
// that, with nothing saved.
bool xlsxIras(const TExportTabla& t, const QString& fajl, XlsxMentes& eredmeny) {
  HomokoraKurzor homokora;
  XlsxIro xls;
  xls.Munkalap(QStringLiteral("Munka1"));
  const int utolso = int(t.Oszlopok.size()) - 1;
  for (int c = 0; c <= utolso; ++c) {
    const TExportOszlop& o = t.Oszlopok[c];
    xls.Szoveg(0, c, o.Felirat);
    // The percent flag overrides the column's own number format, matching the division by 100 in
    // cellaIras.
    xls.OszlopFormatum(c, o.Szazalek ? QStringLiteral("0.00%") : o.Formatum);
    if (o.Igazitas)
      xls.OszlopIgazitas(c, o.Igazitas);
  }
  xls.Felkover(0, 0, utolso);
  std::vector<TCellaFajta> fajtak;
  for (const TExportOszlop& o : t.Oszlopok)
    fajtak.push_back(cellaFajta(o));
  const QString torolt = QStringLiteral("TOROLT");
  // Rows ascend and each row is finished before the next, so TExportOlvasas gets through with one
  // forward pass. Going column by column would run the query again for each column.
  for (int sor = 0; sor < t.SorDarab; ++sor) {
    for (int c = 0; c <= utolso; ++c)
      cellaIras(xls, sor + 1, c, fajtak[size_t(c)], t.Ertek(sor, t.Oszlopok[c].Mezo));
    // Without a SorSzin the TOROLT field decides, even when it is not among the exported columns.
    // A table whose rows must not be coloured therefore sets a SorSzin that returns an invalid
    // colour, as the query and grid builders do.
    const QColor szin = t.SorSzin ? t.SorSzin(sor)
                        : t.Ertek(sor, torolt).toString() == QLatin1String("T") ? WinSzin(Szinek().SzinGridTorolt)
                                                                                 : QColor();
    if (szin.isValid())
      xls.Hatterszin(sor + 1, 0, utolso, szin.rgb());
  }
  if (t.Osszesito)
    osszesitoSor(xls, t);
  xls.OszlopokIgazitasa();
  eredmeny = xls.Mentes(fajl);
  return eredmeny == XlsxMentes::Rendben;
}

// The partner list, with the two comment columns when asked.
void partnerExport(TPartnernyilvForm* nyilv, bool megjegyzesekkel) {
  // An empty list ends here before the right is even tested.
  if (nyilv->SorDarab() == 0 || !JogosultsagEllenorzes(QStringLiteral("PARTNERLISTA_NYOMTATAS")))
    return;
  if (megjegyzesekkel) {
    // The flag must be up before the refresh, because the two comment fields added to the extras
    // below have to be in the reloaded list. PozicioID is set first to carry the current partner
    // over the refresh.
    nyilv->MegjegyzesekIs = true;
    nyilv->PozicioID = nyilv->AktualisID();
    nyilv->Frissites();
  }
  const QString fajl = ExportFajlValasztas(QStringLiteral("Partnerek"));
  if (!fajl.isEmpty()) {
    // These go into the sheet even where the grid hides their columns; a hidden column not named
    // here is left out.
    QStringList extra{QStringLiteral("POSNEV"), QStringLiteral("POSORSZAG"), QStringLiteral("POSIRSZ"),
                      QStringLiteral("POSVAROS"), QStringLiteral("POSCIM"), QStringLiteral("TOROLT")};
    if (megjegyzesekkel)
      extra << QStringLiteral("MEGJEGYZES") << QStringLiteral("MEGJEGYZESSZLA");
    const std::map<QString, QString> feliratok{{QStringLiteral("POSNEV"), QStringLiteral("Címzett neve")},
                                               {QStringLiteral("POSORSZAG"), QStringLiteral("Ország (postázási)")},
                                               {QStringLiteral("POSIRSZ"), QStringLiteral("Irsz. (postázási)")},
                                               {QStringLiteral("POSVAROS"), QStringLiteral("Város (postázási)")},
                                               {QStringLiteral("POSCIM"), QStringLiteral("Postázási cím")},
                                               {QStringLiteral("TOROLT"), QStringLiteral("Törölt (inaktív)")},
                                               {QStringLiteral("MEGJEGYZESSZLA"), QStringLiteral("Számla megjegyzés")},
                                               {QStringLiteral("MEGJEGYZES"), QStringLiteral("Megjegyzés")}};
    ExportIras(NyilvExportTabla(*nyilv, extra,
                                {QStringLiteral("FIZMODKOD"), QStringLiteral("ARKATEGID"), QStringLiteral("SZAMLAZASIMOD")},
                                feliratok, {QStringLiteral("KEDVEZMENY")}),
               fajl);
  }
  // Reached after a cancelled dialog too, so that later refreshes do without the comments.
  nyilv->MegjegyzesekIs = false;
  // Row 0 becomes current in the column used before; max turns the -1 of "no current cell" into
  // column 0.
  nyilv->wwDBGrid1->setCurrentIndex(nyilv->wwDBGrid1->model()->index(0, std::max(0, nyilv->wwDBGrid1->currentIndex().column())));
}

}  // namespace

// The names are compared case-sensitively, so they must be upper case like TExportOszlop::Mezo. A
// listed field with the range "D2:D9" gives "=SUM(D2:D9)".
std::function<QVariant(const TExportOszlop&, const QString&)> SzummaOsszesito(const QStringList& mezok) {
  return [mezok](const TExportOszlop& o, const QString& tartomany) -> QVariant {
    if (mezok.contains(o.Mezo))
      return QStringLiteral("=SUM(") + tartomany + QLatin1Char(')');
    return {};
  };
}

std::function<QVariant(const TExportOszlop&, const QString&)> MennyisegOsszesito(
    const QString& mee, const std::function<bool(const QString& mezo)>& mennyisegMezo) {
  return [mee, mennyisegMezo](const TExportOszlop& oszlop, const QString& tartomany) -> QVariant {
    // Quantities in different units have no meaningful sum, so without a common unit the whole row
    // stays empty.
    if (mee.isEmpty())
      return {};
    if (oszlop.Mezo == QLatin1String("MEE"))
      return mee;
    if (mennyisegMezo(oszlop.Mezo))
      return QStringLiteral("=SUM(") + tartomany + QLatin1Char(')');
    return {};
  };
}

// Null is handled before the conversion, since a null arriving as text would come out of szamkent
// as 0.
QVariant ExportMezoErtek(const QSqlField& mezo) {
  return mezo.isNull() ? QVariant() : szamkent(mezo.value(), mezo.metaType());
}

// Two decimals with " EUR" give "#,##0.00 [$EUR]"; no decimals with "%" give "#,##0". The "%" is
// no currency, and percent columns get their format in xlsxIras.
QString ExportSzamFormatum(int tizedes, const QString& utotag) {
  if (tizedes < 0)
    return QString();
  QString f = QStringLiteral("#,##0");
  if (tizedes > 0)
    f += QLatin1Char('.') + QString(tizedes, QLatin1Char('0'));
  const QString deviza = utotag.trimmed();
  if (!deviza.isEmpty() && deviza != QLatin1String("%"))
    f += QStringLiteral(" [$") + deviza + QLatin1Char(']');
  return f;
}

TExportTabla NyilvExportTabla(const TNyilvantartasKeret& nyilv, const QStringList& extraMezok,
                              const QStringList& kihagyottak, const std::map<QString, QString>& feliratok,
                              const QStringList& szazalekMezok) {
  // The cast is unchecked: it relies on a register's grid carrying a TNyilvantartasModell.
  const auto* modell = static_cast<const TNyilvantartasModell*>(nyilv.wwDBGrid1->model());
  const QHeaderView* fejlec = nyilv.wwDBGrid1->horizontalHeader();
  TExportTabla t;
  for (int v = 0; v < fejlec->count(); ++v) {
    // v is the position on screen and o the model's column. Walking v keeps the order the user has
    // dragged the columns into.
    const int o = fejlec->logicalIndex(v);
    const QString mezo = modell->MezoNev(o);
    // Exclusion is tested first, so a field in both lists stays out.
    if (kihagyottak.contains(mezo) || (fejlec->isSectionHidden(o) && !extraMezok.contains(mezo)))
      continue;
    const TNyilvOszlop* def = modell->Oszlop(o);
    TExportOszlop e;
    e.Mezo = mezo;
    const auto felirat = feliratok.find(mezo);
    // The list's own column title wins, then the caption map, then the bare field name.
    e.Felirat = def ? def->Felirat : felirat != feliratok.end() ? felirat->second : mezo;
    e.Szazalek = szazalekMezok.contains(mezo);
    if (def) {
      e.Formatum = ExportSzamFormatum(def->Tizedes, def->Utotag);
      // An explicit alignment wins. Otherwise a column with a decimal count, 0 included, is set to
      // the right, and the rest keep 0, meaning no alignment is written.
      if (def->Igazitas)
        e.Igazitas = ExcelIgazitas(def->Igazitas);
      else if (def->Tizedes >= 0)
        e.Igazitas = kXlsIgazitasJobb;
    }
    t.Oszlopok << e;
  }
  // The count comes from the model, while the rows come from a new select. If that yields fewer
  // rows, the reader throws instead of leaving blank rows.
  t.SorDarab = modell->rowCount();
  // The rows as the list reads them; a calculated field of the list is
  // computed from the row's record as the grid computes it.
  auto olvasas = std::make_shared<TExportOlvasas>(QStringLiteral("select * from ") + nyilv.ListaForras());
  // Remembers the model column of each calculated field, so the name is looked up once and not per
  // row. It is held by pointer, so copies of the callback share it.
  auto szamitottak = std::make_shared<QHash<QString, int>>();
  t.Ertek = [modell, olvasas, szamitottak](int sor, const QString& mezo) -> QVariant {
    const int i = olvasas->Mezo(mezo);
    // A field of the query wins over a calculated column of the same name.
    if (i >= 0)
      return olvasas->Ertek(sor, i, true);
    auto o = szamitottak->constFind(mezo);
    if (o == szamitottak->cend())
      o = szamitottak->insert(mezo, modell->OszlopIndex(mezo));
    // An unknown name, or a list without a calculation function, gives an empty cell.
    if (*o < 0 || !modell->Szamitas)
      return {};
    return modell->Szamitas(modell->MezoNev(*o), olvasas->Rekord(sor));
  };
  return t;
}

TExportTabla LekerdezesExportTabla(const QString& sql, const QList<TExportOszlop>& oszlopok) {
  TExportTabla t;
  t.Oszlopok = oszlopok;
  auto olvasas = std::make_shared<TExportOlvasas>(sql);
  // Counting opens the query already here, so a server error can leave this function before
  // ExportIras and its error handling are reached.
  t.SorDarab = olvasas->SorDarab();
  // Values go out as the driver gives them, without the number conversion of the register export.
  t.Ertek = [olvasas](int sor, const QString& mezo) { return olvasas->Ertek(sor, olvasas->Mezo(mezo)); };
  // Set on purpose to return no colour; left empty, xlsxIras would colour the rows by TOROLT.
  t.SorSzin = [](int) { return QColor(); };
  return t;
}

TExportTabla RacsExportTabla(const QTableView& grid, const std::map<int, QString>& szamFormatumok,
                             const QList<TExportElsoOszlop>& elsoOszlopok) {
  const QAbstractItemModel* modell = grid.model();
  const QHeaderView* fejlec = grid.horizontalHeader();
  TExportTabla t;
  std::map<QString, std::function<QVariant(int)>> ertekek;
  for (const TExportElsoOszlop& e : elsoOszlopok) {
    t.Oszlopok << e.Oszlop;
    // Leading columns share this map with the grid columns, whose keys are column numbers such as
    // "3". A leading column must not use such a name, or the grid column's function would replace
    // its own.
    ertekek[e.Oszlop.Mezo] = e.Ertek;
  }
  for (int v = 0; v < fejlec->count(); ++v) {
    const int o = fejlec->logicalIndex(v);
    if (grid.isColumnHidden(o))
      continue;
    TExportOszlop e;
    e.Mezo = QString::number(o);
    e.Felirat = modell->headerData(o, Qt::Horizontal).toString();
    const auto formatum = szamFormatumok.find(o);
    if (formatum != szamFormatumok.end())
      e.Formatum = formatum->second;
    // The first row's alignment stands for the whole column; without rows none is set.
    if (modell->rowCount() > 0)
      e.Igazitas = ExcelIgazitas(Qt::Alignment(modell->index(0, o).data(Qt::TextAlignmentRole).toInt()));
    t.Oszlopok << e;
    ertekek[e.Mezo] = [modell, o](int sor) {
      const QModelIndex i = modell->index(sor, o);
      // The raw number is preferred over the displayed text, so Excel gets a value it can
      // calculate with.
      const QVariant szam = i.data(kExportErtek);
      return szam.isValid() ? szam : i.data();
    };
  }
  t.SorDarab = modell->rowCount();
  t.Ertek = [ertekek](int sor, const QString& mezo) -> QVariant {
    const auto e = ertekek.find(mezo);
    return e == ertekek.end() ? QVariant() : e->second(sor);
  };
  t.SorSzin = [](int) { return QColor(); };
  return t;
}

void RacsExport(const QTableView& grid, const QString& alapNev, const std::map<int, QString>& szamFormatumok,
                const QList<TExportElsoOszlop>& elsoOszlopok) {
  if (grid.model()->rowCount() == 0)
    return;
  const QString fajl = ExportFajlValasztas(alapNev);
  if (!fajl.isEmpty())
    ExportIras(RacsExportTabla(grid, szamFormatumok, elsoOszlopok), fajl);
}

QString ExportFajlValasztas(const QString& alapNev) {
  const QString mappa = ExportMappa(RegistryOlvas(true, kBeallitasok, kXlsPath, QString()));
  const QString fajl = Felulet().fajlMentes(nullptr, QStringLiteral("Fájlnév megadása"),
                                            QDir::cleanPath(mappa) + QLatin1Char('/') + alapNev + QStringLiteral(".xlsx"),
                                            QStringLiteral("Excel fájlok (*.xlsx)"));
  // Only the folder is stored, not the file name; a cancelled dialog leaves the earlier folder in
  // place.
  if (!fajl.isEmpty())
    RegistryIr(true, kBeallitasok, kXlsPath, FajlKonyvtar(fajl));
  return fajl;
}

// A row that cannot be read ends the writing before the save: no file is
// written. A lost connection goes on to the application's reconnection after
// the message.
bool ExportIras(const TExportTabla& tabla, const QString& fajl) {
  const QString keszitesHiba = QStringLiteral("Hiba történt az Excel fájl elkészítése közben!");
  XlsxMentes eredmeny = XlsxMentes::Hiba;
  try {
    xlsxIras(tabla, fajl, eredmeny);
  } catch (const AdatbazisHiba& e) {
    // Rethrown before the warning is shown, so the code following ExportIras in the caller does
    // not run either.
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(keszitesHiba);
    return false;
  }
  // A refused save gets a message with the reason for this file; other failures share the general
  // text.
  if (eredmeny == XlsxMentes::Elutasitva) {
    FigyelmeztetoUzenet(QStringLiteral("Az Excel fájl mentése nem sikerült! ") + FajlMentesHibaSzoveg(fajl));
    return false;
  }
  if (eredmeny == XlsxMentes::Hiba) {
    FigyelmeztetoUzenet(keszitesHiba);
    return false;
  }
  // The answer does not affect the result: the file is written by now.
  if (Kerdes(QStringLiteral("Szeretné most megnyitni az Excel (XLSX) táblázatot?"), QStringLiteral("Kérdés")) ==
      QMessageBox::Yes)
    FajlMegnyitas(fajl);
  return true;
}

void PartnerExportBekotes(TPartnernyilvForm* nyilv) {
  // The register owns the menu, so the menu lives as long as the command that captures it.
  auto* menu = new QMenu(nyilv);
  menu->setObjectName(QStringLiteral("ExcelMenu"));
  TNyilvantartasKeret::MenuCim(menu, QStringLiteral("Excelbe menteni kívánt oszlopok:"));
  menu->addAction(QStringLiteral("Csak a táblázatban látható oszlopok"), nyilv, [nyilv] { partnerExport(nyilv, false); });
  menu->addAction(QStringLiteral("A táblázatban látható oszlopok és a partner adatlapján lévő megjegyzések"), nyilv,
                  [nyilv] { partnerExport(nyilv, true); });
  TNyilvantartasKeret::ParancsBekotes(nyilv->ExcelAct, [menu, nyilv] {
    // The button is looked up by name at each click, not when the command is wired.
    MenuGombnal(menu, nyilv->findChild<QWidget*>(QStringLiteral("ExcelBtn")));
  });
}

// The totals are copied into the returned function, so it does not depend on the caller's object.
std::function<QVariant(const TExportOszlop&, const QString&)> TetelListaOsszesito(const TTetelOsszesenek& o) {
  return [o](const TExportOszlop& oszlop, const QString& tartomany) -> QVariant {
    const QString& m = oszlop.Mezo;
    const QVariant osszeg = QStringLiteral("=SUM(") + tartomany + QLatin1Char(')');
    // A blank currency or unit means that the list has no single one, and its sums would mix
    // unlike amounts.
    const bool egyDeviza = !o.Devizanem.trimmed().isEmpty();
    const bool egyMee = !o.Mee.trimmed().isEmpty();
    if (m == QLatin1String("NETTOBASE") || m == QLatin1String("AFABASE") || m == QLatin1String("BRUTTOBASE"))
      return osszeg;
    if (m == QLatin1String("NETTO") || m == QLatin1String("AFA") || m == QLatin1String("BRUTTO"))
      return egyDeviza ? osszeg : QVariant();
    if (m == QLatin1String("MENNYISEG"))
      return egyMee ? osszeg : QVariant();
    if (m == QLatin1String("MEE"))
      return egyMee ? QVariant(o.Mee) : QVariant();
    // A home-currency net of 39512.5 over a net of 100 gives the rate 395.125. A zero net leaves
    // the cell empty instead of dividing by it.
    if (m == QLatin1String("ARFOLYAM"))
      return egyDeviza && o.Netto != 0 ? QVariant(KerekitesTizedesre(o.NettoBase / o.Netto, 4)) : QVariant();
    return {};
  };
}

void TeteleslistaExport(TTeteleslistaKeret& lista) {
  const TTeteleslistaBeallitas& b = lista.TetelBeallitas();
  if (lista.SorDarab() == 0 || !JogosultsagEllenorzes(b.NyomtatasJog))
    return;
  const QString fajl = ExportFajlValasztas(b.Cim);
  if (fajl.isEmpty())
    return;
  TExportTabla t = NyilvExportTabla(lista, {}, {}, {}, b.SzazalekMezok);
  // Item lists are exported without row colours, unlike the default of the register table.
  t.SorSzin = [](int) { return QColor(); };
  QStringList tovabbi;
  // Column names in the table are upper case and contains is case-sensitive.
  for (const QString& mezo : b.TovabbiOsszegek)
    tovabbi << mezo.toUpper();
  const auto tetelOsszesito = TetelListaOsszesito(lista.Osszesen());
  // The list's own sum comes first, then the further fields, then the standard totals. The list is
  // captured by reference, which is enough because the table is used up within this function.
  t.Osszesito = [&lista, tovabbi, tetelOsszesito](const TExportOszlop& oszlop, const QString& tartomany) -> QVariant {
    if (const QVariant sajat = lista.SajatExportOsszeg(oszlop.Mezo); !sajat.isNull())
      return sajat;
    if (tovabbi.contains(oszlop.Mezo))
      return QStringLiteral("=SUM(") + tartomany + QLatin1Char(')');
    return tetelOsszesito(oszlop, tartomany);
  };
  ExportIras(t, fajl);
  // Depends on the list's setting and on its having rows, not on whether the writing succeeded.
  if (b.ExportUtanElsoSor && lista.SorDarab() > 0)
    lista.wwDBGrid1->setCurrentIndex(
        lista.wwDBGrid1->model()->index(0, std::max(0, lista.wwDBGrid1->currentIndex().column())));
}
