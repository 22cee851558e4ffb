#include "sales/szallitolevelnyilvmuvelet.h"

#include <QAction>
#include <QApplication>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTableView>

#include "common/beallitasok.h"
#include "common/foablakhivasok.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "common/keszletutokep.h"
#include "common/listanyomtkeret.h"
#include "common/nyomtatas.h"
#include "invoices/szamlanyilv.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "sales/ekaerfeladas.h"
#include "sales/szallitolevel.h"
#include "sales/szallitolevelatalakitas.h"
#include "sales/szallitolevelnyilv.h"
#include "sales/szallitolevelnyomt.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"
#include "session/jogkorlat.h"

namespace {

const QString kZ = QStringLiteral("Z");
const QString kNyomtatasJog = QStringLiteral("SZALLITOLEVEL_NYOMTATAS");

bool beallitasIgen(const char* kulcs) {
  return BeallitasOlvas(QString::fromUtf8(kulcs), QStringLiteral("0")) == QLatin1String("1");
}

bool szigoru(const QString& uzenet) {
  if (!beallitasIgen("Szállítólevél szigorú"))
    return false;
  FigyelmeztetoUzenet(uzenet);
  return true;
}

QString ertek(const TSzallitolevelnyilvForm& n, const char* mezo) {
  return n.AktualisErtek(QString::fromLatin1(mezo)).toString();
}

QString szamCim(const TSzallitolevelnyilvForm& n) {
  return QStringLiteral("Bizonylatszám (") + ertek(n, "bizonylatszam") + QLatin1Char(')');
}

// The note's print from the saved tables on the device.
bool nyomtatas(int id, const QString& eszkoz) {
  TSzallitolevelNyomtForm nyomtatas;
  return nyomtatas.Nyomtatas(id, eszkoz, 0, QStringLiteral("szallitolevel"), QStringLiteral("biztetel"), QString());
}

}  // namespace

bool SzallitolevelValtozasEllenorzes(TSzallitolevelnyilvForm& n) {
  const int most = BuildnoLekerdezes(MainConnection, n.AktualisID(), QStringLiteral("szallitolevel"));
  if (most == -1) {
    FigyelmeztetoUzenet(n.ToroltUzenet());
    return false;
  }
  if (most > n.AktualisErtek(QStringLiteral("buildno")).toInt()) {
    FigyelmeztetoUzenet(n.ValtozottUzenet());
    return false;
  }
  return true;
}

void SzallitolevelTorles(TSzallitolevelnyilvForm& n) {
  if (!n.RaktarJog() || !JogosultsagEllenorzes(QStringLiteral("SZALLITOLEVEL_TOROL")) ||
      !n.SajatJog(QStringLiteral("USER_OWNDELETE")) || szigoru(QStringLiteral("Szigorú számadású bizonylat törlése nem lehetséges!")))
    return;
  const int id = n.AktualisID();
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy törölni szeretné ezt a szállítólevelet?"), szamCim(n)))
    return;
  if (KeszletFoglalasErintett(kZ, id, QString(), false) && !KeszletFoglalasFigyelmeztetes(kZ, id, true))
    return;
  if (!SzallitolevelValtozasEllenorzes(n))
    return;
  if (!ertek(n, "szamlakeszult").trimmed().isEmpty() &&
      !IgenNemKerdes(QStringLiteral("Ebből a szállítólevélből már készült számla!\rBiztos benne, hogy mégis törölni "
                                    "szeretné a szállítólevelet?"),
                     QStringLiteral("Figyelem")))
    return;
  const QString termekek = beallitasIgen("Minimális készlet figyelmeztetés") ? BizonylatTermekeiLista(kZ, id) : QString();
  if (beallitasIgen("Készlet nem mehet mínuszba") && BizonylatMinuszKeszletEllenorzes(kZ, id, true))
    return;
  // Only the note as listed, under its lock and, where the company forbids
  // it, the locks of its products: no stock goes below zero without it. The
  // invoices made from it forget it: locked before the stock.
  TListazottModositas m;
  m.Muvelet = TKapcsoltMuvelet::Torles;
  m.Keszlet = TListazottModositas::TKeszlet::Kivesz;
  m.Tiltas = [id](Lekerdezes& q) { SzallitolevelSzamlainakZarolasa(q, id); };
  m.Munka = [id, szam = ertek(n, "bizonylatszam")](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("delete from szallitolevel where id=?"), {id});
    q.ExecSQL(QStringLiteral("delete from biztetel where fejtipus='Z' and fejid=?"), {id});
    q.ExecSQL(QStringLiteral("delete from cimbontas where fejtipus='Z' and fejid=?"), {id});
    q.ExecSQL(QStringLiteral("update szamla set buildno=buildno+1, szallitokeszult=null where szallitokeszult=?"),
              {szam});
  };
  m.Hiba = QStringLiteral("A szállítólevél törlése nem sikerült! Próbálja újra!");
  if (!n.ListazottModositas(m))
    return;
  if (!termekek.isEmpty())
    MinimumKeszletFigyelmeztetes(kZ, QString(), termekek);
  n.PozicioID = id;
  n.Frissites();
}

// Every line of the note moves stock (minus its quantity) or none does; the
// head's mark with it, while the note is still as listed.
void SzallitolevelKeszletMozgas(TSzallitolevelnyilvForm& n) {
  n.KeszletmozgasValtas(QStringLiteral("szállítólevél"), szamCim(n));
}

void SzallitolevelNyomtatas(TSzallitolevelnyilvForm& n) {
  JogosNyomtatas({kNyomtatasJog}, [&n] {
    return n.SajatJog(QStringLiteral("USER_OWNVIEW")) && nyomtatas(n.AktualisID(), QStringLiteral("Screen"));
  });
}

// Every listed note on the printer, in list order; a user who may not view
// others' notes prints only the own ones.
void SzallitolevelekKotegeltNyomtatasa(TSzallitolevelnyilvForm& n) {
  if (!JogosultsagEllenorzes(kNyomtatasJog) || !NyomtatoEllenorzes())
    return;
  const bool masoke = SajatBizonylatJogosultsag(QStringLiteral("USER_OWNVIEW"), QString(), true);
  if (!IgenNemKerdes(QStringLiteral("Biztosan szeretné kinyomtatni a táblázatban látható szállítóleveleket?\r(Az Igen "
                                    "gombra kattintva azonnal indul a nyomtatás!)"),
                     QStringLiteral("Kérdés")))
    return;
  QHash<int, QString> tulajdonosok;
  {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select id,felhasznalonev from tempszallitolevelek"));
    for (; !q.Eof(); q.Next())
      tulajdonosok.insert(q.AsInteger(QStringLiteral("id")), q.AsString(QStringLiteral("felhasznalonev")));
  }
  const QList<int> azonositok = n.ListaAzonositok();
  QTableView* grid = n.wwDBGrid1;
  grid->setUpdatesEnabled(false);
  if (FolyamatbanForm) {
    FolyamatbanForm->ProgressBar1->setRange(0, int(azonositok.size()));
    FolyamatbanForm->ProgressBar1->setValue(0);
    FolyamatbanForm->ProgressBar1->setVisible(true);
    FolyamatbanForm->Mutat(QStringLiteral("Szállítólevelek nyomtatása folyamatban"), &n);
  }
  n.setEnabled(false);
  bool kihagyott = false;
  {
    const auto vissza = qScopeGuard([&] {
      n.setEnabled(true);
      if (FolyamatbanForm)
        FolyamatbanForm->Bezar();
      if (!azonositok.isEmpty())
        n.SorraAllas(azonositok.first());
      grid->setUpdatesEnabled(true);
    });
    for (int id : azonositok) {
      if (FolyamatbanForm)
        FolyamatbanForm->ProgressBar1->setValue(FolyamatbanForm->ProgressBar1->value() + 1);
      QApplication::processEvents();
      if (!masoke && !SajatBizonylat(tulajdonosok.value(id))) {
        kihagyott = true;
        continue;
      }
      nyomtatas(id, QStringLiteral("Printer"));
    }
  }
  TajekoztatoUzenet(kihagyott ? QStringLiteral("A kötegelt nyomtatás befejeződött (jogosultsági okok miatt csak a saját "
                                               "bizonylatai lettek nyomtatva)!")
                              : QStringLiteral("A kötegelt nyomtatás befejeződött!"));
  n.PozicioID = n.AktualisID();
  n.Frissites();
}

void SzallitolevelEmailKuldes(TSzallitolevelnyilvForm& n) {
  if (!JogosultsagEllenorzes(kNyomtatasJog) || !n.SajatJog(QStringLiteral("USER_OWNVIEW")))
    return;
  n.wwDBGrid1->setEnabled(false);
  const auto vissza = qScopeGuard([&n] { n.wwDBGrid1->setEnabled(true); });
  EmailPDFFajlNev().clear();
  if (!nyomtatas(n.AktualisID(), QStringLiteral("PDFFile")) || EmailPDFFajlNev().isEmpty())
    return;
  EmailKuldes(n.AktualisErtek(QStringLiteral("ugyfelid")).toInt(), QString(), QString(), ertek(n, "ugyfelnev"),
              QStringLiteral("Szállítólevél küldése"), QStringLiteral("Szállítólevél"), EmailPDFFajlNev(),
              ertek(n, "bizonylatszam"),
              OsszegDevizanemmel(ertek(n, "devizanem"), ertek(n, "tizedesbeallitasok"),
                                 n.AktualisErtek(QStringLiteral("brutto")).toDouble()),
              QString(), QString());
}

// The invoice made from the note, or else the invoice the note was made from.
void KapcsolodoSzamlak(TSzallitolevelnyilvForm& n) {
  TSzamlaSzuroAdatok a;
  TSzamlaSzuroListak l;
  SzamlaSzuroAlaphelyzet(a, l);
  const QString szamla = ertek(n, "szamlakeszult").trimmed();
  if (!szamla.isEmpty()) {
    a.Szamlaszam = szamla;
    a.SzamlaszamSzurMod = 1;
  } else {
    a.SzallitolevelKeszult = 0;
    a.KeszultSzallitolevelSzam = ertek(n, "bizonylatszam");
  }
  SzamlakSzurtNyilvantartasa(a, l);
}

void SzallitolevelnyilvMuveletekBekotese(TSzallitolevelnyilvForm& nyilv) {
  TSzallitolevelnyilvForm* n = &nyilv;
  const auto soros = [n](QAction* a, void (*munka)(TSzallitolevelnyilvForm&)) {
    n->SorosParancs(a, [n, munka] { munka(*n); });
  };
  soros(nyilv.ToroltAct, &SzallitolevelTorles);
  soros(nyilv.KeszletMozgasAct, &SzallitolevelKeszletMozgas);
  soros(nyilv.BizNyomtatasAct, &SzallitolevelNyomtatas);
  soros(nyilv.KotegeltNyomtatasAct, &SzallitolevelekKotegeltNyomtatasa);
  soros(nyilv.EmailKuldSzallitoAct, &SzallitolevelEmailKuldes);
  soros(nyilv.KapcsolodoSzamlakAct, &KapcsolodoSzamlak);
  soros(nyilv.SzallitobolSzamlaAct, &SzallitobolSzamla);
  soros(nyilv.TobbSzallitobolSzamlaAct, [](TSzallitolevelnyilvForm& m) {
    if (!TobbSzallitobolSzamla(m, m.ListaAzonositok(), false))
      return;
    m.PozicioID = m.AktualisID();
    m.Frissites();
  });
  soros(nyilv.SzallitobolTeljIgazolasAct, &SzallitobolTeljIgazolas);
  soros(nyilv.EkaerSzallitobolAct, [](TSzallitolevelnyilvForm& m) {
    if (JogosultsagEllenorzes(QStringLiteral("EKAER_FELADAS")))
      EkaerMeghivas(m, {m.AktualisID()});
  });
  soros(nyilv.EkaerTablazatAct, [](TSzallitolevelnyilvForm& m) {
    if (JogosultsagEllenorzes(QStringLiteral("EKAER_FELADAS")))
      EkaerMeghivas(m, m.ListaAzonositok());
  });
  if (FoablakAblakok().GarancialevelnyomtForm)
    soros(nyilv.GarancialevelAct, [](TSzallitolevelnyilvForm& m) {
      if (!JogosultsagEllenorzes(QStringLiteral("GARANCIALEVEL_NYOMTATAS")) ||
          !m.SajatJog(QStringLiteral("USER_OWNVIEW")))
        return;
      const QDate kelt = m.AktualisErtek(QStringLiteral("kelt")).toDate();
      GarancialevelMeghivas(kZ, m.AktualisID(), kelt, kelt, false);
    });
  else
    TNyilvantartasKeret::KesobbiParancs(nyilv.GarancialevelAct);
}
