#include "masterdata/nyilvtorles.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

#include "common/nyilvantartaskeret.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/db/sqlszoveg.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/folyamatban.h"
#include "session/foablakadatok.h"

namespace {

const QString kToroltek = QStringLiteral("tempnyilvtoroltek");
const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");
const QString kRejtett = QStringLiteral("Rejtett állapot visszavonása");
constexpr int kRendszergazda = 1;

// "not exists" for every referring table: a NULL in a referring column
// cannot hide the other rows, as it would in "not in".
QString hivatkozatlan(const TNyilvTorlesLeiras& l) {
  QStringList feltetelek;
  for (const QString& hivatkozo : l.Hivatkozok) {
    const QStringList resz = hivatkozo.split(QLatin1Char('.'));
    const QString mezo = resz.size() > 1 ? resz[1] : l.HivatkozoMezo;
    feltetelek << QStringLiteral("not exists (select 1 from ") + resz[0] + QStringLiteral(" h where h.") + mezo +
                      QStringLiteral("=r.id)");
  }
  return feltetelek.join(QStringLiteral(" and "));
}

// Deletes the unreferenced records among those the condition picks, then
// their satellites; returns how many were deleted. In the caller's
// transaction, which has locked the records: a save that uses a record
// holds it until it ends, and the references are read once that save's
// lines are there.
int torles(Lekerdezes& q, const TNyilvTorlesLeiras& l, const QString& kivalasztas, const QVariantList& ertekek) {
  q.ExecSQL(TempTablaTorlesSQL(kToroltek));
  q.ExecSQL(QStringLiteral("create temp table ") + kToroltek + QStringLiteral(" (id integer) on commit drop"));
  const int torolt = q.ExecSQL(QStringLiteral("with t as (delete from ") + l.Tabla + QStringLiteral(" r where ") +
                                   kivalasztas + QStringLiteral(" and ") + hivatkozatlan(l) +
                                   QStringLiteral(" returning r.id) insert into ") + kToroltek +
                                   QStringLiteral(" select id from t"),
                               ertekek);
  for (const QString& kapcsolt : l.Kapcsoltak) {
    const QStringList resz = kapcsolt.split(QLatin1Char(':'));
    const QStringList tablaMezo = resz[0].split(QLatin1Char('.'));
    q.ExecSQL(QStringLiteral("delete from ") + tablaMezo[0] + QStringLiteral(" where ") + tablaMezo[1] +
              QStringLiteral(" in (select id from ") + kToroltek + QLatin1Char(')') +
              (resz.size() > 1 ? QStringLiteral(" and ") + resz[1] : QString()));
  }
  return torolt;
}

QString listazottak(const TNyilvTorlesLeiras& l) {
  return QStringLiteral("(select id from ") + l.ListaTabla + QLatin1Char(')');
}

// Locks the records of the register's list in id order; false when any of
// them changed or went since the list was read.
bool listazottakValtozatlanok(Lekerdezes& q, const TNyilvTorlesLeiras& l) {
  q.ExecSQL(QStringLiteral("select r.id from ") + l.Tabla + QStringLiteral(" r where r.id in ") + listazottak(l) +
            QStringLiteral(" order by r.id for update"));
  q.Open(QStringLiteral("select count(*) as db from ") + l.ListaTabla + QStringLiteral(" lt left join ") + l.Tabla +
         QStringLiteral(" r on r.id=lt.id and r.buildno=lt.buildno where r.id is null"));
  const bool valtozatlan = q.AsInteger(QStringLiteral("db")) == 0;
  q.Close();
  return valtozatlan;
}

bool rendszergazda() {
  if (Foablak().FelhasznaloID == kRendszergazda)
    return true;
  FigyelmeztetoUzenet(QStringLiteral("Ez a művelet csak Rendszergazda jogosultsággal érhető el!\r\n"
                                     "A funkció eléréséhez jelentkezzen be a programba Rendszergazda fiókkal!"),
                      kFigyelmeztetes);
  return false;
}

bool rejtett(const TNyilvantartasKeret* nyilv) {
  return nyilv->SorDarab() > 0 && nyilv->AktualisErtek(QStringLiteral("torolt")).toString() == QLatin1String("T");
}

int aktualisBuildno(const TNyilvantartasKeret* nyilv) {
  return nyilv->AktualisErtek(QStringLiteral("buildno")).toInt();
}

void egyTorles(TNyilvantartasKeret* nyilv, const TNyilvTorlesLeiras& l) {
  if (nyilv->SorDarab() == 0 || !JogosultsagEllenorzes(l.Jog))
    return;
  const int id = nyilv->AktualisID();
  const int buildno = aktualisBuildno(nyilv);
  const QString nev = nyilv->AktualisErtek(l.NevMezo).toString();
  if (!IgenNemKerdes(l.EgyKerdes, QStringLiteral("Törlés (") + nev + QLatin1Char(')')))
    return;
  const TorlesEredmeny e = RekordTorles(l, id, buildno);
  if (e == TorlesEredmeny::Hiba)
    FigyelmeztetoUzenet(l.TorlesHiba, kFigyelmeztetes);
  else if (e == TorlesEredmeny::Elrejtve)
    FigyelmeztetoUzenet(l.NemTorolheto, kFigyelmeztetes);
  else if (e == TorlesEredmeny::Valtozott)
    FigyelmeztetoUzenet(ListazottTetelValtozott, kFigyelmeztetes);
  nyilv->PozicioID = id;
  nyilv->Frissites();
}

bool tomegesKerdesek(const TNyilvTorlesLeiras& l, int darab) {
  const QString cim = QStringLiteral("Tömeges törlés");
  return IgenNemKerdes(QStringLiteral("Biztos benne, hogy véglegesen törölni szeretné a táblázatban látható ") +
                           QString::number(darab) + QLatin1Char(' ') + l.Targyeset + QLatin1Char('?'),
                       cim) &&
         IgenNemKerdes(QStringLiteral("FONTOS! Ezt a műveletet akkor javasolt elvégezni, ha senki más nincs belépve "
                                      "a programba!\r\nBiztos benne, hogy jelenleg csak és kizárólag Ön használja a "
                                      "rendszert?"),
                       cim) &&
         IgenNemKerdes(QStringLiteral("Azok a ") + l.TobbesSzo +
                           QStringLiteral(", amelyekre nem történt hivatkozás véglegesen törlésre kerülnek! A "
                                          "hivatkozással rendelkező ") +
                           l.TobbesSzo +
                           QStringLiteral(" státuszai rejtettre lesznek állítva és nem törlődnek a rendszerből!\r\n"
                                          "Biztos benne, hogy elindítja a tömeges törlés folyamatot?"),
                       cim);
}

void tomegesTorles(TNyilvantartasKeret* nyilv, const TNyilvTorlesLeiras& l, QComboBox* statusz) {
  if (nyilv->SorDarab() == 0 || !rendszergazda() || !tomegesKerdesek(l, nyilv->SorDarab()))
    return;
  const QString nagy = l.TobbesSzo.left(1).toUpper() + l.TobbesSzo.mid(1);
  std::optional<TTomegesTorlesEredmeny> e;
  {
    nyilv->setEnabled(false);
    if (FolyamatbanForm) {
      FolyamatbanForm->ProgressBar1->hide();
      FolyamatbanForm->Mutat(nagy + QStringLiteral(" törlése folyamatban..."), nyilv);
    }
    HomokoraKurzor homokora;
    e = TomegesTorles(l);
    if (FolyamatbanForm) {
      FolyamatbanForm->Bezar();
      FolyamatbanForm->ProgressBar1->show();
    }
    nyilv->setEnabled(true);
  }
  if (e && e->Valtozott) {
    FigyelmeztetoUzenet(ListazottTetelValtozott, kFigyelmeztetes);
  } else if (!e) {
    FigyelmeztetoUzenet(QStringLiteral("A tömeges törlés művelet nem sikerült!\r\nPróbálja meg ismét a folyamatot, "
                                       "illetve a Szűrés funkció használatával szükség esetén több lépcsőben végezze "
                                       "el a tömeges törlést!"),
                        kFigyelmeztetes);
  } else {
    TajekoztatoUzenet(QStringLiteral("A tömeges törlés művelet sikeresen befejeződött!\r\nVéglegesen törölve: ") +
                          QString::number(e->Torolt) + QStringLiteral(", rejtett állapotba állítva: ") +
                          QString::number(e->Elrejtett) + QLatin1Char('.'),
                      QStringLiteral("Információ"));
    if (statusz)
      statusz->setCurrentIndex(statusz->count() - 1);
  }
  nyilv->PozicioID = 0;
  nyilv->Frissites();
}

// Only the record as listed.
void egyVisszaallitas(TNyilvantartasKeret* nyilv, const TNyilvTorlesLeiras& l) {
  if (nyilv->SorDarab() == 0 || !JogosultsagEllenorzes(l.Jog))
    return;
  const int id = nyilv->AktualisID();
  TListazottModositas m;
  m.Beallitas = QStringLiteral("torolt=null");
  m.Hiba = QStringLiteral("A rejtett állapot visszavonása nem sikerült, próbálja újra!");
  const TListazottEredmeny e = ListazottSorModositas(l.Tabla, id, aktualisBuildno(nyilv), m);
  if (!e.Kesz())
    FigyelmeztetoUzenet(e.Uzenet, kFigyelmeztetes);
  nyilv->PozicioID = id;
  nyilv->Frissites();
}

// Only when every listed record stands as listed.
void tomegesVisszaallitas(TNyilvantartasKeret* nyilv, const TNyilvTorlesLeiras& l) {
  if (nyilv->SorDarab() == 0 || !rendszergazda() ||
      !IgenNemKerdes(QStringLiteral("Biztos benne, hogy a táblázatban látható összes rejtett ") + l.Szo +
                         QStringLiteral(" állapotát aktívra állítja?"),
                     QStringLiteral("Tömeges visszaaktíválás")))
    return;
  bool valtozatlan = false;
  const bool rendben = EgysegkentFut(MainConnection, [&l, &valtozatlan](Lekerdezes& q) {
    valtozatlan = listazottakValtozatlanok(q, l);
    if (valtozatlan)
      q.ExecSQL(QStringLiteral("update ") + l.Tabla +
                QStringLiteral(" set torolt=null, buildno=buildno+1 where torolt is not null and id in ") +
                listazottak(l));
  });
  if (!rendben)
    FigyelmeztetoUzenet(QStringLiteral("A tömeges visszaállítás művelet nem sikerült!"), kFigyelmeztetes);
  else if (!valtozatlan)
    FigyelmeztetoUzenet(ListazottTetelValtozott, kFigyelmeztetes);
  else
    TajekoztatoUzenet(QStringLiteral("A tömeges visszaállítás művelet sikeresen befejeződött!"),
                      QStringLiteral("Információ"));
  nyilv->PozicioID = 0;
  nyilv->Frissites();
}

// "Rejtett állapot visszavonása" of a pop-up menu: a submenu of the current
// record and of the whole list, shown only on a hidden record.
void visszaallitasMenupont(TNyilvantartasKeret* nyilv, QMenu* menu, const TNyilvTorlesLeiras& l) {
  QAction* helyorzo = nullptr;
  for (QAction* a : menu->actions())
    if (a->text() == kRejtett)
      helyorzo = a;
  auto* almenu = new QMenu(kRejtett, nyilv);
  almenu->setObjectName(QStringLiteral("RejtettMenu"));
  QAction* egy = almenu->addAction(QStringLiteral("Kijelölt ") + l.Szo + QStringLiteral("nél"));
  egy->setObjectName(QStringLiteral("ToroltVisszaAct"));
  QObject::connect(egy, &QAction::triggered, nyilv, [nyilv, &l] { egyVisszaallitas(nyilv, l); });
  QObject::connect(almenu->addAction(QStringLiteral("Táblázatban látható összes rejtett ") + l.Szo +
                                     QStringLiteral("nél")),
                   &QAction::triggered, nyilv, [nyilv, &l] { tomegesVisszaallitas(nyilv, l); });
  QAction* menupont = almenu->menuAction();
  if (helyorzo) {
    menu->insertAction(helyorzo, menupont);
    menu->removeAction(helyorzo);
    helyorzo->deleteLater();
  } else {
    menu->addAction(menupont);
  }
  QObject::connect(menu, &QMenu::aboutToShow, nyilv, [nyilv, menupont] { menupont->setVisible(rejtett(nyilv)); });
}

}  // namespace

const TNyilvTorlesLeiras& TermekTorlesLeiras() {
  static const TNyilvTorlesLeiras l{
      QStringLiteral("termek"),
      QStringLiteral("termekid"),
      {QStringLiteral("arajanlattetel"), QStringLiteral("bejovoszamlatetel"), QStringLiteral("biztetel"),
       QStringLiteral("dijbekerotetel"), QStringLiteral("teljigazolastetel"), QStringLiteral("megrendelestetel"),
       QStringLiteral("szmegrendelestetel"), QStringLiteral("ugyfel_egyediarak"), QStringLiteral("munkalap"),
       QStringLiteral("osszetevok.altermekid")},
      {QStringLiteral("forditastorzs.forrasid:tipus='T'"), QStringLiteral("osszetevok.fotermekid"),
       QStringLiteral("termekdij_parositas.termekid"), QStringLiteral("fenykepek.termekid"),
       QStringLiteral("polchely.termekid"), QStringLiteral("termek_azonositok.termekid")},
      QStringLiteral("temptermekek"),
      QStringLiteral("megnevezes"),
      QStringLiteral("TERMEK_TOROL"),
      QStringLiteral("termék"),
      QStringLiteral("terméket"),
      QStringLiteral("termékek"),
      QStringLiteral("Biztos benne, hogy véglegesen törölni szeretné ezt a tételt?"),
      QStringLiteral("Ez a tétel véglegesen nem törölhető, mert a rendszerben hivatkozás történik rá!\r\n"
                     "A tétel státusza rejtettre állítva, így alapesetben nem lesz látható!"),
      QStringLiteral("A tétel törlése nem sikerült, próbálja újra!")};
  return l;
}

const TNyilvTorlesLeiras& PartnerTorlesLeiras() {
  static const TNyilvTorlesLeiras l{
      QStringLiteral("ugyfel"),
      QStringLiteral("ugyfelid"),
      {QStringLiteral("arajanlat"), QStringLiteral("bejovoszamla"), QStringLiteral("bevetbizonylat"),
       QStringLiteral("dijbekero"), QStringLiteral("penzmozgasok"), QStringLiteral("megrendeles"),
       QStringLiteral("munkalap"), QStringLiteral("szmegrendeles"), QStringLiteral("szallitolevel"),
       QStringLiteral("szamla"), QStringLiteral("teljigazolas")},
      {QStringLiteral("ugyfel_egyediarak.ugyfelid"), QStringLiteral("ugyfel_egyedikedv.ugyfelid")},
      QStringLiteral("tempugyfelek"),
      QStringLiteral("szlanev"),
      QStringLiteral("PARTNER_TOROL"),
      QStringLiteral("partner"),
      QStringLiteral("partnert"),
      QStringLiteral("partnerek"),
      QStringLiteral("Biztos benne, hogy véglegesen törölni szeretné ezt a partnert?"),
      QStringLiteral("Ez a partner véglegesen nem törölhető, mert a rendszerben hivatkozás történik rá!\r\n"
                     "A partner státusza rejtettre állítva, így alapesetben nem lesz látható!"),
      QStringLiteral("A partner törlése nem sikerült, próbálja újra!")};
  return l;
}

// Hidden as listed, then deleted with its satellites when nothing refers
// to it.
TorlesEredmeny RekordTorles(const TNyilvTorlesLeiras& l, int id, int listazottBuildno) {
  bool torolve = false;
  TListazottModositas m;
  m.Beallitas = QStringLiteral("torolt='T'");
  m.Munka = [&](Lekerdezes& q) { torolve = torles(q, l, QStringLiteral("r.id=?"), {id}) > 0; };
  const TListazottEredmeny e = ListazottSorModositas(l.Tabla, id, listazottBuildno, m);
  if (e.Allapot == TListazottEredmeny::TAllapot::Valtozott)
    return TorlesEredmeny::Valtozott;
  if (!e.Kesz())
    return TorlesEredmeny::Hiba;
  return torolve ? TorlesEredmeny::Torolve : TorlesEredmeny::Elrejtve;
}

std::optional<TTomegesTorlesEredmeny> TomegesTorles(const TNyilvTorlesLeiras& l) {
  TTomegesTorlesEredmeny e;
  const bool rendben = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    e.Valtozott = !listazottakValtozatlanok(q, l);
    if (e.Valtozott)
      return;
    e.Torolt = torles(q, l, QStringLiteral("r.id in ") + listazottak(l), {});
    e.Elrejtett = q.ExecSQL(QStringLiteral("update ") + l.Tabla +
                            QStringLiteral(" set torolt='T', buildno=buildno+1 where id in ") + listazottak(l));
  });
  if (!rendben)
    return std::nullopt;
  return e;
}

void NyilvTorlesBekotes(TNyilvantartasKeret* nyilv, const TNyilvTorlesLeiras& l, QComboBox* statusz) {
  TNyilvantartasKeret::ParancsBekotes(nyilv->ToroltAct, [nyilv, &l] { egyTorles(nyilv, l); });
  const QString& szo = l.Szo;
  auto* torlesMenu = new QMenu(nyilv);
  torlesMenu->setObjectName(QStringLiteral("TorlesMenu"));
  torlesMenu->addAction(QStringLiteral("Kijelölt ") + szo + QStringLiteral(" törlése"), nyilv->ToroltAct,
                        &QAction::trigger);
  torlesMenu->addAction(QStringLiteral("Táblázatban látható összes ") + szo + QStringLiteral(" törlése"), nyilv,
                        [nyilv, &l, statusz] { tomegesTorles(nyilv, l, statusz); });
  if (auto* gomb = nyilv->findChild<QPushButton*>(QStringLiteral("ToroltBtn"))) {
    QObject::disconnect(gomb, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(gomb, &QPushButton::clicked, nyilv, [nyilv, torlesMenu] {
      if (nyilv->SorDarab() < 2)
        nyilv->ToroltAct->trigger();
      else
        torlesMenu->popup(QCursor::pos());
    });
  }
  for (QMenu* menu : {nyilv->Jobbgombosmenu, nyilv->EgyebMenu})
    visszaallitasMenupont(nyilv, menu, l);
}
