/*
 * Runs the incoming-invoice register: a modal window over a filter dialog, with a list, totals and
 * commands on the selected row. The filter's conditions are built into a query that fills a temp
 * table, and the columns, row colours, footers and export all rely on the field names of that
 * table. The footer calculation also leaves the totals in the window's fields, where the export
 * and the printed list pick them up, so it has to run before them. Functions supplied from outside
 * through BejovoSzamlanyilvHivasok decide at construction which commands are live.
 */
#include "purchasing/bejovoszamlanyilv.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSqlRecord>
#include <QTableView>

#include "common/devizaosszesites.h"
#include "common/devizatizedes.h"
#include "common/foablakhivasok.h"
#include "common/megjelenites.h"
#include "common/nyilvszures.h"
#include "common/szamok.h"
#include "masterdata/nyilvexport.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/bejovoszamla.h"
#include "purchasing/bejovoszamlalistanyomt.h"
#include "purchasing/bejovoszamlarogzit.h"
#include "purchasing/bejovoszamlaszures.h"
#include "purchasing/bejovoszamlateteleslista.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kAblakNev = QStringLiteral("BejovoSzamlanyilvForm");
const QString kSzuroNev = QStringLiteral("BejovoszamlaSzuresForm");
const QString kTabla = QStringLiteral("tempbejovoszamlak");
const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kListaJog = QStringLiteral("BEJOVOSZAMLA_LISTANYOMTATAS");
// The two arrays run in parallel and are indexed together. The field names also give the
// base-currency columns by adding "BASE", so NETTO goes with NETTOBASE, the alias produced in
// ListaSQL.
const char* const kOsszegMezok[] = {"NETTO", "AFA", "BRUTTO", "TARTOZAS"};
const char* const kOsszegFeliratok[] = {"Nettó", "ÁFA", "Bruttó", "Tartozás"};

QString alapDeviza() { return Foablak().FoDevizanem; }
int alapTizedes() { return Foablak().FoDevizaVegTizedes; }

// Decides whether the rate and base-currency columns are worth showing. A failed query counts as a
// single currency: the columns start hidden, but the list still opens.
bool tobbDevizanem() {
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select count(*) db from devizanem"));
    return q.AsInteger(QStringLiteral("db")) > 1;
  } catch (const AdatbazisHiba&) {
    return false;
  }
}

TNyilvantartasBeallitas beallitas() {
  TNyilvantartasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Bejövő számlák áttekintése");
  b.DarabSzo = QStringLiteral("számla");
  b.TempTabla = kTabla;
  b.GridKulcs = QStringLiteral("Bejovoszamlak V4");
  b.SugoLap = QStringLiteral("bejovoszamla.htm");
  b.KezdoRendezoMezo = QStringLiteral("KELT");
  b.NevMezo = QStringLiteral("UGYFELNEV");
  // Only a stored "1" turns this on; a missing setting falls back to "0".
  b.ElsoSorra = RegistryOlvas(true, kBeallitasok, QStringLiteral("Számlák áttekintésénél ugrás az elejére"),
                              QStringLiteral("0")) == QLatin1String("1");
  b.OszlopLablec = true;
  b.Bizonylat = {QStringLiteral("B"), QStringLiteral("BEJOVOSZAMLA"), QStringLiteral("BEJOVOSZAMLA"),
                 QStringLiteral("Ezt a bejövő számlát"), false};
  return b;
}

// A null becomes an invalid QDate, which is what BejovoszamlaSorSzin understands as "no date".
QDate nap(const QVariant& v) { return v.isNull() ? QDate() : v.toDateTime().date(); }

// Links of an invoice that stop its deletion.
struct TKapcsolatok {
  int bevetelezesek = 0;
  int kiegyenlitesek = 0;
};

// Both counts come from a single statement, so they show the same moment. Deletion calls this
// twice, once before the transaction and once inside it.
TKapcsolatok kapcsolatok(Lekerdezes& q, int id) {
  q.Open(QStringLiteral("select (select count(*) from bevetbizonylat where bejszlaid=?) bev, "
                        "(select count(id) from penzmozgasok where szamlatipus='B' and szamlaid=?) kiegy"),
         {id, id});
  return {q.AsInteger(QStringLiteral("bev")), q.AsInteger(QStringLiteral("kiegy"))};
}

// The refusal of a linked invoice; false when nothing links it.
bool kapcsolatUzenet(const TKapcsolatok& k) {
  // Receipts are tested first, so an invoice with both kinds of link reports only the receipts;
  // the settlements come up at the next attempt.
  if (k.bevetelezesek > 0)
    FigyelmeztetoUzenet(QStringLiteral("A bejövő számla nem törölhető, mert egy vagy több bevételezés tartozik hozzá!\r"
                                       "A bejövő számla törlése előtt törölje a bevételezéseket vagy szüntesse meg azok "
                                       "bejövő számlához történő hozzárendelését!"));
  else if (k.kiegyenlitesek > 0)
    FigyelmeztetoUzenet(QStringLiteral("A bejövő számla nem törölhető, mert egy vagy több kiegyenlítés tartozik hozzá!\r"
                                       "A bejövő számla törlése előtt távolítsa el a kiegyenlítéseket a Kiegyenlítés "
                                       "kezelése ablakból!"));
  else
    return false;
  return true;
}

// A link made by another workstation after the checks: the unit rolls back.
struct TKozbenKapcsolt {
  // The counts are carried in the exception, so the message can name the right kind of link once
  // the transaction has been left.
  TKapcsolatok kapcsolatok;
};

}  // namespace

TBejovoSzamlanyilvHivasok& BejovoSzamlanyilvHivasok() {
  // As a static inside the function it exists from the first call, whichever source file makes it.
  // The functions must be filled in before a register is constructed, because the commands test
  // for them only then.
  static TBejovoSzamlanyilvHivasok hivasok;
  return hivasok;
}

QColor BejovoszamlaSorSzin(const QDate& kiegyenlites, const QDate& esedekesseg, const QDate& ma) {
  const TSzinek& sz = Szinek();
  // The due date itself is not late. With the due date on the 10th, an unpaid invoice is plain
  // outstanding on the 10th and overdue on the 11th; without a due date an unpaid invoice is never
  // overdue.
  if (!kiegyenlites.isValid())
    return WinSzin(esedekesseg.isValid() && ma > esedekesseg ? sz.SzinSzamlaLejartKintlevoseg : sz.SzinSzamlaKintlevoseg);
  // An empty due date counts as the earliest day.
  if (!esedekesseg.isValid() || kiegyenlites > esedekesseg)
    return WinSzin(sz.SzinSzamlaKesedelmesFizeto);
  return WinSzin(sz.SzinSzamlaNormal);
}

TBejovoSzamlanyilvForm::TBejovoSzamlanyilvForm(TBejovoszamlaSzuresForm* szuro, QWidget* parent)
    : TNyilvantartasKeret(beallitas(), szuro, parent), SzuresForm(szuro) {
  // The commands have to be created before the menus, since menuk() adds the very actions that
  // parancsok() assigns to the fields.
  KeresoOszlop = QStringLiteral("UGYFELNEV");
  parancsok();
  menuk();
}

TBejovoSzamlanyilvForm::~TBejovoSzamlanyilvForm() = default;

TSzovegMezo* TBejovoSzamlanyilvForm::VillamSzuresMezo() const { return SzuresForm->ugyfelnev; }

void TBejovoSzamlanyilvForm::InduloElsoalaphelyzet() {
  // A register opened from another list arrives with that list's filter, and the starting period
  // would overwrite it; HivoAblakNev tells the two cases apart.
  if (HivoAblakNev.isEmpty())
    SzuresForm->InduloIdoszak();
}

QStringList TBejovoSzamlanyilvForm::ListaSQL(QStringList& leiras) {
  const QString d = QString::number(alapTizedes());
  // Composes one converted amount. With zero base decimals, ("b.netto", "nettobase") gives
  // "round((b.netto*b.arfolyam)::numeric,0) as nettobase". The cast is needed because PostgreSQL's
  // round with a decimals argument accepts numeric only.
  const auto alap = [&d](const char* kifejezes, const char* nev) {
    return QStringLiteral("round((") + QString::fromLatin1(kifejezes) + QStringLiteral("*b.arfolyam)::numeric,") + d +
           QStringLiteral(") as ") + QString::fromLatin1(nev);
  };
  // The last piece already contains the where clause, so further conditions can simply be appended
  // with AND. The inner join to ugyfel means an invoice without an existing partner row is not
  // listed.
  QStringList sql{
      QStringLiteral("create temp table tempbejovoszamlak as "),
      QStringLiteral("select b.id,b.szamlaszam,b.ugyfelid,u.szlanev as ugyfelnev,u.bankszamlaszam,b.kelt,b.teljesites,"
                     "b.esedekesseg,b.kiegyenlites,b.devizanem,b.arfolyam,"),
      QStringLiteral("b.netto,b.afa,b.brutto,(b.fizetendo-b.kiegyenlitve) as tartozas, b.buildno,b.tizedesbeallitasok, "),
      QStringLiteral("substring(b.megjegyzes,1,255) as megjegyzesreszlet, "),
      alap("b.netto", "nettobase") + QStringLiteral(", ") + alap("b.afa", "afabase") + QStringLiteral(", ") +
          alap("b.brutto", "bruttobase") + QStringLiteral(", ") + alap("(b.fizetendo-b.kiegyenlitve)", "tartozasbase") +
          QStringLiteral(", "),
      QStringLiteral("(select f.megnevezes from fizmod f where f.id=b.fizmodkod) fizetesimod, "),
      QStringLiteral("(select cs.megnevezes from csoportok cs where cs.id=b.csoport1) csoport1nev "),
      QStringLiteral("from bejovoszamla b,ugyfel u where u.id=b.ugyfelid ")};
  SzuresForm->Feltetelek(sql, leiras);
  QStringList tetel;
  // Conditions on lines go into an "id in" subquery and not into a join, so an invoice with three
  // matching lines still appears once. The product table is added only if a product group is
  // chosen, and both variants end in a where clause so the collected conditions can follow.
  if (SzuresForm->TetelFeltetelek(tetel, leiras)) {
    sql << QStringLiteral("AND (b.id in (select bt.fejid from bejovoszamlatetel bt ")
        << (SzuresForm->TermekcsoportKijelolve() ? QStringLiteral(",termek t where t.id=bt.termekid ")
                                                 : QStringLiteral("where bt.id>0 "))
        << tetel << QStringLiteral(")) ");
  }
  // Looked up again with every list query and kept for Oszlopok(), which uses it for the
  // visibility of the rate and base columns.
  m_tobbDeviza = tobbDevizanem();
  return {sql.join(QLatin1Char('\n'))};
}

QList<TNyilvOszlop> TBejovoSzamlanyilvForm::Oszlopok() const {
  const auto o = [](const char* mezo, const char* felirat, int szelesseg, bool lathato = true) {
    return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), szelesseg, lathato};
  };
  QList<TNyilvOszlop> l{o("ID", "Sorszám", 5),
                        o("SZAMLASZAM", "Bizonylatszám", 14),
                        o("UGYFELNEV", "Partner neve", 32),
                        o("FIZETESIMOD", "Fizetési mód", 15),
                        o("KELT", "Kelt", 12),
                        o("TELJESITES", "Teljesítés", 12),
                        o("ESEDEKESSEG", "Fiz. határidő", 12),
                        o("KIEGYENLITES", "Kiegyenlítés", 12),
                        o("DEVIZANEM", "Pénzn.", 3)};
  // Positions 4 to 8 are the four date columns and the currency code. A column inserted before
  // them shifts these indexes.
  for (int i = 4; i <= 8; ++i)
    l[i].Igazitas = Qt::AlignHCenter;
  // The invoice's own amounts use OsszegTizedes, while the converted ones further down use the
  // decimals of the home currency.
  for (int i = 0; i < 4; ++i)
    l << TNyilvOszlop{QString::fromLatin1(kOsszegMezok[i]), QString::fromUtf8(kOsszegFeliratok[i]), 13, true, {},
                      OsszegTizedes};
  const QString alap = QStringLiteral(" (") + alapDeviza() + QLatin1Char(')');
  l << TNyilvOszlop{QStringLiteral("ARFOLYAM"), QStringLiteral("Árfolyam") + alap, 10, m_tobbDeviza, {}, 4};
  // These names must match the aliases made in ListaSQL. With one currency they would repeat the
  // columns above, so they start hidden but stay in the list.
  for (int i = 0; i < 4; ++i)
    l << TNyilvOszlop{QString::fromLatin1(kOsszegMezok[i]) + QStringLiteral("BASE"),
                      QString::fromUtf8(kOsszegFeliratok[i]) + alap, 13, m_tobbDeviza, {}, alapTizedes()};
  l << o("CSOPORT1NEV", "Csoport", 30) << o("MEGJEGYZESRESZLET", "Megjegyzés (részlet)", 50)
    << o("BANKSZAMLASZAM", "Bankszámlaszám", 26) << o("UGYFELID", "Ügyfélkód", 8, false)
    << o("BUILDNO", "BUILDNO", 5, false) << o("TIZEDESBEALLITASOK", "TIZEDESBEALLITASOK", 5, false);
  return l;
}

QColor TBejovoSzamlanyilvForm::SorSzin(const QSqlRecord& sor) const {
  // A row without an id, such as the placeholder of an empty list, gets an invalid colour, meaning
  // no colouring of its own.
  if (sor.value(QStringLiteral("id")).toInt() == 0)
    return {};
  return BejovoszamlaSorSzin(nap(sor.value(QStringLiteral("kiegyenlites"))), nap(sor.value(QStringLiteral("esedekesseg"))));
}

QHash<QString, QString> TBejovoSzamlanyilvForm::OszlopLablecek() {
  // The results come back by position, so this order has to agree with the indexes 0 to 3 below.
  const QStringList mezok{QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO"), QStringLiteral("TARTOZAS")};
  const TDevizaOsszesenek o = DevizaOsszesites(kTabla, mezok);
  // Kept in fields because the printed list and ExcelExport need the same totals later. A blank
  // currency here is treated by the export as "the rows have no common currency".
  OsszesitoDevizanem = o.Devizanem;
  OsszNetto = o.Osszegek[0], OsszAfa = o.Osszegek[1], OsszBrutto = o.Osszegek[2], OsszTartozas = o.Osszegek[3];
  OsszNettoBase = o.AlapOsszegek[0], OsszAfaBase = o.AlapOsszegek[1], OsszBruttoBase = o.AlapOsszegek[2];
  OsszTartozasBase = o.AlapOsszegek[3];
  QHash<QString, QString> l = DevizaOsszesitoLablecek(o, mezok, OsszegTizedes, false);
  // The currency column gets a footer only when there is one currency to name; otherwise it stays
  // empty.
  if (!o.Devizanem.trimmed().isEmpty())
    l.insert(QStringLiteral("DEVIZANEM"), o.Devizanem.trimmed());
  return l;
}

// ---- commands ----

void TBejovoSzamlanyilvForm::parancsok() {
  const auto felirat = [this](QAction* a, const QString& szoveg) {
    a->setText(szoveg);
    QString nev = a->objectName();
    // Derives the button's name from the action's. "Action" must be replaced before "Act":
    // UjAction becomes UjBtn and NyomtatasAct becomes NyomtatasBtn, whereas the reverse order
    // would turn UjAction into UjBtnion. If there is no such button, only the action's text
    // changes.
    nev.replace(QStringLiteral("Action"), QStringLiteral("Btn")).replace(QStringLiteral("Act"), QStringLiteral("Btn"));
    if (auto* gomb = findChild<QPushButton*>(nev))
      gomb->setText(szoveg);
  };
  felirat(UjAction, QStringLiteral("Új számla"));
  felirat(NyomtatasAct, QStringLiteral("Lista nyomt."));
  TBizonylatKiallitas k;
  // The third argument goes unused, as an incoming invoice has no further variant to open;
  // kiallitas() passes 0 in its place.
  k.Ablak = [this](int modositandoId, int masolandoId, int) { return kiallitas(modositandoId, masolandoId); };
  k.TizedesekJok = [this] { return tizedesekJok(); };
  k.MegtekintveNyilik = true;
  k.MasolasJog = QStringLiteral("_MEGTEKINT");
  BizonylatParancsok(k);
  SorosParancs(ToroltAct, [this] { Torles(); });
  SorosParancs(ExcelAct, [this] { ExcelExport(); });
  // The print window is made by a function and not here, because its constructor copies the common
  // currency, which is still unknown while the register itself is being constructed.
  ListaNyomtatasParancs(this, kListaJog, [this] { return std::make_unique<TBejovoSzamlalistanyomtForm>(this, this); });

  KiegyenlitesAct = Parancs(QStringLiteral("KiegyenlitesAct"), QStringLiteral("Kiegyenlítés"), Qt::ALT | Qt::Key_K);
  ParancsGomb(KiegyenlitesAct, QStringLiteral("Kiegyenlit"), QStringLiteral("[ Alt+K ]"), 4);
  // The presence of the function is tested once, now; a command without one is handed to
  // KesobbiParancs. The same pattern returns below for the related receipts, the online import and
  // the affected products.
  if (BejovoSzamlanyilvHivasok().Kiegyenlites)
    SorosParancs(KiegyenlitesAct, [this] {
      if (!JogosultsagEllenorzes(QStringLiteral("KIEGY_BELEPES")))
        return;
      // The list is refreshed only if the settlement window reports a change, and PozicioID is set
      // first so the refresh can return to the same invoice.
      if (BejovoSzamlanyilvHivasok().Kiegyenlites(AktualisID())) {
        PozicioID = AktualisID();
        Frissites();
      }
    });
  else
    KesobbiParancs(KiegyenlitesAct);

  BejovobolBevetAct = Parancs(QStringLiteral("BejovobolBevetAct"), QStringLiteral("Bejövő számla alapján bevételezés rögzítése"));
  SorosParancs(BejovobolBevetAct, [this] {
    const int id = AktualisID();
    try {
      Lekerdezes q(MainConnection);
      // A second receipt for the same invoice is allowed, but only after a confirmation; the count
      // is read from the database because the list does not contain it.
      if (kapcsolatok(q, id).bevetelezesek > 0 &&
          !IgenNemKerdes(QStringLiteral("A bejövő számlához már tartozik bevételezés!\r\r"
                                        "Biztosan szeretne ismét a bejövő számlához bevételezést rögzíteni?"),
                         QStringLiteral("Bizonylatszám (") + AktualisErtek(QStringLiteral("szamlaszam")).toString() +
                             QLatin1Char(')')))
        return;
    } catch (const AdatbazisHiba& e) {
      // A lost connection is passed upwards, since nothing here could go on without it. Any other
      // database error is shown and the command ends, so no receipt is started with the links
      // unknown.
      if (e.kapcsolatMegszakadt())
        throw;
      HibaUzenet(e.uzenet());
      return;
    }
    // Currency and rate come from the listed row, so the receipt starts with the values the user
    // sees.
    BejovoSzamlabolBevetelezes(id, AktualisErtek(QStringLiteral("devizanem")).toString(),
                               AktualisErtek(QStringLiteral("arfolyam")).toDouble());
  });

  KapcsolodoBevAct = Parancs(QStringLiteral("KapcsolodoBevAct"), QStringLiteral("Kapcsolódó bevételezések áttekintése"));
  if (BejovoSzamlanyilvHivasok().KapcsolodoBevetelezesek)
    SorosParancs(KapcsolodoBevAct, [this] {
      if (JogosultsagEllenorzes(QStringLiteral("BEVETBIZONYLAT_BELEP")))
        BejovoSzamlanyilvHivasok().KapcsolodoBevetelezesek(AktualisID());
    });
  else
    KesobbiParancs(KapcsolodoBevAct);

  BejovoszamlaImpAct =
      Parancs(QStringLiteral("BejovoszamlaImpAct"), QStringLiteral("Bejövő számlák online importálása"), Qt::CTRL | Qt::Key_I);
  // Bound without a row, unlike its neighbours, so that importing also works on an empty list.
  if (BejovoSzamlanyilvHivasok().OnlineImport)
    ParancsBekotes(BejovoszamlaImpAct, [this] {
      // A KivalasztasID of 0 or more means the window was opened to pick an invoice; an ordinary
      // opening sets it to -1 in megnyitas.
      if (KivalasztasID >= 0) {
        FigyelmeztetoUzenet(QStringLiteral("Ez a funkció a bejövő számla kiválasztás üzemmódban nem elérhető!"));
        return;
      }
      if (BejovoSzamlanyilvHivasok().OnlineImport()) {
        PozicioID = AktualisID();
        Frissites();
      }
    });
  else
    KesobbiParancs(BejovoszamlaImpAct);

  UAdatlapAct = Parancs(QStringLiteral("UAdatlapAct"), QStringLiteral("Partner adatlapjának megtekintése"), Qt::CTRL | Qt::Key_P);
  SorosParancs(UAdatlapAct, [this] {
    if (JogosultsagEllenorzes(QStringLiteral("PARTNER_MEGTEKINT")))
      PartnerAdatlapMeghivas(kAblakNev, AktualisErtek(QStringLiteral("ugyfelid")).toInt(), 0);
  });
  ErintettTermekekAct =
      Parancs(QStringLiteral("ErintettTermekekAct"), QStringLiteral("Érintett termékek megtekintése"), Qt::CTRL | Qt::Key_T);
  // The argument is a query and a caption joined by "|". For id 12 and number A-7 it reads "select
  // termekid from bejovoszamlatetel where fejid=12|A-7 bejövő számla".
  if (FoablakAblakok().TermeknyilvantartasMegnyitasa)
    SorosParancs(ErintettTermekekAct, [this] {
      // The list's query is composed of the id only; the number is the caption.
      FoablakAblakok().TermeknyilvantartasMegnyitasa(
          QString(), QStringLiteral("select termekid from bejovoszamlatetel where fejid=") + QString::number(AktualisID()) +
                         QLatin1Char('|') + AktualisErtek(QStringLiteral("szamlaszam")).toString() +
                         QStringLiteral(" bejövő számla"));
    });
  else
    KesobbiParancs(ErintettTermekekAct);
}

void TBejovoSzamlanyilvForm::menuk() {
  // The context menu and the general menu share the same action objects, so enabling or renaming
  // an action shows in both.
  MenuCim(Jobbgombosmenu, QStringLiteral("Számlához kapcsolódó műveletek:"));
  Jobbgombosmenu->addActions({ModositAct, MasolasAct, ToroltAct});
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addAction(KiegyenlitesAct);
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({BejovobolBevetAct, KapcsolodoBevAct});
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({UAdatlapAct, ErintettTermekekAct});
  EgyebMenu->addActions({BejovobolBevetAct, KapcsolodoBevAct});
  EgyebMenu->addSeparator();
  EgyebMenu->addActions({BejovoszamlaImpAct, UAdatlapAct, ErintettTermekekAct});
}

// The invoice's stored decimals still fit the settings (the currency is not
// compared).
bool TBejovoSzamlanyilvForm::tizedesekJok() {
  // The decimals are read from the stored invoice by id, not from the list, so a change made since
  // the list was loaded is taken into account.
  return TizedesbeallitasokEllenorzes(TizedesbeallitasokLekerdezes(AktualisID(), QStringLiteral("bejovoszamla")),
                                      AktualisErtek(QStringLiteral("devizanem")).toString(), true);
}

// After a modified invoice with receipts, the question whether to see them.
int TBejovoSzamlanyilvForm::kiallitas(int modositandoId, int masolandoId) {
  const int mentett = BejovoszamlaRogzites(BizonylatNyito<TBejovoszamla>(modositandoId, masolandoId, 0));
  // The question makes sense only if something was saved, an existing invoice was modified (a new
  // one or a copy comes with modositandoId 0 or less) and there is a window to show the receipts
  // in.
  if (mentett <= 0 || modositandoId <= 0 || !BejovoSzamlanyilvHivasok().KapcsolodoBevetelezesek)
    return mentett;
  int bevetelezesek = 0;
  // If the count cannot be read it stays 0 and the question is skipped; the invoice is already
  // saved, so its id is returned regardless.
  try {
    Lekerdezes q(MainConnection);
    bevetelezesek = kapcsolatok(q, mentett).bevetelezesek;
  } catch (const AdatbazisHiba&) {
    // The question is only a reminder.
  }
  const QString szam = AktualisErtek(QStringLiteral("szamlaszam")).toString();
  if (bevetelezesek > 0 &&
      IgenNemKerdes(QStringLiteral("A bejövő számlához egy vagy több bevételezés tartozik! Amennyiben szükséges "
                                   "módosítsa ezek tartalmát is!\r\rKívánja megtekinteni a bejövő számlához tartozó "
                                   "bevételezéseket?"),
                    QStringLiteral("Bizonylatszám (") + szam + QLatin1Char(')')))
    KapcsolodoBevAct->trigger();
  return mentett;
}

namespace {

// Only the invoice as listed; its row lock holds off a link made
// meanwhile, one made before it refuses the delete.
void torles(TNyilvantartasKeret& nyilv, int id) {
  // Torles() has already looked for links, but one could have appeared since. Tiltas repeats the
  // look inside the transaction and throws to abandon it; Munka does the deleting.
  TListazottModositas m;
  m.Muvelet = TKapcsoltMuvelet::Torles;
  m.Tiltas = [id](Lekerdezes& q) {
    const TKapcsolatok k = kapcsolatok(q, id);
    if (k.bevetelezesek > 0 || k.kiegyenlitesek > 0)
      throw TKozbenKapcsolt{k};
  };
  m.Munka = [id](Lekerdezes& q) {
    const QVariantList p{id};
    // The header goes first; the fee rows must precede the lines, because they are found through
    // them. All four deletes belong to the same unit of work, so an error in one undoes the
    // others.
    q.ExecSQL(QStringLiteral("delete from bejovoszamla where id=?"), p);
    q.ExecSQL(QStringLiteral("delete from termekdij_szamla where tablatipus='B' and tetelsorid in "
                             "(select id from bejovoszamlatetel where fejid=?)"),
              p);
    q.ExecSQL(QStringLiteral("delete from bejovoszamlatetel where fejid=?"), p);
    q.ExecSQL(QStringLiteral("delete from csatolmanyok where fejtipus='B' and fejid=?"), p);
  };
  m.Hiba = QStringLiteral("A bejövő számla törlése nem sikerült! Próbálja újra!");
  // The exception is caught outside ListazottModositas, so the message box is not shown with the
  // transaction still open and rows locked while the user reads it.
  try {
    nyilv.ListazottModositas(m);
  } catch (const TKozbenKapcsolt& k) {
    kapcsolatUzenet(k.kapcsolatok);
  }
}

}  // namespace

void TBejovoSzamlanyilvForm::Torles() {
  // An empty list has no current invoice, so it is tested before the right and the user gets no
  // pointless refusal.
  if (SorDarab() == 0 || !JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_TOROL")))
    return;
  const int id = AktualisID();
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy törölni szeretné ezt a bejövő számlát?"),
                     QStringLiteral("Sorszám (") + QString::number(id) + QLatin1Char(')')))
    return;
  // This first check spares the transaction and explains the refusal at once in the ordinary case;
  // the one that really counts is repeated in torles().
  Lekerdezes elotte(MainConnection);
  if (!kapcsolatUzenet(kapcsolatok(elotte, id)))
    torles(*this, id);
  // The refresh happens after a refusal too, so that what other users changed meanwhile becomes
  // visible.
  PozicioID = id;
  Frissites();
}

void TBejovoSzamlanyilvForm::ExcelExport() {
  if (!JogosultsagEllenorzes(kListaJog))
    return;
  // An empty file name means the user cancelled, and nothing is written.
  const QString fajl = ExportFajlValasztas(QStringLiteral("Bejövő számlák listája"));
  if (!fajl.isEmpty()) {
    TExportTabla t = NyilvExportTabla(*this, {}, {}, {}, {});
    const bool egyDeviza = !OsszesitoDevizanem.trimmed().isEmpty();
    // The totals are copied into the lambda by value, so the export uses one consistent pair even
    // if the footers are recalculated.
    const double netto = OsszNetto;
    const double base = OsszNettoBase;
    // Gives the cell under each exported column: a formula, a number or nothing. An invalid
    // QVariant leaves the cell empty.
    t.Osszesito = [egyDeviza, netto, base](const TExportOszlop& o, const QString& tartomany) -> QVariant {
      // Rates cannot be summed, so the average weighted by net amount is given: a base net of
      // 400000 over a net of 1000 yields 400.0000. With mixed currencies or a zero net there is no
      // meaningful average, and the division is avoided.
      if (o.Mezo == QLatin1String("ARFOLYAM"))
        return egyDeviza && netto != 0 ? QVariant(KerekitesTizedesre(base / netto, 4)) : QVariant();
      // Columns without a number format are texts or dates; ID is excluded by name because adding
      // up serial numbers says nothing.
      if (o.Formatum.isEmpty() || o.Mezo == QLatin1String("ID"))
        return {};
      // With mixed currencies the invoice amounts must not be added together. The converted
      // columns are still summed, since NETTOBASE does not equal NETTO in this exact comparison.
      for (const char* mezo : kOsszegMezok)
        if (!egyDeviza && o.Mezo == QLatin1String(mezo))
          return {};
      return QStringLiteral("=SUM(") + tartomany + QLatin1Char(')');
    };
    ExportIras(t, fajl);
  }
  // Returns to the first row but keeps the column. Without a current cell the column is -1, which
  // the lower limit of 0 corrects.
  if (SorDarab() > 0)
    wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(0, std::max(0, wwDBGrid1->currentIndex().column())));
}

// ---- opening ----

namespace {

// Seeing purchase prices is a separate right and is needed as well, since the list is full of
// them. The last condition refuses a second copy while the filter or the register is already open
// behind.
bool nyithato() {
  return JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_BELEP")) &&
         JogosultsagEllenorzes(QStringLiteral("BESZERZESIAR_MEGTEKINT")) && !AblakHatterbenNyitva({kSzuroNev, kAblakNev});
}

// The filter reset and preset, the register over it; false from the
// preparation ends before the register shows.
void megnyitas(const std::function<bool(TBejovoSzamlanyilvForm&, TBejovoszamlaSzuresForm&)>& elokeszites) {
  // Declared before the register and therefore destroyed after it, because the register keeps a
  // pointer to the filter.
  TBejovoszamlaSzuresForm szuro;
  // The reset has to come before the preparation, or it would wipe out the presets made there.
  szuro.SzuresTorlese();
  TBejovoSzamlanyilvForm ablak(&szuro);
  ablak.KivalasztasID = -1;
  // An empty function is accepted and means no presets; otherwise false closes both windows
  // unseen.
  if (elokeszites && !elokeszites(ablak, szuro))
    return;
  ModalMutat(&ablak);
}

}  // namespace

void BejovoSzamlakNyilvantartasa(bool esedekesek) {
  if (!nyithato())
    return;
  megnyitas([esedekesek](TBejovoSzamlanyilvForm& ablak, TBejovoszamlaSzuresForm& szuro) {
    // The shortcut for invoices falling due skips the filter dialog. Only the upper end of the due
    // date is set, three days ahead: on the 10th it lists those due up to the 13th, including ones
    // already overdue.
    if (esedekesek) {
      szuro.KiegyenlitesBeallitas({false, false, true, true, true});
      TSzuresAblakKeret::DatumBeallitas(szuro.esedekesseg.Ig, QDate::currentDate().addDays(3));
      return true;
    }
    // The starting period is set before the dialog appears, so the user sees it there and can
    // change it. If the setting does not ask for filtering first, the register opens straight
    // away; cancelling the dialog opens nothing.
    ablak.InduloElsoalaphelyzet();
    return !KimutatasElottSzures() || ModalMutat(&szuro) == QDialog::Accepted;
  });
}

void BejovoSzamlanyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  // The first two commands open the same register and differ only in the flag: the menu item
  // starts from the usual filter, the info panel's label from the invoices falling due.
  parancsBeallitas(QStringLiteral("Bejvszmlk1"), [] { BejovoSzamlakNyilvantartasa(false); });
  parancsBeallitas(QStringLiteral("LabelDB4InfoPanel"), [] { BejovoSzamlakNyilvantartasa(true); });
  parancsBeallitas(QStringLiteral("Bejvszmlkttelei1"), [] { BejovoSzamlaTetelekMegnyitasa(); });
  // One invoice by its id, the register's serial number.
  FoablakAblakok().BizonylatNyilvantartas[QStringLiteral("B")] = [](const QString& sorszam) {
    if (!AblakHatterbenNyitva({kSzuroNev, kAblakNev}))
      megnyitas([&sorszam](TBejovoSzamlanyilvForm&, TBejovoszamlaSzuresForm& szuro) {
        // Both ends of the range get the same number, which narrows the list to that one invoice.
        szuro.sorszam->Tol->setText(sorszam);
        szuro.sorszam->Ig->setText(sorszam);
        return true;
      });
  };
  // The turnover lists' incoming-invoice source: the filter dialog over
  // their filter, and the register over a copy of it.
  SzurtNyilvantartasok().BejovoszamlaSzures = BejovoszamlaSzuresDialogus;
  SzurtNyilvantartasok().Bejovoszamlak = [](const TBejovoszamlaSzuro& lista, const QString& hivoAblakNev) {
    if (!AblakHatterbenNyitva({kSzuroNev, kAblakNev}))
      megnyitas([&](TBejovoSzamlanyilvForm& ablak, TBejovoszamlaSzuresForm& szuro) {
        // The caller's filter is loaded after the reset in megnyitas, and HivoAblakNev is set
        // before the window is shown, so the register can tell that it was opened from elsewhere.
        // Capturing by reference is enough, as megnyitas returns only after the window has closed.
        szuro.SzuresAdatokBetoltese(lista);
        ablak.HivoAblakNev = hivoAblakNev;
        return true;
      });
  };
  NyilvMegnyitok()[kAblakNev] = [](const TNyilvMegnyitas& m) {
    megnyitas([&m](TBejovoSzamlanyilvForm&, TBejovoszamlaSzuresForm& szuro) {
      // An id of 0 or less means no restriction by that partner or product; if both are given,
      // both conditions are preset.
      if (m.PartnerID > 0)
        TSzuresAblakKeret::TorzsbolValasztas(*szuro.ugyfelnev, m.PartnerID, m.PartnerNev);
      if (m.TermekID > 0)
        TSzuresAblakKeret::TorzsbolValasztas(*szuro.termeknev, m.TermekID, m.TermekNev);
      return true;
    });
    return false;
  };
}
