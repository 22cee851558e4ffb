// The quote register's conversions: one table of the seven targets, each
// made from the current quote, from several picked, or from the whole list.
#include <QAction>
#include <QHash>
#include <QSqlRecord>
#include <algorithm>

#include "common/devizatizedes.h"
#include "common/forrasnyito.h"
#include "common/listazottallapot.h"
#include "common/kozos.h"
#include "documents/szamlakiallit.h"
#include "orders/megrendeles.h"
#include "orders/megrendelesrogzit.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "retail/boltieladas.h"
#include "retail/boltieladasrogzit.h"
#include "sales/ajanlatnyilv.h"
#include "sales/dijbekerokiallit.h"
#include "sales/munkalapkiallit.h"
#include "sales/szallitolevel.h"
#include "sales/szallitolevelkiallit.h"
#include "sales/szolgbizonylat.h"
#include "sales/tigkiallit.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

const QString kArajanlat = QStringLiteral("ARAJANLAT");
const QString kNyugta = QStringLiteral("NYUGTA");

std::function<bool()> ujJog(const char* torzs) {
  return [kod = QString::fromLatin1(torzs) + QStringLiteral("_UJ")] { return JogosultsagEllenorzes(kod); };
}

TAjanlatCel cel(const char* szo, const char* parancs, const char* felirat, std::function<bool()> jog,
                std::function<int(int, const QString&)> megnyitas) {
  TAjanlatCel c;
  c.Szo = QString::fromLatin1(szo);
  c.ParancsNev = QString::fromLatin1(parancs);
  c.Felirat = QString::fromUtf8(felirat);
  c.Jog = std::move(jog);
  c.Megnyitas = std::move(megnyitas);
  return c;
}

// A picked quote's data for the checks of a conversion from several.
struct TAjanlatSor {
  int ugyfel = 0;
  QString devizanem, felhasznalo, tizedesek;
};

QHash<int, TAjanlatSor> listaSorok() {
  QHash<int, TAjanlatSor> sorok;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,ugyfelid,devizanem,felhasznalonev,tizedesbeallitasok from temparajanlatok"));
  for (; !q.Eof(); q.Next())
    sorok.insert(q.AsInteger(QStringLiteral("id")),
                 {q.AsInteger(QStringLiteral("ugyfelid")), q.AsString(QStringLiteral("devizanem")),
                  q.AsString(QStringLiteral("felhasznalonev")), q.AsString(QStringLiteral("tizedesbeallitasok"))});
  return sorok;
}

bool csakForint() {
  FigyelmeztetoUzenet(QStringLiteral("Csak forintos pénznemű árajánlatból rögzíthető nyugtás eladás!"));
  return false;
}

}  // namespace

const QList<TAjanlatCel>& AjanlatCelok() {
  static const QList<TAjanlatCel> celok = [] {
    QList<TAjanlatCel> l{
        cel("DIJBEKERO", "AjanlatbolDijbekeroAct", "Árajánlatból díjbekérő készítése", ujJog("DIJBEKERO"),
            ForrasKiallitasMegnyitas(&DijbekeroKiallitas, kArajanlat)),
        cel("MEGRENDELES", "AjanlatbolMegrendelesAct", "Árajánlatból megrendelés rögzítése", ujJog("V_MEGRENDELES"),
            ForrasRekordMegnyitas(&MegrendelesRogzites, kArajanlat)),
        cel("MUNKALAP", "AjanlatbolMunkalapAct", "Árajánlatból munkalap készítése", ujJog("MUNKALAP"),
            ForrasKiallitasMegnyitas(&MunkalapKiallitas, kArajanlat)),
        cel("NYUGTA", "AjanlatbolNyugtaAct", "Árajánlatból nyugtás eladás rögzítése", ujJog("NYUGTA"),
            ForrasRekordMegnyitas(&BoltieladasRogzites, kArajanlat)),
        cel("SZALLITOLEVEL", "AjanlatbolSzallitolevelAct", "Árajánlatból szállítólevél készítése",
            ujJog("SZALLITOLEVEL"), ForrasRekordMegnyitas(&SzallitolevelKiallitas, kArajanlat)),
        cel("SZAMLA", "AjanlatbolSzamlaAct", "Árajánlatból számla készítése",
            [] { return SzamlaKiallitasJogosultsag(false); },
            [](int forras, const QString& lista) { return SzamlaKiallitas(forras, kArajanlat, lista, 0); }),
        cel("TELJIGAZOLAS", "AjanlatbolTeljIgazolasAct", "Árajánlatból teljesítési igazolás rögzítése", ujJog("TIG"),
            ForrasKiallitasMegnyitas(&TigKiallitas, kArajanlat))};
    l[2].MenuBeallitas = QStringLiteral("Munkalap funkció");
    l[2].MenuAlap = QStringLiteral("0");
    l[3].MenuBeallitas = QStringLiteral("Blokknyomtatós értékesítés");
    l[3].MenuAlap = QStringLiteral("1");
    return l;
  }();
  return celok;
}

void TAjanlatnyilvForm::atalakitasParancsok() {
  for (const TAjanlatCel& c : AjanlatCelok()) {
    QAction* a = Parancs(c.ParancsNev, c.Felirat);
    AtalakitasParancsok.insert(c.Szo, a);
    AtalakitasParancs(a, c.Jog, [this, &c] { egyAjanlatbol(c); });
  }
}

int TAjanlatnyilvForm::celMegnyitas(const TAjanlatCel& c, const QString& forrasIdLista) {
  if (c.Szo == kNyugta && !DevizanemForint(AktualisErtek(QStringLiteral("devizanem")).toString()))
    return csakForint();
  return c.Megnyitas(AktualisID(), forrasIdLista);
}

void TAjanlatnyilvForm::egyAjanlatbol(const TAjanlatCel& c) {
  AtalakitasUtan(AktualisID(), [this, &c] { return celMegnyitas(c, QString()); },
                 QStringLiteral("Szeretné az árajánlat állapotát elfogadottra állítani?"));
}

void TAjanlatnyilvForm::ValasszonTetelt(const QString& szo) {
  const auto c = std::find_if(AjanlatCelok().cbegin(), AjanlatCelok().cend(),
                              [&szo](const TAjanlatCel& x) { return x.Szo == szo; });
  if (SorDarab() == 0 || KijeloloMod() || c == AjanlatCelok().cend() || !c->Jog())
    return;
  TobbBizonylatCel = szo;
  TajekoztatoUzenet(QStringLiteral("Dupla kattintással jelölje ki a kívánt árajánlatokat, majd végezetül nyomja meg a "
                                   "Kiválasztás gombot!"));
  KijeloloModBe(
      [this](const QList<int>& azonositok) {
        if (azonositok.size() < 2)
          FigyelmeztetoUzenet(QStringLiteral("Jelöljön ki legalább 2 árajánlatot!"));
        else
          TobbAjanlatbolBizonylat(azonositok);
      },
      {AllapotAct, BizNyomtatasAct, ListaNyomtatasAct, UAdatlapAct, ErintettTermekekAct, BoritekAct, EmailKuldAct});
}

void TAjanlatnyilvForm::TobbAjanlatbolBizonylat(const QList<int>& azonositok) {
  const auto c = std::find_if(AjanlatCelok().cbegin(), AjanlatCelok().cend(),
                              [this](const TAjanlatCel& x) { return x.Szo == TobbBizonylatCel; });
  if (c == AjanlatCelok().cend())
    return;
  if (SorDarab() == 1) {
    AtalakitasParancsok.value(c->Szo)->trigger();
    return;
  }
  if (azonositok.isEmpty() || !c->Jog())
    return;
  const QHash<int, TAjanlatSor> sorok = listaSorok();
  const TAjanlatSor elso = sorok.value(azonositok.first());
  const TMainFormAdatok& f = Foablak();
  bool tobbPartner = false, masFelhasznalo = false;
  for (int id : azonositok) {
    const TAjanlatSor s = sorok.value(id);
    tobbPartner |= s.ugyfel != elso.ugyfel;
    masFelhasznalo |= !f.Rendszergazda() && !SajatBizonylat(s.felhasznalo);
    if (c->Szo == kNyugta && !DevizanemForint(s.devizanem)) {
      csakForint();
      return;
    }
    if (s.devizanem != elso.devizanem) {
      FigyelmeztetoUzenet(QStringLiteral("Csak azonos pénznemű árajánlatok vonhatók össze!"));
      return;
    }
  }
  // Others' quotes: the right to view another user's documents.
  if (masFelhasznalo && !SajatBizonylatJogosultsag(QStringLiteral("USER_OWNVIEW"), QString(), false))
    return;
  const QString szo = KijeloloMod() ? QStringLiteral("kijelölés") : QStringLiteral("lista");
  if (tobbPartner &&
      !IgenNemKerdes(QStringLiteral("A ") + szo + QStringLiteral(" több különböző partnerhez tartozó árajánlatot tartalmaz!"
                                                                  "\r\rBiztos benne, hogy a ") +
                         szo + QStringLiteral(" alapján szeretné a bizonylatot kiállítani?\r(A bizonylat kiállítása "
                                              "képernyőn a partner kézi kiválasztása szükséges!)"),
                     QStringLiteral("Figyelem")))
    return;
  QStringList lista;
  for (int id : azonositok) {
    const TAjanlatSor s = sorok.value(id);
    if (!TizedesbeallitasokEllenorzes(s.tizedesek, s.devizanem, false))
      return;
    lista << QString::number(id);
  }
  SorraAllas(azonositok.first());
  if (celMegnyitas(*c, QLatin1Char('(') + lista.join(QLatin1Char(',')) + QLatin1Char(')')) <= 0)
    return;
  // Only the quotes that still stand in the listed status.
  TListazottAllapotIras elfogadas;
  elfogadas.Tabla = QStringLiteral("arajanlat");
  elfogadas.MunkaTabla = QStringLiteral("temparajanlatok");
  elfogadas.Allapot = QStringLiteral("coalesce(%1statusz,'')");
  elfogadas.Beallitas = QStringLiteral("statusz='T'");
  if (StatuszJog() &&
      IgenNemKerdes(QStringLiteral("Szeretné az árajánlatok állapotát elfogadottra állítani?"), QStringLiteral("Kérdés")) &&
      !ListazottAllapotIras(elfogadas, azonositok))
    FigyelmeztetoUzenet(
        QStringLiteral("Az árajánlatok állapotának tömeges átállítása nem sikerült! Kézi beállítás szükséges!"));
  if (KijeloloMod())
    KijeloloModKi();
  PozicioID = azonositok.first();
  Frissites();
}
