/*
 * Builds and shows a product list with one quantity column per warehouse, held in a temporary
 * table. The opener resets the filter dialog, creates the list over it and shows the filter first
 * when it must. On a build ListaSQL reads the filter, records the chosen warehouses in
 * RaktarMezoNevek and RaktarNevek and returns the create statement followed by the deletes. The
 * columns, cell colours, footers, print check and export then read those arrays and m_bontas, so
 * they describe the latest build. CalcOsszesen fills the totals and the common unit that footers,
 * export and print form share.
 */
#include "reports/raktarankentilista.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>

#include "common/beallitasok.h"
#include "common/foablakhivasok.h"
#include "common/keszlet.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/szamok.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "reports/keszletinfo.h"
#include "reports/raktarankentilistanyomt.h"
#include "reports/raktarankentilistaszures.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kTabla = QStringLiteral("tempraktarankentlista");
const QString kNyomtatasJog = QStringLiteral("RAKTARANKENTILISTA_NYOMTATAS");
const QString kOsszkeszlet = QStringLiteral("OSSZKESZLET");
const QString kMezoElotag = QStringLiteral("KESZLET_");
// Cells under the minimum: red 255, green 255, blue 213.
constexpr int kMinimumSzin = 14024703;
// Reserved and arriving quantities: the order lines summed once per
// product, one column per warehouse ("r" + id).
const QString kRendelesAlias[] = {QString(), QStringLiteral("foglalt"), QStringLiteral("erkezik")};

// The quantity decimals as text, pasted in as the second argument of round(): with 2 the SQL reads
// round(x,2).
QString q() { return QString::number(Foablak().MennyisegTizedes); }

bool kimutatasElottSzures() {
  return RegistryOlvas(true, kBeallitasok, QStringLiteral("Kimutatások előtt mindig legyen szűrés"), QStringLiteral("0")) !=
         QLatin1String("0");
}

// Deleted ones counted.
int raktarSzam() { return RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("raktar"), QString()); }

// Groups the order lines once per product and turns the warehouses into columns r3, r7 and so on,
// so the outer query needs one join whatever the number of warehouses. A product without lines in
// a warehouse gets null there, which oszlopKifejezes turns into 0. The id list must not be empty,
// as "in ()" is not valid SQL.
QString rendelesOsszegSQL(int bontas, const QStringList& raktarIdk) {
  QStringList oszlopok;
  for (const QString& id : raktarIdk)
    oszlopok << QStringLiteral("sum(case when l.raktarid=%1 then l.mennyiseg end) as r%1").arg(id);
  // Both sources end inside an open where clause, because the warehouse condition is appended with
  // "and".
  const QString forras =
      bontas == 1 ? QStringLiteral("megrendelestetel l join megrendeles h on h.id=l.fejid where h.foglalas='T'")
                  : QStringLiteral("szmegrendelestetel l join szmegrendeles h on h.id=l.fejid where h.beerkezett is null");
  return QStringLiteral(" left join (select l.termekid,") + oszlopok.join(QLatin1Char(',')) + QStringLiteral(" from ") +
         forras + QStringLiteral(" and l.raktarid in (") + raktarIdk.join(QLatin1Char(',')) +
         QStringLiteral(") group by l.termekid) ") + kRendelesAlias[bontas] + QStringLiteral(" on ") +
         kRendelesAlias[bontas] + QStringLiteral(".termekid=t.id");
}

}  // namespace

TRaktarankentilistaForm::TRaktarankentilistaForm(TRaktarankentilistaSzuresForm* szuro, QWidget* parent)
    : TNyilvantartasKeret(
          [] {
            TNyilvantartasBeallitas b;
            b.AblakNev = QStringLiteral("RaktarankentilistaForm");
            b.Cim = QStringLiteral("Raktárankénti készlet kimutatás");
            b.DarabSzo = QStringLiteral("termék");
            b.TempTabla = kTabla;
            b.GridKulcs = QStringLiteral("Raktárankénti lista");
            b.SugoLap = QStringLiteral("kimutatas_raktarankentikeszlet.htm");
            b.KezdoRendezoMezo = QStringLiteral("TERMEKNEV");
            b.NevMezo = QStringLiteral("TERMEKNEV");
            b.FelajanlasKulcs = QStringLiteral("Termék felajánlás mező");
            b.FelajanlasAlap = QStringLiteral("MEGNEVEZES");
            b.OszlopLablec = true;
            return b;
          }(),
          szuro, parent),
      SzuresForm(szuro) {
  MinimumFigyelmeztetes =
      BeallitasOlvas(QStringLiteral("Minimális készlet figyelmeztetés"), QStringLiteral("0")) == QLatin1String("1");
  const QString felajanlas = RegistryOlvas(true, kBeallitasok, QStringLiteral("Termék felajánlás mező"),
                                           QStringLiteral("MEGNEVEZES"));
  // The setting stores the product table's column name, but this list selects that column as
  // TERMEKNEV, so the search column has to be translated. Other stored names are used as they
  // stand.
  KeresoOszlop = felajanlas == QLatin1String("MEGNEVEZES") ? QStringLiteral("TERMEKNEV") : felajanlas;
  parancsok();
}

void TRaktarankentilistaForm::parancsok() {
  SzerkesztoGombokElrejtese();
  for (const char* nev : {"ModositBtn", "ModositBtnBillentyu"})
    if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(nev)))
      w->hide();
  KeszletInfoAct = Parancs(QStringLiteral("KeszletInfoAct"), QStringLiteral("Készlet-információ"), Qt::Key_F7);
  // Passes the filter's cut-off day on, so the information window is asked about the same day as
  // the list.
  SorosParancs(KeszletInfoAct, [this] { KeszletInfoMeghivas(AktualisID(), SzuresForm->Fordulonap()); });
  TermekAdatlapAct = Parancs(QStringLiteral("TermekAdatlapAct"), QStringLiteral("Termék adatlapjának megtekintése"),
                             Qt::CTRL | Qt::Key_A);
  SorosParancs(TermekAdatlapAct, [this] {
    if (JogosultsagEllenorzes(QStringLiteral("TERMEK_MEGTEKINT")))
      TermekAdatlapMeghivas(objectName(), AktualisID(), 0);
  });
  EgyebMenu->addActions({TermekAdatlapAct, KeszletInfoAct});
  MenuCim(Jobbgombosmenu, QStringLiteral("Tételhez kapcsolódó műveletek:"));
  Jobbgombosmenu->addActions({TermekAdatlapAct, KeszletInfoAct});
  ParancsBekotes(ExcelAct, [this] { ExcelExport(); });
  ParancsBekotes(SzuresKiAct, [this] { szuresKi(); });
  ListaNyomtatasParancs(this, kNyomtatasJog, [this]() -> std::unique_ptr<TListanyomtKeret> {
    // Too many warehouse columns give no print dialog at all; NyomtathatoOszlopok has already told
    // the user why.
    if (!NyomtathatoOszlopok())
      return nullptr;
    return std::make_unique<TRaktarankentilistanyomtForm>(this);
  });
}

void TRaktarankentilistaForm::InduloElsoalaphelyzet() {
  // Must run after the filter's SzuresTorlese, which selects every product; index 0 here narrows
  // the first list to products in stock.
  TSzuresAblakKeret::DatumBeallitas(SzuresForm->fordulonap, QDate::currentDate());
  SzuresForm->KeszletenCombo->setCurrentIndex(0);
}

bool TRaktarankentilistaForm::NyomtathatoOszlopok() const {
  if (RaktarMezoNevek.size() <= 5)
    return true;
  FigyelmeztetoUzenet(QStringLiteral("Egy A4-es fekvő lapra maximum csak 5 raktár oszlop fér rá!\nA nyomtatás előtt "
                                     "szűrje be a listát max. 5 raktárra vagy mentse el a táblázatot Excel fájlba!"));
  return false;
}

// Resetting is refused while the warehouses would not fit in one list.
void TRaktarankentilistaForm::szuresKi() {
  if (raktarSzam() > TRaktarankentilistaSzuresForm::kMaxRaktar) {
    FigyelmeztetoUzenet(QStringLiteral("A szűrés nem kapcsolható ki, mert egy kimutatásban egyszerre maximum ") +
                        QString::number(TRaktarankentilistaSzuresForm::kMaxRaktar) +
                        QStringLiteral(" raktár megjelenítése lehetséges!\nKattintson a Szűrés gombra a szűrés "
                                       "megváltoztatásához!"));
    return;
  }
  // The reset shows every product, also those without stock, unlike the first opening, which lists
  // only products in stock.
  SzuresForm->SzuresTorlese();
  PozicioID = 0;
  Frissites();
}

// The stock sums the covering index of the item rows per product and
// warehouse; the reserved and arriving columns read the grouped order sums.
QString TRaktarankentilistaForm::oszlopKifejezes(int bontas, const QString& raktarId) const {
  if (bontas == 0)
    return QStringLiteral("round(") +
           KeszletOszlopSQL(QStringLiteral("t.id"), raktarId,
                            DatumHatarFeltetel(QStringLiteral("bt.datum"), SzuresForm->Fordulonap())) +
           QLatin1Char(',') + q() + QLatin1Char(')');
  // For the reserved kind, warehouse 3 and 2 decimals this gives
  // coalesce(round(foglalt.r3::numeric,2),0). The coalesce also covers products for which the left
  // join finds no order line.
  return QStringLiteral("coalesce(round(") + kRendelesAlias[bontas] + QStringLiteral(".r") + raktarId +
         QStringLiteral("::numeric,") + q() + QStringLiteral("),0)");
}

QStringList TRaktarankentilistaForm::ListaSQL(QStringList& leiras) {
  const TRaktarankentilistaSzuresForm& sz = *SzuresForm;
  // A combo box without a selection reports -1, which would index outside kRendelesAlias; the
  // clamp makes it the stock kind.
  m_bontas = std::clamp(sz.BontasCombo->currentIndex(), 0, 2);
  if (const QDate nap = sz.Fordulonap(); nap.isValid())
    leiras << QStringLiteral("fordulónap: ") + nap.toString(QStringLiteral("yyyy.MM.dd.")) + QLatin1Char(',');
  const TSzuresCsopLista& raktarak = SzuresForm->RaktarLista();
  // No tick at all stands for every warehouse, so the loop below then takes unticked entries too.
  MindenRaktar = NincsKijelolve(raktarak);
  RaktarMezoNevek.clear();
  RaktarNevek.clear();
  QStringList raktarIdk;
  QStringList oszlopok;
  for (const TSzuresCsopRecord& r : raktarak) {
    bool szam = false;
    const int id = r.Ertek.toInt(&szam);
    if (!szam || (!MindenRaktar && !r.Kijelolve))
      continue;
    // The id is rebuilt from the parsed number, so a value "07" would give KESZLET_7. The id,
    // field name, caption and expression are appended together: the arrays must stay in step,
    // since the columns and totals pair them by index.
    const QString mezo = kMezoElotag + QString::number(id);
    raktarIdk << QString::number(id);
    RaktarMezoNevek << mezo;
    RaktarNevek << r.Felirat;
    oszlopok << oszlopKifejezes(m_bontas, QString::number(id)) + QStringLiteral(" as ") + mezo;
  }
  // Ticking each warehouse one by one counts the same as ticking none, so the overall minimum
  // applies in both cases.
  MindenRaktar = MindenRaktar || RaktarMezoNevek.size() == raktarak.size();
  if (!MindenRaktar)
    leiras << QStringLiteral("csak a táblázatban látható raktárak készlete,");
  // A sort by a warehouse that is no longer a column starts over by name.
  if (RendezoMezo.startsWith(kMezoElotag, Qt::CaseInsensitive) && !RaktarMezoNevek.contains(RendezoMezo.toUpper())) {
    // The rebuilt table lacks the old column, so keeping it as the sort field would name a column
    // that does not exist.
    RendezoMezo = QStringLiteral("TERMEKNEV");
    RendezesIrany = QStringLiteral("ASC");
  }
  QStringList sql{QStringLiteral("select t.id,t.megnevezes as termeknev,t.termekkod,t.cikkszam,t.mee,t.minkeszlet,"
                                 "t.rminkeszlet")};
  for (const QString& o : std::as_const(oszlopok))
    sql << QLatin1Char(',') + o;
  sql << QStringLiteral(" from termek t");
  // The join is needed only by the order kinds, whose column expressions refer to its alias; with
  // no warehouse there is nothing to sum.
  if (m_bontas > 0 && !raktarIdk.isEmpty())
    sql << rendelesOsszegSQL(m_bontas, raktarIdk);
  sql << QStringLiteral(" where t.keszletkezeles='T' and t.torolt is null ");
  if (raktarIdk.isEmpty()) {
    // Keeps the statement valid but without rows, so the temporary table still exists with its
    // fixed columns.
    sql << QStringLiteral(" AND false ");
    FigyelmeztetoUzenet(QStringLiteral("Nincs olyan raktár, amelynek a készlete megjeleníthető lenne!"));
  }
  // The conditions go straight into the statement's pieces, so this must come after the where
  // clause has been opened. The pieces are later joined with nothing between them, so each brings
  // its own spaces.
  sz.Feltetelek(sql, leiras);
  // The total adds the already rounded columns, so it agrees with what the row shows: with one
  // decimal, 0.04 and 0.04 appear as 0.0 and 0.0 and total 0.0, not 0.1. It sits in an outer
  // select because a select list cannot refer to its own aliases.
  const QString ossz = RaktarMezoNevek.isEmpty()
                           ? QStringLiteral("0::numeric")
                           : QStringLiteral("round((") + RaktarMezoNevek.join(QLatin1Char('+')) +
                                 QStringLiteral(")::numeric,") + q() + QLatin1Char(')');
  QStringList utasitasok{QStringLiteral("create temp table ") + kTabla + QStringLiteral(" as select s.*,") + ossz +
                         QStringLiteral(" as osszkeszlet from (") + sql.join(QString()) + QStringLiteral(") s")};
  return utasitasok + torlesek(leiras);
}

// Empty products leave the list, then those the minimum condition drops.
QStringList TRaktarankentilistaForm::torlesek(QStringList& leiras) const {
  const TRaktarankentilistaSzuresForm& sz = *SzuresForm;
  QStringList utasitasok;
  // Without warehouse columns the deletes would end in an empty where clause.
  if (RaktarMezoNevek.isEmpty())
    return utasitasok;
  const QString torles = QStringLiteral("delete from ") + kTabla + QStringLiteral(" where ");
  QString hasonlitas;
  // The order kinds always drop products whose columns are all zero; for stock this depends on the
  // combo box, and there negative quantities count as empty too.
  if (m_bontas != 0) {
    leiras << sz.BontasCombo->currentText() + QLatin1Char(',');
    hasonlitas = QStringLiteral("=");
  } else if (sz.KeszletenCombo->currentIndex() == 0) {
    leiras << sz.KeszletenCombo->currentText() + QLatin1Char(',');
    hasonlitas = QStringLiteral("<=");
  }
  if (!hasonlitas.isEmpty()) {
    QStringList uresek;
    for (const QString& m : RaktarMezoNevek)
      uresek << m + hasonlitas + QLatin1Char('0');
    // Joined with AND, so one non-empty warehouse keeps the product: stocks of 0 and -2 remove it,
    // 5 and -2 do not.
    utasitasok << torles + uresek.join(QStringLiteral(" AND "));
  }
  const int minimum = sz.MinKeszletCombo->currentIndex();
  if (minimum == 0 || minimum == 1) {
    leiras << sz.MinKeszletCombo->currentText() + QLatin1Char(',');
    // The conditions describe the rows to delete, so they are the reverse of the user's choice.
    // With a warehouse minimum of 5, stocks of 8 and 5 are deleted under "below the minimum"
    // because all reach it, while 8 and 4 stay. Under "not below" one shortage is enough, so 8 and
    // 4 are deleted and 8 and 5 stay.
    const QString kotes = minimum == 0 ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
    const QString muvelet = minimum == 0 ? QStringLiteral("<=") : QStringLiteral(">");
    QStringList reszek;
    for (const QString& m : RaktarMezoNevek)
      reszek << QStringLiteral("rminkeszlet") + muvelet + m;
    // The overall minimum is compared only when the total covers every warehouse; a partial sum
    // could look short although other warehouses hold enough.
    if (MindenRaktar)
      reszek << QStringLiteral("minkeszlet") + muvelet + QStringLiteral("osszkeszlet");
    utasitasok << torles + reszek.join(kotes);
  }
  return utasitasok;
}

QList<TNyilvOszlop> TRaktarankentilistaForm::Oszlopok() const {
  const int tizedes = Foablak().MennyisegTizedes;
  QList<TNyilvOszlop> o{{QStringLiteral("ID"), QStringLiteral("Sorszám"), 8, true, Qt::AlignRight},
                        {QStringLiteral("TERMEKNEV"), QStringLiteral("Termék neve"), 50},
                        {QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód"), 13},
                        {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 15},
                        {kOsszkeszlet, QStringLiteral("Összesen"), 12, true, {}, tizedes},
                        {QStringLiteral("MEE"), QStringLiteral("Mee."), 5}};
  // Follows the arrays of the latest ListaSQL run, so the grid has exactly the warehouse columns
  // that the temporary table has.
  for (int i = 0; i < RaktarMezoNevek.size(); ++i)
    o << TNyilvOszlop{RaktarMezoNevek[i], RaktarNevek[i], 12, true, {}, tizedes};
  return o;
}

// Products are never hidden rows here.
QColor TRaktarankentilistaForm::SorSzin(const QSqlRecord&) const { return {}; }

// Stock under the warehouse's minimum; the sum under the overall minimum
// only while every warehouse is a column.
bool TRaktarankentilistaForm::minimumAlatt(const QString& mezo, const QSqlRecord& sor) const {
  // Minimums apply to stock, not to reserved or arriving quantities. The comparisons below are
  // strict: with a minimum of 10, a stock of 10 is not marked and 9.5 is.
  if (!MinimumFigyelmeztetes || m_bontas != 0)
    return false;
  const double ertek = sor.value(mezo).toDouble();
  if (RaktarMezoNevek.contains(mezo))
    return ertek < sor.value(QStringLiteral("rminkeszlet")).toDouble();
  return mezo == kOsszkeszlet && MindenRaktar && ertek < sor.value(QStringLiteral("minkeszlet")).toDouble();
}

QColor TRaktarankentilistaForm::CellaSzin(const QString& mezo, const QSqlRecord& sor) const {
  return minimumAlatt(mezo, sor) ? WinSzin(kMinimumSzin) : QColor();
}

// The sums by the server; none when the rows' units differ.
void TRaktarankentilistaForm::CalcOsszesen() {
  // Everything is cleared first because the method can return early; the zero-filled list keeps
  // one entry per warehouse column even then.
  KozosMee.clear();
  OsszKeszlet = 0;
  RaktarOsszegek = QList<double>(RaktarMezoNevek.size(), 0);
  QStringList osszegek{QStringLiteral("sum(osszkeszlet)::float8 as osszkeszlet")};
  for (const QString& m : std::as_const(RaktarMezoNevek))
    osszegek << QStringLiteral("sum(%1)::float8 as %1").arg(m);
  Lekerdezes lek(MainConnection);
  // Units are compared without case and surrounding spaces, so "db" and " DB" count as one, and
  // null counts as an empty unit. An empty table gives 0 units and therefore no totals.
  lek.Open(QStringLiteral("select count(distinct upper(trim(coalesce(mee,'')))) as meek,") +
           osszegek.join(QLatin1Char(',')) + QStringLiteral(" from ") + kTabla + QStringLiteral(" where id>0"));
  if (lek.AsInteger(QStringLiteral("meek")) != 1)
    return;
  // The first row's unit, as the list shows it.
  auto* m = wwDBGrid1->model();
  for (int o = 0; o < m->columnCount(); ++o)
    if (m->headerData(o, Qt::Horizontal, Qt::UserRole).toString() == QLatin1String("MEE"))
      KozosMee = m->index(0, o).data().toString().trimmed();
  // Rows that all lack a unit pass the count above but still get no totals, because an empty
  // KozosMee is the sign for "none" to the readers.
  if (KozosMee.isEmpty())
    return;
  OsszKeszlet = lek.AsFloat(QStringLiteral("osszkeszlet"));
  for (int i = 0; i < RaktarMezoNevek.size(); ++i)
    RaktarOsszegek[i] = lek.AsFloat(RaktarMezoNevek[i]);
}

QHash<QString, QString> TRaktarankentilistaForm::OszlopLablecek() {
  // Refreshes the unit and the sums before reading them; the export and the print form use the
  // stored results.
  CalcOsszesen();
  QHash<QString, QString> l;
  if (KozosMee.isEmpty())
    return l;
  const quint8 tizedes = quint8(Foablak().MennyisegTizedes);
  l.insert(kOsszkeszlet, SzamFormazas(OsszKeszlet, tizedes));
  l.insert(QStringLiteral("MEE"), KozosMee);
  for (int i = 0; i < RaktarMezoNevek.size(); ++i)
    l.insert(RaktarMezoNevek[i], SzamFormazas(RaktarOsszegek[i], tizedes));
  return l;
}

void TRaktarankentilistaForm::ExcelExport() {
  if (SorDarab() == 0 || !JogosultsagEllenorzes(kNyomtatasJog))
    return;
  const QString fajl = ExportFajlValasztas(QStringLiteral("Raktárankénti készlet kimutatás"));
  if (fajl.isEmpty())
    return;
  TExportTabla t = NyilvExportTabla(*this, {}, {}, {}, {});
  t.SorSzin = [](int) { return QColor(); };
  // The name test matches OSSZKESZLET as well as each KESZLET_ column, so the total and the
  // warehouses are all summed.
  t.Osszesito = MennyisegOsszesito(KozosMee, [](const QString& mezo) { return mezo.contains(QLatin1String("KESZLET")); });
  ExportIras(t, fajl);
  // Puts the grid on its first row but keeps the column; with no current cell the column is -1,
  // hence the lower bound of 0.
  if (SorDarab() > 0)
    wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(0, std::max(0, wwDBGrid1->currentIndex().column())));
}

void RaktarankentilistaMeghivas() {
  if (!JogosultsagEllenorzes(QStringLiteral("RAKTARANKENTILISTA_BELEP")) ||
      AblakHatterbenNyitva({QStringLiteral("RaktarankentilistaSzuresForm"), QStringLiteral("RaktarankentilistaForm")}))
    return;
  // The filter is declared before the list, so it is destroyed after it; the list holds only a
  // plain pointer to it. The reset comes before the list's starting values, which overwrite part
  // of it.
  TRaktarankentilistaSzuresForm szuro;
  szuro.SzuresTorlese();
  TRaktarankentilistaForm lista(&szuro);
  lista.InduloElsoalaphelyzet();
  // Leaving the filter without accepting it also abandons the list, which has not been shown yet.
  if ((kimutatasElottSzures() || raktarSzam() > TRaktarankentilistaSzuresForm::kMaxRaktar) &&
      ModalMutat(&szuro) != QDialog::Accepted)
    return;
  ModalMutat(&lista);
}

void RaktarankentilistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  parancsBeallitas(QStringLiteral("RaktarankentiKeszlet"), [] { RaktarankentilistaMeghivas(); });
  KeszletInfoTelepitese();
}
