#include "sales/munkalapnyilv.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QSqlRecord>
#include <tuple>

#include "common/foablakhivasok.h"
#include "common/megjelenites.h"
#include "sales/munkalapkiallit.h"
#include "sales/munkalaplistanyomt.h"
#include "sales/munkalapszures.h"
#include "sales/szolgbizonylat.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"

namespace {

const QString kAblakNev = QStringLiteral("MunkalapnyilvForm");
const QString kSzuroNev = QStringLiteral("MunkalapSzuresForm");

TSzolgNyilvLeiras leiras() {
  TSzolgNyilvLeiras l;
  l.Fajta = &MunkalapFajta();
  l.TempTabla = QStringLiteral("tempmunkalapok");
  l.JogElotag = QStringLiteral("MUNKALAP");
  l.Szo = QStringLiteral("munkalap");
  l.Oszlopok = QStringLiteral(
      "d.id,d.eszkozazonosito,d.eszkozneve,d.tartozekok,d.munkaleirasa,d.ugyfelid,d.ugyfelnev,d.kelt,d.hatarido,"
      "d.elkeszult,d.atadva,d.devizanem,d.arfolyam,d.prioritas,d.statusz,d.netto,d.afa,d.brutto,d.buildno,"
      "d.tizedesbeallitasok,d.atvette,d.atadta,d.szerelo,d.felhasznalonev, "
      "(select cs.megnevezes from csoportok cs where cs.id=d.csoport1) csoport1nev");
  l.ListaCim = QStringLiteral("Munkalapok listája");
  l.UjFelirat = QStringLiteral("Új bizonylat");
  l.BizNyomtatasFelirat = QStringLiteral("Munkalap nyomtatása");
  l.EmailFelirat = QStringLiteral("Munkalap küldése e-mailben");
  l.TermekekFelirat = QStringLiteral(". sorszámú munkalap");
  return l;
}

// The tie-break after the sort field: ascending, only the final id under
// the date follows the chosen direction.
QString dontetlen(const QString& mezo, const QString& irany) {
  if (mezo == QLatin1String("ID"))
    return QString();
  if (mezo == QLatin1String("PRIORITAS"))
    return QStringLiteral(", kelt, id");
  if (mezo == QLatin1String("STATUSZ"))
    return QStringLiteral(", prioritas, kelt, id");
  if (mezo == QLatin1String("KELT"))
    return QStringLiteral(", prioritas, id ") + irany;
  return QStringLiteral(", kelt, prioritas, id");
}

TNyilvantartasBeallitas beallitas() {
  TNyilvantartasBeallitas b = TSzolgNyilvKeret::Beallitas(kAblakNev, QStringLiteral("Munkalapok áttekintése"),
                                                          QStringLiteral("tempmunkalapok"), QStringLiteral("Munkalapok"),
                                                          QStringLiteral("munkalap.htm"));
  b.DarabSzo = QStringLiteral("bizonylat");
  b.KezdoRendezoMezo = QStringLiteral("PRIORITAS");
  b.RendezesDontetlen = dontetlen;
  b.ElsoSorra = true;
  return b;
}

}  // namespace

TMunkalapnyilvForm::TMunkalapnyilvForm(TMunkalapSzuresForm* szuro, QWidget* parent)
    : TSzolgNyilvKeret(beallitas(), leiras(), szuro, parent), SzuresForm(szuro) {
  EmailKuldAct->setObjectName(QStringLiteral("EmailKuldMunkalapAct"));
  parancsok();
  muveletek();
  menuk();
}

TSzovegMezo* TMunkalapnyilvForm::VillamSzuresMezo() const { return SzuresForm->ugyfelnev; }

void TMunkalapnyilvForm::InduloElsoalaphelyzet() {
  TSzuresAblakKeret::IdoszakBeallitas(SzuresForm->kelt, QStringLiteral("Számla szűrés dátum intervallum"));
  SzuresForm->CBLezart->setChecked(false);
}

bool TMunkalapnyilvForm::FejFeltetelek(QStringList& where, QStringList& leiras) const {
  return SzuresForm->Feltetelek(where, leiras);
}

QList<TNyilvOszlop> TMunkalapnyilvForm::Oszlopok() const {
  TNyilvOszlop prioritas = Oszlop("CALCPRIORITAS", "Prioritás", 15);
  prioritas.RendezoMezo = QStringLiteral("PRIORITAS");
  TNyilvOszlop statusz = Oszlop("CALCSTATUSZ", "Állapot", 14);
  statusz.RendezoMezo = QStringLiteral("STATUSZ");
  const Qt::Alignment kozep = Qt::AlignHCenter;
  return {Oszlop("ID", "Sorszám", 9),
          Oszlop("KELT", "Kelt", 12, true, kozep),
          prioritas,
          Oszlop("UGYFELNEV", "Partner neve", 35),
          Oszlop("ESZKOZAZONOSITO", "Eszköz azonosító", 16),
          Oszlop("ESZKOZNEVE", "Eszköz neve", 35),
          Oszlop("TARTOZEKOK", "Átvett tartozékok", 18),
          Oszlop("MUNKALEIRASA", "Munka rövid megnevezése", 30),
          Oszlop("HATARIDO", "Váll. határidő", 12, true, kozep),
          Oszlop("ELKESZULT", "Elkészült", 12, true, kozep),
          Oszlop("ATADVA", "Átadva", 12, true, kozep),
          Oszlop("DEVIZANEM", "Pénzn.", 3, true, kozep),
          OsszegOszlop("NETTO", "Nettó", 15),
          OsszegOszlop("AFA", "ÁFA", 15),
          OsszegOszlop("BRUTTO", "Bruttó", 15),
          statusz,
          Oszlop("CSOPORT1NEV", "Csoport", 30),
          Oszlop("ATVETTE", "Partnertől átvette", 20),
          Oszlop("ATADTA", "Partnernek átadta", 20),
          Oszlop("SZERELO", "Felelős szerelő", 20),
          Oszlop("BUILDNO", "BUILDNO", 5, false),
          Oszlop("TIZEDESBEALLITASOK", "TIZEDESBEALLITASOK", 5, false),
          Oszlop("UGYFELID", "UGYFELID", 8, false),
          Oszlop("ARFOLYAM", "Árfolyam", 10, false),
          Oszlop("PRIORITAS", "Prioritás", 1, false),
          Oszlop("STATUSZ", "Állapot", 1, false),
          Oszlop("FELHASZNALONEV", "FELHASZNALONEV", 30, false)};
}

QVariant TMunkalapnyilvForm::SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const {
  if (mezo == QLatin1String("CALCPRIORITAS"))
    return PrioritasNeve(sor.value(QStringLiteral("prioritas")).toInt());
  if (mezo == QLatin1String("CALCSTATUSZ"))
    return MunkalapStatuszNeve(sor.value(QStringLiteral("statusz")).toInt());
  return {};
}

// Closed and done sheets by their status even when overdue; then overdue
// (a deadline of today is not), then new ones.
QColor TMunkalapnyilvForm::SorSzin(const QSqlRecord& sor) const {
  const int statusz = sor.value(QStringLiteral("statusz")).toInt();
  const QVariant hatarido = sor.value(QStringLiteral("hatarido"));
  if (statusz == 4)
    return WinSzin(Szinek().SzinHazipenztarZaras);
  if (statusz == 3)
    return WinSzin(Szinek().SzinStatuszSikeres);
  if (!hatarido.isNull() && QDate::currentDate() > hatarido.toDate())
    return WinSzin(Szinek().SzinSzamlaLejartKintlevoseg);
  if (statusz == 1)
    return WinSzin(Szinek().SzinStatuszUj);
  return {};
}

int TMunkalapnyilvForm::Kiallitas(int bizonylatId, int forrasId) {
  return MunkalapKiallitas(bizonylatId, forrasId, QString(), QString());
}

std::unique_ptr<TListanyomtKeret> TMunkalapnyilvForm::ListaNyomtatoAblak() {
  return std::make_unique<TMunkalaplistanyomtForm>(this, this);
}

bool TMunkalapnyilvForm::RaktarJog() {
  return BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), QStringLiteral("U"), AktualisID());
}

void TMunkalapnyilvForm::parancsok() {
  SorosParancs(ToroltAct, [this] { MunkalapTorles(); });

  GarancialevelAct =
      Parancs(QStringLiteral("GarancialevelAct"), QStringLiteral("Garancialevél nyomtatása"), Qt::CTRL | Qt::Key_G);
  if (!FoablakAblakok().GarancialevelnyomtForm)
    return KesobbiParancs(GarancialevelAct);
  SorosParancs(GarancialevelAct, [this] {
    if (!JogosultsagEllenorzes(QStringLiteral("GARANCIALEVEL_NYOMTATAS")) || !SajatJog(QStringLiteral("USER_OWNVIEW")))
      return;
    // Handed over: that day, fulfilled when done; else done; else issued.
    const QDate kelt = AktualisErtek(QStringLiteral("kelt")).toDate();
    const QDate elkeszult = AktualisErtek(QStringLiteral("elkeszult")).toDate();
    const QDate atadva = AktualisErtek(QStringLiteral("atadva")).toDate();
    const QDate kiadas = atadva.isValid() ? atadva : elkeszult.isValid() ? elkeszult : kelt;
    const QDate teljesites = atadva.isValid() || elkeszult.isValid() ? elkeszult : kelt;
    GarancialevelMeghivas(QStringLiteral("U"), AktualisID(), kiadas, teljesites, false);
  });
}

void TMunkalapnyilvForm::menuk() {
  const QList<QAction*> egyesek{MunkalapbolArajanlatAct, MunkalapbolDijbekeroAct, MunkalapbolSzallitolevelAct,
                                MunkalapbolSzamlaAct, MunkalapbolTeljIgazolasAct};
  const QList<QAction*> torzsek{UAdatlapAct, ErintettTermekekAct};
  // Each kind of several sheets: the current one, the selected ones, the
  // whole list.
  const std::tuple<QAction*, const char*> tobbesek[] = {{MunkalapbolArajanlatAct, "ARAJANLAT"},
                                                        {MunkalapbolDijbekeroAct, "DIJBEKERO"},
                                                        {MunkalapbolSzallitolevelAct, "SZALLITOLEVEL"},
                                                        {MunkalapbolSzamlaAct, "SZAMLA"}};
  for (const auto& [egy, fajta] : tobbesek) {
    QMenu* almenu = EgyebMenu->addMenu(egy->text());
    const QString szo = QString::fromLatin1(fajta);
    connect(almenu->addAction(QStringLiteral("Kiválasztott munkalap alapján")), &QAction::triggered, egy,
            &QAction::trigger);
    connect(almenu->addAction(QStringLiteral("Több kiválasztott munkalap alapján")), &QAction::triggered, this,
            [this, szo] { ValasszonTetelt(szo); });
    if (szo == QLatin1String("SZAMLA")) {
      almenu->addAction(TobbMunkalapbolSzamlaAct);
      continue;
    }
    connect(almenu->addAction(QStringLiteral("Aktuális táblázat alapján")), &QAction::triggered, this, [this, szo] {
      TobbesMuvelet = szo;
      TobbMunkalapbolBizonylat();
    });
  }
  EgyebMenu->addAction(MunkalapbolTeljIgazolasAct);
  EgyebMenu->addSeparator();
  EgyebMenu->addActions({EmailKuldAct, GarancialevelAct});
  EgyebMenu->addSeparator();
  EgyebMenu->addActions(torzsek);

  MenuCim(Jobbgombosmenu, QStringLiteral("Munkalaphoz kapcsolódó műveletek:"));
  Jobbgombosmenu->addActions({ModositAct, MasolasAct, ToroltAct});
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({BizNyomtatasAct, EmailKuldAct, GarancialevelAct});
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions(egyesek);
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions(torzsek);
}

// ---- opening ----

namespace {

const TSzolgNyilvMegnyito<TMunkalapnyilvForm, TMunkalapSzuresForm> megnyito{QStringLiteral("MUNKALAP_BELEP"),
                                                                            kSzuroNev, kAblakNev};

}  // namespace

void MunkalapnyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  parancsBeallitas(QStringLiteral("MunkalapMenu2"), [] { megnyito.Menubol(); });
  // The active sheets: every one not closed, of any date.
  parancsBeallitas(QStringLiteral("LabelDB9InfoPanel"), [] {
    megnyito([](TMunkalapnyilvForm&, TMunkalapSzuresForm& szuro) {
      szuro.CBLezart->setChecked(false);
      return true;
    });
  });
  // The product register's row is the device, the partner register's the
  // partner.
  NyilvMegnyitok()[kAblakNev] = [](const TNyilvMegnyitas& m) {
    megnyito([&m](TMunkalapnyilvForm&, TMunkalapSzuresForm& szuro) {
      if (m.PartnerID > 0)
        TSzuresAblakKeret::TorzsbolValasztas(*szuro.ugyfelnev, m.PartnerID, m.PartnerNev);
      if (m.TermekID > 0)
        TSzuresAblakKeret::TorzsbolValasztas(*szuro.eszkozneve, m.TermekID, m.TermekNev);
      return true;
    });
    return false;
  };
  // The stock-movement list's row of a sheet: exactly that sheet.
  FoablakAblakok().BizonylatNyilvantartas[QStringLiteral("U")] = [](const QString& sorszam) {
    megnyito([&sorszam](TMunkalapnyilvForm&, TMunkalapSzuresForm& szuro) {
      szuro.sorszam->Tol->setText(sorszam);
      szuro.sorszam->Ig->setText(sorszam);
      return true;
    });
  };
}
