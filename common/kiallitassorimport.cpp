/*
 * Runs line imports into an issuing window's working table. Settings registered by window name and
 * the installed import callables live in function-local statics shared by the program.
 * SorImportParancsok looks at both once to connect or defer the two commands, so they must be in
 * place before it runs. A triggered command reads the setting again, fills the call contract, may
 * clear the present lines, runs the import and then recalculates the document.
 */
#include "common/kiallitassorimport.h"

#include <QAction>
#include <QComboBox>
#include <QHash>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/kiallitaskeret.h"
#include "common/sorimport.h"
#include "common/tetelszabalyok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

QHash<QString, TSorImportBeallitas>& beallitasok() {
  static QHash<QString, TSorImportBeallitas> b;
  return b;
}

void sorImport(TKiallitasKeret* ablak, bool adatgyujto) {
  if (!ablak->isEnabled())
    return;
  // An unregistered name yields a default-constructed setting, not an error.
  const TSorImportBeallitas b = beallitasok().value(ablak->Beallitas().AblakNev);
  // Rights are asked only for the Excel import; the first one refused ends the command before
  // anything is touched.
  if (!adatgyujto)
    for (const QString& jog : b.Jogok)
      if (!JogosultsagEllenorzes(jog))
        return;
  const QString tabla = MunkaTablaNev(ablak->Beallitas().TetelTabla);
  TSorImportHivas h;
  SorImportAdatok(*ablak, h);
  // The lines of a negated copy stay: they can't be removed by hand either.
  if (ablak->TetelSzam() > 0 &&
      !IgenNemKerdes(QStringLiteral("Szeretné megtartani a táblázatban jelenleg látható sorokat?"), QStringLiteral("Kérdés"))) {
    EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
      q.ExecSQL(QStringLiteral("delete from ") + tabla + QStringLiteral(" where ID > ?"), {ablak->ElozmenyUtolsoTetelID});
      if (!h.TermekdijTablaNev.isEmpty())
        q.ExecSQL(QStringLiteral("delete from ") + MunkaTablaNev(h.TermekdijTablaNev) +
                  QStringLiteral(" where TETELSORID not in (select ID from ") + tabla + QLatin1Char(')'));
    });
    // Refreshed already here, since the import may end without importing and the window must still
    // show the deletion.
    ablak->TeteladatokFrissitese();
    ablak->CalcOsszesen();
  }
  (adatgyujto ? SorImportAblakok().Adatgyujto : SorImportAblakok().Excel)(ablak, h);
  if (!h.Importalva)
    return;
  if (b.Betetdij) {
    ablak->TetelSzerkesztesUtan(false, true, 0);
  } else {
    ablak->TeteladatokFrissitese();
    ablak->CalcOsszesen();
  }
  // Only whether the type is empty counts here; its text is not passed on.
  if (!b.BeszerzesiAralattiTipus.isEmpty())
    BeszerzesiAralattiEladasFigyelmeztetes(ablak->Beallitas().TetelTabla, 0, h.BizonylatDatum, false, h.Arfolyam);
}

}  // namespace

TSorImportAblakok& SorImportAblakok() {
  static TSorImportAblakok ablakok;
  return ablakok;
}

// A second registration under the same name replaces the first.
void SorImportBeallitas(const QString& ablakNev, const TSorImportBeallitas& beallitas) {
  beallitasok().insert(ablakNev, beallitas);
}

TSorImportBeallitas EladasiSorImport(const QString& bizonylatNev, const QString& adatgyujtoTipus,
                                     const QString& fejTipus, const QString& figyelmeztetesTipus) {
  TSorImportBeallitas b;
  b.BizonylatNev = bizonylatNev;
  b.AdatgyujtoTipus = adatgyujtoTipus;
  b.FejTipus = fejTipus;
  // sorImport demands both rights before an Excel import.
  b.Jogok = {QStringLiteral("ARMODOSITAS"), QStringLiteral("KEDVEZMENYMODOSITAS")};
  b.Betetdij = true;
  b.BeszerzesiAralattiTipus = figyelmeztetesTipus;
  return b;
}

TSorImportBeallitas SorImportBeallitasa(const QString& ablakNev) { return beallitasok().value(ablakNev); }

void SorImportParancsok(TKiallitasKeret* ablak) {
  const TSorImportBeallitas b = beallitasok().value(ablak->Beallitas().AblakNev);
  // Availability is decided once, when the command is connected; what the import does is looked up
  // at each trigger.
  const auto bekotes = [ablak](QAction* parancs, bool van, bool adatgyujto) {
    if (van)
      TKiallitasKeret::ParancsBekotes(parancs, [ablak, adatgyujto] { sorImport(ablak, adatgyujto); });
    else
      TKiallitasKeret::KesobbiParancs(parancs);
  };
  bekotes(ablak->ExcelImportAct, !b.BizonylatNev.isEmpty() && SorImportAblakok().Excel, false);
  bekotes(ablak->AdatgyujtoAct, !b.AdatgyujtoTipus.isEmpty() && SorImportAblakok().Adatgyujto, true);
}

void SorImportAdatok(const TKiallitasKeret& ablak, TSorImportHivas& h) {
  const TSorImportBeallitas b = beallitasok().value(ablak.Beallitas().AblakNev);
  h.BizonylatNev = b.BizonylatNev;
  h.FejTipus = b.FejTipus;
  h.AdatgyujtoTipus = b.AdatgyujtoTipus;
  // A stock document has no currency of its own: the home currency's.
  h.DevizaNev = ablak.Beallitas().KeszletBizonylat ? Foablak().FoDevizanem : ablak.DBDevizanem->currentText();
  h.TempTablaNev = ablak.Beallitas().TetelTabla;
  // An empty name also makes sorImport skip its second delete.
  h.TermekdijTablaNev = !b.TermekdijTabla.isEmpty() && TermekdijHasznalatban() ? b.TermekdijTabla : QString();
  // A negative setting means the window's own decimals: 2 is used as it is, -1 takes
  // ablak.TizedesEar().
  h.TizedesEar = b.TizedesEar >= 0 ? quint8(b.TizedesEar) : ablak.TizedesEar();
  h.TizedesResz = b.TizedesResz >= 0 ? quint8(b.TizedesResz) : ablak.TizedesResz();
  h.MennyisegTizedes = quint8(Foablak().MennyisegTizedes);
  h.Keszletkezeles = b.Keszletkezeles;
  h.RaktarValaszthato = b.RaktarValaszthato;
  // -1: the collector's lines carry no warehouse.
  h.RaktarID = !b.Keszletkezeles ? -1 : b.RaktarMezo.isEmpty() ? 0 : ablak.FejErtek(b.RaktarMezo).toInt();
  h.PartnerID = b.PartnerMezo.isEmpty() ? 0 : ablak.FejErtek(b.PartnerMezo).toInt();
  // Matters when the setting names neither the window's rate nor a fixed 1: the home currency then
  // gets 1.0 in whatever letter case, a foreign one 0.0.
  const bool hazai = h.DevizaNev.compare(Foablak().FoDevizanem, Qt::CaseInsensitive) == 0;
  h.Arfolyam = b.Arfolyam == TSorImportBeallitas::ArfolyamForras::Ablak ? ablak.Arfolyam()
               : b.Arfolyam == TSorImportBeallitas::ArfolyamForras::Egy  ? 1.0
               : hazai                                                  ? 1.0
                                                                        : 0.0;
  // Receipt sales are priced gross, stock counts not at all.
  h.BruttoAr = b.AdatgyujtoTipus == QLatin1String("S(BOLTI)") ||
               (b.AdatgyujtoTipus != QLatin1String("L") &&
                BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("1"));
  // Without a date field the date stays invalid; today's is not put in its place.
  h.BizonylatDatum = b.DatumMezo.isEmpty() ? QDate() : ablak.FejErtek(b.DatumMezo).toDate();
}
