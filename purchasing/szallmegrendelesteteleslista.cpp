/*
 * Lists the lines of supplier orders that match a stored filter, as a thin layer over the shared
 * item-list frame. The constructor hands the frame its settings, the action that opens an order
 * and a factory for the print form, then sets the filter to its defaults. SzuresMeghivasa edits
 * the filter through the dialog, and ListaSQL turns the same record and 13 lists into the query.
 * SzallMegrendelesTetelekMegnyitasa checks the right, sets the starting period, may ask for the
 * filter, and shows the window modally.
 */
#include "purchasing/szallmegrendelesteteleslista.h"

#include <QTableView>

#include "common/datumido.h"
#include "common/foablakhivasok.h"
#include "common/nyilvszures.h"
#include "masterdata/nyilvexport.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/szallmegrendelesnyilv.h"
#include "purchasing/szallmegrendelesszures.h"
#include "purchasing/szallmegrendelesteteleslistanyomt.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

TTeteleslistaBeallitas beallitas() {
  TTeteleslistaBeallitas b;
  // The same name is tested in SzallMegrendelesTetelekMegnyitasa to find a window that is already
  // open, so the two strings have to stay equal.
  b.AblakNev = QStringLiteral("SzallMegrendelesteteleslistaForm");
  b.Cim = QStringLiteral("Szállítói megrendelés-tételek listája");
  b.TempTabla = QStringLiteral("tempszmegrendlistatetelek");
  b.GridKulcs = QStringLiteral("SzallMegrendeles-tetelek listaja");
  b.SugoLap = QStringLiteral("kimutatas_teteleslista_szmegrendeles.htm");
  b.MasodikRendezoMezo = QStringLiteral("FEJID");
  b.NyomtatasJog = QStringLiteral("SZ_MEGRENDELES_LISTANYOMTATAS");
  b.BizonylatFelirat = QStringLiteral("Megrendelés további adatai");
  return b;
}

}  // namespace

TSzallMegrendelesteteleslistaForm::TSzallMegrendelesteteleslistaForm(QWidget* parent)
    : TRendelesTeteleslistaKeret(
          beallitas(), [this] { MegrendelesMegnyitas(); },
          [this] { return std::make_unique<TSzallMegrendelesteteleslistanyomtForm>(this, this); }, parent) {
  SzuroAlaphelyzet();
  ParancsBekotes(ExcelAct, [this] { TeteleslistaExport(*this); });
}

void TSzallMegrendelesteteleslistaForm::SzuroAlaphelyzet() {
  TSzuresCsopLista* l = SzuroListak;
  SzallMegrendelesSzuroAdatokAlaphelyzet(SzuroAdatok, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9], l[10],
                                         l[11], l[12]);
}

void TSzallMegrendelesteteleslistaForm::InduloElsoalaphelyzet() { KimutatasIdoszak(SzuroAdatok.KeltTol, SzuroAdatok.KeltIg); }

bool TSzallMegrendelesteteleslistaForm::SzuresMeghivasa(bool nincsFrissites) {
  // The `true` tells the dialog that an item list opened it, which is one of the two conditions
  // for showing the shelf location field.
  return SzuroRekordSzures(*this, nincsFrissites,
                           [this] { return SzallMegrendelesSzuresDialogus(SzuroAdatok, SzuroListak, true, this); });
}

QStringList TSzallMegrendelesteteleslistaForm::ListaSQL(QStringList& leiras) {
  const TSzuresCsopLista* l = SzuroListak;
  // The product table joins the query just when a product group is ticked, since the conditions on
  // lists 9 to 11 need it. Its name in the FROM part and its key condition in the WHERE part hang
  // on the same flag; one without the other would give a broken or multiplied result.
  const bool termekcsoport = !NincsKijelolve(l[9]) || !NincsKijelolve(l[10]) || !NincsKijelolve(l[11]);
  const bool polchely = PolchelyKezeles && !SzuroAdatok.Polchely.trimmed().isEmpty();
  QStringList sql{RendelesTetelSQL(QStringLiteral("u.szlanev")),
                  QStringLiteral("from szmegrendelestetel mt ") + RendelesTetelKapcsolatok() +
                      QStringLiteral(", szmegrendeles m, ugyfel u ") +
                      (termekcsoport ? QStringLiteral(",termek t ") : QString()) +
                      (polchely ? QStringLiteral(",polchely p ") : QString()),
                  QStringLiteral("where m.id=mt.fejid and u.id=m.ugyfelid ") +
                      (termekcsoport ? QStringLiteral("AND t.id=mt.termekid ") : QString())};
  // With a shelf filter the shelf table is joined on warehouse and product, so lines without a
  // matching shelf row drop out. Without the filter the table stays out of the FROM part and keeps
  // all those lines.
  if (polchely) {
    sql << QStringLiteral("AND p.raktarid=mt.raktarid AND p.termekid=mt.termekid ");
    SzovegSzures(sql, leiras, SzuroAdatok.Polchely, SzuroAdatok.PolchelySzurMod, QStringLiteral("p.azonosito"),
                 QStringLiteral("az aktuális polchely"));
  }
  // The lists are split by level: 0 to 6 and 12 narrow the order, 7 to 11 its lines. The indexes
  // are the slots of the filter dialog.
  SzallMegrendelesSzuroFeltetelek(sql, leiras, SzuroAdatok, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[12]);
  TetelSzuroFeltetelek(sql, leiras, QStringLiteral("mt"), SzuroAdatok.Tetel, l[7], l[8], l[9], l[10], l[11]);
  return {sql.join(QLatin1Char('\n'))};
}

void TSzallMegrendelesteteleslistaForm::MegrendelesMegnyitas() {
  // An empty list has no current line to take an order id from, so it is tested before the right
  // is checked.
  if (SorDarab() == 0 || !JogosultsagEllenorzes(QStringLiteral("SZ_MEGRENDELES_BELEP")))
    return;
  SzallMegrendelesMegnyitasa(AktualisErtek(QStringLiteral("fejid")).toInt());
  wwDBGrid1->setFocus();
}

void SzallMegrendelesTetelekMegnyitasa() {
  if (!JogosultsagEllenorzes(QStringLiteral("SZ_MEGRENDELES_BELEP")) ||
      AblakHatterbenNyitva({QStringLiteral("SzallMegrendelesteteleslistaForm")}))
    return;
  TSzallMegrendelesteteleslistaForm ablak;
  // The period is set before the filter is offered, so the dialog opens with it. The filter is
  // called without a refresh because the window is not shown yet, and a cancel there means it
  // never is.
  ablak.InduloElsoalaphelyzet();
  if (KimutatasElottSzures() && !ablak.SzuresMeghivasa(true))
    return;
  ModalMutat(&ablak);
}
