#include "invoices/szamlanyilv.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlRecord>
#include <QTableView>
#include <QTimer>
#include <stdexcept>

#include "common/beallitasok.h"
#include "common/datumido.h"
#include "common/devizaosszesites.h"
#include "common/megjelenites.h"
#include "common/szamok.h"
#include "invoices/szamlalistanyomt.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"
#include "taxauthority/edikuldes.h"
#include "taxauthority/navunit.h"

namespace {

const QString kAblakNev = QStringLiteral("SzamlanyilvForm");
const QString kBeallitasok = QStringLiteral("Beállítások");
const char* const kOsszegMezok[] = {"NETTO", "AFA", "BRUTTO", "KINTLEVOSEG"};

QString alapDeviza() { return Foablak().FoDevizanem; }
int alapTizedes() { return Foablak().FoDevizaVegTizedes; }

bool devizanemekSzama(int& db) {
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select count(*) db from devizanem"));
    db = q.AsInteger(QStringLiteral("db"));
    return true;
  } catch (const AdatbazisHiba&) {
    return false;
  }
}

}  // namespace

TNyilvantartasBeallitas SzamlaListaBeallitas(const QString& ablakNev, const QString& cim, const QString& tempTabla,
                                             const QString& gridKulcs, const QString& sugoLap) {
  TNyilvantartasBeallitas b;
  b.AblakNev = ablakNev;
  b.Cim = cim;
  b.DarabSzo = QStringLiteral("számla");
  b.NincsIlyenUzenet = QStringLiteral("Nincs ilyen számla!");
  b.TempTabla = tempTabla;
  b.GridKulcs = gridKulcs;
  b.SugoLap = sugoLap;
  b.KezdoRendezoMezo = QStringLiteral("KELT");
  b.MasodikRendezoMezo = QStringLiteral("SZAMLASZAM");
  b.NevMezo = QStringLiteral("UGYFELNEV");
  b.ElsoSorra = RegistryOlvas(true, kBeallitasok, QStringLiteral("Számlák áttekintésénél ugrás az elejére"),
                              QStringLiteral("0")) == QLatin1String("1");
  b.OszlopLablec = true;
  b.Bizonylat = {QStringLiteral("S"), QStringLiteral("SZAMLA"), QStringLiteral("SZAMLA"),
                 QStringLiteral("Ezt a számlát")};
  return b;
}

bool TobbDevizanem() {
  int db = 1;
  return devizanemekSzama(db) && db > 1;
}

TSzamlanyilvForm::TSzamlanyilvForm(QWidget* parent)
    : TNyilvantartasKeret(SzamlaListaBeallitas(kAblakNev, QStringLiteral("Számlák áttekintése"),
                                               QStringLiteral("tempszamlak"), QStringLiteral("Szamlanyilvantartas"),
                                               QStringLiteral("szamlak.htm")),
                          nullptr, parent) {
  KeresoOszlop = QStringLiteral("UGYFELNEV");
  SzamlaSzuroAlaphelyzet(SzuroAdatok, SzuroListak);
  parancsok();
}

std::function<void()>& TSzamlanyilvForm::NavInfoFrissites() {
  static std::function<void()> frissites;
  return frissites;
}

void TSzamlanyilvForm::parancsok() {
  const auto felirat = [this](QAction* a, const QString& szoveg) {
    a->setText(szoveg);
    QString nev = a->objectName();
    nev.replace(QStringLiteral("Action"), QStringLiteral("Btn")).replace(QStringLiteral("Act"), QStringLiteral("Btn"));
    if (auto* gomb = findChild<QPushButton*>(nev))
      gomb->setText(szoveg);
  };
  felirat(UjAction, QStringLiteral("Új számla"));
  felirat(ModositAct, QStringLiteral("Megtekintés"));
  felirat(ToroltAct, QStringLiteral("Érvénytelenít"));
  felirat(NyomtatasAct, QStringLiteral("Lista nyomt."));
  KiegyenlitesAct = Parancs(QStringLiteral("KiegyenlitesAct"), QStringLiteral("Kiegyenlítés"), Qt::ALT | Qt::Key_K);
  ParancsGomb(KiegyenlitesAct, QStringLiteral("Kiegyenlit"), QStringLiteral("[ Alt+K ]"), 4);
  // Twelve commands side by side on a screen 1024 pixels wide.
  if (auto* panel = findChild<QWidget*>(QStringLiteral("GombPanel"))) {
    panel->setStyleSheet(QStringLiteral("QPushButton { padding: 3px 0px; }"));
    panel->layout()->setSpacing(1);
    const QMargins m = layout()->contentsMargins();
    layout()->setContentsMargins(2, m.top(), 2, m.bottom());
  }
  ParancsBekotes(SzuresAct, [this] { SzuresMeghivasa(false); });
  ParancsBekotes(SzuresKiAct, [this] {
    SzuroAlaphelyzet();
    PozicioID = 0;
    Frissites();
  });
  SzamlaListaNyomtatasBekotes(this);
  SzamlanyilvMuveletekBekotese(*this);
}

void TSzamlanyilvForm::SzuroAlaphelyzet() { SzamlaSzuroAlaphelyzet(SzuroAdatok, SzuroListak); }

void TSzamlanyilvForm::InduloElsoalaphelyzet() {
  const QString kod = RegistryOlvas(true, kBeallitasok, QStringLiteral("Számla szűrés dátum intervallum"), QStringLiteral("EV"));
  const QString mezo =
      RegistryOlvas(true, kBeallitasok, QStringLiteral("Számla szűrés felajánlás mező"), QStringLiteral("UGYFELNEV"));
  QDate tol, ig;
  try {
    IdoszakDatumok(tol, ig, kod);
  } catch (const std::invalid_argument&) {
    return;
  }
  if (!tol.isValid() || !ig.isValid())
    return;
  if (mezo == QLatin1String("TELJESITES")) {
    SzuroAdatok.TeljesitesTol = tol;
    SzuroAdatok.TeljesitesIg = ig;
  } else {
    SzuroAdatok.KeltTol = tol;
    SzuroAdatok.KeltIg = ig;
  }
}

bool TSzamlanyilvForm::SzuresMeghivasa(bool nincsFrissites) {
  if (!SzamlaSzuresDialogus(SzuroAdatok, SzuroListak, true, this))
    return false;
  if (!nincsFrissites) {
    PozicioID = 0;
    Frissites();
    wwDBGrid1->setFocus();
  }
  return true;
}

QStringList TSzamlanyilvForm::ListaSQL(QStringList& leiras) {
  const QString d = QString::number(alapTizedes());
  const auto alap = [&d](const char* kifejezes, const char* nev) {
    return QStringLiteral("round((") + QString::fromLatin1(kifejezes) + QStringLiteral("*sz.arfolyam)::numeric,") + d +
           QStringLiteral(") as ") + QString::fromLatin1(nev) + QStringLiteral(", ");
  };
  QStringList sql{
      QStringLiteral("create temp table tempszamlak as "),
      QStringLiteral("select sz.id,sz.szamlaszam,sz.tipusinfo,sz.ugyfelid,sz.ugyfelnev,sz.kelt,sz.teljesites,"
                     "sz.esedekesseg,sz.kiegyenlites,sz.keszletkezeles,sz.szallitokeszult,sz.devizanem,sz.arfolyam,"
                     "sz.felhasznalonev,"),
      QStringLiteral("sz.netto,sz.afa,sz.brutto,sz.fizetendo,(sz.fizetendo-sz.kiegyenlitve) kintlevoseg,"
                     "sz.peldanyszam,sz.hivatkozasiszam,sz.hivatkozasjelzo,sz.buildno,sz.tizedesbeallitasok,"
                     "sz.navstatus,sz.eszamlafile,sz.kikuldve,"),
      alap("sz.netto", "nettobase") + alap("sz.afa", "afabase") + alap("sz.brutto", "bruttobase") +
          alap("(sz.fizetendo-sz.kiegyenlitve)", "kintlevosegbase"),
      QStringLiteral("(select f.megnevezes from fizmod f where f.id=sz.fizmodkod) fizetesimod, sz.fizmodnyomt, "),
      QStringLiteral("(select cs.megnevezes from csoportok cs where cs.id=sz.csoport1) csoport1nev ")};
  SzamlaSzurtListaSQL(sql, leiras, SzuroAdatok, SzuroListak);
  m_tobbDeviza = TobbDevizanem();
  OsszegTizedesek = m_tobbDeviza ? 2 : alapTizedes();
  return {sql.join(QLatin1Char('\n'))};
}

void SzamlaSzurtListaSQL(QStringList& sql, QStringList& leiras, const TSzamlaSzuroAdatok& adatok,
                         const TSzamlaSzuroListak& listak) {
  sql << QStringLiteral("from szamla sz ")
      << (PartnercsoportKijelolve(listak) ? QStringLiteral(",ugyfel u where u.id=sz.ugyfelid ")
                                          : QStringLiteral("where sz.id>0 "))
      << QStringLiteral("and sz.tipusinfo<>'N' ");
  SzamlaFeltetelek(sql, leiras, adatok, listak, true);
  QStringList tetel;
  if (SzamlaTetelFeltetelek(tetel, leiras, QStringLiteral("szt"), adatok, listak)) {
    sql << QStringLiteral("AND (sz.id in (select szt.fejid from biztetel szt ")
        << (TermekcsoportKijelolve(listak) ? QStringLiteral(",termek t where t.id=szt.termekid and szt.fejtipus='S' ")
                                           : QStringLiteral("where szt.fejid>0 and szt.fejtipus='S' "))
        << tetel << QStringLiteral(")) ");
  }
  if (!adatok.Ervenytelenitett)
    StornozottSzamlakTempTabla();
  if (!adatok.Modositott)
    HelyesbitettSzamlakTempTabla();
}

QList<TNyilvOszlop> SzamlaAlapOszlopok(int osszegTizedesek) {
  const auto o = [](const char* mezo, const char* felirat, int szelesseg) {
    return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), szelesseg};
  };
  QList<TNyilvOszlop> l{o("SZAMLASZAM", "Számlaszám", 12),     o("UGYFELNEV", "Partner neve", 40),
                        o("FIZETESIMOD", "Fizetési mód", 16),  o("KELT", "Kelt", 12),
                        o("TELJESITES", "Teljesítés", 12),     o("ESEDEKESSEG", "Fiz. határidő", 12),
                        o("KIEGYENLITES", "Kiegyenlítés", 12), o("DEVIZANEM", "Pénzn.", 3)};
  for (int i : {3, 4, 5, 6, 7})
    l[i].Igazitas = Qt::AlignHCenter;
  const char* feliratok[] = {"Nettó", "ÁFA", "Bruttó", "Kintlévőség"};
  for (int i = 0; i < 4; ++i)
    l << TNyilvOszlop{QString::fromLatin1(kOsszegMezok[i]), QString::fromUtf8(feliratok[i]), 13, true, {},
                      osszegTizedesek};
  return l;
}

QList<TNyilvOszlop> TSzamlanyilvForm::Oszlopok() const {
  const auto o = [](const char* mezo, const char* felirat, int szelesseg, bool lathato = true) {
    return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), szelesseg, lathato};
  };
  const QString alap = QStringLiteral(" (") + alapDeviza() + QLatin1Char(')');
  QList<TNyilvOszlop> l = SzamlaAlapOszlopok(OsszegTizedesek);
  const char* osszegFeliratok[] = {"Nettó", "ÁFA", "Bruttó", "Kintlévőség"};
  l << TNyilvOszlop{QStringLiteral("ARFOLYAM"), QStringLiteral("Árfolyam") + alap, 10, m_tobbDeviza, {}, 4};
  for (int i = 0; i < 4; ++i)
    l << TNyilvOszlop{QString::fromLatin1(kOsszegMezok[i]) + QStringLiteral("BASE"),
                      QString::fromUtf8(osszegFeliratok[i]) + alap, 13, m_tobbDeviza, {}, alapTizedes()};
  TNyilvOszlop nav = o("CALCNAVSTATUS", "NAV állapot", 28,
                       !BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty());
  nav.RendezoMezo = QStringLiteral("NAVSTATUS");
  l << o("CALCALLAPOT", "Megjegyzés", 38) << nav << o("CSOPORT1NEV", "Csoport", 30)
    << o("CALCKESZLETKEZELES", "Készletről", 5) << o("SZALLITOKESZULT", "Számlából szállítólevél", 13)
    << o("CALCSZLATIPUS", "Számla típusa", 18) << o("NAVSTATUS", "NAV állapot", 10, false)
    << o("UGYFELID", "Ügyfélkód", 8, false);
  return l;
}

SzamlaAllapotAdatok TSzamlanyilvForm::AllapotAdatok(const std::function<QVariant(const QString&)>& mezo) {
  const auto nap = [&mezo](const char* nev) {
    const QVariant v = mezo(QString::fromLatin1(nev));
    return v.isNull() ? QDate() : v.toDateTime().date();
  };
  SzamlaAllapotAdatok a;
  a.eszamla = !mezo(QStringLiteral("eszamlafile")).toString().trimmed().isEmpty();
  a.kikuldve = mezo(QStringLiteral("kikuldve")).toString() == QLatin1String("T");
  a.peldanyszam = mezo(QStringLiteral("peldanyszam")).toInt();
  a.kintlevoseg = mezo(QStringLiteral("kintlevoseg")).toDouble();
  a.kiegyenlites = nap("kiegyenlites");
  a.hatarido = nap("esedekesseg");
  a.hivatkozottSzam = mezo(QStringLiteral("hivatkozasiszam")).toString();
  a.hivatkozasJelzo = mezo(QStringLiteral("hivatkozasjelzo")).toString();
  a.navStatusz = mezo(QStringLiteral("navstatus")).toInt();
  return a;
}

SzamlaAllapotAdatok TSzamlanyilvForm::AllapotAdatok(const QSqlRecord& sor) {
  return AllapotAdatok([&sor](const QString& mezo) { return sor.value(mezo); });
}

QVariant TSzamlanyilvForm::SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const {
  if (mezo == QLatin1String("CALCALLAPOT"))
    return SzamlaAllapotSzoveg(AllapotAdatok(sor));
  if (mezo == QLatin1String("CALCKESZLETKEZELES"))
    return sor.value(QStringLiteral("keszletkezeles")).toString() == QLatin1String("T") ? QStringLiteral("Igen")
                                                                                         : QStringLiteral("Nem");
  if (mezo == QLatin1String("CALCNAVSTATUS"))
    return sor.value(QStringLiteral("navstatus")).isNull()
               ? QString()
               : GetNAVStatusAllapot(sor.value(QStringLiteral("navstatus")).toInt());
  if (mezo == QLatin1String("CALCSZLATIPUS")) {
    const QString tipus = sor.value(QStringLiteral("tipusinfo")).toString();
    const QString eszamla = sor.value(QStringLiteral("eszamlafile")).toString();
    if (tipus == QLatin1String("K"))
      return QStringLiteral("Kézi számla");
    if (tipus == QLatin1String("E"))
      return QStringLiteral("Papír (egyszerűsített)");
    if (eszamla == QLatin1String("EDI-INVOICE"))
      return QStringLiteral("EDI e-számla");
    return eszamla.trimmed().isEmpty() ? QStringLiteral("Papír") : QStringLiteral("NAV e-számla");
  }
  return {};
}

QColor TSzamlanyilvForm::SorSzin(const QSqlRecord& sor) const {
  if (sor.value(QStringLiteral("id")).toInt() == 0)
    return {};
  QColor betu, hatter;
  SzamlaSorSzinezes(betu, hatter, AllapotAdatok(sor));
  return hatter;
}

QHash<QString, QString> TSzamlanyilvForm::OszlopLablecek() {
  QStringList mezok;
  for (const char* mezo : kOsszegMezok)
    mezok << QString::fromLatin1(mezo);
  const TDevizaOsszesenek o = DevizaOsszesites(QStringLiteral("tempszamlak"), mezok);
  OsszesenDevizanem = o.Devizanem;
  OsszesenNetto = o.Osszegek[0], OsszesenAfa = o.Osszegek[1], OsszesenBrutto = o.Osszegek[2];
  OsszesenKintlevoseg = o.Osszegek[3];
  OsszesenNettoBase = o.AlapOsszegek[0], OsszesenAfaBase = o.AlapOsszegek[1], OsszesenBruttoBase = o.AlapOsszegek[2];
  OsszesenKintlevosegBase = o.AlapOsszegek[3];
  return DevizaOsszesitoLablecek(o, mezok, OsszegTizedesek, true);
}

void TSzamlanyilvForm::ListaEpitesElott() {
  if (!NavUnit || NavUnit->NavStatusTimerTag != 1 || NavFeladasFolyamatban())
    return;
  navLepes();
  if (BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS"), QStringLiteral("0")) == QLatin1String("1"))
    EDISzamlakUjrakuldese(true);
}

// The due status poll and reporting run, with the window disabled under
// the progress window; the mark is cleared first, so it runs once.
void TSzamlanyilvForm::navLepes() {
  setEnabled(false);
  if (FolyamatbanForm) {
    FolyamatbanForm->ProgressBar1->setVisible(false);
    FolyamatbanForm->Mutat(QStringLiteral("NAV számla lekérdezés..."));
  }
  QApplication::processEvents();
  const auto vissza = qScopeGuard([this] {
    setEnabled(true);
    if (FolyamatbanForm)
      FolyamatbanForm->Bezar();
  });
  NavUnit->NavStatusTimerTag = 0;
  NavUnit->NavStatusTimer->stop();
  NAVSTATUSLekerdezesFrissites(0, true, false);
  SzamlaFeladas(0, false);
  if (NavInfoFrissites())
    NavInfoFrissites()();
}

// ---- opening ----

namespace {

bool kimutatasElottSzures() {
  return RegistryOlvas(true, kBeallitasok, QStringLiteral("Kimutatások előtt mindig legyen szűrés"), QStringLiteral("0")) !=
         QLatin1String("0");
}

void megnyitas(const std::function<bool(TSzamlanyilvForm&)>& elokeszites) {
  if (!JogosultsagEllenorzes(QStringLiteral("SZAMLANYILV_BELEP")) || AblakHatterbenNyitva({kAblakNev}))
    return;
  TSzamlanyilvForm ablak;
  ablak.KivalasztasID = -1;
  if (elokeszites && !elokeszites(ablak))
    return;
  ModalMutat(&ablak);
}

}  // namespace

void SzamlakNyilvantartasa(int mod) {
  megnyitas([mod](TSzamlanyilvForm& ablak) {
    TSzamlaSzuroAdatok& a = ablak.SzuroAdatok;
    switch (mod) {
      case 1:
        a.Ervenytelenito = a.Ervenytelenitett = false;
        a.HataridonBelulKiegyenlitett = a.KesedelmesenKiegyenlitett = a.HataridonBeluliKintlevoseg = false;
        a.Tulfizetes = false;
        return true;
      case 2: {
        QListWidget ideiglenes;
        NAVSTATUSCheckboxFeltoltes(ablak.SzuroListak.NavStatuszok, &ideiglenes, true);
        return true;
      }
      default:
        ablak.InduloElsoalaphelyzet();
        return !kimutatasElottSzures() || ablak.SzuresMeghivasa(true);
    }
  });
}

void SzamlakSzurtNyilvantartasa(const TSzamlaSzuroAdatok& adatok, const TSzamlaSzuroListak& listak) {
  megnyitas([&](TSzamlanyilvForm& ablak) {
    ablak.SzuroAdatok = adatok;
    ablak.SzuroListak = listak;
    return true;
  });
}

void SzamlanyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas,
    std::function<void()> navInfoFrissites) {
  TSzamlanyilvForm::NavInfoFrissites() = std::move(navInfoFrissites);
  parancsBeallitas(QStringLiteral("Szmlk1"), [] { SzamlakNyilvantartasa(0); });
  parancsBeallitas(QStringLiteral("LabelDB1InfoPanel"), [] { SzamlakNyilvantartasa(1); });
  parancsBeallitas(QStringLiteral("LabelDB10InfoPanel"), [] { SzamlakNyilvantartasa(2); });
  FoablakAblakok().BizonylatNyilvantartas[QStringLiteral("S")] = [](const QString& szamlaszam) {
    megnyitas([&szamlaszam](TSzamlanyilvForm& ablak) {
      ablak.SzuroAlaphelyzet();
      ablak.SzuroAdatok.Szamlaszam = szamlaszam;
      ablak.SzuroAdatok.SzamlaszamSzurMod = 1;
      return true;
    });
  };
  NyilvMegnyitok()[kAblakNev] = [](const TNyilvMegnyitas& m) {
    megnyitas([&m](TSzamlanyilvForm& ablak) {
      SzuroRekordElotoltes(ablak.SzuroAdatok, m);
      return true;
    });
    return false;
  };
}
