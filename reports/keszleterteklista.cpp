/*
 * Builds the stock value list in a temporary table and shows, totals and exports it. ListaSQL
 * returns two statements: one creates the table with a unit value and a quantity per product, the
 * other deletes the rows that fail the conditions on those computed columns. ListaEpitesUtan then
 * fills in the unit values that need a pass over the movements and multiplies out the stock value.
 * The valuation index, currency, cut-off day and shelf warehouse are set in ListaSQL and read by
 * the later steps, so a build has to start there. The filter dialog holds the conditions and the
 * slow-moving flag.
 */
#include "reports/keszleterteklista.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "common/keszlet.h"
#include "common/listanyomtkeret.h"
#include "common/nyilvszures.h"
#include "common/szamok.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "reports/keszleterteklistanyomt.h"
#include "reports/keszletertekszures.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kTabla = QStringLiteral("tempkeszleterteklista");
const QString kNyomtatasJog = QStringLiteral("KESZLETERTEKLISTA_NYOMTATAS");
// The combo's index is stored under this key, not its text, so the order of KeszletErtekAlapok
// decides what a saved choice means.
const QString kAlapKulcs = QStringLiteral("Készletérték számítás itemindex");
const QString kNapokKulcs = QStringLiteral("Elfekvo keszlet lista napok szama");

// The quantity decimals as SQL text, for the second argument of round().
QString q() { return QString::number(Foablak().MennyisegTizedes); }

QString napSzoveg(const QDate& nap) { return nap.toString(QStringLiteral("yyyy.MM.dd.")); }

// The rows of the day (the whole day, whatever the time).
QString napFeltetel(const QString& oszlop, const QDate& nap) {
  // A half-open range, so a movement at 23:59 still counts: 5 March gives >= 5 March and < 6
  // March.
  return QStringLiteral(" and ") + oszlop + QStringLiteral(">=") + SQLDatum(nap) + QStringLiteral(" and ") + oszlop +
         QLatin1Char('<') + SQLDatum(nap.addDays(1));
}

// The conditions of the built rows that stay: "delete ... where (true
// <conditions>) is not true" leaves the rows where all hold.
QString megtartas(const QStringList& feltetelek) {
  // "is not true" also catches null: a row whose condition comes out as null is deleted, where
  // "not (...)" would have kept it. Each condition has to begin with its own "and", as they are
  // joined after "true" without a separator.
  return QStringLiteral("delete from ") + kTabla + QStringLiteral(" where id>0 and (true ") + feltetelek.join(QString()) +
         QStringLiteral(") is not true");
}

}  // namespace

// The base class is initialised before SzuresForm, so its arguments read the mode from the szuro
// parameter and not through Elfekvo().
TKeszleterteklistaForm::TKeszleterteklistaForm(TKeszletertekSzuresForm* szuro, QWidget* parent)
    : TKeszletListaKeret(TermekListaBeallitas(QStringLiteral("KeszleterteklistaForm"),
                                              szuro->ElfekvoKeszlet
                                                  ? QStringLiteral("Készletérték kimutatás - elfekvő készlet")
                                                  : QStringLiteral("Készletérték kimutatás"),
                                              QStringLiteral("termék"), kTabla,
                                              QStringLiteral("Készletérték kimutatás V2"),
                                              QStringLiteral("kimutatas_keszletertek.htm"), QStringLiteral("TERMEKNEV")),
                         szuro, kNyomtatasJog,
                         [this] { return std::make_unique<TKeszleterteklistanyomtForm>(this); }, parent),
      SzuresForm(szuro) {
  auto* cimke = new QLabel(QStringLiteral("Készletérték számítás alapja:"), this);
  ComboKeszletErtekAlapja = new QComboBox(this);
  ComboKeszletErtekAlapja->setObjectName(QStringLiteral("ComboKeszletErtekAlapja"));
  ComboKeszletErtekAlapja->addItems(KeszletErtekAlapok());
  cimke->setBuddy(ComboKeszletErtekAlapja);
  // A stored value that is no number, or lies outside the list of bases, falls back to the first
  // basis.
  bool szam = false;
  const int index = RegistryOlvas(true, kBeallitasok, kAlapKulcs, QStringLiteral("0")).toInt(&szam);
  ComboKeszletErtekAlapja->setCurrentIndex(szam && index >= 0 && index < ComboKeszletErtekAlapja->count() ? index : 0);
  KeresoPanel->addWidget(cimke);
  KeresoPanel->addWidget(ComboKeszletErtekAlapja);
  // Connected after the stored index is set; earlier, restoring it would already run alapValtozas,
  // with its registry write and refresh.
  connect(ComboKeszletErtekAlapja, &QComboBox::currentIndexChanged, this, [this](int i) { alapValtozas(i); });
}

bool TKeszleterteklistaForm::Elfekvo() const { return SzuresForm->ElfekvoKeszlet; }

QString TKeszleterteklistaForm::Cim() const {
  return Elfekvo() ? QStringLiteral("Készletérték kimutatás - elfekvő készlet") : QStringLiteral("Készletérték kimutatás");
}

// Writes the starting values into the filter dialog, which ListaSQL reads later. It needs the
// slow-moving flag set beforehand, as the day and the stock range depend on it.
void TKeszleterteklistaForm::InduloElsoalaphelyzet() {
  TKeszletertekSzuresForm& sz = *SzuresForm;
  sz.StatuszCombo->setCurrentIndex(0);
  QDate nap = QDate::currentDate();
  if (Elfekvo()) {
    bool szam = false;
    // The number of days falls back to 90 both when nothing is stored and when the stored text is
    // not a number.
    const int napok = RegistryOlvas(true, kBeallitasok, kNapokKulcs, QStringLiteral("90")).toInt(&szam);
    nap = nap.addDays(-(szam ? napok : 90));
  } else {
    // A lower bound of one quantity step leaves out products with zero or negative stock through
    // the range condition in torlesek. The slow-moving list needs no such bound, as
    // elfekvoFeltetel asks for a positive quantity itself.
    sz.keszlet->Tol->setText(SzamFormazas(TizedesLepeskoz(quint8(Foablak().MennyisegTizedes)),
                                          quint8(Foablak().MennyisegTizedes)));
  }
  TSzuresAblakKeret::DatumBeallitas(sz.fordulonap, nap);
}

// Saves the new basis and refreshes the list. ListaSQL reads the index from the combo itself, so
// nothing is passed on; a combo without a selection gives -1 and changes nothing.
void TKeszleterteklistaForm::alapValtozas(int index) {
  if (index < 0)
    return;
  RegistryIr(true, kBeallitasok, kAlapKulcs, QString::number(index));
  // Taken before the refresh, while the current row is still that of the old list.
  PozicioID = AktualisID();
  Frissites();
}

// The shelf locations of one warehouse: the user's only warehouse, the
// company's only one, or the only one ticked.
void TKeszleterteklistaForm::polchelyRaktar() {
  // Cleared first, because the list object is rebuilt with other filters and a warehouse from the
  // previous build must not stay.
  PolchelyRaktar = 0;
  if (!TKeszletTermekSzures::PolchelyKezeles())
    return;
  const QString sajat = EngedelyezettRaktarakLekerdezes().trimmed();
  // A comma means several permitted warehouses: "3" settles on warehouse 3, while "3,5" goes on to
  // the next tests.
  if (!sajat.isEmpty() && !sajat.contains(QLatin1Char(','))) {
    PolchelyRaktar = sajat.toInt();
    return;
  }
  Lekerdezes lek(MainConnection);
  // One query gives both the count and the id; min(id) is the warehouse's own id when the count is
  // 1.
  lek.Open(QStringLiteral("select min(id) as id,count(*) as db from raktar"));
  if (lek.AsInteger(QStringLiteral("db")) == 1) {
    PolchelyRaktar = lek.AsInteger(QStringLiteral("id"));
    return;
  }
  // The loop keeps the last ticked warehouse, so the count decides whether it may be used: with
  // two ticked, or none, the result goes back to 0.
  int kijelolt = 0;
  for (const TSzuresCsopRecord& r : std::as_const(SzuresForm->Raktarak))
    if (r.Kijelolve) {
      ++kijelolt;
      PolchelyRaktar = r.Ertek.toInt();
    }
  if (kijelolt != 1)
    PolchelyRaktar = 0;
}

// The stock of the cut-off day, or the inventory corrections of that day
// (FIFO: the stock without them), in the chosen warehouses.
QString TKeszleterteklistaForm::mennyisegOszlop(QStringList& leiras) const {
  // Picks the movements that make up the quantity and adds the matching text to the description.
  // The slow-moving list gets no date condition here: its day is the start of the period without
  // sales, not a cut-off, so the quantity takes in movements of any date.
  const TKeszletertekSzuresForm& sz = *SzuresForm;
  const QDate nap = sz.Fordulonap();
  QString feltetel;
  if (Elfekvo()) {
    if (nap.isValid()) {
      // The count of days is left out of the text when the day is today or later.
      const qint64 napok = nap.daysTo(QDate::currentDate());
      leiras << napSzoveg(nap) +
                    (napok > 0 ? QStringLiteral(" óta (") + QString::number(napok) + QStringLiteral(" napja) ") : QStringLiteral(" óta ")) +
                    QStringLiteral("nem fogyó, készleten lévő termékek,");
    }
  } else if (sz.Leltarkorrekcio() && FIFOAlap(m_alap)) {
    // FIFO values a stock against its receipts, so the quantity here is the stock up to the day
    // minus that day's correction rows, not the corrections themselves.
    feltetel = QStringLiteral(" and not (bt.fejtipus='L'") + napFeltetel(QStringLiteral("bt.datum"), nap) +
               QStringLiteral(")") + DatumHatarFeltetel(QStringLiteral("bt.datum"), nap);
    leiras << QStringLiteral("készletérték ") + napSzoveg(nap) + QStringLiteral(" napon rögzített leltárkorrekció nélkül,");
  } else if (sz.Leltarkorrekcio()) {
    // With the other bases the quantity is the sum of that day's corrections, which may be
    // negative.
    feltetel = QStringLiteral(" and bt.fejtipus='L'") + napFeltetel(QStringLiteral("bt.datum"), nap);
    leiras << QStringLiteral("leltárkorrekció (") + napSzoveg(nap) + QStringLiteral(") készletértéke,");
  } else if (nap.isValid()) {
    feltetel = DatumHatarFeltetel(QStringLiteral("bt.datum"), nap);
    leiras << QStringLiteral("fordulónap: ") + napSzoveg(nap) + QLatin1Char(',');
  }
  // The warehouse condition names bt.raktarid, the alias the date conditions above use too, so
  // they can be appended to one another.
  QStringList raktar;
  CsoportSzures(raktar, leiras, sz.Raktarak, QStringLiteral("bt.raktarid"), QStringLiteral("érintett raktár"));
  return QStringLiteral("round(") + KeszletOszlopSQL(QStringLiteral("t.id"), QString(), feltetel + raktar.join(QString())) +
         QLatin1Char(',') + q() + QLatin1Char(')');
}

// The order matters: m_alap comes first because the currency, the FIFO flag and mennyisegOszlop
// depend on it, and RaktarLista runs before the ticked warehouses are read. The base calls this
// for a build; ListaEpitesUtan relies on the members set here.
QStringList TKeszleterteklistaForm::ListaSQL(QStringList& leiras) {
  TKeszletertekSzuresForm& sz = *SzuresForm;
  m_alap = std::max(0, ComboKeszletErtekAlapja->currentIndex());
  Penznem = KeszletErtekPenznem(m_alap);
  sz.FIFOAlap = FIFOAlap(m_alap);
  sz.RaktarLista();
  polchelyRaktar();
  // An invalid date stands for no cut-off. The slow-moving list uses it because its day does not
  // limit the receipts that give the unit value.
  m_ertekNap = Elfekvo() ? QDate() : sz.Fordulonap();
  // The column exists in both cases, since Oszlopok names it even when it is hidden. The subselect
  // is scalar, so it relies on at most one shelf row per product and warehouse; PostgreSQL rejects
  // a second one.
  const QString polchely =
      PolchelyRaktar > 0 ? QStringLiteral("(select p.azonosito::text from polchely p where p.termekid=t.id and p.raktarid=") +
                               QString::number(PolchelyRaktar) + QLatin1Char(')')
                         : QStringLiteral("cast('' as varchar(20))");
  // The statement ends inside its where clause, so the later pieces can be appended with "and".
  // osszeg is created as a typed null and filled in ListaEpitesUtan, once the unit value is final.
  QStringList sql{QStringLiteral("create temp table ") + kTabla +
                  QStringLiteral(" as select t.id,t.megnevezes as termeknev,t.mee,t.termekkod,t.cikkszam,t.torolt,") +
                  polchely + QStringLiteral(" as polchelyazonosito,") + KeszletErtekOszlopSQL(m_alap, m_ertekNap) +
                  QStringLiteral("::numeric(19,4) as egysegar,") + mennyisegOszlop(leiras) +
                  QStringLiteral(" as mennyiseg,null::numeric as osszeg from termek t where t.keszletkezeles='T' ")};
  sz.TermekFeltetelek(sql, leiras);
  sz.CsoportFeltetelek(sql, leiras);
  // Index 0 keeps active products (torolt is null), 1 the hidden ones (torolt='T'), and 2 adds
  // neither condition nor description.
  if (const int statusz = sz.StatuszCombo->currentIndex(); statusz != 2) {
    leiras << sz.StatuszCombo->currentText() + QLatin1Char(',');
    sql << (statusz == 1 ? QStringLiteral(" AND t.torolt='T' ") : QStringLiteral(" AND t.torolt is null "));
  }
  // The conditions on quantity and shelf come in a second statement because a where clause cannot
  // refer to the columns computed in its own select.
  return {sql.join(QString()), megtartas(torlesek(leiras))};
}

// The conditions on the built rows: shelf, stock range, slow-moving,
// corrections.
QStringList TKeszleterteklistaForm::torlesek(QStringList& leiras) const {
  const TKeszletertekSzuresForm& sz = *SzuresForm;
  QStringList f;
  if (TKeszletTermekSzures::PolchelyKezeles() && !sz.polchely->Szoveg->text().trimmed().isEmpty()) {
    const quint8 mod = quint8(sz.polchely->Mod->currentIndex());
    // With a single warehouse the built shelf column can be searched. Otherwise that column is
    // empty, so the search goes to the shelf table and a product stays if a matching shelf exists
    // in any warehouse.
    if (PolchelyRaktar > 0) {
      SzovegSzures(f, leiras, sz.polchely->Szoveg->text(), mod, QStringLiteral("polchelyazonosito"),
                   QStringLiteral("a polchely"));
    } else {
      QStringList p;
      SzovegSzures(p, leiras, sz.polchely->Szoveg->text(), mod, QStringLiteral("p.azonosito"), QStringLiteral("a polchely"));
      f << QStringLiteral(" AND id in (select p.termekid from polchely p where p.termekid>0 ") + p.join(QString()) +
               QStringLiteral(") ");
    }
  }
  SzamTartomanySzures(f, leiras, sz.keszlet->TolSzoveg(), sz.keszlet->IgSzoveg(), QStringLiteral("mennyiseg"),
                      QStringLiteral("a készletmennyiség"));
  if (Elfekvo()) {
    // The warehouse text is collected into a list that is dropped, as mennyisegOszlop has already
    // put it into the description.
    QStringList raktar, nincsLeiras;
    CsoportSzures(raktar, nincsLeiras, sz.Raktarak, QStringLiteral("bt.raktarid"), QStringLiteral("érintett raktár"));
    f << elfekvoFeltetel(raktar.join(QString()));
  } else if (sz.Leltarkorrekcio()) {
    // Products that the corrections left at zero are dropped; negative quantities stay.
    f << QStringLiteral(" and mennyiseg<>0 ");
  }
  return f;
}

// In stock, no sale (invoice, delivery note or work-sheet row with a
// positive quantity, or an assembly consuming it; parked invoices do not
// count) in the warehouses since the day, and in since that day.
QString TKeszleterteklistaForm::elfekvoFeltetel(const QString& raktarFeltetel) const {
  // The text becomes part of megtartas's delete, which gives the table no alias, so the subselects
  // refer to the row by the table's name. Without a valid day a sale of any date rules the product
  // out, and the test of the first receipt is skipped.
  const QDate nap = SzuresForm->Fordulonap();
  QString s = QStringLiteral(
                  " and mennyiseg>0 and not exists (select 1 from biztetel bt where bt.termekid=") +
              kTabla +
              QStringLiteral(".id and (((bt.fejtipus='S' or bt.fejtipus='Z' or bt.fejtipus='U') and bt.mennyiseg>0) "
                             "or (bt.fejtipus='G' and bt.keszletvaltozas<0))") +
              (nap.isValid() ? QStringLiteral(" and bt.datum>=") + SQLDatum(nap) : QString()) +
              QStringLiteral(" and not (bt.fejtipus='S' and exists (select 1 from szamla sz where sz.id=bt.fejid and "
                             "sz.tipusinfo='F'))") +
              raktarFeltetel + QStringLiteral(") ");
  // The first receipt must fall on the day or before it. With 1 March as the day, a product first
  // received on 10 March is dropped even if unsold, and one received on 1 March in the afternoon
  // stays. A product without receipts gives null and is deleted too.
  if (nap.isValid()) {
    // The warehouse condition was written for bt; this subselect uses bt2, so the column is
    // renamed to match.
    QString bevetel = raktarFeltetel;
    bevetel.replace(QStringLiteral("bt.raktarid"), QStringLiteral("bt2.raktarid"));
    s += QStringLiteral(" and (select min(bt2.datum) from biztetel bt2 where bt2.termekid=") + kTabla +
         QStringLiteral(".id and bt2.keszletvaltozas>0") + bevetel + QStringLiteral(")<") + SQLDatum(nap.addDays(1)) +
         QLatin1Char(' ');
  }
  return s;
}

// The moving average and FIFO into the built rows, then every row's value.
void TKeszleterteklistaForm::ListaEpitesUtan() {
  // Has to precede the update: for the moving average and FIFO the unit value is a placeholder
  // until this call. The update multiplies the value as stored with four decimals: 1000 over a
  // stock of 3 is kept as 333.3333, and times 3 gives 999.9999, which is 1000.00 at two decimals.
  KeszletErtekPassz(m_alap, kTabla, m_ertekNap);
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update ") + kTabla + QStringLiteral(" set osszeg=round(mennyiseg*egysegar,") +
               QString::number(Penznem.TizedesVeg) + QLatin1Char(')'));
}

// Currency, decimals and the shelf column's visibility come from members that ListaSQL sets, so
// the result fits the last build.
QList<TNyilvOszlop> TKeszleterteklistaForm::Oszlopok() const {
  const QString deviza = QLatin1Char(' ') + Penznem.DevizaNev;
  return {{QStringLiteral("ID"), QStringLiteral("Sorszám"), 8, true, Qt::AlignRight},
          {QStringLiteral("TERMEKNEV"), QStringLiteral("Termék neve"), 58},
          {QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód"), 13},
          {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 15},
          {QStringLiteral("EGYSEGAR"), QStringLiteral("Egységár"), 15, true, {}, Penznem.TizedesEar, deviza},
          {QStringLiteral("MENNYISEG"), QStringLiteral("Mennyiség"), 15, true, {}, Foablak().MennyisegTizedes},
          {QStringLiteral("MEE"), QStringLiteral("Mee."), 5},
          {QStringLiteral("OSSZEG"), QStringLiteral("Készletérték"), 15, true, {}, Penznem.TizedesVeg, deviza},
          {QStringLiteral("POLCHELYAZONOSITO"), QStringLiteral("Polchely"), 20, PolchelyRaktar > 0},
          {QStringLiteral("TOROLT"), QStringLiteral("Törölt (inaktív)"), 1, false}};
}

// The sums by the server; the quantity only when every row has one unit.
void TKeszleterteklistaForm::calcOsszesen() {
  Lekerdezes lek(MainConnection);
  lek.Open(QStringLiteral("select sum(osszeg)::float8 as ertek,sum(mennyiseg)::float8 as mennyiseg from ") + kTabla +
           QStringLiteral(" where id>0"));
  OsszErtek = lek.AsFloat(QStringLiteral("ertek"));
  // Sets KozosMee, which the next line tests; 5 pieces and 3 kilograms have no meaningful sum, so
  // the quantity is then 0.
  KozosMeeSzamitas();
  OsszMennyiseg = KozosMee.isEmpty() ? 0 : lek.AsFloat(QStringLiteral("mennyiseg"));
}

// Recalculates the sums at each call and leaves them in the members, where the print form reads
// them.
QHash<QString, QString> TKeszleterteklistaForm::OszlopLablecek() {
  calcOsszesen();
  QHash<QString, QString> l;
  l.insert(QStringLiteral("OSSZEG"),
           SzamFormazas(OsszErtek, quint8(Penznem.TizedesVeg)) + QLatin1Char(' ') + Penznem.DevizaNev);
  if (!KozosMee.isEmpty()) {
    l.insert(QStringLiteral("MENNYISEG"), SzamFormazas(OsszMennyiseg, quint8(Foablak().MennyisegTizedes)));
    l.insert(QStringLiteral("MEE"), KozosMee);
  }
  return l;
}

// The visible columns and the hidden-product flag last ("Igen"), hidden
// products' rows coloured; the sums of quantity (one unit) and value.
void TKeszleterteklistaForm::ExcelExport() {
  Exportalas(Cim(), [this] {
    // TOROLT is hidden in the list, so it is asked for by name to get into the export.
    TExportTabla t = NyilvExportTabla(*this, {QStringLiteral("TOROLT")}, {}, {}, {});
    for (qsizetype i = 0; i < t.Oszlopok.size(); ++i)
      if (t.Oszlopok[i].Mezo == QLatin1String("TOROLT"))
        t.Oszlopok.move(i, t.Oszlopok.size() - 1);
    // Copied before the replacement below, which calls the earlier function for the values;
    // reading t.Ertek from inside it would make it call itself.
    const auto ertek = t.Ertek;
    t.Ertek = [ertek](int sor, const QString& mezo) -> QVariant {
      const QVariant v = ertek(sor, mezo);
      if (mezo == QLatin1String("TOROLT"))
        return v.toString().trimmed() == QLatin1String("T") ? QVariant(QStringLiteral("Igen")) : QVariant();
      return v;
    };
    const QString mee = KozosMee;
    // Totals are written as formulas over the column's range, not as numbers. The quantity gets
    // one only when there is a common unit, and the unit column then shows that unit.
    t.Osszesito = [mee](const TExportOszlop& oszlop, const QString& tartomany) -> QVariant {
      if (oszlop.Mezo == QLatin1String("MEE"))
        return mee.isEmpty() ? QVariant() : QVariant(mee);
      if (oszlop.Mezo == QLatin1String("OSSZEG") || (oszlop.Mezo == QLatin1String("MENNYISEG") && !mee.isEmpty()))
        return QStringLiteral("=SUM(") + tartomany + QLatin1Char(')');
      return {};
    };
    return t;
  });
}

// Both rights are needed, and neither window may be open already. The filter is declared before
// the list, so it is destroyed after it, as the list keeps a pointer to it.
void KeszleterteklistaMeghivas(bool elfekvo) {
  if (!JogosultsagEllenorzes(QStringLiteral("KESZLETERTEKLISTA_BELEP")) ||
      !JogosultsagEllenorzes(QStringLiteral("BESZERZESIAR_MEGTEKINT")) ||
      AblakHatterbenNyitva({QStringLiteral("KeszletertekSzuresForm"), QStringLiteral("KeszleterteklistaForm")}))
    return;
  TKeszletertekSzuresForm szuro;
  // Set before the list is constructed, because its title and its starting values depend on the
  // mode.
  szuro.ElfekvoKeszlet = elfekvo;
  szuro.SzuresTorlese();
  TKeszleterteklistaForm lista(&szuro);
  // Runs after the filter is cleared, so that the starting day and stock range are what the dialog
  // shows.
  lista.InduloElsoalaphelyzet();
  // Cancelling the filter dialog ends the opening before the list is shown; when the setting is
  // off, the list opens straight with the starting values.
  if (KimutatasElottSzures() && ModalMutat(&szuro) != QDialog::Accepted)
    return;
  ModalMutat(&lista);
}

void KeszleterteklistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  // Both commands run the same opener and differ in the mode alone; each run makes its own filter
  // and list.
  parancsBeallitas(QStringLiteral("Mindentermk1"), [] { KeszleterteklistaMeghivas(false); });
  parancsBeallitas(QStringLiteral("Elfekvkszleteklistja1"), [] { KeszleterteklistaMeghivas(true); });
}
