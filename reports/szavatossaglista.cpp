/*
 * Shows the current stock of expiry-tracked products as batches, built in two stages. ListaSQL
 * gives the statements that put the stock per product and warehouse into one temporary table; once
 * they have run, ListaEpitesUtan has SzavatossagBontas split that stock and fills the grid's table
 * from the result. The second stage depends on the first for the table and for m_raktarFeltetel.
 * OszlopLablecek works out the common unit and the total that the footer and the print show. The
 * window is opened from the menu with an end date, or from the product register for one product.
 */
#include "reports/szavatossaglista.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSqlRecord>

#include "common/beallitasok.h"
#include "common/gyariszam.h"
#include "common/keszlet.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/nyilvszures.h"
#include "common/szamok.h"
#include "common/szavatossag.h"
#include "masterdata/nyilvexport.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqlszoveg.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "reports/szavatossagbontas.h"
#include "reports/szavatossaglistanyomt.h"
#include "reports/szavatossagszures.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kTabla = QStringLiteral("tempszavatossaglista");
const QString kKeszlet = QStringLiteral("tempszavsegedkeszlet");
const QString kNyomtatasJog = QStringLiteral("SZAVATOSSAGLISTA_NYOMTATAS");
const QString kLotKulcs = QStringLiteral("LOT bontas szavatossag");
const QString kCim = QStringLiteral("Lejáró szavatosságú termékek listája");

QString q() { return QString::number(Foablak().MennyisegTizedes); }

}  // namespace

TSzavatossaglistaForm::TSzavatossaglistaForm(TSzavatossagSzuresForm* szuro, QWidget* parent)
    : TKeszletListaKeret(TermekListaBeallitas(QStringLiteral("SzavatossaglistaForm"), kCim, QStringLiteral("tétel"), kTabla,
                                              QStringLiteral("Szavatossag lista V2"),
                                              QStringLiteral("kimutatas_szavatossag.htm"), QStringLiteral("SZAVATOSSAGIDO")),
                         szuro, kNyomtatasJog,
                         [this] { return std::make_unique<TSzavatossaglistanyomtForm>(this); }, parent),
      SzuresForm(szuro) {
  TobbRaktar = TobbRaktarVan(true);
  CBLotbontas = new QCheckBox(QStringLiteral("LOT szerinti bontás"), this);
  CBLotbontas->setObjectName(QStringLiteral("CBLotbontas"));
  CBLotbontas->hide();
  KeresoPanel->addWidget(CBLotbontas);
  // The clicked signal comes from the user's action and not from setChecked, so Init can restore
  // the tick without starting a rebuild.
  connect(CBLotbontas, &QCheckBox::clicked, this, [this] { lotKattintas(); });
}

TSzavatossaglistaForm::~TSzavatossaglistaForm() {
  // SzavatossagBontasTablak doesn't name the stock table that this class creates, so it is added
  // here.
  for (const QString& t : SzavatossagBontasTablak() + QStringList{kKeszlet})
    TempTablaTorles(MainConnection, t);
}

void TSzavatossaglistaForm::Init() {
  const QSignalBlocker tiltas(CBLotbontas);
  const bool lot = LOTosTermekVan();
  CBLotbontas->setVisible(lot);
  CBLotbontas->setChecked(lot && RegistryOlvas(true, kBeallitasok, kLotKulcs, QStringLiteral("0")) == QLatin1String("1"));
}

void TSzavatossaglistaForm::InduloElsoalaphelyzet() {
  // A stored value that isn't a number counts as 7 days, and the end is held at the last day of
  // 2099. Only the end is set, so with an empty start the batches that have already expired stay
  // in the list.
  bool szam = false;
  const int napok = RegistryOlvas(true, kBeallitasok, QStringLiteral("Szavatossag lista napok szama"), QStringLiteral("7"))
                        .toInt(&szam);
  TSzuresAblakKeret::DatumBeallitas(SzuresForm->szavatossag.Ig,
                                    std::min(QDate::currentDate().addDays(szam ? napok : 7), QDate(2099, 12, 31)));
}

// isVisibleTo gives the right answer before the window is on screen, when isVisible would still be
// false. A hidden box counts as no breakdown even if it is ticked.
bool TSzavatossaglistaForm::LotBontas() const { return CBLotbontas->isVisibleTo(this) && CBLotbontas->isChecked(); }

void TSzavatossaglistaForm::lotKattintas() {
  // The position is noted before the rebuild replaces the rows. The id is the product's, so it
  // still means something after batches are split or merged.
  PozicioID = AktualisID();
  Frissites();
  RegistryIr(true, kBeallitasok, kLotKulcs, CBLotbontas->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// The current stock of the filtered expiry-tracked products per warehouse.
QString TSzavatossaglistaForm::keszletSQL(QStringList& leiras) {
  TSzavatossagSzuresForm& sz = *SzuresForm;
  sz.RaktarLista();
  // The join to polchely is an inner one and would drop products without a shelf, so it is made
  // only when a shelf text is typed.
  const bool polchely = TKeszletTermekSzures::PolchelyKezeles() && !sz.polchely->Szoveg->text().trimmed().isEmpty();
  QStringList sql{QStringLiteral("create temp table ") + kKeszlet +
                  QStringLiteral(" as select bt.termekid,bt.raktarid,round(sum(bt.keszletvaltozas)::numeric,") + q() +
                  QStringLiteral(") as mennyiseg from biztetel bt join termek t on t.id=bt.termekid ") +
                  (polchely ? QStringLiteral("join polchely p on p.termekid=bt.termekid and p.raktarid=bt.raktarid ")
                            : QString()) +
                  QStringLiteral("where t.szavatossag='T' and t.torolt is null ")};
  sz.TermekFeltetelek(sql, leiras);
  if (polchely)
    SzovegSzures(sql, leiras, sz.polchely->Szoveg->text(), quint8(sz.polchely->Mod->currentIndex()),
                 QStringLiteral("p.azonosito"), QStringLiteral("a polchely"));
  // The warehouse condition is collected apart and kept, because SzavatossagBontas applies the
  // same text to its own biztetel, also under the alias bt.
  QStringList raktar;
  CsoportSzures(raktar, leiras, sz.Raktarak, QStringLiteral("bt.raktarid"), QStringLiteral("érintett raktár"));
  m_raktarFeltetel = raktar.join(QString());
  sql << m_raktarFeltetel;
  sz.CsoportFeltetelek(sql, leiras);
  sql << QStringLiteral(" group by bt.termekid,bt.raktarid");
  return sql.join(QString());
}

QStringList TSzavatossaglistaForm::ListaSQL(QStringList& leiras) {
  // Tells the filter window whether to show its LOT row the next time it opens. In the statements
  // the drop has to precede the create, as a refresh finds the table of the previous build on the
  // connection.
  SzuresForm->LotBontas = LotBontas();
  return {TempTablaTorlesSQL(kKeszlet), keszletSQL(leiras)};
}

// The batches of the stock, then the list over them with the conditions on
// the batches.
void TSzavatossaglistaForm::ListaEpitesUtan() {
  // The date and quantity conditions have to come after the split. When the stock is shared out
  // from the latest date, a stock of 10 with batches of 6 in March and 8 in February gives
  // February 4; cutting March off beforehand would give it 8.
  const TSzavatossagSzuresForm& sz = *SzuresForm;
  const bool lot = LotBontas();
  const QString forras = SzavatossagBontas(lot, m_raktarFeltetel);
  // The shelf is read by a sub-select so that a batch without one keeps its row; it must find at
  // most one shelf per product and warehouse. The closing "where true" lets the conditions begin
  // with "and".
  QStringList sql{QStringLiteral("create temp table ") + kTabla +
                  QStringLiteral(" as select tmp.mennyiseg::float8 as mennyiseg,tmp.raktarid,tmp.szavatossagido,t.id,"
                                 "t.megnevezes as termeknev,t.termekkod,t.cikkszam,t.mee,r.megnevezes as raktarneve,"
                                 "tmp.lotazonosito::varchar(20) as lotazonosito,") +
                  (TKeszletTermekSzures::PolchelyKezeles()
                       ? QStringLiteral("(select p.azonosito::text from polchely p where p.termekid=t.id and p.raktarid=r.id)")
                       : QStringLiteral("cast('' as varchar(20))")) +
                  QStringLiteral(" as polchelyazonosito from ") + forras +
                  QStringLiteral(" tmp join termek t on t.id=tmp.termekid join raktar r on r.id=tmp.raktarid where true ")};
  QStringList& leiras = SzuroFeltetelek;
  SzamTartomanySzures(sql, leiras, sz.keszlet->TolSzoveg(), sz.keszlet->IgSzoveg(), QStringLiteral("tmp.mennyiseg"),
                      QStringLiteral("a mennyiség"));
  DatumTartomanySzures(sql, leiras, QStringLiteral("tmp.szavatossagido"), TSzuresAblakKeret::Datum(sz.szavatossag.Tol),
                       TSzuresAblakKeret::Datum(sz.szavatossag.Ig), QStringLiteral("a szavatossági idő"));
  // Without the breakdown the LOT column is empty text, and a LOT typed earlier would be compared
  // with that.
  if (lot)
    SzovegSzures(sql, leiras, sz.lotazonosito->Szoveg->text(), quint8(sz.lotazonosito->Mod->currentIndex()),
                 QStringLiteral("tmp.lotazonosito"), QStringLiteral("a LOT azonosító"));
  Lekerdezes(MainConnection).ExecSQL(sql.join(QString()));
}

QList<TNyilvOszlop> TSzavatossaglistaForm::Oszlopok() const {
  // The name takes over the 26 of the hidden warehouse column: 50 + 26 = 76. ID is the product's
  // id, so the batches of one product repeat it.
  const int tizedes = Foablak().MennyisegTizedes;
  return {{QStringLiteral("ID"), QStringLiteral("Sorszám"), 8, true, Qt::AlignRight},
          {QStringLiteral("TERMEKNEV"), QStringLiteral("Termék neve"), TobbRaktar ? 50 : 76},
          {QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód"), 13},
          {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 15},
          {QStringLiteral("SZAVATOSSAGIDO"), QStringLiteral("Szavatosság"), 12},
          {QStringLiteral("MENNYISEG"), QStringLiteral("Mennyiség"), 15, true, {}, tizedes},
          {QStringLiteral("MEE"), QStringLiteral("Mee."), 5},
          {QStringLiteral("RAKTARNEVE"), QStringLiteral("Érintett raktár"), 26, TobbRaktar},
          {QStringLiteral("POLCHELYAZONOSITO"), QStringLiteral("Polchely"), 20, TKeszletTermekSzures::PolchelyKezeles()},
          {QStringLiteral("LOTAZONOSITO"), QStringLiteral("LOT azonosító"), 20, LotBontas()},
          {QStringLiteral("RAKTARID"), QStringLiteral("RAKTARID"), 5, false}};
}

// Expired and expiring today.
QColor TSzavatossaglistaForm::SorSzin(const QSqlRecord& sor) const {
  const QDate nap = sor.value(QStringLiteral("szavatossagido")).toDate();
  return nap.isValid() && nap <= QDate::currentDate() && sor.value(QStringLiteral("id")).toInt() > 0
             ? WinSzin(Szinek().SzinSzamlaNincsNyomtatva)
             : QColor();
}

QHash<QString, QString> TSzavatossaglistaForm::OszlopLablecek() {
  KozosMeeSzamitas();
  // Zero is set first, so with mixed units no earlier total is left in the field, which the print
  // window also reads.
  OsszMennyiseg = 0;
  QHash<QString, QString> l;
  if (KozosMee.isEmpty())
    return l;
  Lekerdezes lek(MainConnection);
  lek.Open(QStringLiteral("select sum(mennyiseg)::float8 as mennyiseg from ") + kTabla);
  OsszMennyiseg = lek.AsFloat(QStringLiteral("mennyiseg"));
  l.insert(QStringLiteral("MENNYISEG"), SzamFormazas(OsszMennyiseg, quint8(Foablak().MennyisegTizedes)));
  l.insert(QStringLiteral("MEE"), KozosMee);
  return l;
}

// Dates as the list shows them; the quantity summed under one unit.
void TSzavatossaglistaForm::ExcelExport() {
  Exportalas(kCim, [this] {
    TExportTabla t = NyilvExportTabla(*this, {}, {}, {}, {});
    // This is a spreadsheet format, where mm after the year means months; the print's Qt format
    // needs MM for the same.
    for (TExportOszlop& o : t.Oszlopok)
      if (o.Mezo == QLatin1String("SZAVATOSSAGIDO"))
        o.Formatum = QStringLiteral("yyyy.mm.dd.");
    t.SorSzin = [](int) { return QColor(); };
    t.Osszesito = MennyisegOsszesito(KozosMee, [](const QString& mezo) { return mezo == QLatin1String("MENNYISEG"); });
    return t;
  });
}

void SzavatossaglistaMeghivas() {
  if (!JogosultsagEllenorzes(QStringLiteral("SZAVATOSSAGLISTA_BELEP")) ||
      AblakHatterbenNyitva({QStringLiteral("SzavatossagSzuresForm"), QStringLiteral("SzavatossaglistaForm")}))
    return;
  if (!SzavatossagosTermekVan()) {
    FigyelmeztetoUzenet(QStringLiteral("A funkció használatához legalább 1 termék adatlapján kapcsolja be a "
                                       "szavatossági idő kezelését!"));
    return;
  }
  // The filter is created first because the list keeps a pointer to it; objects are destroyed in
  // reverse order, so the list goes before it. Clearing has to precede InduloElsoalaphelyzet,
  // which puts in the end date.
  TSzavatossagSzuresForm szuro;
  szuro.SzuresTorlese();
  TSzavatossaglistaForm lista(&szuro);
  lista.Init();
  lista.InduloElsoalaphelyzet();
  if (KimutatasElottSzures() && ModalMutat(&szuro) != QDialog::Accepted)
    return;
  ModalMutat(&lista);
}

void SzavatossaglistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  parancsBeallitas(QStringLiteral("SzavatossagMenu"), [] { SzavatossaglistaMeghivas(); });
  // Every batch of the register's product, whatever its date.
  NyilvMegnyitok()[QStringLiteral("SzavatossaglistaForm")] = [](const TNyilvMegnyitas& m) {
    // InduloElsoalaphelyzet is left out here, so no end date narrows the list. The same id at both
    // ends of the code range picks one product.
    TSzavatossagSzuresForm szuro;
    szuro.SzuresTorlese();
    szuro.kod->Tol->setText(QString::number(m.TermekID));
    szuro.kod->Ig->setText(QString::number(m.TermekID));
    TSzavatossaglistaForm lista(&szuro);
    lista.Init();
    ModalMutat(&lista);
    return false;
  };
}
