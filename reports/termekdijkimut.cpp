/*
 * Lists the product fees of outgoing or incoming invoices in two views over one temporary table:
 * summed by fee item, or one row per fee row. ListaSQL picks the statement by m_nezet; both
 * statements take their joins and document conditions from forras and add the fee conditions of
 * dijFeltetelek. A change of view runs init, which resets layout, commands and order and must come
 * before GenerateQuery. OszlopLablecek sums the finished table into m_osszesen, by which the
 * spreadsheet export then chooses the columns it can total.
 */
#include "reports/termekdijkimut.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

#include "common/gridkereses.h"
#include "common/kozos.h"
#include "common/listanyomtkeret.h"
#include "common/nyilvszures.h"
#include "common/szamok.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "reports/termekdijkimutnyomt.h"
#include "reports/termekdijkimutszures.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kTabla = QStringLiteral("temptermekdijlista");
const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kNezetKulcs = QStringLiteral("Termekdij nezet teteles");
const QString kNyomtatasJog = QStringLiteral("TERMEKDIJLISTA_NYOMTATAS");

QString szam(int n) { return QString::number(n); }

// The outgoing kinds in the order of the filter's boxes: the SQL term over
// the invoice (sz) and the word of the description. A blank e-invoice file
// name counts as paper. The kind's letter is compared as text, in both
// cases: compared case-insensitively it costs more than the rest of a
// year's invoices.
struct TKimenoTipus {
  // Plain ASCII SQL in its own brackets, ready to be joined by OR.
  const char* Feltetel;
  // UTF-8 text with a leading space and a closing comma, so the words can be strung together as
  // they are.
  const char* Szo;
};
// A row belongs to the box with the same index in the filter's KimenoTipusok, so the two orders
// must change together. The letter G is split three ways by eszamlafile: null or blanks give
// paper, EDI-INVOICE gives EDI, and other text gives the NAV kind.
constexpr TKimenoTipus kKimenoTipusok[] = {
    {"( (sz.tipusinfo::text in ('G','g')) AND (coalesce(length(rtrim(sz.eszamlafile)),0)=0) )", " papír számlák (A4),"},
    {"(sz.tipusinfo::text in ('E','e'))", " egyszerűsített számlák,"},
    {"( (sz.tipusinfo::text in ('G','g')) AND (coalesce(length(rtrim(sz.eszamlafile)),0)>0) AND "
     "(sz.eszamlafile<>'EDI-INVOICE') )",
     " NAV elektronikus számlák,"},
    {"( (sz.tipusinfo::text in ('G','g')) AND (sz.eszamlafile='EDI-INVOICE') )", " EDI elektronikus számlák,"},
    {"(sz.tipusinfo::text in ('K','k'))", " kézi (számlatömbös) számlák,"},
    {"(sz.tipusinfo::text in ('N','n'))", " nyugtás eladások,"},
};

// The fee kinds in the order of the filter's boxes.
constexpr std::pair<char, const char*> kDijTipusok[] = {
    {'C', " csomagolószer,"}, {'T', " termék,"}, {'H', " hulladék,"}, {'E', " EPR díj,"}};

QString hazaiUtotag() { return QLatin1Char(' ') + Foablak().FoDevizanem; }

// The fee rows of the kind's lines ("K" outgoing, "B" incoming), compared as
// text: the case-insensitive comparison of every fee row, or of every probe
// of the kind's index, costs more than the rest of the statement.
QString tablatipusFeltetel(char betu) {
  // For K this gives tsz.tablatipus::text in ('K','k') with a closing space, so the next piece can
  // follow directly.
  const QString b(QLatin1Char{betu});
  return QStringLiteral("tsz.tablatipus::text in ('") + b + QStringLiteral("','") + b.toLower() + QStringLiteral("') ");
}

}  // namespace

TTermekdijKimutForm::TTermekdijKimutForm(TTermekdijKimutSzuresForm* szuro, QWidget* parent)
    : TNyilvantartasKeret(
          [this] {
            TNyilvantartasBeallitas b;
            b.AblakNev = QStringLiteral("TermekdijKimutForm");
            b.Cim = QStringLiteral("Környezetvédelmi termékdíj kimutatás");
            b.DarabSzo = QStringLiteral("sor");
            b.TempTabla = kTabla;
            b.GridKulcs = QStringLiteral("Termékdíj kimutatás V2");
            b.SugoLap = QStringLiteral("kimutatas_termekdij.htm");
            b.KezdoRendezoMezo = QStringLiteral("KTKOD");
            b.NevMezo = QStringLiteral("MEGNEVEZES");
            b.OszlopLablec = true;
            // The itemised view's year is tens of thousands of rows: the grid
            // reads the places of its rows once and the rows in blocks.
            b.Lapozott = true;
            b.LapozottHelyekkel = true;
            // This function reads m_nezet, which gets its stored value only in the constructor's
            // body, so it must not be called while the base class is still being set up.
            b.RendezesDontetlen = [this](const QString& mezo, const QString&) { return rendezesDontetlen(mezo); };
            return b;
          }(),
          szuro, parent),
      SzuresForm(szuro) {
  KeresoOszlop = QStringLiteral("MEGNEVEZES");
  KeresoPanel->addWidget(new QLabel(QStringLiteral("Nézet:"), this));
  NezetCombo = new QComboBox(this);
  NezetCombo->setObjectName(QStringLiteral("NezetCombo"));
  NezetCombo->addItems({QStringLiteral("Összesített nézet"), QStringLiteral("Tételes nézet")});
  KeresoPanel->addWidget(NezetCombo);
  // The index is set before the signal is connected, and activated reports the user's own choices,
  // so opening the window doesn't run NezetValtas. The items must keep the order of TNezet,
  // because its values serve as indexes.
  const bool teteles = RegistryOlvas(true, kBeallitasok, kNezetKulcs, QStringLiteral("0")) == QLatin1String("1");
  m_nezet = teteles ? Teteles : Osszesitett;
  NezetCombo->setCurrentIndex(m_nezet);
  connect(NezetCombo, &QComboBox::activated, this, [this](int i) { NezetValtas(TNezet(i)); });
  // init switches commands on and off that parancsok creates, so this order is fixed.
  parancsok();
  init();
}

TTermekdijKimutForm::~TTermekdijKimutForm() = default;

void TTermekdijKimutForm::parancsok() {
  SzamlaMegtekintAct =
      Parancs(QStringLiteral("SzamlaMegtekintAct"), QStringLiteral("Bizonylat megtekintése"), Qt::CTRL | Qt::Key_B);
  const TTetelListaParancsok p = TetelListaParancsok(
      SzamlaMegtekintAct->text(), [this] { SzamlaMegtekintActExecute(); }, {}, {});
  ParancsBekotes(SzamlaMegtekintAct, [this] { SzamlaMegtekintActExecute(); });
  // The context menu's item is found by its exact caption and renamed to match the command in
  // EgyebMenu.
  for (QAction* a : Jobbgombosmenu->actions())
    if (a->text() == QStringLiteral("Bizonylat további adatai"))
      a->setText(SzamlaMegtekintAct->text());
  EgyebMenu->insertAction(p.PartnerAdatlap, SzamlaMegtekintAct);
  ParancsBekotes(ExcelAct, [this] { ExcelActExecute(); });
  ListaNyomtatasParancs(this, kNyomtatasJog, [this] { return std::make_unique<TTermekdijKimutNyomtForm>(this); });
  // The document kinds stay: the outgoing and incoming ones never mix.
  ParancsBekotes(SzuresKiAct, [this] {
    SzuresForm->SzuresTorlese(true);
    TajekoztatoUzenet(QStringLiteral("A bizonylattípus szűrésén kívül minden szűrés kikapcsolva!"));
    PozicioID = 0;
    Frissites();
  });
}

// The view's commands, column layout and starting order; the query is left
// to the caller.
void TTermekdijKimutForm::init() {
  const bool teteles = m_nezet == Teteles;
  KeresoMezo->clear();
  KeresesInfoLabel->setText(TGridKereses::AltalanosSugo);
  // Totals of the previous view would have the wrong units and decimals until the new ones are
  // computed.
  m_osszesen = {};
  GridKulcsValtas(teteles ? QStringLiteral("Termékdíj kimutatás tételes") : QStringLiteral("Termékdíj kimutatás V2"));
  // A summary row has no single invoice, partner or product behind it, so the commands that need
  // one are off in that view. The two actions looked up by object name have to exist by the time
  // init runs.
  for (QAction* a : {EgyebAct, ModositAct, SzamlaMegtekintAct, findChild<QAction*>(QStringLiteral("UAdatlapAct")),
                     findChild<QAction*>(QStringLiteral("TermekAdatlapAct"))})
    a->setEnabled(teteles);
  for (QAction* a : Jobbgombosmenu->actions())
    if (!a->isSeparator() && !a->font().bold())
      a->setEnabled(teteles);
  // KELT exists only in the itemised table, so the order has to change with the view, or the next
  // query would sort by a missing column.
  RendezoMezo = teteles ? QStringLiteral("KELT") : QStringLiteral("KTKOD");
  KezdoRendezoMezoValtas(RendezoMezo);
  RendezesIrany = QStringLiteral("ASC");
}

void TTermekdijKimutForm::NezetValtas(TNezet nezet) {
  RegistryIr(true, kBeallitasok, kNezetKulcs, LogikaiSzoveg(nezet == Teteles));
  m_nezet = nezet;
  NezetCombo->setCurrentIndex(nezet);
  init();
  // The ids of the two views are unrelated: a row number in the summary, the fee row's own id in
  // the itemised list. A kept position would land on a chance row.
  PozicioID = 0;
  GenerateQuery();
  wwDBGrid1->setFocus();
}

void TTermekdijKimutForm::InduloElsoalaphelyzet() {
  SzuresForm->CBBejovo->setChecked(false);
  // The stored choice decides which date range gets the starting period: TELJESITES fills
  // teljesites, another value or none fills kelt.
  const bool teljesites = RegistryOlvas(true, kBeallitasok, QStringLiteral("Számla szűrés felajánlás mező"),
                                        QStringLiteral("UGYFELNEV")) == QLatin1String("TELJESITES");
  TSzuresAblakKeret::IdoszakBeallitas(teljesites ? SzuresForm->teljesites : SzuresForm->kelt,
                                      QStringLiteral("Számla szűrés dátum intervallum"));
}

bool TTermekdijKimutForm::bejovo() const { return SzuresForm->CBBejovo->isChecked(); }

// The itemised rows are stored in the grid's first order, sorted by the
// build's parallel plan: the table is read as it lies, not sorted again.
void TTermekdijKimutForm::ListaEpitesUtan() { EpitesiSorrendben = m_nezet == Teteles; }

// The text follows the chosen order column and ends in ID, so rows that are otherwise equal keep
// one fixed order from query to query. Reading in blocks needs that, or a row could turn up twice
// or not at all. tetelesSQL stores its rows by the KELT variant, so the grid's first order and the
// stored order agree, as EpitesiSorrendben requires.
QString TTermekdijKimutForm::rendezesDontetlen(const QString& mezo) const {
  if (m_nezet == Teteles)
    return mezo.compare(QLatin1String("KELT"), Qt::CaseInsensitive) == 0
               ? QStringLiteral(", SZAMLASZAM::text, TETELSORID, ID")
               : QStringLiteral(", KELT, SZAMLASZAM::text, TETELSORID, ID");
  if (mezo.compare(QLatin1String("KTKOD"), Qt::CaseInsensitive) == 0)
    return QStringLiteral(", MEGNEVEZES::text, DIJTETEL, ID");
  if (mezo.compare(QLatin1String("MEGNEVEZES"), Qt::CaseInsensitive) == 0)
    return QStringLiteral(", KTKOD::text, DIJTETEL, ID");
  return QStringLiteral(", KTKOD::text, MEGNEVEZES::text, ID");
}

QString TTermekdijKimutForm::tipusLeiras() const {
  const QString elotag = QStringLiteral("bizonylat típusa szerint:");
  if (bejovo())
    return elotag + QStringLiteral(" bejövő számlák,");
  // With only the first and last boxes ticked the words come out as " papír számlák (A4), nyugtás
  // eladások,"; with all of them ticked one general phrase replaces the list.
  const QList<QCheckBox*> tipusok = SzuresForm->KimenoTipusok();
  QString szavak;
  for (int i = 0; i < tipusok.size(); ++i)
    if (tipusok[i]->isChecked())
      szavak += QString::fromUtf8(kKimenoTipusok[i].Szo);
  const bool mind = std::all_of(tipusok.begin(), tipusok.end(), [](const QCheckBox* c) { return c->isChecked(); });
  return elotag + (mind ? QStringLiteral(" kimenő bizonylatok,") : szavak);
}

// The conditions on the document (sz), its line (bt) and the line's product
// (t); the partner-name column they use is returned.
QString TTermekdijKimutForm::dokumentumFeltetelek(QStringList& sql, QStringList& leiras) const {
  const TTermekdijKimutSzuresForm& sz = *SzuresForm;
  // For incoming invoices the name comes from the partner register, so a condition on it needs u
  // among the tables of forras; outgoing ones store the name themselves.
  const QString partnerNev = bejovo() ? QStringLiteral("u.szlanev") : QStringLiteral("sz.ugyfelnev");
  TSzuresAblakKeret::DatumFeltetel(sql, leiras, sz.kelt, QStringLiteral("sz.kelt"), QStringLiteral("a számla kelte"));
  TSzuresAblakKeret::DatumFeltetel(sql, leiras, sz.teljesites, QStringLiteral("sz.teljesites"),
                                   QStringLiteral("a teljesítés dátuma"));
  // A partner picked from the register is matched by id, and the text condition is the fallback
  // when no such condition was made. The product below works the same way.
  if (!TSzuresAblakKeret::TorzsAzonositoFeltetel(sql, leiras, *sz.ugyfelnev, QStringLiteral("sz.ugyfelid"),
                                                 QStringLiteral("partner kódja: ")))
    TSzuresAblakKeret::SzovegFeltetel(sql, leiras, *sz.ugyfelnev, partnerNev, QStringLiteral("a partner neve"));
  if (!TSzuresAblakKeret::TorzsAzonositoFeltetel(sql, leiras, *sz.termeknev, QStringLiteral("bt.termekid"),
                                                 QStringLiteral("a termék belső sorszáma: ")))
    TSzuresAblakKeret::SzovegFeltetel(sql, leiras, *sz.termeknev, QStringLiteral("bt.termeknev"),
                                      QStringLiteral("a tétel neve"));
  TSzuresAblakKeret::SzovegFeltetel(sql, leiras, *sz.termekkod, QStringLiteral("bt.termekkod"), QStringLiteral("a termékkód"));
  TSzuresAblakKeret::SzovegFeltetel(sql, leiras, *sz.cikkszam, QStringLiteral("bt.cikkszam"), QStringLiteral("a cikkszám"));
  TSzuresAblakKeret::SzovegFeltetel(sql, leiras, *sz.vtsz, QStringLiteral("bt.vtsz"), QStringLiteral("a Vtsz/Szj/Teszor"));
  // These conditions use t.csoport1 to t.csoport3. forras brings in the alias t only when
  // TermekcsoportKijelolve is true, so that test must cover the same three selections.
  for (int i = 0; i < 3; ++i)
    CsoportSzures(sql, leiras, sz.Termekcsop[i], QStringLiteral("t.csoport") + szam(i + 1),
                  TTermekdijKimutSzuresForm::TermekcsoportFelirat(i));
  return partnerNev;
}

// The fee kinds, code, name and clause of the fee row (tsz).
void TTermekdijKimutForm::dijFeltetelek(QStringList& sql, QStringList& leiras) const {
  const QList<QCheckBox*> tipusok = SzuresForm->DijTipusok();
  // With all boxes ticked there is no condition and no description line. Otherwise the unticked
  // kinds are excluded instead of the ticked ones being selected: with C and T ticked a row must
  // be neither H nor E, and a row with a letter outside the four still passes.
  if (!std::all_of(tipusok.begin(), tipusok.end(), [](const QCheckBox* c) { return c->isChecked(); })) {
    QString sor = QStringLiteral("termékdíj típusa szerint:");
    for (int i = 0; i < tipusok.size(); ++i) {
      if (tipusok[i]->isChecked())
        sor += QString::fromUtf8(kDijTipusok[i].second);
      else
        sql << QStringLiteral("and tsz.tipus::text not in ('%1','%2') ")
                   .arg(QChar(kDijTipusok[i].first), QChar(kDijTipusok[i].first).toLower());
    }
    leiras << sor;
  }
  const TTermekdijKimutSzuresForm& sz = *SzuresForm;
  TSzuresAblakKeret::SzovegFeltetel(sql, leiras, *sz.ktkod, QStringLiteral("tsz.ktkod"), QStringLiteral("a termékdíj kód"));
  TSzuresAblakKeret::SzovegFeltetel(sql, leiras, *sz.megnevezes, QStringLiteral("tsz.megnevezes"),
                                    QStringLiteral("a termékdíj neve"));
  TSzuresAblakKeret::ReszletFeltetel(sql, leiras, *sz.zaradek, QStringLiteral("tsz.megjegyzes"),
                                     QStringLiteral("a termékdíj záradékszöveg"));
}

namespace {

// The outgoing documents' kinds: parked drafts never, the ticked kinds.
QString kimenoTipusFeltetel(const QList<QCheckBox*>& tipusok) {
  QStringList feltetelek;
  for (int i = 0; i < tipusok.size(); ++i)
    if (tipusok[i]->isChecked())
      feltetelek << QString::fromLatin1(kKimenoTipusok[i].Feltetel);
  // The outer bracket keeps the OR terms together: AND binds tighter, so without it the other
  // conditions would not apply to all the kinds. At least one box must be ticked, since the terms
  // are all that the bracket holds.
  return QStringLiteral("and sz.tipusinfo::text not in ('F','f') AND (") + feltetelek.join(QStringLiteral(" OR ")) +
         QStringLiteral(") ");
}

}  // namespace

// The fee rows of the lines that meet the document conditions, from FROM
// on; the summary counts only the fee rows of a positive id. Incoming: the
// lines' ids by one sub-select. Outgoing: the year's invoices, their line
// ids from the invoice lines' index alone and each one's fee rows from the
// outgoing fee rows' index on the line, then the line itself by its key
// (bt, the same row as bl): no hash of every line of the period and no scan
// of every fee row.
void TTermekdijKimutForm::forras(QStringList& sql, QStringList& leiras, bool teteles) const {
  // The product table is brought in just for a chosen product group; the other product conditions
  // read columns stored on the line.
  const bool csoport = SzuresForm->TermekcsoportKijelolve();
  const QString termek = csoport ? QStringLiteral(",termek t") : QString();
  const QString termekKapcsolat = csoport ? QStringLiteral("and t.id=bt.termekid ") : QString();
  const QString pozitiv = teteles ? QString() : QStringLiteral("and tsz.id>0 ");
  if (bejovo()) {
    // The partner register only for a typed name.
    const TSzovegMezo& partner = *SzuresForm->ugyfelnev;
    // Mode 3 with a register id becomes a condition on sz.ugyfelid, which needs no name. This test
    // has to agree with what TorzsAzonositoFeltetel decides in dokumentumFeltetelek, or a
    // condition would name u without its table.
    const bool partnerNev = !partner.Szoveg->text().isEmpty() && !(partner.Mod->currentIndex() == 3 && partner.TorzsID > 0);
    // The itemised view joins line, invoice and partner outside for its columns. The sub-select
    // has its own bt and sz, which hide the outer ones, so dokumentumFeltetelek can write its
    // conditions with the same aliases as for outgoing invoices. The summary needs no outer join.
    sql << (teteles ? QStringLiteral("from termekdij_szamla tsz, bejovoszamlatetel bt, bejovoszamla sz, ugyfel u "
                                     "where bt.id=tsz.tetelsorid and sz.id=bt.fejid and u.id=sz.ugyfelid ")
                    : QStringLiteral("from termekdij_szamla tsz where tsz.id>0 "))
        << QStringLiteral("and ") + tablatipusFeltetel('B')
        << QStringLiteral("and (tsz.tetelsorid in (select bt.id from bejovoszamlatetel bt, bejovoszamla sz") +
               (partnerNev ? QStringLiteral(",ugyfel u") : QString()) + termek + QStringLiteral(" where bt.fejid=sz.id ") +
               (partnerNev ? QStringLiteral("and u.id=sz.ugyfelid ") : QString()) + termekKapcsolat;
    dokumentumFeltetelek(sql, leiras);
    sql << QStringLiteral(")) ");
    return;
  }
  // Here "where true" lets the following pieces begin with "and", and pozitiv may be empty. The
  // line's own columns come from bt, while bl serves to find the line ids.
  sql << QStringLiteral("from szamla sz join biztetel bl on bl.fejid=sz.id and bl.fejtipus='S' "
                        "join termekdij_szamla tsz on tsz.tetelsorid=bl.id and ") +
             tablatipusFeltetel('K') + QStringLiteral("left join biztetel bt on bt.id=bl.id ") +
             (csoport ? QStringLiteral("join termek t on t.id=bt.termekid ") : QString())
      << QStringLiteral("where true ") + pozitiv << kimenoTipusFeltetel(SzuresForm->KimenoTipusok());
  dokumentumFeltetelek(sql, leiras);
}

// One row a fee item and rate: the fee rows of the lines, summed. The rows
// are summed by the text of the item's columns first and the few sums then
// by the case-insensitive text: sorting the rows by the latter costs more
// than the rest of the statement.
QString TTermekdijKimutForm::osszesitettSQL(QStringList& leiras) const {
  // The sums are nested: 2.5 of kg and 1.5 of KG are separate rows of the inner grouping and
  // become 4 in the outer one. The quantity is rounded once, after the last sum.
  const int w = Foablak().SulyTizedes;
  QStringList sql{QStringLiteral("select e.tipus::citext as tipus,e.ktkod::citext as ktkod,e.megnevezes::citext as "
                                 "megnevezes,e.dijtetel,e.mee::citext as mee, round(sum(e.mennyiseg),") +
                      szam(w) + QStringLiteral(") as summennyiseg from ("),
                  QStringLiteral("select tsz.tipus::text as tipus,tsz.ktkod::text as ktkod,tsz.megnevezes::text as "
                                 "megnevezes,tsz.dijtetel,tsz.mee::text as mee, sum(tsz.mennyiseg::numeric) as mennyiseg")};
  forras(sql, leiras, false);
  dijFeltetelek(sql, leiras);
  sql << QStringLiteral("group by 1,2,3,4,5) e group by 1,2,3,4,5");
  // These ranges are about the summed quantity and its fee, which don't exist until the grouping
  // is done, so they go outside on g and not among the conditions on the fee rows.
  QStringList tartomanyok;
  TSzuresAblakKeret::TartomanyFeltetel(tartomanyok, leiras, *SzuresForm->mennyiseg, QStringLiteral("g.summennyiseg"),
                                       QStringLiteral("a mennyiség"));
  TSzuresAblakKeret::TartomanyFeltetel(tartomanyok, leiras, *SzuresForm->termekdij,
                                       QStringLiteral("round(g.summennyiseg*g.dijtetel,0)"), QStringLiteral("a termékdíj"));
  // The row number gives the grid its id; it is counted after the range conditions, so the ids run
  // from 1 without gaps. The fee is rounded to whole units from the summed quantity: with three
  // decimals, two rows of 1.234 at a rate of 57 give 2.468 and 141, while the itemised view shows
  // 70.34 twice, 140.68 together.
  return QStringLiteral("create temp table ") + kTabla +
         QStringLiteral(" as select (row_number() over (order by g.tipus,g.ktkod,g.megnevezes,g.dijtetel,g.mee))::integer "
                        "as id, g.*, round(g.summennyiseg*g.dijtetel,0) as calctermekdij from (") +
         sql.join(QLatin1Char('\n')) + QStringLiteral(") g where g.tipus is not null ") + tartomanyok.join(QLatin1Char(' '));
}

// One row a fee row, with its document, partner and line. The rows are
// stored in the grid's first order.
QString TTermekdijKimutForm::tetelesSQL(QStringList& leiras) const {
  const TMainFormAdatok& f = Foablak();
  const QString d = szam(f.FoDevizaEgysegarTizedes);
  // Incoming rows get a constant B as TIPUSINFO, by which SzamlaMegtekintActExecute later knows
  // their register. Unit prices are multiplied by the invoice's arfolyam, because their columns
  // are shown in the main currency.
  QStringList sql{
      QStringLiteral("create temp table ") + kTabla +
          QStringLiteral(" as select * from (select tsz.ID,tsz.TETELSORID,tsz.tipus,tsz.ktkod,tsz.megnevezes,tsz.dijtetel,tsz.mee,"
                         "tsz.mennyiseg, round(tsz.mennyiseg::numeric*tsz.dijtetel,2) as calctermekdij, "
                         "sz.SZAMLASZAM,sz.KELT,sz.UGYFELID, "),
      bejovo() ? QStringLiteral("u.SZLANEV AS UGYFELNEV, 'B'::citext as TIPUSINFO, ")
               : QStringLiteral("sz.UGYFELNEV, sz.TIPUSINFO, "),
      QStringLiteral("bt.FEJID,bt.TERMEKID,bt.TERMEKNEV,bt.TERMEKKOD,bt.CIKKSZAM,bt.VTSZ,bt.mennyiseg as BTMENNYISEG,"
                     "bt.mee as BTMEE, round(bt.egysegarnetto*sz.arfolyam::numeric,") +
          d + QStringLiteral(") as EGYSEGARNETTOBASE, round(bt.egysegarbrutto*sz.arfolyam::numeric,") + d +
          QStringLiteral(") as EGYSEGARBRUTTOBASE ")};
  forras(sql, leiras, true);
  dijFeltetelek(sql, leiras);
  // Here the ranges apply to the single fee row, so the same limits can give another result than
  // in the summary: a minimum of 3 drops two rows of 2 that the summary keeps as 4.
  TSzuresAblakKeret::TartomanyFeltetel(sql, leiras, *SzuresForm->mennyiseg, QStringLiteral("tsz.mennyiseg"),
                                       QStringLiteral("a termékdíj mennyiség"));
  TSzuresAblakKeret::TartomanyFeltetel(sql, leiras, *SzuresForm->termekdij,
                                       QStringLiteral("round(tsz.mennyiseg::numeric*tsz.dijtetel,2)"),
                                       QStringLiteral("a termékdíj"));
  // Sorting outside the bracket lets the tie-break name the list's columns without a table prefix.
  sql << QStringLiteral(") l order by kelt ASC NULLS FIRST") + rendezesDontetlen(QStringLiteral("KELT"));
  return sql.join(QLatin1Char('\n'));
}

QStringList TTermekdijKimutForm::ListaSQL(QStringList& leiras) {
  leiras << tipusLeiras();
  return {m_nezet == Teteles ? tetelesSQL(leiras) : osszesitettSQL(leiras)};
}

QList<TNyilvOszlop> TTermekdijKimutForm::Oszlopok() const {
  const TMainFormAdatok& f = Foablak();
  const QString hazai = hazaiUtotag();
  const int w = f.SulyTizedes;
  const Qt::Alignment kozep = Qt::AlignHCenter;
  const TNyilvOszlop dijtetel{QStringLiteral("DIJTETEL"), QStringLiteral("Díjtétel"), 10, true, {}, 0, hazai};
  // The fee has no decimals here and two in the itemised view, matching the rounding in the two
  // statements. The field names must match the columns of the temporary table.
  if (m_nezet == Osszesitett)
    return {{QStringLiteral("KTKOD"), QStringLiteral("Díjkód"), 12},
            {QStringLiteral("MEGNEVEZES"), QStringLiteral("Megnevezés"), 45},
            {QStringLiteral("SUMMENNYISEG"), QStringLiteral("Mennyiség"), 17, true, {}, w},
            {QStringLiteral("MEE"), QStringLiteral("Mee."), 5},
            dijtetel,
            {QStringLiteral("CALCTERMEKDIJ"), QStringLiteral("Termékdíj"), 15, true, {}, 0, hazai}};
  return {{QStringLiteral("SZAMLASZAM"), QStringLiteral("Bizonylatszám"), 13},
          {QStringLiteral("KELT"), QStringLiteral("Kelt"), 11, true, kozep},
          {QStringLiteral("UGYFELNEV"), QStringLiteral("Partner neve"), 30},
          {QStringLiteral("KTKOD"), QStringLiteral("Díjkód"), 12},
          {QStringLiteral("MEGNEVEZES"), QStringLiteral("Termékdíj neve"), 30},
          {QStringLiteral("MENNYISEG"), QStringLiteral("Td. menny."), 15, true, {}, w},
          {QStringLiteral("MEE"), QStringLiteral("Td. mee."), 5},
          dijtetel,
          {QStringLiteral("CALCTERMEKDIJ"), QStringLiteral("Termékdíj"), 16, true, {}, 2, hazai},
          {QStringLiteral("TERMEKNEV"), QStringLiteral("Termék neve"), 30},
          {QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód"), 13},
          {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám"), 13},
          {QStringLiteral("VTSZ"), QStringLiteral("Vtsz/Szj/Teszor"), 10},
          {QStringLiteral("BTMENNYISEG"), QStringLiteral("Mennyiség"), 13, true, {}, f.MennyisegTizedes},
          {QStringLiteral("BTMEE"), QStringLiteral("Mee."), 5},
          {QStringLiteral("EGYSEGARNETTOBASE"), QStringLiteral("Egységár nettó"), 12, true, {}, f.FoDevizaEgysegarTizedes, hazai},
          {QStringLiteral("EGYSEGARBRUTTOBASE"), QStringLiteral("Egységár bruttó"), 12, true, {}, f.FoDevizaEgysegarTizedes,
           hazai}};
}

// The totals summed by the server in one scan of the rows: summed by their
// few distinct pairs of units first, then the pairs; a unit only when every
// row has it, told from the pairs rather than lower-casing every row.
void TTermekdijKimutForm::calcOsszesen() {
  const bool teteles = m_nezet == Teteles;
  // Units of kg and KG count as one, and min picks one spelling; kg and db count as two and give
  // null, which leaves the quantity total out of the footer.
  const QString egyseg = QStringLiteral("case when count(distinct lower(%1))=1 then min(%1) end as %2");
  Lekerdezes q(MainConnection);
  // The summary has no quantity of the invoice line, so it puts null and 0 in those places; both
  // views can then use one statement with the same result columns.
  q.Open(QStringLiteral("select coalesce(sum(p.mennyiseg),0)::float8 as mennyiseg, coalesce(sum(p.termekdij),0)::float8 as "
                        "termekdij, coalesce(sum(p.btmennyiseg),0)::float8 as btmennyiseg, %3, %4 from (select mee::text "
                        "as m, %2::text as b, sum(%1) as mennyiseg, sum(calctermekdij) as termekdij, sum(%5) as btmennyiseg "
                        "from %6 group by 1,2) p")
             .arg(teteles ? QStringLiteral("mennyiseg") : QStringLiteral("summennyiseg"),
                  teteles ? QStringLiteral("btmee") : QStringLiteral("null"),
                  egyseg.arg(QStringLiteral("p.m"), QStringLiteral("mee")),
                  egyseg.arg(QStringLiteral("p.b"), QStringLiteral("btmee")),
                  teteles ? QStringLiteral("btmennyiseg") : QStringLiteral("0"), kTabla));
  m_osszesen.Mennyiseg = q.AsFloat(QStringLiteral("mennyiseg"));
  m_osszesen.Termekdij = q.AsFloat(QStringLiteral("termekdij"));
  m_osszesen.TermekMennyiseg = q.AsFloat(QStringLiteral("btmennyiseg"));
  m_osszesen.Mee = q.AsString(QStringLiteral("mee"));
  m_osszesen.TermekMee = q.AsString(QStringLiteral("btmee"));
}

QHash<QString, QString> TTermekdijKimutForm::OszlopLablecek() {
  const TMainFormAdatok& f = Foablak();
  QHash<QString, QString> l;
  // Cleared first, so that a failed query leaves zero totals and no units behind. A database error
  // in the sums then costs the list its footer and not its rows.
  m_osszesen = {};
  try {
    calcOsszesen();
  } catch (const AdatbazisHiba&) {
    return l;
  }
  const bool teteles = m_nezet == Teteles;
  const TTermekdijOsszesenek& o = m_osszesen;
  // Quantities of different units can't be added, so their totals depend on a common unit; the fee
  // is in one currency and is shown regardless.
  if (!o.Mee.isEmpty())
    l.insert(teteles ? QStringLiteral("MENNYISEG") : QStringLiteral("SUMMENNYISEG"),
             SzamFormazas(o.Mennyiseg, quint8(f.SulyTizedes)) + QLatin1Char(' ') + o.Mee);
  if (teteles && !o.TermekMee.isEmpty())
    l.insert(QStringLiteral("BTMENNYISEG"),
             SzamFormazas(o.TermekMennyiseg, quint8(f.MennyisegTizedes)) + QLatin1Char(' ') + o.TermekMee);
  l.insert(QStringLiteral("CALCTERMEKDIJ"), SzamFormazas(o.Termekdij, teteles ? 2 : 0) + hazaiUtotag());
  return l;
}

// The register of the row's document through the opener its owner
// installed: incoming invoices by their id, receipt sales and invoices by
// their number.
void TTermekdijKimutForm::SzamlaMegtekintActExecute() {
  if (m_nezet != Teteles || SorDarab() == 0)
    return;
  // Letter and key decide the register: an incoming row goes by B and fejid, a receipt by N and
  // its number, the rest by S and the number. The letters occur in both cases, hence toUpper
  // before the comparisons.
  const QString tipus = AktualisErtek(QStringLiteral("tipusinfo")).toString().toUpper();
  QString betu = QStringLiteral("S");
  QString kulcs = AktualisErtek(QStringLiteral("szamlaszam")).toString().trimmed();
  if (tipus == QLatin1String("B")) {
    if (!JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_BELEP")) ||
        !JogosultsagEllenorzes(QStringLiteral("BESZERZESIAR_MEGTEKINT")))
      return;
    betu = tipus;
    kulcs = AktualisErtek(QStringLiteral("fejid")).toString();
  } else if (tipus == QLatin1String("N")) {
    if (!JogosultsagEllenorzes(QStringLiteral("NYUGTA_BELEP")))
      return;
    betu = tipus;
  } else if (!JogosultsagEllenorzes(QStringLiteral("SZAMLANYILV_BELEP"))) {
    return;
  }
  BizonylatNyilvantartasMegnyitas(betu, kulcs);
  wwDBGrid1->setFocus();
}

void TTermekdijKimutForm::ExcelActExecute() {
  // Rows and permission are checked before a file is asked for; an empty name then ends the export
  // without writing.
  if (SorDarab() == 0 || !JogosultsagEllenorzes(kNyomtatasJog))
    return;
  const QString fajl = ExportFajlValasztas(QStringLiteral("Környezetvédelmi termékdíj kimutatás"));
  if (fajl.isEmpty())
    return;
  TExportTabla t = NyilvExportTabla(*this, {}, {}, {}, {});
  // The stored totals decide only which columns get a sum, and the sheet adds the cells itself by
  // a formula over the range it is given. A quantity column without a common unit gets an empty
  // value, as in the footer.
  t.Osszesito = [o = m_osszesen](const TExportOszlop& oszlop, const QString& tartomany) -> QVariant {
    const QString& m = oszlop.Mezo;
    const bool osszeg = m == QLatin1String("CALCTERMEKDIJ") ||
                        ((m == QLatin1String("SUMMENNYISEG") || m == QLatin1String("MENNYISEG")) && !o.Mee.isEmpty()) ||
                        (m == QLatin1String("BTMENNYISEG") && !o.TermekMee.isEmpty());
    return osszeg ? QVariant(QStringLiteral("=SUM(") + tartomany + QLatin1Char(')')) : QVariant();
  };
  ExportIras(t, fajl);
}

namespace {

void termekdijKimutatasMeghivasa() {
  if (!JogosultsagEllenorzes(QStringLiteral("TERMEKDIJLISTA_BELEP")) ||
      AblakHatterbenNyitva({QStringLiteral("TermekdijKimutSzuresForm"), QStringLiteral("TermekdijKimutForm")}))
    return;
  // The filter is declared first, since the list window points to it and must be destroyed before
  // it. The starting period is filled in after the clearing, so it is already there if the filter
  // is shown ahead of the list.
  TTermekdijKimutSzuresForm szuro;
  szuro.SzuresTorlese(false);
  TTermekdijKimutForm ablak(&szuro);
  ablak.InduloElsoalaphelyzet();
  if (KimutatasElottSzures() && ModalMutat(&szuro) != QDialog::Accepted)
    return;
  ModalMutat(&ablak);
}

}  // namespace

void TermekdijKimutatasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  parancsBeallitas(QStringLiteral("TermekdijMenu1"), termekdijKimutatasMeghivasa);
}
