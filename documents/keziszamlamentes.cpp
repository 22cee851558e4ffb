// Preparing and saving a pad invoice: one transaction, no second attempt;
// a new one is settled after the commit.
#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include "common/automataosszeszereles.h"
#include "common/beallitasok.h"
#include "common/keszletellenorzes.h"
#include "common/kiallitasmentes.h"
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
    "KESZLETKEZELES,NYELVELSO,NYELVMASOD,DEVIZANEM,ARFOLYAM,CSOPORT1,TIPUSINFO,FELHASZNALONEV,MENTESAZONOSITO")
                                        .split(QLatin1Char(','));

// A rule that ends the save: rolled back, then shown.
[[noreturn]] void megallitas(const QString& uzenet) { throw TMentesElutasitas{uzenet}; }

void fejElokeszites(Lekerdezes& q, const TKeziszamla& k) {
  Lekerdezes fej(MainConnection);
  SzamlaFejMegnyitas(fej);
  const TSzamlaVegosszegek v = SzamlaVegosszegek(fej);
  const QString szam = fej.AsString(QStringLiteral("szamlaszam")).trimmed();
  q.ExecSQL(QStringLiteral("update tempszamla set arfolyam = ?, netto = ?, afa = ?, brutto = ?, fizetendo = ?, "
                           "logoid = 0, fizmodnyomt = ?, felhasznalonev = ?, szamlaev = ?, szamlasorszam = ?, "
                           "tipusinfo = 'K', egyebinfo = null, fizetvepecset = null, navstatus = null, "
                           "eszamlafile = null, kikuldve = null, paymenturl = null, paymentreference = null"),
            {k.Allapot.Arfolyam, v.Netto, v.Afa, v.Brutto, v.Fizetendo, fej.AsString(QStringLiteral("fmnev")).left(43),
             SzamlaFelhasznaloNev(), fej.AsDateTime(QStringLiteral("kelt")).date().year(), KeziszamlaSorszam(szam)});
  q.ExecSQL(QStringLiteral("update tempszamlatetel set fejtipus = 'S', fejid = ?, termeknevnyomt = null, suly = default, "
                           "terfogat = default, navcaseid = null, keszletvaltozas = ") +
                (fej.AsString(QStringLiteral("keszletkezeles")) == QLatin1String("T") ? QStringLiteral("0 - mennyiseg")
                                                                                        : QStringLiteral("0")),
            {fej.AsInteger(QStringLiteral("id"))});
}

// Automatic assembly of a new stock-moving invoice; the list of documents
// made ("(1,2)") or empty.
QString gyartas(Lekerdezes& fej, const QString& kapcsolat) {
  AutomataGyartasParameterek p;
  p.mod = QStringLiteral("GYARTAS");
  p.tetelTabla = SzamlaTetelMunkaTabla;
  p.cimTabla = SzamlaCimbontasMunkaTabla;
  p.datum = fej.AsDateTime(QStringLiteral("kelt")).date();
  p.kapcsolat = kapcsolat;
  p.kiallitoNev = fej.AsString(QStringLiteral("kiallitonev"));
  p.kiallitoAdatok = fej.AsString(QStringLiteral("kiallitoadatok"));
  QString uzenet;
  p.uzenet = &uzenet;
  const QString lista = AutomataGyartas(p);
  if (lista == AutomataGyartasHiba)
    megallitas(uzenet);
  return lista;
}

// The stored header takes the working one while its BUILDNO is the one
// loaded; its money movements follow the number and the customer.
void modositas(Lekerdezes& q, const TKeziszamla& k) {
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
    megallitas(q.AsInteger(QStringLiteral("db")) == 0
                   ? QStringLiteral("Ezt a számlát egy másik felhasználó kitörölte, így a mentés nem lehetséges!")
                   : QStringLiteral("Ezt a számlát egy másik felhasználó módosította, így a mentés nem lehetséges!"));
  }
  q.Close();
  q.ExecSQL(QStringLiteral("update penzmozgasok pm set buildno = pm.buildno + 1, bizonylatszam = sz.szamlaszam, "
                           "ugyfelid = sz.ugyfelid, ugyfelnev = sz.ugyfelnev from szamla sz where pm.szamlatipus = 'K' "
                           "and pm.szamlaid = sz.id and sz.id = ?"),
            {k.BizonylatID});
  if (!SzamlaKiegyenlitesFrissites(q.kapcsolat(), QStringLiteral("K"), k.BizonylatID, false))
    megallitas(QStringLiteral("A számla mentése során hiba lépett fel! A művelet visszavonva!"));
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

int mentesTranzakcio(Lekerdezes& q, TKeziszamla& k) {
  const QString kapcsolat = q.kapcsolat();
  Lekerdezes fej(kapcsolat);
  fej.Open(QStringLiteral("select szamlaszam, kelt, keszletkezeles, kiallitonev, kiallitoadatok from tempszamla"));
  const bool keszlet = fej.AsString(QStringLiteral("keszletkezeles")) == QLatin1String("T");
  QString gyartasok;
  if (keszlet && !k.Modositas())
    gyartasok = gyartas(fej, kapcsolat);
  if (keszlet && BeallitasOlvas(q, QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0")) == QLatin1String("1"))
    MinuszKeszletMegallitas(kapcsolat, QStringLiteral("S"), k.BizonylatID, SzamlaTetelMunkaTabla, 0);
  int szamlaId = k.BizonylatID;
  if (k.Modositas())
    modositas(q, k);
  else
    szamlaId = beszuras(q);
  SzamlaTetelekBeszurasa(q, szamlaId, k.Allapot.TermekdijTempTabla);
  SzamlaCimbontasBeszurasa(q, szamlaId);
  static const QRegularExpression lista(QStringLiteral("^\\([0-9]+(,[0-9]+)*\\)$"));
  if (lista.match(gyartasok).hasMatch())
    EgysegkentFut(kapcsolat, [&](Lekerdezes& g) {
      g.ExecSQL(QStringLiteral("update gyartasbizonylat set felsomegjegyzes = ?, hivatkozasiszam = ? where id in ") +
                    gyartasok,
                {AutomataGyartasMegjegyzes(), fej.AsString(QStringLiteral("szamlaszam"))});
    });
  return szamlaId;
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

const TKiallitasMentesLeiras& KeziszamlaMentesLeiras() {
  static const TKiallitasMentesLeiras l = [] {
    TKiallitasMentesLeiras leiras = SzamlaMentesLeiras();
    leiras.Probalkozasok = 1;
    return leiras;
  }();
  return l;
}

TMentesProba KeziszamlaMentesProbalkozas(TKeziszamla& k, const QString& kapcsolat) {
  return KiallitasMentesProba(KeziszamlaMentesLeiras(), kapcsolat,
                              [&](Lekerdezes& q) { return mentesTranzakcio(q, k); });
}

int KeziszamlaVeglegesMentes(TKiallitasMentes& mentes, TKeziszamla& k, TKeziszamlaFokusz& fokusz) {
  mentes.Mentes(
      k.MentettID, [&](int) { return KeziszamlaEllenorzesok(k, 1, fokusz); },
      [&] { return KeziszamlaMentesProbalkozas(k); });
  if (k.MentettID != 0 && !k.Modositas())
    mentes.Lepes(SzamlaKiegyenlitesHiba(), [&k] { return SzamlaKiegyenlitesMentesUtan(k.MentettID); });
  return k.MentettID;
}

bool KeziszamlaMentes(TKeziszamla& k, TKeziszamlaFokusz& fokusz) {
  fokusz = TKeziszamlaFokusz();
  // A stored invoice's window is finished: it saves nothing again.
  if (k.MentettID != 0)
    return true;
  if (!KeziszamlaAdatmentesElokeszitese(k, fokusz))
    return false;
  TKiallitasMentes mentes(KeziszamlaMentesLeiras());
  if (KeziszamlaVeglegesMentes(mentes, k, fokusz) == 0)
    return false;
  mentes.MinimumKeszletLepes(QStringLiteral("S"), k.MentettID);
  return true;
}
