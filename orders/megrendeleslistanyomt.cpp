/*
 * Builds two printouts from one dialog: the list of customer orders and the picking list, told
 * apart by ListaTipus. The order list lays out the rows of Sorok() and takes its totals from the
 * register window, while the picking list runs its own grouped query. EllenorzesOk loads the
 * picking rows into m_sorok and works out their common unit and total. Both kiszedesiLista and
 * kiszedesExport read these fields without querying again, so the check has to run before either.
 * When the spreadsheet is chosen, the check writes it itself and returns false, and no report is
 * built.
 */
#include "orders/megrendeleslistanyomt.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/beallitasok.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"
#include "common/szurofeltetel.h"
#include "masterdata/nyilvexport.h"
#include "orders/megrendelesnyilv.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

const QString kKiszedes = QStringLiteral("KISZEDESLISTA");
const QString kMegrendelesCim = QStringLiteral("Vevői megrendelések listája");
const QString kKiszedesCim = QStringLiteral("Kiszedési lista");

// Leads the names of the stored settings, so the two lists keep separate choices: the picking
// list's screen option is stored as Kiszedes_lista_kepernyo.
QString elotag(const QString& listaTipus) {
  return listaTipus == kKiszedes ? QStringLiteral("Kiszedes_lista_") : QStringLiteral("Megrendeles_lista_");
}

// The picking list's columns: head, field, display label of the
// spreadsheet (the head when empty).
struct TKiszedesOszlop {
  const char* Felirat;
  double Szelesseg;
  // Matches a column alias of the query in KiszedesiSorok, in upper case; renaming one means
  // renaming the other.
  const char* Mezo;
  // Has to be an empty string, not null, when there is no separate label, because the export looks
  // at its first character.
  const char* XlsFelirat;
};
// The order here is the column order on paper and in the spreadsheet. ID has to stay first among
// the columns, since kiszedesiLista writes the "Összesen:" label into column 0.
const TKiszedesOszlop kKiszedesOszlopok[] = {{"Sorsz.", 12, "ID", "Sorszám"},
                                             {"Megnevezés", 70, "MEGNEVEZES", ""},
                                             {"Termékkód", 25, "TERMEKKOD", ""},
                                             {"Cikkszám", 25, "CIKKSZAM", ""},
                                             {"Mennyiség", 22, "SUMMENNYISEG", ""},
                                             {"Mee.", 12, "MEE", ""},
                                             {"Raktár", 30, "RAKTARNEVE", "Raktár neve"},
                                             {"Polchely", 25, "POLCHELYAZONOSITO", ""}};

// The columns shown: the shelf location only with shelf locations on.
QList<TKiszedesOszlop> kiszedesOszlopok(bool polchely) {
  QList<TKiszedesOszlop> l;
  // With polchely false, seven of the eight columns remain. The query still returns a
  // polchelyazonosito field then, but nothing displays it.
  for (const TKiszedesOszlop& o : kKiszedesOszlopok)
    if (polchely || qstrcmp(o.Mezo, "POLCHELYAZONOSITO") != 0)
      l << o;
  return l;
}

}  // namespace

// Any type other than KISZEDESLISTA is treated as the order list. The base class is initialised
// before the ListaTipus member, so its arguments are worked out from the parameter. The shelf
// location setting is read once and holds for the life of the window.
TMegrendeleslistanyomtForm::TMegrendeleslistanyomtForm(TMegrendelesnyilvForm* nyilvantartas,
                                                       const QString& listaTipus, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("MegrendeleslistanyomtForm"),
                       listaTipus == kKiszedes ? QStringLiteral("Kiszedési lista készítése")
                                               : QStringLiteral("Megrendelés lista nyomtatása"),
                       listaTipus == kKiszedes ? QStringLiteral("megrendeles_kiszedeslista.htm")
                                               : QStringLiteral("megrendeles_listanyomtatas.htm"),
                       elotag(listaTipus), nyilvantartas, parent),
      ListaTipus(listaTipus),
      m_megrendelesek(nyilvantartas),
      m_polchely(BeallitasOlvas(QStringLiteral("Polchely kezelése"), QStringLiteral("0")) == QLatin1String("1")) {
  TipusDoboz->setTitle(QStringLiteral("Kimutatás megtekintése:"));
  auto* sorok = new QVBoxLayout(TipusDoboz);
  RB1 = new QRadioButton(QStringLiteral("Képernyőn"), TipusDoboz);
  RB1->setObjectName(QStringLiteral("RB1"));
  RB2 = new QRadioButton(QStringLiteral("Excel állományban"), TipusDoboz);
  RB2->setObjectName(QStringLiteral("RB2"));
  sorok->addWidget(RB1);
  sorok->addWidget(RB2);
  // The order list has no spreadsheet choice here, so its radio buttons stay hidden and
  // BeallitasokMentese stores nothing for them.
  TipusDoboz->setVisible(kiszedes());
}

bool TMegrendeleslistanyomtForm::kiszedes() const { return ListaTipus == kKiszedes; }

void TMegrendeleslistanyomtForm::BeallitasokBetoltese() {
  // Anything except "0" means the screen, so a setting that was never stored also selects RB1.
  const bool kepernyo = Ertek(elotag(ListaTipus) + QStringLiteral("kepernyo"), QStringLiteral("1")) != QLatin1String("0");
  RB1->setChecked(kepernyo);
  RB2->setChecked(!kepernyo);
}

void TMegrendeleslistanyomtForm::BeallitasokMentese() {
  if (kiszedes())
    ErtekIras(elotag(ListaTipus) + QStringLiteral("kepernyo"), RB1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// Gives one row per product, warehouse and unit. Two orders with 3 and 2 pieces of a product from
// the same warehouse give one row of 5; a line of that product in another unit gets a row of its
// own.
RiportAdatok TMegrendeleslistanyomtForm::KiszedesiSorok() const {
  // The sum is rounded, not the single lines: with 2 decimals, 0.004 and 0.004 add up to 0.008 and
  // show as 0.01.
  const QString menny = QString::number(Foablak().MennyisegTizedes);
  QString sql = QStringLiteral(
                    "select t.id,t.megnevezes,t.termekkod,t.cikkszam,mt.raktarid,t.mee, "
                    "coalesce(round(sum(mt.mennyiseg)::numeric,") +
                menny +
                QStringLiteral("),0) as summennyiseg, "
                               "(select r.megnevezes from raktar r where mt.raktarid=r.id) as raktarneve ");
  // Both branches deliver a field of the same name, so the row layout does not depend on the
  // setting. The limit keeps the subquery to a single value when a product has several shelves in
  // one warehouse; PostgreSQL would otherwise stop the query with an error.
  sql += m_polchely ? QStringLiteral(", (select ph.azonosito from polchely ph where mt.termekid=ph.termekid and "
                                     "mt.raktarid=ph.raktarid limit 1) as polchelyazonosito ")
                    : QStringLiteral(", substring(t.megnevezes,1,20) as polchelyazonosito ");
  sql += QStringLiteral("from termek t, megrendelestetel mt where t.id=mt.termekid and t.keszletkezeles='T' ");
  // The ids are whole numbers only.
  QString lista = MegrendelesIDLista.trimmed();
  // Turns "(3,5)" into "3,5". An empty list instead takes the orders of tempmegrendelesek, the
  // temporary table filled by the register's own listing.
  lista.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
  sql += lista.isEmpty() ? QStringLiteral("and mt.fejid in (select id from tempmegrendelesek) ")
                         : QStringLiteral("and mt.fejid in (") + SQLAzonositoLista(lista) + QStringLiteral(") ");
  sql += QStringLiteral("group by mt.termekid,t.id,t.megnevezes,t.termekkod,t.cikkszam,mt.raktarid,t.mee ");
  sql += m_polchely ? QStringLiteral("order by raktarneve,polchelyazonosito,t.megnevezes")
                    : QStringLiteral("order by raktarneve,t.megnevezes");
  return RiportLekerdezes(sql);
}

// False has two meanings here: there is nothing to pick, or the spreadsheet branch has already
// done the work.
bool TMegrendeleslistanyomtForm::EllenorzesOk() {
  if (!kiszedes())
    return true;
  m_sorok = KiszedesiSorok();
  if (m_sorok.SorSzam() == 0) {
    FigyelmeztetoUzenet(QStringLiteral("A kiszedési lista nem készíthető el mert, mert a kijelölt vevői "
                                       "megrendeléseken csak szolgáltatás típusú tételek szerepelnek!"));
    return false;
  }
  // Row 0 exists because the empty case has returned above. Units are compared without regard to
  // case: with "db", "DB" and "kg" the first two agree and the third clears the field. Once empty
  // it stays empty, since it is never filled again inside the loop.
  m_kozosMee = m_sorok.Ertek(0, QStringLiteral("MEE")).toString().trimmed();
  m_osszMennyiseg = 0;
  for (int i = 0; i < m_sorok.SorSzam(); ++i) {
    if (m_sorok.Ertek(i, QStringLiteral("MEE")).toString().trimmed().compare(m_kozosMee, Qt::CaseInsensitive) != 0)
      m_kozosMee.clear();
    // Added up even when the units differ; the outputs show a total only while m_kozosMee is not
    // empty.
    m_osszMennyiseg += m_sorok.Ertek(i, QStringLiteral("SUMMENNYISEG")).toDouble();
  }
  if (!RB2->isChecked())
    return true;
  // The spreadsheet instead of the preview; the window stays open.
  BeallitasokMentese();
  kiszedesExport();
  // Also reached when the user cancels the file choice, as the export reports no result.
  return false;
}

std::unique_ptr<Riport> TMegrendeleslistanyomtForm::RiportFelepites() {
  return kiszedes() ? kiszedesiLista() : megrendelesLista();
}

std::unique_ptr<Riport> TMegrendeleslistanyomtForm::megrendelesLista() {
  auto riport = UjRiport(kMegrendelesCim, true);
  riport->Adatok = Sorok();
  const TMegrendelesnyilvForm& n = *m_megrendelesek;
  const bool elintezve = n.SzuroAdatok.Elintezett;
  // There are twelve columns whichever date is shown, because the settlement date replaces the
  // deadline in the same place. The status column is addressed below by its position, 5 counted
  // from zero, so a column inserted before it would shift that index.
  const TListaOszlopTerv tervek[] = {
      {"Sorsz.", 12, "ID", 's'},
      {"Iktatószám", 22, "IKTATOSZAM", 's'},
      {"Partner neve", 55, "UGYFELNEV", 's'},
      {"Kelt", 17, "KELT", 'd'},
      elintezve ? TListaOszlopTerv{"Elintézve", 17, "ELINTEZVE", 'd'} : TListaOszlopTerv{"Határidő", 17, "HATARIDO", 'd'},
      {"Állapot", 20, "STATUSZ", 's'},
      {"Fizetési mód", 26, "FIZETESIMOD", 's'},
      {"Szállítási mód", 26, "SZALLITASIMOD", 's'},
      {"Pénzn.", 10, "DEVIZANEM", 'c'},
      {"Nettó", 25, "NETTO", 'n'},
      {"ÁFA", 22, "AFA", 'n'},
      {"Bruttó", 25, "BRUTTO", 'n'}};
  QList<TListaOszlop> oszlopok = ListaOszlopok(tervek, SzamMaszk(n.OsszegTizedes));
  // The state's name is the register's, not the list table's.
  oszlopok[5].Ertek = [](const RiportKornyezet& k) -> QVariant {
    return MegrendelesStatuszNev(k.Mezo(QStringLiteral("STATUSZ")));
  };
  ListaRiportFelepites(*riport, Fej(kMegrendelesCim, QStringLiteral("db")), oszlopok, Stilus());
  // The three amounts passed last are those the register's OszlopLablecek stored when it worked
  // out its footer.
  DevizankentiOsszesen(*riport, oszlopok,
                       {QStringLiteral("tempmegrendelesek"),
                        {QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO")},
                        n.OsszegTizedes,
                        {n.OsszegNetto, n.OsszegAfa, n.OsszegBrutto}});
  return riport;
}

std::unique_ptr<Riport> TMegrendeleslistanyomtForm::kiszedesiLista() {
  auto riport = UjRiport(kKiszedesCim, false);
  // The report gets its own copy of the rows that EllenorzesOk loaded, so it prints exactly what
  // was checked.
  riport->Adatok = std::make_shared<RiportAdatok>(m_sorok);
  const int tizedes = Foablak().MennyisegTizedes;
  QList<TListaOszlop> oszlopok;
  for (const TKiszedesOszlop& o : kiszedesOszlopok(m_polchely)) {
    const QString mezo = QString::fromLatin1(o.Mezo);
    TListaOszlop oszlop = mezo == QLatin1String("SUMMENNYISEG")
                              ? ListaOszlop(QString::fromUtf8(o.Felirat), o.Szelesseg, mezo, tizedes)
                              : ListaOszlop(QString::fromUtf8(o.Felirat), o.Szelesseg, mezo);
    oszlop.Sortores = mezo == QLatin1String("MEGNEVEZES");
    // A total makes sense in one unit only: 5 db and 3 kg must not appear as 8.
    if (!m_kozosMee.isEmpty() && mezo == QLatin1String("SUMMENNYISEG"))
      oszlop.Osszesen = SzamFormazas(m_osszMennyiseg, quint8(tizedes));
    if (!m_kozosMee.isEmpty() && mezo == QLatin1String("MEE"))
      oszlop.Osszesen = m_kozosMee;
    oszlopok << oszlop;
  }
  TListaFej fej;
  fej.Cim = kKiszedesCim;
  fej.DarabSzoveg = QStringLiteral("( ") + QString::number(m_sorok.SorSzam()) + QStringLiteral(" termék )");
  fej.Datum = CBDatum->isChecked();
  QString lista = MegrendelesIDLista.trimmed();
  lista.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
  // A comma means several orders, so only the numbers are printed. A single order, "(3)", is shown
  // with the partner's name if it is known. Without a list, the register's filter conditions are
  // printed if its filter indicator is showing.
  if (lista.contains(QLatin1Char(',')))
    fej.Szurofeltetelek << QStringLiteral("Vevői megrendelések száma: ") + lista;
  else if (!lista.isEmpty()) {
    if (!VevoNev.isEmpty())
      fej.Szurofeltetelek << QStringLiteral("Vevő neve: ") + VevoNev + QLatin1Char(',');
    fej.Szurofeltetelek << QStringLiteral("Vevői megrendelés száma: ") + lista;
  } else if (m_megrendelesek->szurtlistajelzo->isVisibleTo(m_megrendelesek))
    fej.Szurofeltetelek = m_megrendelesek->SzuroFeltetelek;
  if (!m_kozosMee.isEmpty())
    oszlopok[0].Osszesen = QStringLiteral("Összesen:");
  ListaRiportFelepites(*riport, fej, oszlopok, Stilus());
  return riport;
}

void TMegrendeleslistanyomtForm::kiszedesExport() {
  const QString fajl = ExportFajlValasztas(kKiszedesCim);
  // No file was chosen, so nothing is written.
  if (fajl.isEmpty())
    return;
  TExportTabla t;
  const int tizedes = Foablak().MennyisegTizedes;
  for (const TKiszedesOszlop& o : kiszedesOszlopok(m_polchely)) {
    const QString mezo = QString::fromLatin1(o.Mezo);
    TExportOszlop oszlop;
    oszlop.Mezo = mezo;
    oszlop.Felirat = QString::fromUtf8(*o.XlsFelirat ? o.XlsFelirat : o.Felirat);
    if (mezo == QLatin1String("SUMMENNYISEG"))
      oszlop.Formatum = ExportSzamFormatum(tizedes, QString());
    t.Oszlopok << oszlop;
  }
  // The callback is stored in the table, so it captures its own copy of the rows and does not
  // reach back into the window.
  const RiportAdatok sorok = m_sorok;
  t.SorDarab = sorok.SorSzam();
  t.Ertek = [sorok](int sor, const QString& mezo) { return sorok.Ertek(sor, mezo); };
  const QString mee = m_kozosMee;
  // Without a common unit no total row function is set. Otherwise the quantity gets a formula, so
  // the total follows later edits in the sheet: the range E2:E9 becomes =SUM(E2:E9). The unit
  // column repeats the common unit and the rest stay blank.
  if (!mee.isEmpty())
    t.Osszesito = [mee](const TExportOszlop& o, const QString& tartomany) -> QVariant {
      if (o.Mezo == QLatin1String("SUMMENNYISEG"))
        return QStringLiteral("=SUM(") + tartomany + QLatin1Char(')');
      return o.Mezo == QLatin1String("MEE") ? QVariant(mee) : QVariant();
    };
  ExportIras(t, fajl);
}
