// The register frame's commands over stored documents: issuing, opening and
// copying them with their rights, and the changes of a listed document
// against the BUILDNO the list shows.
#include <QAction>

#include "common/beallitasok.h"
#include "common/keszletellenorzes.h"
#include "common/nyilvantartaskeret.h"
#include "common/nyilvantartaskeret_p.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

// The listed document's header no longer holds the listed BUILDNO or state.
struct TListazottElteres {};

bool jog(const TNyilvBizonylat& b, const char* utotag) {
  return JogosultsagEllenorzes(b.JogElotag + QLatin1String(utotag));
}

bool teljesul(const std::function<bool()>& feltetel) { return !feltetel || feltetel(); }

bool beallitasIgen(const char* kulcs) {
  return BeallitasOlvas(QString::fromUtf8(kulcs), QStringLiteral("0")) == QLatin1String("1");
}

}  // namespace

bool TNyilvantartasKeret::SajatJog(const QString& jog) const {
  return !d->beallitas.Bizonylat.Tulajdonos ||
         SajatBizonylatJogosultsag(jog, AktualisErtek(QStringLiteral("felhasznalonev")).toString(), false);
}

QString TNyilvantartasKeret::ValtozottUzenet() const {
  return d->beallitas.Bizonylat.Targy + QStringLiteral(" egy másik felhasználó módosította! Frissítse a listát!");
}

QString TNyilvantartasKeret::ToroltUzenet() const {
  if (!d->beallitas.Bizonylat.Torolt.isEmpty())
    return d->beallitas.Bizonylat.Torolt;
  return d->beallitas.Bizonylat.Targy + QStringLiteral(" egy másik felhasználó már kitörölte! Frissítse a listát!");
}

// ---- issuing ----

bool TNyilvantartasKeret::BizonylatKiallitas(int modositandoId, int masolandoId, int mod) {
  const int mentett = d->kiallitas.Ablak(modositandoId, masolandoId, mod);
  if (mentett <= 0)
    return false;
  PozicioID = mentett;
  Frissites();
  return true;
}

void TNyilvantartasKeret::BizonylatParancsok(const TBizonylatKiallitas& kiallitas, QAction* storno) {
  d->kiallitas = kiallitas;
  const TNyilvBizonylat& b = d->beallitas.Bizonylat;
  const TBizonylatKiallitas& k = d->kiallitas;
  ParancsBekotes(UjAction, [this, &b] {
    if (jog(b, "_UJ"))
      BizonylatKiallitas(0, 0, 0);
  });
  SorosParancs(ModositAct, [this, &b, &k] {
    const bool megtekint = k.MegtekintveNyilik;
    if (teljesul(k.RaktarJog) && jog(b, megtekint ? "_MEGTEKINT" : "_MODOSIT") &&
        SajatJog(megtekint ? QStringLiteral("USER_OWNVIEW") : QStringLiteral("USER_OWNEDIT")) &&
        teljesul(k.ModositasFeltetel) && teljesul(k.TizedesekJok))
      BizonylatKiallitas(AktualisID(), 0, 0);
  });
  for (const auto& [parancs, mod] : {std::pair{MasolasAct, 0}, std::pair{storno, 1}})
    if (parancs && k.Masolhato)
      SorosParancs(parancs, [this, &b, &k, mod = mod] {
        if (JogosultsagEllenorzes(b.JogElotag + k.MasolasJog) && teljesul(k.RaktarJog) && jog(b, "_UJ") &&
            SajatJog(QStringLiteral("USER_OWNVIEW")) && teljesul(k.MasolasFeltetel) && teljesul(k.TizedesekJok))
          BizonylatKiallitas(0, AktualisID(), mod);
      });
}

// ---- changes of a listed document ----

bool TNyilvantartasKeret::ListazottModositas(const TListazottModositas& m) {
  const TNyilvBizonylat& b = d->beallitas.Bizonylat;
  const int id = AktualisID();
  QVariantList ertekek = m.Ertekek;
  ertekek << id;
  if (m.ListazottBuildno)
    ertekek << AktualisErtek(QStringLiteral("buildno")).toInt();
  ertekek << m.FeltetelErtekek;
  bool elteres = false;
  QString elutasitas;
  bool kesz = false;
  try {
    kesz = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
      if (q.ExecSQL(QStringLiteral("update ") + b.Tabla + QStringLiteral(" set buildno=buildno+1") +
                        (m.Beallitas.isEmpty() ? QString() : QLatin1Char(',') + m.Beallitas) +
                        QStringLiteral(" where id=?") +
                        (m.ListazottBuildno ? QStringLiteral(" and buildno=?") : QString()) + m.Feltetel,
                    ertekek) != 1)
        throw TListazottElteres{};
      if (m.Munka)
        m.Munka(q);
    });
  } catch (const TListazottElteres&) {
    elteres = true;
  } catch (const TNyilvElutasitas& e) {
    elutasitas = e.Uzenet;
  }
  if (elteres) {
    FigyelmeztetoUzenet(BuildnoLekerdezes(MainConnection, id, b.Tabla) == -1 ? ToroltUzenet() : ValtozottUzenet());
    PozicioID = id;
    Frissites();
    return false;
  }
  if (!elutasitas.isEmpty()) {
    FigyelmeztetoUzenet(elutasitas);
    return false;
  }
  if (!kesz && !m.Hiba.isEmpty())
    FigyelmeztetoUzenet(m.Hiba);
  return kesz;
}

void TNyilvantartasKeret::KeszletmozgasValtas(const QString& szo, const QString& cim) {
  const TNyilvBizonylat& b = d->beallitas.Bizonylat;
  const int id = AktualisID();
  if (!BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), b.Betu, id) ||
      !JogosultsagEllenorzes(QStringLiteral("KESZLETMOZGAS_MEGVALTOZTATASA")) ||
      !SajatJog(QStringLiteral("USER_OWNEDIT")))
    return;
  const auto valasz =
      Kerdes(QStringLiteral("Szeretné, hogy ez a ") + szo + QStringLiteral(" mozgassa a raktárkészletet?"), cim,
             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
  if (valasz != QMessageBox::Yes && valasz != QMessageBox::No)
    return;
  const bool be = valasz == QMessageBox::Yes;
  {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select keszletkezeles from ") + b.Tabla + QStringLiteral(" where id=?"), {id});
    if (q.Eof() || (q.AsString(QStringLiteral("keszletkezeles")) == QLatin1String("T")) == be)
      return;
  }
  if (KeszletFoglalasErintett(b.Betu, id, QString(), false) && !KeszletFoglalasFigyelmeztetes(b.Betu, id, !be))
    return;
  // Asked first as a warning, decided again under the stock locks.
  const bool minusz = beallitasIgen("Készlet nem mehet mínuszba");
  if (minusz && BizonylatMinuszKeszletEllenorzes(b.Betu, id, !be))
    return;
  TListazottModositas m;
  m.Beallitas = QStringLiteral("keszletkezeles=") + (be ? QStringLiteral("'T'") : QStringLiteral("NULL"));
  m.Feltetel =
      be ? QStringLiteral(" and keszletkezeles is distinct from 'T'") : QStringLiteral(" and keszletkezeles='T'");
  m.Munka = [&b, id, be, minusz](Lekerdezes& q) {
    if (minusz && BizonylatMinuszKeszletZarolva(q.kapcsolat(), b.Betu, id, !be))
      throw TNyilvElutasitas{MinuszKeszletTiltasUzenet()};
    q.ExecSQL(QStringLiteral("update biztetel set keszletvaltozas=") +
                  (be ? QStringLiteral("(0-mennyiseg)") : QStringLiteral("0")) +
                  QStringLiteral(" where fejtipus=? and fejid=?"),
              {b.Betu, id});
  };
  m.Hiba = QStringLiteral("A készletmozgás megváltoztatása nem sikerült! Próbálja újra!");
  if (!ListazottModositas(m))
    return;
  TajekoztatoUzenet(QStringLiteral("A ") + szo + QStringLiteral(" készletmozgása ") +
                    (be ? QStringLiteral("bekapcsolva") : QStringLiteral("kikapcsolva")) + QLatin1Char('!'));
  if (beallitasIgen("Minimális készlet figyelmeztetés"))
    MinimumKeszletFigyelmeztetes(b.Betu, QString::number(id), QString());
  PozicioID = id;
  Frissites();
}
