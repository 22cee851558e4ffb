// Preparing and saving a production document: the product row completed
// from the header in one statement, up to three save attempts, each one
// transaction that checks what binds under its locks; what follows the
// commit reports its own failure.
#include <QStringList>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/cimbontas.h"
#include "common/eladasiar.h"
#include "common/keszletbizonylattorles.h"
#include "common/keszletellenorzes.h"
#include "common/kiallitaslepesek.h"
#include "common/mentesutaninyomtatas.h"
#include "common/sorszamok.h"
#include "common/szamok.h"
#include "documents/szamlamentes.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "stockdocs/gyartas.h"
#include "stockdocs/gyartasnyomt.h"

namespace {

// The stored header's columns besides ID and BUILDNO, and the rows'.
const QStringList kFejOszlopok =
    QStringLiteral("KIALLITONEV,KIALLITOADATOK,TERMEKID,KELT,NETTO,AFA,BRUTTO,FELSOMEGJEGYZES,ALSOMEGJEGYZES,"
                   "HIVATKOZASISZAM,TIZEDESBEALLITASOK,LOGOID,CSOPORT1,FELHASZNALONEV")
        .split(QLatin1Char(','));
const QString kTetelOszlopok = QStringLiteral(
    "FEJTIPUS,FEJID,RAKTARID,TERMEKID,TERMEKNEV,TERMEKNEVNYOMT,TERMEKKOD,CIKKSZAM,VTSZ,MEE,MENNYISEG,EGYSEGARNETTO,"
    "EGYSEGARBRUTTO,NETTO,AFA,BRUTTO,ORIGEGYSEGARNETTO,ORIGEGYSEGARBRUTTO,AFAKOD,MEGJEGYZES,KEDVEZMENY,KESZLETVALTOZAS,"
    "DATUM,ARKATEGID,SULY,TERFOGAT,GYARISZAM,LOTAZONOSITO,SZAVATOSSAGIDO");

[[noreturn]] void megallitas(const QString& uzenet, TGyartasMezo mezo = TGyartasMezo::Nincs) {
  throw TMentesElutasitas{uzenet, static_cast<int>(mezo)};
}

// The components' totals into the header; the components take the header
// and the stock change of the kind; the product row is appended from the
// header, valued at the components' totals.
void elokeszites(Lekerdezes& q, const TGyartas& g) {
  q.Open(QStringLiteral("select h.TIZEDESBEALLITASOK, coalesce(sum(t.NETTO), 0) as NETTO, coalesce(sum(t.AFA), 0) as "
                        "AFA from tempgyartasbizonylat h left join tempgyartasbiztetel t on true group by "
                        "h.TIZEDESBEALLITASOK"));
  quint8 menny = 0, ear = 0, resz = 0, veg = 0;
  TizedesBeallitasokBontasa(q.AsString(QStringLiteral("TIZEDESBEALLITASOK")), menny, ear, resz, veg);
  const double netto = KerekitesTizedesre(q.AsFloat(QStringLiteral("NETTO")), veg);
  const double afa = KerekitesTizedesre(q.AsFloat(QStringLiteral("AFA")), veg);
  q.Close();
  q.ExecSQL(QStringLiteral("update tempgyartasbizonylat set NETTO = ?, AFA = ?, BRUTTO = ?, LOGOID = ?, "
                           "FELHASZNALONEV = ?"),
            {netto, afa, KerekitesTizedesre(netto + afa, veg), LogoAzonositoLekerdezes(), SzamlaFelhasznaloNev()});
  const int be = g.Szetszereles() ? -1 : 1;
  q.ExecSQL(QStringLiteral("update tempgyartasbiztetel set FEJID = (select ID from tempgyartasbizonylat), FEJTIPUS = ?, "
                           "KESZLETVALTOZAS = ? * MENNYISEG"),
            {g.FejTipus, -be});
  q.ExecSQL(QStringLiteral(
                "insert into tempgyartasbiztetel (FEJTIPUS,FEJID,RAKTARID,TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,"
                "MEE,MENNYISEG,KESZLETVALTOZAS,NETTO,AFA,BRUTTO,ORIGEGYSEGARNETTO,ORIGEGYSEGARBRUTTO,EGYSEGARNETTO,"
                "EGYSEGARBRUTTO,AFAKOD,KEDVEZMENY,ARKATEGID,GYARISZAM,LOTAZONOSITO,SZAVATOSSAGIDO) select ?,ID,RAKTARID,"
                "TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,MEE,MENNYISEG,? * MENNYISEG,NETTO,AFA,BRUTTO,"
                "round((NETTO / MENNYISEG::numeric), ?),round((BRUTTO / MENNYISEG::numeric), ?),NETTO / "
                "MENNYISEG::numeric,BRUTTO / MENNYISEG::numeric,AFAKOD,0,0,nullif(trim(GYARISZAM), ''),"
                "nullif(trim(LOTAZONOSITO), ''),SZAVATOSSAGIDO from tempgyartasbizonylat"),
            {g.FejTipus, be, int(ear), int(ear)});
}

// No stock below zero where the company forbids it, for the rows that take
// stock out: the components of an assembly, the product of a disassembly.
void minuszKeszlet(Lekerdezes& q, const TGyartas& g) {
  q.Open(QStringLiteral("select TERMEKID from tempgyartasbizonylat"));
  const int termek = q.AsInteger(QStringLiteral("TERMEKID"));
  q.Close();
  for (const KeszletElegendosegSor& sor : KeszletElegendosegMenteskor(q.kapcsolat(), g.FejTipus, g.BizonylatID,
                                                                      GyartasTetelMunkaTabla, false, 0, QString())) {
    const bool kiado = (sor.termekId == termek) == g.Szetszereles();
    if (kiado && KerekitesTizedesre(sor.keszlet - sor.mennyiseg, 6) < 0)
      megallitas(MinuszKeszletUzenet(sor), sor.termekId == termek ? TGyartasMezo::Mennyiseg : TGyartasMezo::Tetelek);
  }
}

// The rows go in with the product row first, then the components in line
// order.
int mentesTranzakcio(Lekerdezes& q, const TGyartas& g) {
  if (BeallitasOlvas(q, QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0")) == QLatin1String("1"))
    minuszKeszlet(q, g);
  const int id = KeszletBizonylatFejMentes(q, QStringLiteral("GYARTASBIZONYLAT"), QStringLiteral("tempgyartasbizonylat"),
                                           kFejOszlopok, g.Modositas() ? g.BizonylatID : 0, QStringLiteral("'G','Y'"),
                                           QStringLiteral("Ezt a gyártási bizonylatot"));
  KeszletBizonylatTetelekMentese(q, QStringLiteral("tempgyartasbiztetel"), QStringLiteral("tempgyartasbizonylat"),
                                 kTetelOszlopok, g.FejTipus, id,
                                 QStringLiteral("TERMEKID = (select TERMEKID from tempgyartasbizonylat) desc, ID"));
  CimbontasMentes(q, id, g.FejTipus, GyartasCimbontasMunkaTabla);
  return id;
}

bool mentes(TGyartas& g, TGyartasFokusz& fokusz) {
  bool nyomtatas = false;
  if (!MentesUtaniNyomtatasKerdes(QStringLiteral("Szeretné most kinyomtatni a gyártási bizonylatot?"), nyomtatas))
    return false;
  TKiallitasMentes m(GyartasMentesLeiras());
  m.Mentes(
      g.MentettID, [&](int probalkozas) { return GyartasEllenorzesok(g, probalkozas, fokusz); },
      [&] {
        const TMentesProba proba = GyartasMentesProbalkozas(g);
        if (proba.Elutasitva)
          fokusz.Mezo = static_cast<TGyartasMezo>(proba.Mezo);
        return proba;
      });
  const int id = g.MentettID;
  if (id == 0)
    return false;
  if (nyomtatas)
    MentesUtaniNyomtatasLepes(
        m, QStringLiteral("A bizonylat"), QStringLiteral("a gyártási bizonylatot"), [id](bool kepernyo) {
          TGyartasNyomtForm nyomtatas;
          return nyomtatas.Nyomtatas(id, kepernyo, 0, QStringLiteral("gyartasbizonylat"), QStringLiteral("biztetel"));
        });
  const QString termek = GyartasFejErtek(QStringLiteral("TERMEKID")).toString();
  m.Lepes(QStringLiteral("A gyártási bizonylat sikeresen el lett mentve, de a termék eladási árainak újraszámítása nem "
                         "sikerült!"),
          [termek] {
            HaszonkulcsArazas(termek, true, false);
            return true;
          });
  m.MinimumKeszletLepes(g.FejTipus, id);
  return true;
}

}  // namespace

bool GyartasAdatmentesElokeszitese(TGyartas& g, TGyartasFokusz& fokusz) {
  if (!GyartasEllenorzesok(g, 0, fokusz))
    return false;
  GyartasTermekSorTorlese();
  return KiallitasMentesElokeszites([&g](Lekerdezes& q) { elokeszites(q, g); });
}

void GyartasTermekSorTorlese() {
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("delete from tempgyartasbiztetel where TERMEKID = (select TERMEKID from "
                              "tempgyartasbizonylat)"));
}

const TKiallitasMentesLeiras& GyartasMentesLeiras() {
  static const TKiallitasMentesLeiras l = [] {
    TKiallitasMentesLeiras m{QStringLiteral("gyártási bizonylat"),
                             QStringLiteral("tempgyartasbizonylat"),
                             QStringLiteral("tempgyartasbiztetel"),
                             QStringLiteral("gyartasbizonylat"),
                             QStringLiteral("id"),
                             QString(),
                             3,
                             QStringLiteral("A gyártási bizonylat mentése során hiba lépett fel! A művelet "
                                            "visszavonva!")};
    m.TorzsadatUzenet = QStringLiteral("A mentés nem lehetséges, mert a bizonylatot érintő adatokat (pl. raktár, "
                                       "termék, áfakulcs) egy másik felhasználó kitörölte!");
    return m;
  }();
  return l;
}

TMentesProba GyartasMentesProbalkozas(TGyartas& g, const QString& kapcsolat) {
  return KiallitasMentesProba(GyartasMentesLeiras(), kapcsolat, [&g](Lekerdezes& q) { return mentesTranzakcio(q, g); });
}

bool GyartasMentes(TGyartas& g, TGyartasFokusz& fokusz) {
  fokusz = TGyartasFokusz();
  // A stored document's window is finished: it saves nothing again.
  if (g.MentettID != 0)
    return true;
  if (!GyartasAdatmentesElokeszitese(g, fokusz))
    return false;
  if (mentes(g, fokusz))
    return true;
  GyartasTermekSorTorlese();
  return false;
}

bool GyartasElonezet(TGyartas& g, TGyartasFokusz& fokusz) {
  fokusz = TGyartasFokusz();
  if (!GyartasAdatmentesElokeszitese(g, fokusz))
    return false;
  TGyartasNyomtForm nyomtatas;
  nyomtatas.Nyomtatas(GyartasFejErtek(QStringLiteral("ID")).toInt(), true, 1, GyartasFejMunkaTabla,
                      GyartasTetelMunkaTabla);
  GyartasTermekSorTorlese();
  return true;
}

bool GyartasTorles(const QString& fejTipus, int id, int termekId) {
  if (!KeszletBizonylatTorles(fejTipus, id, QStringLiteral("GYARTASBIZONYLAT"),
                              {QStringLiteral("BIZTETEL"), QStringLiteral("CIMBONTAS")},
                              QStringLiteral("A gyártási bizonylat törlése nem sikerült! Próbálja újra!")))
    return false;
  HaszonkulcsArazas(QString::number(termekId), true, false);
  return true;
}
