/*
 * Reads the stored invoice row once, together with its payment method, and lets that row and a few
 * settings decide which follow-up steps run. The query stays open for the whole sequence, so later
 * conditions and step bodies take their values from it instead of querying again. Each piece of
 * work is handed to the save object as a callable with its failure text prepared beforehand. If
 * the row can't be read, nothing after the first step is tried.
 */
#include "documents/szamlamentesutan.h"

#include <QScopeGuard>

#include "common/beallitasok.h"
#include "common/foablakhivasok.h"
#include "common/kiallitasmentes.h"
#include "documents/visszajaro.h"
#include "finance/cashbook.h"
#include "invoices/szamlanyilv.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"
#include "taxauthority/navunit.h"

namespace {

// Reports the invoice now, under the progress window without its bar; the
// cursor and the progress window come back whatever happens.
void navFeladas(int szamlaId) {
  HomokoraKurzor homokora;
  if (FolyamatbanForm) {
    FolyamatbanForm->ProgressBar1->hide();
    FolyamatbanForm->Mutat(QStringLiteral("Számla küldése a NAV-nak..."));
  }
  // Set before the sending, so an exception from it still closes the progress window. The guard is
  // destroyed before the cursor object, and the counter refresh below runs while the window is
  // still up.
  const auto vege = qScopeGuard([] {
    if (FolyamatbanForm)
      FolyamatbanForm->Bezar();
  });
  SzamlaFeladas(szamlaId, false);
  if (const auto& frissites = TSzamlanyilvForm::NavInfoFrissites())
    frissites();
}

void visszajaroSzamitas(const QString& devizanem, double fizetendo) {
  TVisszajaroForm ablak;
  ablak.Devizanem = devizanem;
  ablak.VegosszegTizedes = quint8(Foablak().FoDevizaVegTizedes);
  ablak.Fizetendo->setValue(fizetendo);
  ModalMutat(&ablak);
}

// Adapts a step without a result to the bool callable a step needs. It yields true whenever the
// work returns, so such a step can signal failure only by throwing.
std::function<bool()> kesz(const std::function<void()>& lepes) {
  return [lepes] {
    lepes();
    return true;
  };
}

}  // namespace

// The leading article is fixed as "A", so the name must start with a consonant: "számla" with "a
// garancialevél nyomtatása" gives "A számla sikeresen el lett mentve, de a garancialevél
// nyomtatása nem sikerült!".
QString SzamlaMentveDe(const QString& megnevezes, const QString& lepes) {
  return QStringLiteral("A ") + megnevezes + QStringLiteral(" sikeresen el lett mentve, de ") + lepes +
         QStringLiteral(" nem sikerült!");
}

void SzamlaMentesUtaniLepesek(TKiallitasMentes& m, const TSzamlaMentesUtan& s) {
  const int id = s.SzamlaID;
  Lekerdezes sz(MainConnection);
  bool olvasva = false;
  m.Lepes(SzamlaMentveDe(s.Megnevezes, QStringLiteral("a mentést követő lépések indítása")), [&] {
    sz.Open(QStringLiteral("select sz.navstatus, sz.szamlaszam, upper(coalesce(sz.tipusinfo, '')) as tipusinfo, sz.devizanem, "
                           "sz.fizetendo, sz.kelt, sz.teljesites, coalesce(sz.keszletkezeles, '') as keszletkezeles, "
                           "coalesce(fm.kp, '') as kp, coalesce(fm.autokiegy, '') as autokiegy from szamla sz left "
                           "join fizmod fm on fm.id = sz.fizmodkod where sz.id = ?"),
            {id});
    // The assignment is intended: a missing row both fails the step and leaves the flag false,
    // which ends the sequence below.
    return olvasva = !sz.Eof();
  });
  if (!olvasva)
    return;
  const int navStatus = sz.IsNull(QStringLiteral("navstatus")) ? 0 : sz.AsInteger(QStringLiteral("navstatus"));
  if (!Foablak().HelpdeskGep && navStatus > 0)
    m.Lepes(QStringLiteral("Hiba történt a számla NAV-nak történő feladása kapcsán!"), kesz([id] { navFeladas(id); }));
  // The query upper-cases the type and turns null into an empty text, so "n" is excluded like "N",
  // while a row without a type is handed over. Without the setting nothing is sent.
  if (!Foablak().HelpdeskGep && sz.AsString(QStringLiteral("tipusinfo")) != QLatin1String("N") &&
      BeallitasOlvas(QStringLiteral("CBCashBookSingleFeladas"), QStringLiteral("0")) == QLatin1String("1"))
    m.Lepes(SzamlaMentveDe(s.Megnevezes, QStringLiteral("a könyvelő programnak történő feladás")), kesz([&] {
              CashBookfeladasSingleOK(id, sz.AsString(QStringLiteral("szamlaszam")), true, true);
            }));
  // An invoice without a payment method gets empty flags from the left join and so no calculator.
  // The setting counts as on until it is switched off.
  if (s.Uj && sz.AsString(QStringLiteral("kp")) == QLatin1String("T") &&
      sz.AsString(QStringLiteral("autokiegy")) == QLatin1String("T") &&
      RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Visszajáró számítása"), QStringLiteral("1")) ==
          QLatin1String("1"))
    m.Lepes(SzamlaMentveDe(s.Megnevezes, QStringLiteral("a visszajáró számítása")), kesz([&] {
              visszajaroSzamitas(sz.AsString(QStringLiteral("devizanem")), sz.AsFloat(QStringLiteral("fizetendo")));
            }));
  // The value matches by containing SZAMLA anywhere or by starting with BE; the empty default does
  // neither. The right is asked last, only when the setting calls for the letter.
  const QString garancia = BeallitasOlvas(QStringLiteral("Garancialevél automata"), QString());
  if ((garancia.contains(QLatin1String("SZAMLA")) || garancia.startsWith(QLatin1String("BE"))) &&
      JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("GARANCIALEVEL_NYOMTATAS"), Foablak().CegID,
                                          Foablak().FelhasznaloID, true))
    m.Lepes(SzamlaMentveDe(s.Megnevezes, QStringLiteral("a garancialevél nyomtatása")), kesz([&] {
              GarancialevelMeghivas(QStringLiteral("S"), id, sz.AsDateTime(QStringLiteral("kelt")).date(),
                                    sz.AsDateTime(QStringLiteral("teljesites")).date(), true);
            }));
  if (sz.AsString(QStringLiteral("keszletkezeles")) == QLatin1String("T"))
    m.MinimumKeszletLepes(QStringLiteral("S"), id);
}
