/*
 * Builds the pages of a filter dialog with the row and group builders of its base form, and later
 * turns what the user entered into SQL conditions. The constructor keeps the ranges, fields and
 * check boxes that the builders create, and Feltetelek hands them to the matching condition
 * helpers. A field added to the constructor therefore has no effect on the result until Feltetelek
 * handles it too.
 */
#include "sales/dijbekeroszures.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QListWidget>

#include "common/szurofeltetel.h"

TDijbekeroSzuresForm::TDijbekeroSzuresForm(QWidget* parent)
    : TSzolgSzuresKeret(QStringLiteral("DijbekeroSzuresForm"), QStringLiteral("Díjbekérők szűrése"), parent) {
  TLapSorok lap = Lap(QStringLiteral("&Díjbekérő szerint [ Alt+D ]"));
  SorszamSor(lap);
  PartnerSor(lap);
  kelt = DatumTartomanySor(lap, QStringLiteral("Kiállítás napja:"), QStringLiteral("kelt"));
  esedekesseg = DatumTartomanySor(lap, QStringLiteral("Fizetési határidő:"), QStringLiteral("esedekesseg"));
  OsszegSorok(lap);
  felsomegjegyzes = MegjegyzesSor(lap, QStringLiteral("Felső megjegyzés:"), QStringLiteral("felsomegjegyzes"));
  alsomegjegyzes = MegjegyzesSor(lap, QStringLiteral("Alsó megjegyzés:"), QStringLiteral("alsomegjegyzes"));
  QGridLayout* jobb = JobbOszlop(lap);
  DevizanemCheckLista(jobb, 0, 0, DevizanemLista);
  // The loader fills the stored list and the widget together from FIZMOD, and its condition leaves
  // out the rows where torolt is set.
  CheckLista(jobb, 1, 0, QStringLiteral("Fizetési mód"), QStringLiteral("FizmodCLB"), FizmodLista,
             [](TSzuresCsopLista& t, QListWidget& l) {
               CsoportListaBetoltes(QStringLiteral("FIZMOD"), QStringLiteral("torolt is null"), QStringLiteral("MEGNEVEZES"),
                                    QStringLiteral("ID"), QStringLiteral("MEGNEVEZES"), t, l, false);
             });
  const QList<QCheckBox*> allapotok =
      AllapotCsoport(jobb, 2, QStringLiteral("Díjbekérő állapota szerint"),
                     {{"CBElfogadva", "Elfogadva"}, {"CBElutasitva", "Elutasítva"}, {"CBFolyamatban", "Folyamatban"}},
                     QStringLiteral("Kérem, határozza meg a díjbekérő állapotát legalább 1 szempont szerint!"));
  // The positions follow the order of the initializer list above, so a state inserted or moved
  // there has to be moved here as well.
  CBElfogadva = allapotok[0];
  CBElutasitva = allapotok[1];
  CBFolyamatban = allapotok[2];
  TetelLap(QStringLiteral("Díjbekérőn lévő &tételek szerint [ Alt+T ]"), QString(), 1);
  CsoportLap(QStringLiteral("Díjbekérőcsoport"), QStringLiteral("Dijbekerocsop1CLB"), QStringLiteral("D"));
  // Comes last, when the fields, lists and check boxes created above exist.
  SzuresTorlese();
}

QWidget* TDijbekeroSzuresForm::ElsoDatumMezo() const { return kelt.Tol; }

bool TDijbekeroSzuresForm::Feltetelek(QStringList& w, QStringList& l) const {
  // The results are gathered with |=, which evaluates its right side even when volt is already
  // true. With a short-circuiting || the first condition added would keep the later helpers from
  // adding theirs.
  bool volt = TartomanyFeltetel(w, l, *sorszam, QStringLiteral("d.id"), QStringLiteral("a díjbekérő sorszáma"));
  volt |= PartnerFeltetel(w, l, QStringLiteral("d"));
  volt |= DatumFeltetel(w, l, kelt, QStringLiteral("d.kelt"), QStringLiteral("a kiállítás napja"));
  volt |= DatumFeltetel(w, l, esedekesseg, QStringLiteral("d.esedekesseg"), QStringLiteral("a fizetési határidő"));
  volt |= OsszegFeltetelek(w, l, QStringLiteral("d"), QStringLiteral("díjbekérő"));
  volt |= MegjegyzesFeltetel(w, l, *felsomegjegyzes, QStringLiteral("dijbekero"), QStringLiteral("d.felsomegjegyzes"),
                             QStringLiteral("a díjbekérő felső megjegyzése"));
  volt |= MegjegyzesFeltetel(w, l, *alsomegjegyzes, QStringLiteral("dijbekero"), QStringLiteral("d.alsomegjegyzes"),
                             QStringLiteral("a díjbekérő alsó megjegyzése"));
  volt |= CsoportSzures(w, l, DevizanemLista, QStringLiteral("d.devizanem"), QStringLiteral("a díjbekérő pénzneme"));
  volt |= CsoportSzures(w, l, FizmodLista, QStringLiteral("d.fizmodkod"), QStringLiteral("a fizetési mód"));
  volt |= CsoportFeltetelek(w, l, QStringLiteral("d"), QStringLiteral("a díjbekérőcsoport"));
  // The in-progress box comes first among the arguments, unlike in allapotok.
  volt |= AllapotFeltetel(w, l, QStringLiteral("d"), QStringLiteral("a díjbekérő állapota szerint"), CBFolyamatban,
                          CBElfogadva, CBElutasitva);
  return volt;
}
