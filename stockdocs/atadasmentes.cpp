// Preparing, saving and deleting a transfer: the mirror rows built from the
// source rows in one statement, up to three save attempts, each one
// transaction that checks what binds under its locks; what follows the
// commit reports its own failure.
#include <QDate>
#include <QHash>
#include <QStringList>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/keszletbizonylattorles.h"
#include "common/cimbontas.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "common/kiallitaslepesek.h"
#include "common/mentesutaninyomtatas.h"
#include "common/sorszamok.h"
#include "common/szamok.h"
#include "documents/szamlamentes.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "stockdocs/atadas.h"
#include "stockdocs/atadasnyomt.h"

namespace {

// The header's columns besides ID and BUILDNO, and the rows'.
const QStringList kFejOszlopok =
    QStringLiteral("KIALLITONEV,KIALLITOADATOK,FORRASRAKTAR,CELRAKTAR,KELT,NETTO,AFA,BRUTTO,FELSOMEGJEGYZES,"
                   "ALSOMEGJEGYZES,PELDANYSZAM,TIZEDESBEALLITASOK,LOGOID,HIVATKOZASISZAM,CSOPORT1,FELHASZNALONEV")
        .split(QLatin1Char(','));
const QString kTetelOszlopok = QStringLiteral(
    "FEJTIPUS,FEJID,RAKTARID,TERMEKID,TERMEKNEV,TERMEKNEVNYOMT,TERMEKKOD,CIKKSZAM,VTSZ,MEE,MENNYISEG,EGYSEGARNETTO,"
    "EGYSEGARBRUTTO,NETTO,AFA,BRUTTO,ORIGEGYSEGARNETTO,ORIGEGYSEGARBRUTTO,AFAKOD,MEGJEGYZES,KEDVEZMENY,KESZLETVALTOZAS,"
    "DATUM,ARKATEGID,SULY,TERFOGAT,GYARISZAM,LOTAZONOSITO,SZAVATOSSAGIDO");

// A rule that ends the save: rolled back, then shown.
[[noreturn]] void megallitas(const QString& uzenet, TAtadasMezo mezo = TAtadasMezo::Nincs) {
  throw TMentesElutasitas{uzenet, static_cast<int>(mezo)};
}

// The totals of the source rows into the header; the source rows take the
// header and their stock change, every other row goes, and each source row
// is appended again, in line order, as its mirror in the target warehouse.
void elokeszites(Lekerdezes& q) {
  q.Open(QStringLiteral("select h.ID, h.FORRASRAKTAR, h.CELRAKTAR, h.TIZEDESBEALLITASOK, coalesce(sum(t.NETTO), 0) as "
                        "NETTO, coalesce(sum(t.AFA), 0) as AFA from tempatadas h left join tempatadasbiztetel t on "
                        "t.RAKTARID = h.FORRASRAKTAR group by h.ID, h.FORRASRAKTAR, h.CELRAKTAR, h.TIZEDESBEALLITASOK"));
  quint8 menny = 0, ear = 0, resz = 0, veg = 0;
  TizedesBeallitasokBontasa(q.AsString(QStringLiteral("TIZEDESBEALLITASOK")), menny, ear, resz, veg);
  const int id = q.AsInteger(QStringLiteral("ID"));
  const int forras = q.AsInteger(QStringLiteral("FORRASRAKTAR"));
  const int cel = q.AsInteger(QStringLiteral("CELRAKTAR"));
  const double netto = KerekitesTizedesre(q.AsFloat(QStringLiteral("NETTO")), veg);
  const double afa = KerekitesTizedesre(q.AsFloat(QStringLiteral("AFA")), veg);
  q.Close();
  q.ExecSQL(QStringLiteral("update tempatadas set NETTO = ?, AFA = ?, BRUTTO = ?, LOGOID = ?, FELHASZNALONEV = ?"),
            {netto, afa, KerekitesTizedesre(netto + afa, veg), LogoAzonositoLekerdezes(), SzamlaFelhasznaloNev()});
  q.ExecSQL(QStringLiteral("update tempatadasbiztetel set FEJID = ?, FEJTIPUS = 'W', KESZLETVALTOZAS = 0 - MENNYISEG "
                           "where RAKTARID = ?"),
            {id, forras});
  q.ExecSQL(QStringLiteral("delete from tempatadasbiztetel where RAKTARID <> ?"), {forras});
  QString tukor = kTetelOszlopok;
  tukor.replace(QStringLiteral("RAKTARID"), QStringLiteral("?::integer"))
      .replace(QStringLiteral("KESZLETVALTOZAS"), QStringLiteral("MENNYISEG"));
  q.ExecSQL(QStringLiteral("insert into tempatadasbiztetel (") + kTetelOszlopok + QStringLiteral(") select ") + tukor +
                QStringLiteral(" from tempatadasbiztetel order by ID"),
            {cel});
}

// The warehouses of the header are there and stay till the end.
void raktarakMegvannak(Lekerdezes& q) {
  q.Open(QStringLiteral("select count(*) as db from (select ID from RAKTAR where ID in (select FORRASRAKTAR from "
                        "tempatadas union select CELRAKTAR from tempatadas) order by ID for key share) r"));
  const bool megvan = q.AsInteger(QStringLiteral("db")) == 2;
  q.Close();
  if (!megvan)
    megallitas(QStringLiteral("A kiválasztott raktárt egy másik felhasználó kitörölte!"), TAtadasMezo::ForrasRaktar);
}

// No stock below zero where the company forbids it: the source loses the
// quantities, the target gains them, and a modification takes its earlier
// rows back (a former target included). A stock that the transfer leaves
// below zero but raises is let through.
void minuszKeszlet(Lekerdezes& q, int bizonylatId) {
  q.Open(QStringLiteral("select FORRASRAKTAR from tempatadas"));
  const int forras = q.AsInteger(QStringLiteral("FORRASRAKTAR"));
  q.Close();
  QList<KeszletElegendosegSor> hianyok;
  QHash<QPair<int, int>, double> utana;
  for (const KeszletElegendosegSor& sor : KeszletElegendosegMenteskor(q.kapcsolat(), QStringLiteral("W"), bizonylatId,
                                                                      AtadasTetelMunkaTabla, false, 0, QString())) {
    const double uj = KerekitesTizedesre(sor.keszlet + (sor.raktarId == forras ? -sor.mennyiseg : sor.mennyiseg), 6);
    if (uj < 0) {
      hianyok << sor;
      utana.insert({sor.raktarId, sor.termekId}, uj);
    }
  }
  if (hianyok.isEmpty())
    return;
  const QHash<QPair<int, int>, double> mostani = MostaniKeszletek(q, hianyok);
  for (const KeszletElegendosegSor& sor : hianyok) {
    const QPair<int, int> kulcs{sor.raktarId, sor.termekId};
    if (utana.value(kulcs) < KerekitesTizedesre(mostani.value(kulcs), 6))
      megallitas(MinuszKeszletUzenet(sor), TAtadasMezo::Tetelek);
  }
}

int mentesTranzakcio(Lekerdezes& q, const TAtadas& a) {
  raktarakMegvannak(q);
  if (BeallitasOlvas(q, QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0")) == QLatin1String("1"))
    minuszKeszlet(q, a.BizonylatID);
  const int id = KeszletBizonylatFejMentes(q, QStringLiteral("ATADAS"), QStringLiteral("tempatadas"), kFejOszlopok,
                                           a.Modositas() ? a.BizonylatID : 0, QStringLiteral("'W'"),
                                           QStringLiteral("Ezt az átadást"));
  KeszletBizonylatTetelekMentese(q, QStringLiteral("tempatadasbiztetel"), QStringLiteral("tempatadas"), kTetelOszlopok,
                                 QStringLiteral("W"), id);
  CimbontasMentes(q, id, QStringLiteral("W"), QStringLiteral("#tempatadascimbontas"));
  return id;
}

bool mentes(TAtadas& a, TAtadasFokusz& fokusz) {
  bool nyomtatas = false;
  if (!MentesUtaniNyomtatasKerdes(QStringLiteral("Szeretné most kinyomtatni az átadásról készült bizonylatot?"),
                                  nyomtatas))
    return false;
  TKiallitasMentes m(AtadasMentesLeiras());
  m.Mentes(
      a.MentettID, [&](int probalkozas) { return AtadasEllenorzesok(a, probalkozas, fokusz); },
      [&] {
        const TMentesProba proba = AtadasMentesProbalkozas(a);
        if (proba.Elutasitva)
          fokusz.Mezo = static_cast<TAtadasMezo>(proba.Mezo);
        return proba;
      });
  const int id = a.MentettID;
  if (id == 0)
    return false;
  if (nyomtatas)
    MentesUtaniNyomtatasLepes(m, QStringLiteral("Az átadás"), QStringLiteral("a bizonylatot"), [id](bool kepernyo) {
      TAtadasNyomtForm nyomtatas;
      return nyomtatas.Nyomtatas(id, kepernyo, 0, QStringLiteral("atadas"), QStringLiteral("biztetel"));
    });
  m.MinimumKeszletLepes(QStringLiteral("W"), id);
  return true;
}

}  // namespace

bool AtadasAdatmentesElokeszitese(TAtadas& a, TAtadasFokusz& fokusz) {
  if (!AtadasEllenorzesok(a, 0, fokusz))
    return false;
  return KiallitasMentesElokeszites(elokeszites);
}

const TKiallitasMentesLeiras& AtadasMentesLeiras() {
  static const TKiallitasMentesLeiras l = [] {
    TKiallitasMentesLeiras m{QStringLiteral("átadás"),
                             QStringLiteral("tempatadas"),
                             QStringLiteral("tempatadasbiztetel"),
                             QStringLiteral("atadas"),
                             QStringLiteral("id"),
                             QString(),
                             3,
                             QStringLiteral("Az átadás mentése során hiba lépett fel! A művelet visszavonva!")};
    m.TorzsadatUzenet = QStringLiteral("A mentés nem lehetséges, mert a bizonylatot érintő adatokat (pl. termék, "
                                       "áfakulcs) egy másik felhasználó kitörölte!");
    // The header names the warehouses; they are checked with their own message.
    m.TetelRaktar = false;
    return m;
  }();
  return l;
}

TMentesProba AtadasMentesProbalkozas(TAtadas& a, const QString& kapcsolat) {
  return KiallitasMentesProba(AtadasMentesLeiras(), kapcsolat, [&a](Lekerdezes& q) { return mentesTranzakcio(q, a); });
}

bool AtadasMentes(TAtadas& a, TAtadasFokusz& fokusz) {
  fokusz = TAtadasFokusz();
  // A stored transfer's window is finished: it saves nothing again.
  if (a.MentettID != 0)
    return true;
  if (!AtadasAdatmentesElokeszitese(a, fokusz))
    return false;
  if (mentes(a, fokusz))
    return true;
  AtadasTukorSorokTorlese();
  return false;
}

bool AtadasElonezet(TAtadas& a, TAtadasFokusz& fokusz) {
  fokusz = TAtadasFokusz();
  if (!AtadasAdatmentesElokeszitese(a, fokusz))
    return false;
  TAtadasNyomtForm nyomtatas;
  nyomtatas.Nyomtatas(AtadasFejErtek(QStringLiteral("ID")).toInt(), true, 1, AtadasFejMunkaTabla, AtadasTetelMunkaTabla);
  AtadasTukorSorokTorlese();
  return true;
}

bool AtadasTorles(int id) {
  return KeszletBizonylatTorles(QStringLiteral("W"), id, QStringLiteral("ATADAS"),
                                {QStringLiteral("BIZTETEL"), QStringLiteral("CIMBONTAS")},
                                QStringLiteral("Az átadás törlése nem sikerült! Próbálja újra!"));
}
