// Preparing and saving a goods receipt: up to three attempts, each one
// transaction that checks what binds under its locks and writes header,
// lines and address row; what follows the commit reports its own failure.
#include <QDate>
#include <QHash>
#include <QStringList>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/cimbontas.h"
#include "common/eladasiar.h"
#include "common/keszletellenorzes.h"
#include "common/kiallitaslepesek.h"
#include "common/mentesutaninyomtatas.h"
#include "common/sorszamok.h"
#include "common/szamok.h"
#include "documents/szamlamentes.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/bevetelezes.h"
#include "purchasing/bevetelezesnyomt.h"

namespace {

// The columns written: the header's besides ID and BUILDNO, and the lines'.
const QStringList kFejOszlopok =
    QStringLiteral("KIALLITONEV,KIALLITOADATOK,UGYFELID,UGYFELNEV,UGYFELADATOK,KELT,NETTO,AFA,BRUTTO,FELSOMEGJEGYZES,"
                   "ALSOMEGJEGYZES,PELDANYSZAM,HIVATKOZASISZAM,TIZEDESBEALLITASOK,LOGOID,CSOPORT1,BEJSZLAID,"
                   "FELHASZNALONEV,MENTESAZONOSITO")
        .split(QLatin1Char(','));
const QString kTetelOszlopok = QStringLiteral(
    "FEJTIPUS,FEJID,RAKTARID,TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,VTSZ,MEE,MENNYISEG,EGYSEGARNETTO,EGYSEGARBRUTTO,NETTO,"
    "AFA,BRUTTO,ORIGEGYSEGARNETTO,ORIGEGYSEGARBRUTTO,AFAKOD,MEGJEGYZES,KEDVEZMENY,KESZLETVALTOZAS,DATUM,ARKATEGID,"
    "GYARISZAM,LOTAZONOSITO,SZAVATOSSAGIDO");

// A rule that ends the save: rolled back, then shown.
[[noreturn]] void megallitas(const QString& uzenet, TBevetelezesMezo mezo = TBevetelezesMezo::Nincs) {
  throw TMentesElutasitas{uzenet, static_cast<int>(mezo)};
}

void fejElokeszites(Lekerdezes& q) {
  q.Open(QStringLiteral("select h.ID, h.TIZEDESBEALLITASOK, coalesce(sum(t.NETTO), 0) as NETTO, "
                        "coalesce(sum(t.AFA), 0) as AFA from tempbevetbizonylat h left join tempbevetbiztetel t on true "
                        "group by h.ID, h.TIZEDESBEALLITASOK"));
  quint8 menny = 0, ear = 0, resz = 0, veg = 0;
  TizedesBeallitasokBontasa(q.AsString(QStringLiteral("TIZEDESBEALLITASOK")), menny, ear, resz, veg);
  const int id = q.AsInteger(QStringLiteral("ID"));
  const double netto = KerekitesTizedesre(q.AsFloat(QStringLiteral("NETTO")), veg);
  const double afa = KerekitesTizedesre(q.AsFloat(QStringLiteral("AFA")), veg);
  q.Close();
  q.ExecSQL(QStringLiteral("update tempbevetbizonylat set NETTO = ?, AFA = ?, BRUTTO = ?, LOGOID = ?, FELHASZNALONEV = ?"),
            {netto, afa, KerekitesTizedesre(netto + afa, veg), LogoAzonositoLekerdezes(), SzamlaFelhasznaloNev()});
  q.ExecSQL(QStringLiteral("update tempbevetbiztetel set FEJID = ?, FEJTIPUS = '+', KESZLETVALTOZAS = MENNYISEG"), {id});
}

// A receipt may not take a stock below zero: a negative line of a new one,
// or a modification that lowers a line. One that raises a stock already
// below zero is let through, so that received goods can mend it.
void minuszKeszlet(Lekerdezes& q, int bizonylatId) {
  QList<KeszletElegendosegSor> hianyok;
  for (const KeszletElegendosegSor& sor : KeszletElegendosegMenteskor(q.kapcsolat(), QStringLiteral("+"), bizonylatId,
                                                                      BevetelezesTetelMunkaTabla, false, 0, QString()))
    if (KerekitesTizedesre(sor.keszlet + sor.mennyiseg, 6) < 0)
      hianyok << sor;
  if (hianyok.isEmpty())
    return;
  const QHash<QPair<int, int>, double> mostani = MostaniKeszletek(q, hianyok);
  for (const KeszletElegendosegSor& sor : hianyok)
    if (KerekitesTizedesre(sor.keszlet + sor.mennyiseg, 6) <
        KerekitesTizedesre(mostani.value({sor.raktarId, sor.termekId}), 6))
      megallitas(MinuszKeszletUzenet(sor), TBevetelezesMezo::Tetelek);
}

int mentesTranzakcio(Lekerdezes& q, const TBevetelezes& b) {
  KiallitasPartnerMegvan(q, QStringLiteral("tempbevetbizonylat"), static_cast<int>(TBevetelezesMezo::UgyfelNev));
  if (BeallitasOlvas(q, QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0")) == QLatin1String("1"))
    minuszKeszlet(q, b.BizonylatID);
  const int id = KeszletBizonylatFejMentes(q, QStringLiteral("BEVETBIZONYLAT"), QStringLiteral("tempbevetbizonylat"),
                                           kFejOszlopok, b.Modositas() ? b.BizonylatID : 0, QStringLiteral("'+'"),
                                           QStringLiteral("Ezt a bevételezést"));
  KeszletBizonylatTetelekMentese(q, QStringLiteral("tempbevetbiztetel"), QStringLiteral("tempbevetbizonylat"),
                                 kTetelOszlopok, QStringLiteral("+"), id);
  CimbontasMentes(q, id, QStringLiteral("+"), QStringLiteral("#tempbevetbizonylatcimbontas"));
  return id;
}

}  // namespace

bool BevetelezesAdatmentesElokeszitese(TBevetelezes& b, TBevetelezesFokusz& fokusz) {
  if (!BevetelezesEllenorzesok(b, 0, fokusz))
    return false;
  return KiallitasMentesElokeszites([](Lekerdezes& q) { fejElokeszites(q); });
}

const TKiallitasMentesLeiras& BevetelezesMentesLeiras() {
  static const TKiallitasMentesLeiras l{QStringLiteral("bevételezés"),
                                        QStringLiteral("tempbevetbizonylat"),
                                        QStringLiteral("tempbevetbiztetel"),
                                        QStringLiteral("bevetbizonylat"),
                                        QStringLiteral("id"),
                                        QStringLiteral("mentesazonosito"),
                                        3,
                                        QStringLiteral("A bevételezés mentése során hiba lépett fel! A művelet visszavonva!")};
  return l;
}

TMentesProba BevetelezesMentesProbalkozas(TBevetelezes& b, const QString& kapcsolat) {
  return KiallitasMentesProba(BevetelezesMentesLeiras(), kapcsolat,
                              [&b](Lekerdezes& q) { return mentesTranzakcio(q, b); });
}

int BevetelezesVeglegesMentes(TKiallitasMentes& mentes, TBevetelezes& b, TBevetelezesFokusz& fokusz) {
  mentes.Mentes(
      b.MentettID, [&](int probalkozas) { return BevetelezesEllenorzesok(b, probalkozas, fokusz); },
      [&] {
        const TMentesProba proba = BevetelezesMentesProbalkozas(b);
        if (proba.Elutasitva)
          fokusz.Mezo = static_cast<TBevetelezesMezo>(proba.Mezo);
        return proba;
      });
  if (b.MentettID == 0)
    return 0;
  b.MentettKelt = BevetelezesFejErtek(QStringLiteral("KELT")).toDate();
  mentes.Lepes(QStringLiteral("A bevételezés sikeresen el lett mentve, de a termékek eladási árainak újraszámítása "
                              "nem sikerült!"),
               [] {
                 HaszonkulcsArazas(QStringLiteral("select tbt.termekid from tempbevetbiztetel tbt"), true, false);
                 return true;
               });
  return b.MentettID;
}

bool BevetelezesMentes(TBevetelezes& b, TBevetelezesFokusz& fokusz) {
  fokusz = TBevetelezesFokusz();
  // A stored receipt's window is finished: it saves nothing again.
  if (b.MentettID != 0)
    return true;
  if (!BevetelezesAdatmentesElokeszitese(b, fokusz))
    return false;
  bool nyomtatas = false;
  if (BeallitasOlvas(QStringLiteral("Bevét mentés nyomtatás kérdés"), QStringLiteral("1")) != QLatin1String("0") &&
      !MentesUtaniNyomtatasKerdes(QStringLiteral("Szeretné most kinyomtatni a bevételezési bizonylatot?"), nyomtatas))
    return false;
  TKiallitasMentes mentes(BevetelezesMentesLeiras());
  if (BevetelezesVeglegesMentes(mentes, b, fokusz) == 0)
    return false;
  const int id = b.MentettID;
  if (nyomtatas)
    MentesUtaniNyomtatasLepes(
        mentes, QStringLiteral("A bevételezés"), QStringLiteral("a bevételezési bizonylatot"), [id](bool kepernyo) {
          TBevetelezesNyomtForm nyomtatas;
          return nyomtatas.Nyomtatas(id, kepernyo, 0, QStringLiteral("bevetbizonylat"), QStringLiteral("biztetel"));
        });
  mentes.MinimumKeszletLepes(QStringLiteral("+"), id);
  return true;
}

bool BevetelezesElonezet(TBevetelezes& b, TBevetelezesFokusz& fokusz) {
  fokusz = TBevetelezesFokusz();
  if (!BevetelezesAdatmentesElokeszitese(b, fokusz))
    return false;
  TBevetelezesNyomtForm nyomtatas;
  nyomtatas.Nyomtatas(BevetelezesFejErtek(QStringLiteral("ID")).toInt(), true, 1, BevetelezesFejMunkaTabla,
                      BevetelezesTetelMunkaTabla);
  return true;
}
