/*
 * Builds the pages of the quote filter and turns their fields into SQL conditions with readable
 * descriptions. The constructor creates the fields through the row builders of TSzolgSzuresKeret
 * and keeps pointers to them; Feltetelek later reads those same fields through the shared
 * condition helpers. No condition is stored here, so a caller gets the state of the fields at the
 * moment it calls Feltetelek.
 */
#include "sales/ajanlatszures.h"

#include <QCheckBox>
#include <QGridLayout>

#include "common/szurofeltetel.h"

TAjanlatSzuresForm::TAjanlatSzuresForm(QWidget* parent)
    : TSzolgSzuresKeret(QStringLiteral("AjanlatSzuresForm"), QStringLiteral("Árajánlatok szűrése"), parent) {
  TLapSorok lap = Lap(QStringLiteral("&Ajánlat szerint [ Alt+A ]"));
  SorszamSor(lap);
  PartnerSor(lap);
  kelt = DatumTartomanySor(lap, QStringLiteral("Ajánlat kelte:"), QStringLiteral("kelt"));
  esedekesseg = DatumTartomanySor(lap, QStringLiteral("Érvényességi határidő:"), QStringLiteral("esedekesseg"));
  OsszegSorok(lap);
  felsomegjegyzes = MegjegyzesSor(lap, QStringLiteral("Felső megjegyzés:"), QStringLiteral("felsomegjegyzes"));
  alsomegjegyzes = MegjegyzesSor(lap, QStringLiteral("Alsó megjegyzés:"), QStringLiteral("alsomegjegyzes"));
  QGridLayout* jobb = JobbOszlop(lap);
  const QList<QCheckBox*> allapotok =
      AllapotCsoport(jobb, 0, QStringLiteral("Árajánlat állapota szerint"),
                     {{"CBElfogadva", "Elfogadva"}, {"CBElutasitva", "Elutasítva"}, {"CBFolyamatban", "Folyamatban"}},
                     QStringLiteral("Kérem, határozza meg az árajánlat állapotát legalább 1 szempont szerint!"));
  // The boxes are picked by position, so these indexes must follow the order of the list above: 0
  // is "Elfogadva", 2 is "Folyamatban".
  CBElfogadva = allapotok[0];
  CBElutasitva = allapotok[1];
  CBFolyamatban = allapotok[2];
  DevizanemCheckLista(jobb, 1, 0, DevizanemLista);
  TetelLap(QStringLiteral("Ajánlaton lévő &tételek szerint [ Alt+T ]"), QString(), 0);
  CsoportLap(QStringLiteral("Ajánlatcsoport"), QStringLiteral("Ajanlatcsop1CLB"), QStringLiteral("A"));
  // Runs last, when the fields of all the pages exist.
  SzuresTorlese();
}

QWidget* TAjanlatSzuresForm::ElsoDatumMezo() const { return kelt.Tol; }

bool TAjanlatSzuresForm::Feltetelek(QStringList& w, QStringList& l, const QString& a) const {
  // Puts the caller's alias before a column: with a = "sz", o("kelt") gives "sz.kelt".
  const auto o = [&a](const char* oszlop) { return a + QLatin1Char('.') + QLatin1String(oszlop); };
  // The results are gathered with |= because it evaluates its right side even when volt is already
  // true; a || chain would stop at the first active condition and leave the later ones out of w
  // and l.
  bool volt = TartomanyFeltetel(w, l, *sorszam, o("id"), QStringLiteral("az árajánlat sorszáma"));
  volt |= PartnerFeltetel(w, l, a);
  volt |= DatumFeltetel(w, l, kelt, o("kelt"), QStringLiteral("az árajánlat kelte"));
  volt |= DatumFeltetel(w, l, esedekesseg, o("esedekesseg"), QStringLiteral("az érvényességi határidő"));
  volt |= OsszegFeltetelek(w, l, a, QStringLiteral("árajánlat"));
  volt |= MegjegyzesFeltetel(w, l, *felsomegjegyzes, QStringLiteral("arajanlat"), o("felsomegjegyzes"),
                             QStringLiteral("az árajánlat felső megjegyzése"));
  volt |= MegjegyzesFeltetel(w, l, *alsomegjegyzes, QStringLiteral("arajanlat"), o("alsomegjegyzes"),
                             QStringLiteral("az árajánlat alsó megjegyzése"));
  volt |= CsoportSzures(w, l, DevizanemLista, o("devizanem"), QStringLiteral("az árajánlat pénzneme"));
  volt |= CsoportFeltetelek(w, l, a, QStringLiteral("az árajánlatcsoport"));
  // The boxes go in as in progress, accepted, rejected, which is not the order in which the
  // constructor creates them.
  volt |= AllapotFeltetel(w, l, a, QStringLiteral("az árajánlat állapota szerint"), CBFolyamatban, CBElfogadva,
                          CBElutasitva);
  return volt;
}
