// Preparing and saving a pad invoice: one transaction, no second attempt;
// a new one is settled after the commit.
#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include "common/automataosszeszereles.h"
#include "common/beallitasok.h"
#include "common/keszletellenorzes.h"
#include "common/kiegyenlites.h"
#include "common/kozos.h"
#include "common/szamok.h"
#include "documents/keziszamla.h"
#include "documents/szamlaellenorzes.h"
#include "documents/szamlamentes.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");

// The header columns a pad invoice writes; BUILDNO is kept apart.
const QStringList kFejOszlopok = QStringLiteral(
    "SZAMLASZAM,SZAMLAEV,SZAMLASORSZAM,KIALLITONEV,KIALLITOADATOK,UGYFELID,UGYFELNEV,UGYFELADATOK,FIZMODKOD,"
    "FIZMODNYOMT,KELT,TELJESITES,ESEDEKESSEG,KIEGYENLITES,NETTO,AFA,BRUTTO,FIZETENDO,KIEGYENLITVE,SZALLITOKESZULT,"
    "FELSOMEGJEGYZES,ALSOMEGJEGYZES,PELDANYSZAM,HIVATKOZASISZAM,HIVATKOZASJELZO,TIZEDESBEALLITASOK,LOGOID,"
    "KESZLETKEZELES,NYELVELSO,NYELVMASOD,DEVIZANEM,ARFOLYAM,CSOPORT1,TIPUSINFO,FELHASZNALONEV")
                                        .split(QLatin1Char(','));

// A rule that ends the save: rolled back, then shown.
[[noreturn]] void megallitas(TKeziszamlaMentesProba& proba, const QString& uzenet) {
  proba.Megallitva = true;
  proba.Uzenet = uzenet;
  throw AdatbazisHiba(uzenet, QString(), false);
}

void fejElokeszites(Lekerdezes& q, const TKeziszamla& k) {
  Lekerdezes fej(MainConnection);
  SzamlaFejMegnyitas(fej);
  const quint8 veg = quint8(fej.AsInteger(QStringLiteral("vegtizedes")));
  Lekerdezes t(MainConnection);
  t.Open(QStringLiteral("select coalesce(sum(netto), 0) as netto, coalesce(sum(afa), 0) as afa from tempszamlatetel"));
  const double netto = KerekitesTizedesre(t.AsFloat(QStringLiteral("netto")), veg);
  const double afa = KerekitesTizedesre(t.AsFloat(QStringLiteral("afa")), veg);
  const double brutto = KerekitesTizedesre(netto + afa, veg);
  const bool kp = fej.AsString(QStringLiteral("kp")) == QLatin1String("T");
  const double fizetendo = !DevizanemForint(fej.AsString(QStringLiteral("devizanem"))) ? brutto
                           : kp ? KeszpenzKerekites(brutto)
                                : KerekitesTizedesre(brutto, quint8(Foablak().FoDevizaVegTizedes));
  const QString felhasznalo = Foablak().FelhasznaloTeljesNev.toUpper() == QLatin1String("RENDSZERGAZDA")
                                  ? QString(QLatin1String(""))
                                  : Foablak().FelhasznaloLoginNev;
  const QString szam = fej.AsString(QStringLiteral("szamlaszam")).trimmed();
  q.ExecSQL(QStringLiteral("update tempszamla set arfolyam = ?, netto = ?, afa = ?, brutto = ?, fizetendo = ?, "
                           "logoid = 0, fizmodnyomt = ?, felhasznalonev = ?, szamlaev = ?, szamlasorszam = ?, "
                           "tipusinfo = 'K', egyebinfo = null, fizetvepecset = null, navstatus = null, "
                           "eszamlafile = null, kikuldve = null, paymenturl = null, paymentreference = null"),
            {k.Allapot.Arfolyam, netto, afa, brutto, fizetendo, fej.AsString(QStringLiteral("fmnev")).left(43),
             felhasznalo, fej.AsDateTime(QStringLiteral("kelt")).date().year(), KeziszamlaSorszam(szam)});
  q.ExecSQL(QStringLiteral("update tempszamlatetel set fejtipus = 'S', fejid = ?, termeknevnyomt = null, suly = default, "
                           "terfogat = default, navcaseid = null, keszletvaltozas = ") +
                (fej.AsString(QStringLiteral("keszletkezeles")) == QLatin1String("T") ? QStringLiteral("0 - mennyiseg")
                                                                                        : QStringLiteral("0")),
            {fej.AsInteger(QStringLiteral("id"))});
}

void minuszKeszlet(const QString& kapcsolat, int bizonylatId, TKeziszamlaMentesProba& proba) {
  for (const KeszletElegendosegSor& sor : KeszletElegendosegMenteskor(kapcsolat, QStringLiteral("S"), bizonylatId,
                                                                      SzamlaTetelMunkaTabla, false, 0, QString()))
    if (sor.KeszletHiany())
      megallitas(proba, sor.termekNev + QStringLiteral(" raktárkészlete a(z) ") + sor.raktarNev +
                            QStringLiteral(" nevű raktárban nem mehet mínuszba!"));
}

// Automatic assembly of a new stock-moving invoice; the list of documents
// made ("(1,2)") or empty.
QString gyartas(Lekerdezes& fej, const QString& kapcsolat, TKeziszamlaMentesProba& proba) {
  AutomataGyartasParameterek p;
  p.mod = QStringLiteral("GYARTAS");
  p.tetelTabla = SzamlaTetelMunkaTabla;
  p.cimTabla = SzamlaCimbontasMunkaTabla;
  p.datum = fej.AsDateTime(QStringLiteral("kelt")).date();
  p.kapcsolat = kapcsolat;
  p.kiallitoNev = fej.AsString(QStringLiteral("kiallitonev"));
  p.kiallitoAdatok = fej.AsString(QStringLiteral("kiallitoadatok"));
  const QString lista = AutomataGyartas(p);
  if (lista == AutomataGyartasHiba)
    megallitas(proba, QString());
  return lista;
}

// The stored header takes the working one while its BUILDNO is the one
// loaded; its money movements follow the number and the customer.
void modositas(Lekerdezes& q, const TKeziszamla& k, TKeziszamlaMentesProba& proba) {
  QStringList beallitas;
  for (const QString& o : kFejOszlopok)
    beallitas << o + QStringLiteral(" = tmp.") + o;
  q.Open(QStringLiteral("update szamla sz set ") + beallitas.join(QStringLiteral(", ")) +
             QStringLiteral(", buildno = sz.buildno + 1 from tempszamla tmp where sz.id = ? and sz.buildno = tmp.buildno "
                            "returning sz.id"),
         {k.BizonylatID});
  if (q.Eof()) {
    q.Close();
    q.Open(QStringLiteral("select count(*) as db from szamla where id = ?"), {k.BizonylatID});
    megallitas(proba, q.AsInteger(QStringLiteral("db")) == 0
                          ? QStringLiteral("Ezt a számlát egy másik felhasználó kitörölte, így a mentés nem lehetséges!")
                          : QStringLiteral("Ezt a számlát egy másik felhasználó módosította, így a mentés nem lehetséges!"));
  }
  q.Close();
  q.ExecSQL(QStringLiteral("update penzmozgasok pm set buildno = pm.buildno + 1, bizonylatszam = sz.szamlaszam, "
                           "ugyfelid = sz.ugyfelid, ugyfelnev = sz.ugyfelnev from szamla sz where pm.szamlatipus = 'K' "
                           "and pm.szamlaid = sz.id and sz.id = ?"),
            {k.BizonylatID});
  if (!SzamlaKiegyenlitesFrissites(q.kapcsolat(), QStringLiteral("K"), k.BizonylatID, false))
    megallitas(proba, QString());
  q.ExecSQL(QStringLiteral("delete from termekdij_szamla where tablatipus = 'K' and tetelsorid in "
                           "(select id from biztetel where fejtipus = 'S' and fejid = ?)"),
            {k.BizonylatID});
  q.ExecSQL(QStringLiteral("delete from biztetel where fejtipus = 'S' and fejid = ?"), {k.BizonylatID});
  q.ExecSQL(QStringLiteral("delete from cimbontas where fejtipus = 'S' and fejid = ?"), {k.BizonylatID});
}

int beszuras(Lekerdezes& q) {
  const QString oszlopok = kFejOszlopok.join(QLatin1Char(',')) + QStringLiteral(",BUILDNO");
  q.Open(QStringLiteral("insert into szamla (") + oszlopok + QStringLiteral(") select ") + oszlopok +
         QStringLiteral(" from tempszamla returning id"));
  const int id = q.AsInteger(QStringLiteral("id"));
  q.Close();
  return id;
}

void mentesTranzakcio(Lekerdezes& q, TKeziszamla& k, TKeziszamlaMentesProba& proba, int& szamlaId) {
  const QString kapcsolat = q.kapcsolat();
  Lekerdezes fej(kapcsolat);
  fej.Open(QStringLiteral("select szamlaszam, kelt, keszletkezeles, kiallitonev, kiallitoadatok from tempszamla"));
  const bool keszlet = fej.AsString(QStringLiteral("keszletkezeles")) == QLatin1String("T");
  QString gyartasok;
  if (keszlet && !k.Modositas())
    gyartasok = gyartas(fej, kapcsolat, proba);
  if (keszlet && BeallitasOlvas(q, QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0")) == QLatin1String("1"))
    minuszKeszlet(kapcsolat, k.BizonylatID, proba);
  if (k.Modositas()) {
    modositas(q, k, proba);
    szamlaId = k.BizonylatID;
  } else {
    szamlaId = beszuras(q);
  }
  SzamlaTetelekBeszurasa(q, szamlaId, k.Allapot.TermekdijTempTabla);
  SzamlaCimbontasBeszurasa(q, szamlaId);
  static const QRegularExpression lista(QStringLiteral("^\\([0-9]+(,[0-9]+)*\\)$"));
  if (lista.match(gyartasok).hasMatch())
    EgysegkentFut(kapcsolat, [&](Lekerdezes& g) {
      g.ExecSQL(QStringLiteral("update gyartasbizonylat set felsomegjegyzes = ?, hivatkozasiszam = ? where id in ") +
                    gyartasok,
                {AutomataGyartasMegjegyzes(), fej.AsString(QStringLiteral("szamlaszam"))});
    });
}

}  // namespace

bool KeziszamlaAdatmentesElokeszitese(TKeziszamla& k, TKeziszamlaFokusz& fokusz) {
  if (!KeziszamlaEllenorzesok(k, 0, fokusz))
    return false;
  if (EgysegkentFut(MainConnection, [&](Lekerdezes& q) { fejElokeszites(q, k); }))
    return true;
  FigyelmeztetoUzenet(QStringLiteral("Az adatok mentésének előkészítése során hiba lépett fel! A művelet visszavonva!"),
                      kFigyelmeztetes);
  return false;
}

TKeziszamlaMentesProba KeziszamlaMentesProbalkozas(TKeziszamla& k, const QString& kapcsolat) {
  TKeziszamlaMentesProba proba;
  int szamlaId = 0;
  if (EgysegkentFut(kapcsolat, [&](Lekerdezes& q) { mentesTranzakcio(q, k, proba, szamlaId); }))
    proba.SzamlaID = szamlaId;
  return proba;
}

int KeziszamlaVeglegesMentes(TKeziszamla& k, TKeziszamlaFokusz& fokusz) {
  if (!KeziszamlaEllenorzesok(k, 1, fokusz))
    return 0;
  const TKeziszamlaMentesProba proba = KeziszamlaMentesProbalkozas(k);
  if (proba.SzamlaID == 0) {
    FigyelmeztetoUzenet(!proba.Uzenet.isEmpty()
                            ? proba.Uzenet
                            : QStringLiteral("A számla mentése során hiba lépett fel! A művelet visszavonva!"),
                        kFigyelmeztetes);
    return 0;
  }
  if (!k.Modositas())
    SzamlaKiegyenlitesMentesUtan(proba.SzamlaID);
  return proba.SzamlaID;
}

bool KeziszamlaMentes(TKeziszamla& k, TKeziszamlaFokusz& fokusz) {
  fokusz = TKeziszamlaFokusz();
  if (!KeziszamlaAdatmentesElokeszitese(k, fokusz))
    return false;
  k.MentettID = KeziszamlaVeglegesMentes(k, fokusz);
  if (k.MentettID == 0)
    return false;
  if (BeallitasOlvas(QStringLiteral("Minimális készlet figyelmeztetés"), QStringLiteral("0")) == QLatin1String("1"))
    MinimumKeszletFigyelmeztetes(QStringLiteral("S"), QString::number(k.MentettID), QString());
  return true;
}
