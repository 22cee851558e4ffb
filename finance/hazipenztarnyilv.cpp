/*
 * Shows one currency's petty-cash book as a list with running balances and starts its entry,
 * deletion, closing, printing and export commands. A refresh passes through ListaEpitesElott,
 * ListaSQL and ListaEpitesUtan, which in turn create the parameter table, write the statement that
 * builds the list table, and repair the numbering and total the rows. These steps share Szurt,
 * NyitoEgyenleg, ZarasDatum and the totals, which colouring, the totals panel and the reports read
 * later. The commands check rights and the closing date first for a quick answer, and the writers
 * of hazipenztarmentes check the date again under their locks.
 */
#include "finance/hazipenztarnyilv.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

#include "common/beallitasok.h"
#include "common/hazipenztar.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/szamok.h"
#include "finance/hazipenztarjelentes.h"
#include "finance/hazipenztarmentes.h"
#include "finance/hazipenztarnyomt.h"
#include "finance/hazipenztarszerk.h"
#include "finance/hazipenztarszures.h"
#include "finance/hazipenztarzaras.h"
#include "finance/kiegyenlitmentes.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/db/sqlszoveg.h"
#include "platform/registry/registry.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/gombmenu.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/jogkorlat.h"

namespace {

const QString kTabla = QStringLiteral("temphazipenztar");
// The shown voucher number (CALCSORSZAM) is the list's field SORSZAMSZOVEG:
// the frame keeps the names beginning "CALC" for columns it computes.
// The currency and the number prefix of the list, bound into a table of
// the connection that the list's statement joins.
const QString kParameterTabla = QStringLiteral("temphazipenztarparam");
const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kSzuresHiba = QStringLiteral(
    "A funkció használatához törölje a szűrő ablakban a dátumon kívül megadott egyéb szűrőfeltételeket!");
// The order matches the captions in Oszlopok, and KEREKITES must stay last because that method
// hides the fourth column in books that are not forint.
const char* const kPenzMezok[] = {"BEVETEL", "KIADAS", "EGYENLEG", "KEREKITES"};

bool jog(const char* kod) { return JogosultsagEllenorzes(QString::fromLatin1(kod)); }

}  // namespace

const QString& THazipenztarnyilvForm::ListaTabla() { return kTabla; }

THazipenztarnyilvForm::THazipenztarnyilvForm(THazipenztarSzuresForm* szuro, QWidget* parent)
    : TNyilvantartasKeret(
          [] {
            TNyilvantartasBeallitas b;
            b.AblakNev = QStringLiteral("HazipenztarnyilvForm");
            b.Cim = QStringLiteral("Házipénztár");
            b.DarabSzo = QStringLiteral("tétel");
            b.TempTabla = kTabla;
            b.GridKulcs = QStringLiteral("Hazipenztar V2");
            b.SugoLap = QStringLiteral("hazipenztar.htm");
            b.KezdoRendezoMezo = QStringLiteral("SORSZAMSZOVEG");
            b.NevMezo = QStringLiteral("UGYFELNEV");
            b.ElsoSorra = RegistryOlvas(true, kBeallitasok, QStringLiteral("Számlák áttekintésénél ugrás az elejére"),
                                        QStringLiteral("0")) == QLatin1String("1");
            b.Osszesito = true;
            return b;
          }(),
          szuro, parent),
      SzuresForm(szuro) {
  // The currency box is put in front of the frame's own search controls, so the positions 0 to 2
  // count from the start of that panel.
  KeresoOszlop = QStringLiteral("UGYFELNEV");
  auto* felirat = new QLabel(QStringLiteral("Pénztár kiválasztása:"), this);
  DevizaCombo = new QComboBox(this);
  DevizaCombo->setObjectName(QStringLiteral("DevizaCombo"));
  DevizaCombo->setMinimumWidth(80);
  felirat->setBuddy(DevizaCombo);
  KeresoPanel->insertWidget(0, felirat);
  KeresoPanel->insertWidget(1, DevizaCombo);
  KeresoPanel->insertSpacing(2, 16);
  // The box is filled before its signal is connected, so filling it does not start a refresh while
  // the window is still being built.
  devizakBetoltese();
  connect(DevizaCombo, &QComboBox::currentIndexChanged, this, [this] {
    // The remembered row belongs to the book just left, so the position is cleared before the
    // other book is listed.
    PozicioID = 0;
    Frissites();
  });
  parancsok();
}

void THazipenztarnyilvForm::devizakBetoltese() {
  // Adding items changes the current index; the blocker keeps that from refreshing the list once
  // for a half-filled box.
  const QSignalBlocker csend(DevizaCombo);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,megnevezes,tizedesveg,cimletek,alapertelmezett from devizanem order by megnevezes"));
  int alap = 0;
  for (; !q.Eof(); q.Next()) {
    // The currency's data travel with the item, and DevizaID, TizedesVeg and Cimletek read them
    // from there without another query. With an empty box they give 0 or an empty text.
    QVariantMap adatok{{QStringLiteral("id"), q.AsInteger(QStringLiteral("id"))},
                       {QStringLiteral("tizedesveg"), q.AsInteger(QStringLiteral("tizedesveg"))},
                       {QStringLiteral("cimletek"), q.AsString(QStringLiteral("cimletek"))}};
    // The item's index equals the count before it is added, so this line must come before addItem.
    // If several currencies are marked 'T', the last one is selected; if none is, the first.
    if (q.AsString(QStringLiteral("alapertelmezett")) == QLatin1String("T"))
      alap = DevizaCombo->count();
    DevizaCombo->addItem(q.AsString(QStringLiteral("megnevezes")), adatok);
  }
  DevizaCombo->setCurrentIndex(DevizaCombo->count() > 0 ? alap : -1);
}

int THazipenztarnyilvForm::DevizaID() const { return DevizaCombo->currentData().toMap().value(QStringLiteral("id")).toInt(); }
QString THazipenztarnyilvForm::Devizanem() const { return DevizaCombo->currentText(); }
int THazipenztarnyilvForm::TizedesVeg() const {
  return DevizaCombo->currentData().toMap().value(QStringLiteral("tizedesveg")).toInt();
}
QString THazipenztarnyilvForm::Cimletek() const {
  return DevizaCombo->currentData().toMap().value(QStringLiteral("cimletek")).toString();
}
bool THazipenztarnyilvForm::Forint() const { return ForintDevizanem(Devizanem()); }

void THazipenztarnyilvForm::parancsok() {
  ParancsBekotes(UjAction, [this] { TetelSzerkMeghiv(0, 0); });
  // On an empty list the id is 0, so the command opens a new entry instead of a modification.
  ParancsBekotes(ModositAct, [this] { TetelSzerkMeghiv(SorDarab() > 0 ? AktualisID() : 0, 0); });
  // Copying asks for the voucher printing right here, and TetelSzerkMeghiv then asks for the right
  // to new entries as well.
  ParancsBekotes(MasolasAct, [this] {
    if (SorDarab() > 0 && JogosultsagEllenorzes(HazipenztarBizonylatNyomtatasJog))
      TetelSzerkMeghiv(0, AktualisID());
  });
  ParancsBekotes(ToroltAct, [this] { Torles(); });
  ParancsBekotes(ExcelAct, [this] { ExcelExport(); });
  ZarasAct = Parancs(QStringLiteral("ZarasAct"), QStringLiteral("Zárás"), Qt::ALT | Qt::Key_Z);
  ParancsBekotes(ZarasAct, [this] { Zaras(); });
  ParancsGomb(ZarasAct, QStringLiteral("Jogosultsag"), QStringLiteral("[ Alt+Z ]"), 5);
  KorabbiAct = Parancs(QStringLiteral("KorabbiAct"), QStringLiteral("Időrendben eggyel korábbi"),
                       Qt::CTRL | Qt::Key_PageUp);
  KesobbiAct = Parancs(QStringLiteral("KesobbiAct"), QStringLiteral("Időrendben eggyel későbbi"),
                       Qt::CTRL | Qt::Key_PageDown);
  ParancsBekotes(KorabbiAct, [this] { NaponBeluliAtrendezes(true); });
  ParancsBekotes(KesobbiAct, [this] { NaponBeluliAtrendezes(false); });
  EgyebMenu->addAction(KorabbiAct);
  EgyebMenu->addAction(KesobbiAct);

  BizonylatNyomtAct = Parancs(QStringLiteral("BizonylatNyomtAct"), QStringLiteral("Kiválasztott pénztárbizonylat"),
                              Qt::Key_F9);
  OsszesBizonylatAct = Parancs(QStringLiteral("OsszesBizonylatAct"),
                               QStringLiteral("Táblázatban látható pénztárbizonylatok"));
  IdoszakiJelentesAct = Parancs(QStringLiteral("IdoszakiJelentesAct"), QStringLiteral("Időszaki pénztárjelentés"),
                                Qt::SHIFT | Qt::Key_F9);
  NapiJelentesAct = Parancs(QStringLiteral("NapiJelentesAct"), QStringLiteral("Napi pénztárjelentés"),
                            Qt::SHIFT | Qt::CTRL | Qt::Key_F9);
  ParancsBekotes(BizonylatNyomtAct, [this] { BizonylatNyomtatas(false); });
  ParancsBekotes(OsszesBizonylatAct, [this] { BizonylatNyomtatas(true); });
  ParancsBekotes(IdoszakiJelentesAct, [this] { PenztarjelentesPro(true); });
  ParancsBekotes(NapiJelentesAct, [this] { PenztarjelentesPro(false); });
  NyomtatasMenu = new QMenu(this);
  NyomtatasMenu->setObjectName(QStringLiteral("NyomtatasMenu"));
  MenuCim(NyomtatasMenu, QStringLiteral("Pénztárbizonylat nyomtatása:"));
  NyomtatasMenu->addAction(BizonylatNyomtAct);
  NyomtatasMenu->addAction(OsszesBizonylatAct);
  MenuCim(NyomtatasMenu, QStringLiteral("Pénztárjelentés nyomtatása:"));
  NyomtatasMenu->addAction(IdoszakiJelentesAct);
  NyomtatasMenu->addAction(NapiJelentesAct);
  NyomtatasAct->setShortcut(Qt::ALT | Qt::Key_N);
  // The key shown beside the button is separate text, so it has to be changed along with the
  // shortcut set above.
  if (auto* cimke = findChild<QLabel*>(QStringLiteral("NyomtatasBtnBillentyu")))
    cimke->setText(QStringLiteral("[ Alt+N ]"));
  ParancsBekotes(NyomtatasAct,
                 [this] { MenuGombnal(NyomtatasMenu, findChild<QWidget*>(QStringLiteral("NyomtatasBtn"))); });
  // The double click triggers the action instead of calling the method, so it does nothing while
  // the action is disabled.
  connect(wwDBGrid1, &QTableView::doubleClicked, this, [this] { BizonylatNyomtAct->trigger(); });

  MenuCim(Jobbgombosmenu, QStringLiteral("Pénztárbizonylathoz kapcsolódó műveletek:"));
  Jobbgombosmenu->addAction(ModositAct);
  Jobbgombosmenu->addAction(MasolasAct);
  Jobbgombosmenu->addAction(ToroltAct);
  Jobbgombosmenu->addAction(QStringLiteral("Pénztárbizonylat nyomtatása"), BizonylatNyomtAct, &QAction::trigger);
  QMenu* sorrend = Jobbgombosmenu->addMenu(QStringLiteral("Napon belüli sorrend állítása"));
  sorrend->addAction(KorabbiAct);
  sorrend->addAction(KesobbiAct);
}

// ---- the list ----

void THazipenztarnyilvForm::ListaEpitesElott() {
  // The clock starts before anything is built, and ListaEpitesUtan reads it to judge whether the
  // listing was too slow.
  m_epitesIdo.start();
  Lekerdezes q(MainConnection);
  // A temporary table lives as long as the connection, so the one left by the previous listing is
  // dropped before it is created again.
  q.ExecSQL(TempTablaTorlesSQL(kParameterTabla));
  q.ExecSQL(QStringLiteral("create temp table ") + kParameterTabla +
            QStringLiteral(" (devizanem citext, elotag text, nyito numeric, hatar numeric, ellenorzes boolean, "
                           "toldatum boolean)"));
  // Only the currency and the prefix are known at this point. The balance, the limit and the two
  // flags depend on the filter and are filled in by parameterek.
  q.ExecSQL(QStringLiteral("insert into ") + kParameterTabla + QStringLiteral(" (devizanem, elotag) values (?, ?)"),
            {Devizanem(), HazipenztarElotag()});
  ZarasDatum = HazipenztarZarasDatum(Devizanem());
}

// The list in one statement: the rows with their running balance from the
// opening balance in date and number order, the mark of the last row of a
// day above the daily limit, and, unfiltered, whether a row is out of
// sequence: not one above the previous row of its year, or opening its year
// with another number than 1 (the first year of a from-date list may start
// anywhere). A filtered list sums from 0, marks and checks nothing.
QStringList THazipenztarnyilvForm::ListaSQL(QStringList& leiras) {
  // The parameters are read from the parameter table, the currency as a
  // value computed once, so that the book is read through its index by
  // currency and date. The shown numbers of a list share one prefix:
  // compared byte by byte they sort as year and number.
  const QString parameter = QStringLiteral("(select %1 from ") + kParameterTabla + QLatin1Char(')');
  QString sorszam = CalcSorszamSQL(QStringLiteral("hp."));
  // The prefix is read from the parameter table instead of being bound, so the finished statement
  // has no placeholder and ListaEpitesUtan can run the same text again.
  sorszam.replace(QStringLiteral("?::text"), parameter.arg(QStringLiteral("elotag")));
  // As an example of sorrendhiba, 57, 58, 60 within a year marks the 60, and a following year that
  // opens with 2 marks the 2. If the list has a from-date, its first row may be 57 without a mark.
  // calcmezo is 'M' on the last row of a day only, so a balance above the limit during the day is
  // not marked.
  QStringList sql{
      QStringLiteral("create temp table ") + kTabla +
      QStringLiteral(" as select s.*, p.nyito + sum(s.bevetel-s.kiadas) over w as egyenleg, (case when p.hatar>0 "
                     "and coalesce(lead(s.datum::date) over w > s.datum::date, true) and p.nyito + "
                     "sum(s.bevetel-s.kiadas) over w > p.hatar then 'M' else '0' end)::varchar(1) as calcmezo, "
                     "p.ellenorzes and (case when lag(s.datum) over w is null then not p.toldatum and s.sorszam<>1 "
                     "when extract(year from lag(s.datum) over w) = extract(year from s.datum) "
                     "then s.sorszam <> lag(s.sorszam) over w + 1 else s.sorszam<>1 end) as sorrendhiba "
                     "from (select hp.*,(abs(hp.bevetel-hp.kiadas)-hp.osszeg1) as kerekites,") +
      sorszam +
      QStringLiteral("::varchar(40) collate \"C\" as sorszamszoveg from penzmozgasok hp where hp.devizanem=") +
      parameter.arg(QStringLiteral("devizanem")) + QStringLiteral(" and hp.pvagyb='P' ")};
  // Szurt reflects the conditions other than the date, since the date is added by a separate call
  // below. A list narrowed only by date therefore still has true balances.
  Szurt = SzuresForm->Feltetelek(sql, leiras);
  TSzuresAblakKeret::DatumFeltetel(sql, leiras, SzuresForm->datum, QStringLiteral("hp.datum"), QStringLiteral("a dátum"));
  // The conditions stand inside the subselect, so the running balance and the sequence check see
  // just the rows that are listed. Moved outside, they would hide rows after the sums were made.
  sql << QStringLiteral(") s cross join ") + kParameterTabla +
             QStringLiteral(" p window w as (order by s.datum, s.sorszam, s.id)");
  // Has to come after Szurt is set and before the statement runs, because the statement reads the
  // values stored here.
  parameterek();
  m_utasitasok = {sql.join(QLatin1Char(' '))};
  return m_utasitasok;
}

void THazipenztarnyilvForm::parameterek() {
  const QDate tol = SzuresForm->DatumTol();
  // The opening balance is that of the day before the from-date: a list from 1 March 2024 opens
  // with the balance of 29 February. A filtered list opens with 0, as its rows are not the whole
  // movement.
  NyitoEgyenleg = Szurt ? 0
                        : HazipenztarEgyenleg(Devizanem(), tol.isValid() ? tol.addDays(-1) : QDate(1899, 12, 29));
  // A limit of 0 keeps calcmezo at '0' for all rows, which is how a filtered list goes without
  // marks.
  const double limit = Szurt ? 0 : HazipenztarMaxNapiZaro(Devizanem());
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update ") + kParameterTabla +
                   QStringLiteral(" set nyito=?::numeric, hatar=?::numeric, ellenorzes=?, toldatum=?"),
               {NyitoEgyenleg, limit, !Szurt, tol.isValid()});
}

// The repair of the numbering when an unfiltered list finds it out of
// sequence: up to three tries, three seconds apart, the list built again
// after each.
void THazipenztarnyilvForm::ListaEpitesUtan() {
  bool rendben = sorrendben();
  // Taken before the repair, so the waits between the tries do not count as slowness of the list.
  const qint64 eltelt = m_epitesIdo.elapsed();
  for (int proba = 0; !rendben && proba < 3; ++proba) {
    if (proba > 0)
      VarakozasEsemenyekkel(3000);
    // A failed renumbering changes nothing, so the list is not rebuilt; the next try comes after
    // the wait.
    if (!PenztarUjrasorszamozas(Devizanem()))
      continue;
    Lekerdezes q(MainConnection);
    // The list table still holds the old numbers and is built again from the saved statements. The
    // parameter table is left as it was, since renumbering within the years does not alter the
    // opening balance or the limit.
    q.ExecSQL(TempTablaTorlesSQL(kTabla));
    for (const QString& s : m_utasitasok)
      q.ExecSQL(s);
    rendben = sorrendben();
  }
  if (!rendben)
    FigyelmeztetoUzenet(QStringLiteral(
        "FIGYELEM!\r\rSzükségessé vált a sorszámok újrarendezése, azonban a program többszöri próbálkozás után sem "
        "tudta a sorszámokat újrarendezni!\r\rKérjük, vegye figyelembe, hogy a listában látható sorszámok még "
        "változhatnak!"));
  if (eltelt > 20000 &&
      IgenNemKerdes(QStringLiteral("A túl sok tétel miatt az egyenlegszámítás 20 mp-nél több időt vett igénybe!\r"
                                   "Szeretné, hogy a program a jobb teljesítmény érdekében módosítsa a szűrésre "
                                   "vonatkozó kezelési beállításokat?"),
                    QStringLiteral("Kérdés")))
    RegistryIr(true, kBeallitasok, QStringLiteral("Számla szűrés dátum intervallum"), QStringLiteral("HO"));
  // The totals come from the list table, so they are summed after its last rebuild.
  osszesites();
}

bool THazipenztarnyilvForm::sorrendben() {
  Lekerdezes q(MainConnection);
  // In a filtered list sorrendhiba is false for all rows, so the count is 0 and no repair is
  // started.
  q.Open(QStringLiteral("select count(*) filter (where sorrendhiba) hibas from ") + kTabla);
  return q.AsInteger(QStringLiteral("hibas")) == 0;
}

void THazipenztarnyilvForm::osszesites() {
  OsszesenBevetel = OsszesenKiadas = OsszesenKerekites = 0;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select (case when bevetel>0 then 'B' else 'K' end) as tipus, sum(bevetel) sumbevetel,"
                        "sum(kiadas) sumkiadas,sum(kerekites) sumkerekites from ") +
         kTabla + QStringLiteral(" group by (case when bevetel>0 then 'B' else 'K' end)"));
  for (; !q.Eof(); q.Next()) {
    OsszesenBevetel += q.AsFloat(QStringLiteral("sumbevetel"));
    OsszesenKiadas += q.AsFloat(QStringLiteral("sumkiadas"));
    const double kerekites = q.AsFloat(QStringLiteral("sumkerekites"));
    // kerekites is the stored amount less the typed one. Rounding up by 2 gains 2 on an income but
    // costs 2 on an expense, so expenses are subtracted and one of each gives 0.
    OsszesenKerekites += q.AsString(QStringLiteral("tipus")) == QLatin1String("B") ? kerekites : -kerekites;
  }
  // With an empty list there are no groups and the sums stay 0, so the closing balance equals the
  // opening one. PenztarjelentesPro relies on this.
  ZaroEgyenleg = NyitoEgyenleg + OsszesenBevetel - OsszesenKiadas;
}

QList<TNyilvOszlop> THazipenztarnyilvForm::Oszlopok() const {
  const int t = TizedesVeg();
  const QString utotag = QLatin1Char(' ') + Devizanem();
  const Qt::Alignment kozep = Qt::AlignHCenter;
  QList<TNyilvOszlop> l{{QStringLiteral("SORSZAMSZOVEG"), QStringLiteral("Sorszám"), 14, true, kozep},
                        {QStringLiteral("DATUM"), QStringLiteral("Dátum"), 11, true, kozep},
                        {QStringLiteral("UGYFELNEV"), QStringLiteral("Név"), 28},
                        {QStringLiteral("BIZONYLATSZAM"), QStringLiteral("Bizonylatszám"), 14},
                        {QStringLiteral("JOGCIM"), QStringLiteral("Jogcím"), 12},
                        {QStringLiteral("SZOVEG"), QStringLiteral("Szöveg"), 24}};
  const char* feliratok[] = {"Bevétel", "Kiadás", "Egyenleg", "Kerekítés"};
  for (int i = 0; i < 4; ++i)
    l << TNyilvOszlop{QString::fromLatin1(kPenzMezok[i]), QString::fromUtf8(feliratok[i]), 14, i < 3 || Forint(), {},
                      t, utotag};
  l << TNyilvOszlop{QStringLiteral("MELLEKLET"), QStringLiteral("Mell."), 5, true, kozep};
  return l;
}

QColor THazipenztarnyilvForm::SorSzin(const QSqlRecord& sor) const {
  // The closed colour is tested first, so a closed row keeps it even if its balance is negative or
  // above the limit.
  if (ZarasDatum.isValid() && sor.value(QStringLiteral("datum")).toDate() <= ZarasDatum)
    return WinSzin(Szinek().SzinHazipenztarZaras);
  if (sor.value(QStringLiteral("egyenleg")).toDouble() < 0 || sor.value(QStringLiteral("calcmezo")).toString() == QLatin1String("M"))
    return WinSzin(Szinek().SzinHazipenztarFigyelmeztetes);
  return {};
}

// The totals panel; the header line names the book.
QString THazipenztarnyilvForm::Osszesites() const {
  const auto osszeg = [this](double ertek) {
    return SzamFormazas(ertek, quint8(TizedesVeg())) + QLatin1Char(' ') + Devizanem();
  };
  // Besides returning the text, this also sets the header, so the currency and the row count there
  // follow the list.
  AblakFejFelirat->setText(Devizanem() + QStringLiteral(" házipénztár (") + QString::number(SorDarab()) +
                           QStringLiteral(" tétel)"));
  QStringList sorok;
  // The opening and closing balances are left out of a filtered list, where the sums start from 0
  // and are not the balance of the book.
  if (!Szurt)
    sorok << QStringLiteral("Időszak nyitó: ") + osszeg(NyitoEgyenleg);
  sorok << QStringLiteral("Időszak bevétel, kiadás, összesen: ") + osszeg(OsszesenBevetel) + QStringLiteral(" / ") +
               osszeg(OsszesenKiadas) + QStringLiteral(" / ") + osszeg(OsszesenBevetel - OsszesenKiadas);
  if (Forint())
    sorok << QStringLiteral("Kerekítés: ") + osszeg(OsszesenKerekites);
  if (!Szurt)
    sorok << QStringLiteral("Időszak záró: ") + osszeg(ZaroEgyenleg);
  if (ZarasDatum.isValid())
    sorok << QStringLiteral("Pénztár lezárva ") + DatumSzoveg(ZarasDatum) + QStringLiteral("-ig!");
  return sorok.join(QStringLiteral("     "));
}

// ---- the commands ----

bool THazipenztarnyilvForm::zartSor(const QString& uzenet) {
  // The date is read again because another user may have closed the book since the list was built.
  // Storing it also brings the colouring up to date. The closing date itself counts as closed, as
  // in the writers.
  ZarasDatum = HazipenztarZarasDatum(Devizanem());
  if (!ZarasDatum.isValid() || AktualisErtek(QStringLiteral("datum")).toDate() > ZarasDatum)
    return false;
  FigyelmeztetoUzenet(uzenet);
  return true;
}

bool THazipenztarnyilvForm::csakDatumSzures() {
  // Szurt belongs to the listing now shown, so the answer concerns the rows on the screen.
  if (!Szurt)
    return true;
  FigyelmeztetoUzenet(kSzuresHiba);
  return false;
}

void THazipenztarnyilvForm::TetelSzerkMeghiv(int bizonylatId, int forrasId) {
  // The two ids select the mode: a bizonylatId modifies that row, a forrasId alone copies it into
  // a new entry, and two zeros open an empty one.
  if (!jog(bizonylatId > 0 ? "HAZIPENZTAR_MODOSITAS" : "HAZIPENZTAR_UJ"))
    return;
  // Only a modification is stopped by the closing date. A closed row may be copied, because the
  // copy is a new entry whose own date is checked when it is saved.
  if (bizonylatId > 0 &&
      zartSor(QStringLiteral("A kijelölt tétel lezárt időszakot érint, ezért nem módosítható!")))
    return;
  THazipenztarszerkForm szerk(this);
  szerk.BizonylatID = bizonylatId;
  szerk.ForrasID = forrasId;
  // An empty entry starts as income. A modified or copied one takes its direction from the
  // selected row, where a bevetel other than 0 means income.
  szerk.PenzmozgasIrany =
      bizonylatId == 0 && forrasId == 0 ? QLatin1Char('B')
      : AktualisErtek(QStringLiteral("bevetel")).toDouble() != 0 ? QLatin1Char('B')
                                                                  : QLatin1Char('K');
  szerk.DevizaNev = Devizanem();
  szerk.TizedesVeg = TizedesVeg();
  if (ModalMutat(&szerk) != QDialog::Accepted)
    return;
  // The refreshed list is positioned on the saved row, which may have another number or place
  // after its date was changed.
  PozicioID = szerk.MentettID;
  Frissites();
}

void THazipenztarnyilvForm::Torles() {
  if (SorDarab() == 0 || !jog("HAZIPENZTAR_TOROL") ||
      zartSor(QStringLiteral("A kijelölt tétel lezárt időszakot érint, ezért nem törölhető!")))
    return;
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy törölni szeretné ezt a tételt?"),
                     QStringLiteral("Törlés (") + AktualisErtek(QStringLiteral("sorszamszoveg")).toString() +
                         QLatin1Char(')')))
    return;
  QString hiba;
  bool zarva = false;
  const int id = AktualisID();
  // The buildno passed is the one in the list, not a fresh one; this is what lets the writer
  // notice that the row has changed since the user saw it.
  if (!HazipenztarTetelTorles(id, AktualisErtek(QStringLiteral("buildno")).toInt(), hiba, zarva)) {
    FigyelmeztetoUzenet(hiba);
    // A closing found only by the writer came after the check above, so the list is rebuilt to
    // show the closed rows. Other refusals leave it as it is.
    if (zarva)
      Frissites();
    return;
  }
  PozicioID = id;
  Frissites();
}

void THazipenztarnyilvForm::NaponBeluliAtrendezes(bool korabbra) {
  // The tests stop at the first failure, so one message at most comes from them. The filter
  // matters because the neighbouring voucher may be hidden, and the user would swap with a row not
  // on the screen.
  if (SorDarab() == 0 || !jog("HAZIPENZTAR_MODOSITAS") ||
      zartSor(QStringLiteral("A kijelölt tétel lezárt időszakot érint, ezért sorszáma nem módosítható!")) ||
      !csakDatumSzures())
    return;
  const int id = AktualisID();
  QString hiba;
  if (!HazipenztarNaponBeluliAtrendezes(id, AktualisErtek(QStringLiteral("buildno")).toInt(), korabbra, hiba)) {
    FigyelmeztetoUzenet(hiba);
    return;
  }
  PozicioID = id;
  Frissites();
}

void THazipenztarnyilvForm::Zaras() {
  if (!JogosultsagEllenorzes(HazipenztarZarasJog))
    return;
  THazipenztarZarasForm zaras(this);
  zaras.Devizanem = Devizanem();
  if (ModalMutat(&zaras) != QDialog::Accepted)
    return;
  PozicioID = AktualisID();
  Frissites();
}

void THazipenztarnyilvForm::PenztarjelentesPro(bool idoszaki) {
  if (!jog("HAZIPENZTAR_JELENTESNYOMTATAS"))
    return;
  const QDate tol = SzuresForm->DatumTol();
  // A daily report needs a list of exactly one day, with both dates valid and equal. Otherwise the
  // filter window is offered in its daily mode.
  if (!idoszaki && (!tol.isValid() || tol != SzuresForm->DatumIg())) {
    FigyelmeztetoUzenet(
        QStringLiteral("A napi pénztárjelentés nyomtatásához először szűrje be a listát a kívánt napra!"));
    SzuresForm->NapiJelentes = true;
    const int eredmeny = ModalMutat(SzuresForm);
    // The window is shared with ordinary filtering, so the daily mode is switched off again before
    // the result is looked at, on cancel too.
    SzuresForm->NapiJelentes = false;
    if (eredmeny != QDialog::Accepted)
      return;
    PozicioID = 0;
    Frissites();
  }
  // Checked after the daily branch as well, so both kinds of report go on only with a from-date
  // and a to-date.
  if (!SzuresForm->DatumTol().isValid() || !SzuresForm->DatumIg().isValid()) {
    FigyelmeztetoUzenet(QStringLiteral("A funkció használatához szűrje be a listát tól-ig dátumra!"));
    return;
  }
  if (!csakDatumSzures())
    return;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) filter (where egyenleg<0) negativ, count(*) filter (where calcmezo='M') "
                        "jelolt from ") +
         kTabla);
  const double limit = HazipenztarMaxNapiZaro(Devizanem());
  // An empty period has no row to carry a mark or a negative balance, so its closing balance,
  // equal to the opening one, is tested directly. An opening of -500 without entries is refused
  // this way.
  const bool ures = SorDarab() == 0;
  if (q.AsInteger(QStringLiteral("negativ")) > 0 || (ures && ZaroEgyenleg < 0)) {
    FigyelmeztetoUzenet(QStringLiteral("A pénztárjelentés nem nyomtatható, mert a házipénztár egyenlege mínuszba "
                                       "fordult!"));
    return;
  }
  // A limit of 0 means none, as in the list; without the limit > 0 test an empty period with any
  // cash in it would be refused.
  if (q.AsInteger(QStringLiteral("jelolt")) > 0 || (ures && limit > 0 && ZaroEgyenleg > limit)) {
    FigyelmeztetoUzenet(QStringLiteral("A pénztárjelentés nem nyomtatható, mert a nyomtatni kívánt időszakban a "
                                       "pénztár napi záró egyenlege meghaladta a beállításokban megadott határértéket!"));
    return;
  }
  THazipenztarjelentesForm jelentes(this);
  jelentes.TempTablaNev = kTabla;
  jelentes.DatumTol = SzuresForm->DatumTol();
  jelentes.DatumIg = SzuresForm->DatumIg();
  jelentes.TizedesVeg = TizedesVeg();
  jelentes.DevizaNev = Devizanem();
  jelentes.CimletLista = Cimletek();
  jelentes.Idoszaki = idoszaki;
  // This is the opening balance of the listing that was just checked. The filter test above
  // guarantees that it is the book's balance and not the 0 of a filtered list.
  jelentes.NyitoEgyenleg = NyitoEgyenleg;
  ModalMutat(&jelentes);
}

void THazipenztarnyilvForm::BizonylatNyomtatas(bool osszes) {
  if (SorDarab() == 0)
    return;
  // The printing itself is passed as a function that returns whether it was done. A single voucher
  // is printed from the selected row; for all of them the window opens and gets the order of the
  // list, so the vouchers can follow it.
  JogosNyomtatas({HazipenztarBizonylatNyomtatasJog}, [this, osszes] {
    THazipenztarnyomtForm nyomt(this);
    nyomt.TizedesVeg = TizedesVeg();
    if (!osszes)
      return nyomt.SzimplaBizonylatNyomtatas(AktualisID(), kTabla, true);
    nyomt.ListaRendezes = ListaRendezes();
    return ModalMutat(&nyomt) == QDialog::Accepted;
  });
}

void THazipenztarnyilvForm::ExcelExport() {
  if (SorDarab() == 0 || !jog("HAZIPENZTAR_JELENTESNYOMTATAS"))
    return;
  const QString fajl = ExportFajlValasztas(QStringLiteral("Pénztárforgalom"));
  if (fajl.isEmpty())
    return;
  TExportTabla t = NyilvExportTabla(*this, {}, {}, {}, {});
  // The cast is not checked at run time, so the grid's model must remain a QSqlQueryModel or a
  // class derived from it.
  const auto* modell = static_cast<const QSqlQueryModel*>(wwDBGrid1->model());
  t.SorSzin = [this, modell](int sor) { return SorSzin(modell->record(sor)); };
  const double bevetel = OsszesenBevetel, kiadas = OsszesenKiadas, kerekites = OsszesenKerekites;
  // Income and expense get formulas that follow the sheet's cells. EGYENLEG holds running
  // balances, whose sum would mean nothing, so it gets income less expense. KEREKITES gets the
  // signed total, since a plain sum would add the roundings of expenses with the wrong sign.
  t.Osszesito = [=](const TExportOszlop& oszlop, const QString& tartomany) -> QVariant {
    if (oszlop.Mezo == QLatin1String("BEVETEL") || oszlop.Mezo == QLatin1String("KIADAS"))
      return QStringLiteral("=SUM(") + tartomany + QLatin1Char(')');
    if (oszlop.Mezo == QLatin1String("EGYENLEG"))
      return bevetel - kiadas;
    if (oszlop.Mezo == QLatin1String("KEREKITES"))
      return kerekites;
    return {};
  };
  ExportIras(t, fajl);
}

// ---- opening ----

void HazipenztarMegnyitas() {
  // The entry right is tested first, and nothing is opened while the filter or the list window is
  // already open in the background.
  if (!JogosultsagEllenorzes(QStringLiteral("HAZIPENZTAR_BELEP")) ||
      AblakHatterbenNyitva({QStringLiteral("HazipenztarSzuresForm"), QStringLiteral("HazipenztarnyilvForm")}))
    return;
  THazipenztarSzuresForm szuro;
  szuro.SzuresTorlese();
  szuro.InduloElsoalaphelyzet();
  szuro.NapiJelentes = false;
  // The setting decides whether the filter is shown before the list. If it is, cancelling it means
  // the list is not opened; if not, the list starts with the filter's initial values.
  if (RegistryOlvas(true, kBeallitasok, QStringLiteral("Kimutatások előtt mindig legyen szűrés"), QStringLiteral("0")) !=
          QLatin1String("0") &&
      ModalMutat(&szuro) != QDialog::Accepted)
    return;
  // The list keeps a pointer to the filter window, so the filter is declared first and destroyed
  // last.
  THazipenztarnyilvForm nyilv(&szuro);
  ModalMutat(&nyilv);
}

void HazipenztarTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  parancsBeallitas(QStringLiteral("HazipenztarBtn"), [] { HazipenztarMegnyitas(); });
}
