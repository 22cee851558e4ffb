// The checks and the save of a supplier order: the entries are checked
// before the save, the rules other workstations can break inside each
// attempt, under its locks.
#include <QDate>

#include "common/devizatizedes.h"
#include "common/kozos.h"
#include "common/sorszamok.h"
#include "common/szamok.h"
#include "orders/rendelesmentes.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/szallmegrendeles.h"
#include "session/adatmodul.h"

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");
const QString kFajta = QStringLiteral("SZ");

bool elutasitas(TSzallMegrendelesFokusz& fokusz, TSzallMegrendelesMezo mezo, const QString& uzenet, int tetelId = 0) {
  FigyelmeztetoUzenet(uzenet, kFigyelmeztetes);
  fokusz = {mezo, tetelId};
  return false;
}

[[noreturn]] void megallitas(const QString& uzenet, TSzallMegrendelesMezo mezo = TSzallMegrendelesMezo::Nincs) {
  throw TMentesElutasitas{uzenet, int(mezo)};
}

quint8 vegTizedes() {
  return DevizaTizedesBeallitas(0, SzallMegrendelesFejErtek(QStringLiteral("DEVIZANEM")).toString(),
                                QStringLiteral("tizedesveg"));
}

struct TVegosszeg {
  double netto = 0, afa = 0;
};

TVegosszeg vegosszeg() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select coalesce(sum(NETTO), 0) as netto, coalesce(sum(AFA), 0) as afa from "
                        "tempszmegrendelestetel"));
  const quint8 veg = vegTizedes();
  return {KerekitesTizedesre(q.AsFloat(QStringLiteral("netto")), veg),
          KerekitesTizedesre(q.AsFloat(QStringLiteral("afa")), veg)};
}

// Another order of the same supplier has the filing number: asked when it
// was typed or changed.
bool iktatoszamRendben(const TSzallMegrendeles& m, int ugyfelId) {
  const QString iktatoszam = SzallMegrendelesFejErtek(QStringLiteral("IKTATOSZAM")).toString();
  if (iktatoszam.isEmpty() || (m.Modositas() && iktatoszam == m.BetoltottIktatoszam))
    return true;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from SZMEGRENDELES where ID <> ? and UGYFELID = ? and IKTATOSZAM = ?"),
         {m.BizonylatID, ugyfelId, iktatoszam});
  if (q.AsInteger(QStringLiteral("db")) == 0)
    return true;
  return IgenNemKerdes(QStringLiteral("A megadott iktatószám egy másik megrendeléshez tartozik!\rBiztos benne, hogy ezt "
                                      "az iktatószámot szeretné megadni ehhez a rendeléshez is?"),
                       QStringLiteral("Kérdés"));
}

// The group, payment and shipping method must still be listed (the
// message only while no earlier check failed).
bool listakEllenorzese(bool rendben, TSzallMegrendelesFokusz& fokusz) {
  const TRendelesListak l = RendelesListakEllenorzese(kFajta);
  if (rendben && !l.Fizmod)
    return elutasitas(fokusz, TSzallMegrendelesMezo::Fizmod, QStringLiteral("Kérem, adja meg a fizetési módot!"));
  if (rendben && !l.Szallmod)
    return elutasitas(fokusz, TSzallMegrendelesMezo::Szallmod, QStringLiteral("Kérem, adja meg a szállítási módot!"));
  return rendben;
}

bool mezoEllenorzesek(TSzallMegrendeles& m, TSzallMegrendelesFokusz& fokusz) {
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("update tempszmegrendeles set IKTATOSZAM = trim(translate(IKTATOSZAM, E'\\r\\n', '  ')), "
                           "FELADVA = case when BEERKEZETT is not null and FELADVA is null then KELT else FELADVA end"));
  q.Open(QStringLiteral("select UGYFELID, KELT::date as kelt, VALLHATARIDO::date as vallhatarido, FELADVA::date as "
                        "feladva, BEERKEZETT::date as beerkezett from tempszmegrendeles"));
  const int ugyfel = q.AsInteger(QStringLiteral("UGYFELID"));
  const QDate kelt = q.Ertek(QStringLiteral("kelt")).toDate();
  const QDate vallalas = q.Ertek(QStringLiteral("vallhatarido")).toDate();
  const QDate feladva = q.Ertek(QStringLiteral("feladva")).toDate();
  const QDate beerkezett = q.Ertek(QStringLiteral("beerkezett")).toDate();
  q.Close();
  using M = TSzallMegrendelesMezo;
  if (ugyfel == 0)
    return elutasitas(fokusz, M::UgyfelNev, QStringLiteral("Kérem, adja meg a partner nevét!"));
  if (vallalas.isValid() && vallalas < kelt)
    return elutasitas(fokusz, M::Vallhatarido,
                      QStringLiteral("A vállalási határidő napja nem lehet a megrendelés napja előtt!"));
  if (feladva.isValid() && feladva < kelt)
    return elutasitas(fokusz, M::Feladva, QStringLiteral("A feladás napja nem lehet a megrendelés napja előtt!"));
  if (beerkezett.isValid() && beerkezett < feladva)
    return elutasitas(fokusz, M::Beerkezett, QStringLiteral("A beérkezés napja nem lehet a feladás napja előtt!"));
  if (SzallMegrendelesTetelSzam() == 0)
    return elutasitas(fokusz, M::Tetelek, QStringLiteral("Kérem, rögzítsen legalább egy tételt a megrendeléshez!"));
  const TVegosszeg v = vegosszeg();
  if (qAbs(v.netto + v.afa) >= 100000000000.0)
    return elutasitas(fokusz, M::Tetelek, QStringLiteral("A bruttó végösszeg túl nagy!"));
  if (!iktatoszamRendben(m, ugyfel)) {
    fokusz = {M::Iktatoszam, 0};
    return false;
  }
  return true;
}

// Totals, the amount payable and the user into the working header.
void fejElokeszites(Lekerdezes& q) {
  const TVegosszeg v = vegosszeg();
  const double brutto = KerekitesTizedesre(v.netto + v.afa, vegTizedes());
  Lekerdezes fej(MainConnection);
  fej.Open(QStringLiteral("select m.DEVIZANEM, coalesce(f.KP, '') as kp from tempszmegrendeles m left join FIZMOD f "
                          "on f.ID = m.FIZMODKOD"));
  const double fizetendo = RendelesFizetendo(brutto, fej.AsString(QStringLiteral("DEVIZANEM")),
                                             fej.AsString(QStringLiteral("kp")) == QLatin1String("T"));
  q.ExecSQL(QStringLiteral("update tempszmegrendeles set NETTO = ?, AFA = ?, BRUTTO = ?, FIZETENDO = ?, "
                           "FELHASZNALONEV = ?"),
            {v.netto, v.afa, brutto, fizetendo, BizonylatFelhasznaloNev()});
}

// A modified order is rewritten while its BUILDNO is the one loaded.
void modositas(Lekerdezes& q, const TSzallMegrendeles& m) {
  q.Open(QStringLiteral("select BUILDNO from SZMEGRENDELES where ID = ? for update"), {m.BizonylatID});
  if (q.Eof()) {
    q.Close();
    megallitas(QStringLiteral("Ezt a megrendelést egy másik felhasználó kitörölte, így a mentés nem lehetséges!"));
  }
  const int tarolt = q.AsInteger(QStringLiteral("BUILDNO"));
  q.Close();
  if (tarolt > m.BetoltottBuildno)
    megallitas(QStringLiteral("Ezt a megrendelést egy másik felhasználó módosította, így a mentés nem lehetséges!"));
  q.ExecSQL(QStringLiteral("update tempszmegrendeles set ID = ?, BUILDNO = ?"), {m.BizonylatID, tarolt + 1});
  q.ExecSQL(QStringLiteral("delete from SZMEGRENDELES where ID = ?"), {m.BizonylatID});
  q.ExecSQL(QStringLiteral("delete from SZMEGRENDELESTETEL where FEJID = ?"), {m.BizonylatID});
}

int mentesTranzakcio(Lekerdezes& q, const TSzallMegrendeles& m) {
  q.Open(QStringLiteral("select u.ID from UGYFEL u, tempszmegrendeles m where u.ID = m.UGYFELID for key share of u"));
  const bool ugyfel = !q.Eof();
  q.Close();
  if (!ugyfel)
    megallitas(QStringLiteral("A kiválasztott partnert egy másik felhasználó törölte a rendszerből!"),
               TSzallMegrendelesMezo::UgyfelNev);
  int id = m.BizonylatID;
  if (m.Modositas()) {
    modositas(q, m);
  } else {
    id = KovetkezoBizonylatAzonosito(QStringLiteral("SZMEGRENDELES"), QStringLiteral("ID"), q.kapcsolat());
    q.ExecSQL(QStringLiteral("update tempszmegrendeles set ID = ?, BUILDNO = 0"), {id});
  }
  q.ExecSQL(QStringLiteral("update tempszmegrendelestetel set FEJID = ?"), {id});
  q.ExecSQL(RendelesMentesTempbol(SzallMegrendelesFejMunkaTabla, true, kFajta));
  q.ExecSQL(RendelesMentesTempbol(SzallMegrendelesTetelMunkaTabla, false, kFajta));
  return id;
}

}  // namespace

bool SzallMegrendelesEllenorzesok(TSzallMegrendeles& m, TSzallMegrendelesFokusz& fokusz) {
  fokusz = TSzallMegrendelesFokusz();
  const bool rendben = mezoEllenorzesek(m, fokusz);
  return listakEllenorzese(rendben, fokusz);
}

const TKiallitasMentesLeiras& SzallMegrendelesMentesLeiras() { return RendelesMentesLeiras(kFajta); }

TMentesProba SzallMegrendelesMentesProbalkozas(TSzallMegrendeles& m, const QString& kapcsolat) {
  return KiallitasMentesProba(SzallMegrendelesMentesLeiras(), kapcsolat,
                              [&](Lekerdezes& q) { return mentesTranzakcio(q, m); });
}

bool SzallMegrendelesMentes(TSzallMegrendeles& m, TSzallMegrendelesFokusz& fokusz) {
  fokusz = TSzallMegrendelesFokusz();
  if (m.MentettID != 0)
    return true;
  if (m.Modositas() &&
      (!JogosultsagEllenorzes(QStringLiteral("SZ_MEGRENDELES_MODOSIT")) ||
       !SajatBizonylatJogosultsag(QStringLiteral("USER_OWNEDIT"),
                                  SzallMegrendelesFejErtek(QStringLiteral("FELHASZNALONEV")).toString(), false)))
    return false;
  if (!SzallMegrendelesEllenorzesok(m, fokusz))
    return false;
  if (!EgysegkentFut(MainConnection, [](Lekerdezes& q) { fejElokeszites(q); })) {
    FigyelmeztetoUzenet(QStringLiteral("Az adatok mentésének előkészítése során hiba lépett fel! A művelet visszavonva!"),
                        kFigyelmeztetes);
    return false;
  }
  TKiallitasMentes mentes(SzallMegrendelesMentesLeiras());
  const TMentesProba proba = mentes.Mentes(
      m.MentettID, [&](int) { return listakEllenorzese(true, fokusz); },
      [&] { return SzallMegrendelesMentesProbalkozas(m); });
  if (m.MentettID == 0) {
    if (proba.Elutasitva && proba.Mezo != 0)
      fokusz = {TSzallMegrendelesMezo(proba.Mezo), 0};
    return false;
  }
  m.BeerkezettDatum = SzallMegrendelesFejErtek(QStringLiteral("BEERKEZETT")).toDate();
  return true;
}
