// Preparing, saving and deleting a stock correction: up to three save
// attempts, each one transaction that checks what binds under its locks;
// what follows the commit reports its own failure.
#include <QStringList>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/keszletbizonylattorles.h"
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
#include "session/adatmodul.h"
#include "stockdocs/leltar.h"
#include "stockdocs/leltarnyomt.h"

namespace {

const QString kFejOszlopok = QStringLiteral("ID,KELT,CIM,MEGJEGYZES,BUILDNO,TIZEDESBEALLITASOK,RAKTARID,FELHASZNALONEV");
const QString kTetelOszlopok = QStringLiteral(
    "FEJID,FEJTIPUS,RAKTARID,TERMEKID,TERMEKNEV,TERMEKKOD,CIKKSZAM,MENNYISEG,MEE,MEGJEGYZES,GYARISZAM,LOTAZONOSITO,"
    "SZAVATOSSAGIDO,KESZLETVALTOZAS");

// A rule that ends the save: rolled back, then shown.
[[noreturn]] void megallitas(const QString& uzenet, TLeltarMezo mezo = TLeltarMezo::Nincs) {
  throw TMentesElutasitas{uzenet, static_cast<int>(mezo)};
}

// The user into the header; every line takes the header, the warehouse and
// its difference as the stock change.
void elokeszites(Lekerdezes& q) {
  q.ExecSQL(QStringLiteral("update templeltarfej set FELHASZNALONEV = nullif(?, '')"), {SzamlaFelhasznaloNev()});
  q.ExecSQL(QStringLiteral("update templeltartetel set FEJTIPUS = 'L', FEJID = (select ID from templeltarfej), "
                           "RAKTARID = (select RAKTARID from templeltarfej), KESZLETVALTOZAS = MENNYISEG"));
}

// The warehouse of the header and the lines' products are there and stay
// till the end.
void torzsadatokMegvannak(Lekerdezes& q) {
  q.Open(QStringLiteral("select count(*) as db from (select ID from RAKTAR where ID = (select RAKTARID from "
                        "templeltarfej) for key share) r"));
  const bool raktar = q.AsInteger(QStringLiteral("db")) == 1;
  q.Close();
  if (!raktar)
    megallitas(QStringLiteral("A kiválasztott raktárat egy másik felhasználó kitörölte!"), TLeltarMezo::Raktar);
  q.ExecSQL(QStringLiteral("select ID from TERMEK where ID in (select TERMEKID from templeltartetel) order by ID for "
                           "key share"));
  q.Open(QStringLiteral("select tmp.TERMEKNEV, tmp.ID from templeltartetel tmp where tmp.TERMEKID not in (select ID from "
                        "TERMEK) order by tmp.ID limit 1"));
  if (!q.Eof())
    megallitas(QStringLiteral("A mentés nem lehetséges mert a(z) ") + q.AsString(QStringLiteral("TERMEKNEV")) +
                   QStringLiteral(" nevű terméket egy másik felhasználó kitörölte!"),
               TLeltarMezo::Tetelek);
  q.Close();
}

// No stock below zero where the company forbids it: the whole stock of the
// warehouse (all dates) with the correction's differences, a modification
// without its earlier rows, under the stock locks.
void minuszKeszlet(Lekerdezes& q, int bizonylatId) {
  for (const KeszletElegendosegSor& sor : KeszletElegendosegMenteskor(q.kapcsolat(), QStringLiteral("L"), bizonylatId,
                                                                      LeltarTetelMunkaTabla, false, 0, QString()))
    if (KerekitesTizedesre(sor.keszlet + sor.mennyiseg, 6) < 0)
      megallitas(MinuszKeszletUzenet(sor), TLeltarMezo::Tetelek);
}

// The stored header, locked and unchanged, goes with its rows; the working
// one takes its id and the next BUILDNO.
void modositas(Lekerdezes& q, int id) {
  KiallitasModositasZarolas(q, QStringLiteral("LELTAR"), id, QStringLiteral("templeltarfej"),
                            QStringLiteral("Ezt a leltárkorrekciót"));
  q.ExecSQL(QStringLiteral("delete from LELTAR where ID = ?"), {id});
  q.ExecSQL(QStringLiteral("delete from BIZTETEL where FEJTIPUS = 'L' and FEJID = ?"), {id});
}

int mentesTranzakcio(Lekerdezes& q, const TLeltar& l) {
  torzsadatokMegvannak(q);
  if (BeallitasOlvas(q, QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0")) == QLatin1String("1"))
    minuszKeszlet(q, l.BizonylatID);
  int id = l.BizonylatID;
  if (l.Modositas()) {
    modositas(q, id);
  } else {
    id = KovetkezoBizonylatAzonosito(QStringLiteral("LELTAR"), QStringLiteral("ID"), q.kapcsolat());
    q.ExecSQL(QStringLiteral("update templeltarfej set ID = ?, BUILDNO = 0"), {id});
  }
  q.ExecSQL(QStringLiteral("insert into LELTAR (") + kFejOszlopok + QStringLiteral(") select ") + kFejOszlopok +
            QStringLiteral(" from templeltarfej"));
  q.ExecSQL(QStringLiteral("insert into BIZTETEL (") + kTetelOszlopok +
                QStringLiteral(",VTSZ,EGYSEGARNETTO,EGYSEGARBRUTTO,NETTO,AFA,BRUTTO,ORIGEGYSEGARNETTO,ORIGEGYSEGARBRUTTO,"
                               "AFAKOD,KEDVEZMENY,DATUM,ARKATEGID) select ") +
                QString(kTetelOszlopok).replace(QStringLiteral("FEJID,"), QStringLiteral("?::integer,")) +
                QStringLiteral(",NULL,0,0,0,0,0,0,0,0,0,(select date_trunc('day', KELT) from templeltarfej),0 from "
                               "templeltartetel order by ID"),
            {id});
  return id;
}

bool mentes(TLeltar& l, TLeltarFokusz& fokusz) {
  bool nyomtatas = false;
  if (!MentesUtaniNyomtatasKerdes(QStringLiteral("Szeretné most kinyomtatni a korrekcióról készült jegyzőkönyvet?"),
                                  nyomtatas))
    return false;
  TKiallitasMentes m(LeltarMentesLeiras());
  m.Mentes(
      l.MentettID, [&](int probalkozas) { return LeltarEllenorzesok(l, probalkozas, fokusz); },
      [&] {
        const TMentesProba proba = LeltarMentesProbalkozas(l);
        if (proba.Elutasitva)
          fokusz.Mezo = static_cast<TLeltarMezo>(proba.Mezo);
        return proba;
      });
  const int id = l.MentettID;
  if (id == 0)
    return false;
  if (nyomtatas)
    MentesUtaniNyomtatasLepes(
        m, QStringLiteral("A leltárkorrekció"), QStringLiteral("a bizonylatot"), [id](bool kepernyo) {
          TLeltarNyomtForm nyomtatas;
          return nyomtatas.Nyomtatas(id, kepernyo, 0, QStringLiteral("leltar"), QStringLiteral("biztetel"));
        });
  m.MinimumKeszletLepes(QStringLiteral("L"), id);
  return true;
}

}  // namespace

bool LeltarAdatmentesElokeszitese(TLeltar& l, TLeltarFokusz& fokusz) {
  if (!LeltarEllenorzesok(l, 0, fokusz))
    return false;
  return KiallitasMentesElokeszites(elokeszites);
}

const TKiallitasMentesLeiras& LeltarMentesLeiras() {
  // The lines carry no VAT key and their warehouse is the header's: the
  // attempt checks the warehouse and the products with its own messages.
  static const TKiallitasMentesLeiras l{QStringLiteral("leltárkorrekció"),
                                        QStringLiteral("templeltarfej"),
                                        QString(),
                                        QStringLiteral("leltar"),
                                        QStringLiteral("id"),
                                        QString(),
                                        3,
                                        QStringLiteral("A leltárkorrekció mentése során hiba lépett fel! A művelet "
                                                       "visszavonva!"),
                                        QString(),
                                        false};
  return l;
}

TMentesProba LeltarMentesProbalkozas(TLeltar& l, const QString& kapcsolat) {
  return KiallitasMentesProba(LeltarMentesLeiras(), kapcsolat, [&l](Lekerdezes& q) { return mentesTranzakcio(q, l); });
}

bool LeltarMentes(TLeltar& l, TLeltarFokusz& fokusz) {
  fokusz = TLeltarFokusz();
  // A stored correction's window is finished: it saves nothing again.
  if (l.MentettID != 0)
    return true;
  return LeltarAdatmentesElokeszitese(l, fokusz) && mentes(l, fokusz);
}

bool LeltarElonezet(TLeltar& l, TLeltarFokusz& fokusz) {
  fokusz = TLeltarFokusz();
  if (!LeltarAdatmentesElokeszitese(l, fokusz))
    return false;
  TLeltarNyomtForm nyomtatas;
  nyomtatas.Nyomtatas(LeltarFejErtek(QStringLiteral("ID")).toInt(), true, 1, LeltarFejMunkaTabla,
                      LeltarTetelMunkaTabla);
  return true;
}

bool LeltarTorles(int id, bool* megkiserelve) {
  if (megkiserelve)
    *megkiserelve = false;
  return BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), QStringLiteral("L"), id) &&
         KeszletBizonylatTorles(QStringLiteral("L"), id, QStringLiteral("LELTAR"), {QStringLiteral("BIZTETEL")},
                                QStringLiteral("A leltárkorrekció törlése nem sikerült! Próbálja újra!"), megkiserelve);
}
